// An initialisation-profile text ([Section] headers, key=value lines) read and edited as bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kilu {

// Holds the whole text as it was read. Lookups of sections and keys ignore ASCII case and take the
// first match, like the Windows private-profile calls; an edit rewrites its own line alone, so
// every other byte (comments, blank lines, other sections and keys, unrecognised lines, and every
// line's end, CR, LF or CRLF as it was found) is written back as it was, in its order.
//
// Beside the text only the section headers and key lines are noted, eight bytes each, so a text of
// millions of blank lines or comments costs little more than its own bytes.
class ProfileFile {
  public:
    // The longest string readString() hands back, as the private-profile buffer did.
    static constexpr std::size_t MaxStringBytes = 255;
    // The longest text held: lines are noted by 32-bit offsets. A longer text is read as empty and
    // is no profile.
    static constexpr std::size_t MaxTextBytes = UINT32_MAX;

    // Accepts any bytes. A line ends at CR, LF or CRLF; a last line without an end is kept so.
    static ProfileFile parse(std::string_view bytes);
    // As above, keeping the given text's memory rather than a copy of it.
    static ProfileFile parse(std::string&& bytes);
    static ProfileFile parse(const char* bytes) { return parse(std::string_view(bytes)); }

    // The value with the spaces and tabs around it removed and, when it is wrapped in double
    // quotes, without them; nullopt when the section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // A decimal integer with an optional minus sign, or hexadecimal after "0x" or "$", that fits
    // in 32 signed bits; nullopt for anything else or a missing key.
    std::optional<int> intValue(std::string_view section, std::string_view key) const;
    // intValue(), or fallback.
    int readInt(std::string_view section, std::string_view key, int fallback) const;

    // The value, or fallback when the key is missing; at most MaxStringBytes bytes.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Replaces the value on the key's line, which keeps its line end, or adds the key after the last
    // key of its section; a missing section is added at the end of the text. Added lines end as most
    // lines of the text do (CRLF in a text without line ends). True when the text changed: false
    // when the key's line already read exactly so. Section and key names hold no line break.
    bool setInt(std::string_view section, std::string_view key, int value);
    // As setInt. CR and LF bytes, which would break the line, are written as spaces; a value with
    // leading blanks, a leading double quote or a tab among its trailing blanks is wrapped in quotes
    // so that it reads back as given; other trailing blanks are trimmed when read.
    bool setString(std::string_view section, std::string_view key, std::string_view value);

    // Whether every line is a section header, a key, a comment (";" first) or blank, with no control
    // byte but tabs: a text of this kind, and no other, is one a save may rewrite. Text in a wide
    // encoding such as UTF-16 has NUL bytes or starts with a byte-order mark that is no line of a
    // profile, and so is not one.
    bool isProfile() const;

    // The whole text: as read, with the edits made since.
    const std::string& serialize() const { return m_text; }

  private:
    // A section header or key line: where its name starts in the text, the name's length and
    // whether it is a header. Other lines are not noted.
    struct Entry {
        std::uint32_t nameStart;
        std::uint32_t nameSize : 31;
        std::uint32_t section : 1;
    };
    enum class LineEnd { CrLf, Lf, Cr };

    // How many lines end in each way (indexed by LineEnd), and where each way is first found.
    struct LineEndCount {
        std::array<std::size_t, 3> lines{};
        std::array<std::size_t, 3> first{SIZE_MAX, SIZE_MAX, SIZE_MAX};
    };

    // Notes the headers and keys of the lines that start in [from, to) (the first at `from`), and
    // counts their ends into `ends` when given.
    std::vector<Entry> entriesIn(std::size_t from, std::size_t to, LineEndCount* ends = nullptr) const;
    std::string_view nameOf(const Entry& entry) const;
    // Where the line holding `entry` starts.
    std::size_t lineStartOf(const Entry& entry) const;
    // Index into m_entries of the section's header, or npos.
    std::size_t findSection(std::string_view section) const;
    // Index into m_entries of the key's line within the section whose header is m_entries[header],
    // or npos.
    std::size_t findKey(std::size_t header, std::string_view key) const;
    // Replaces the bytes [from, to) of the text, which start at a line start (or the text's end) and
    // end at a line's end, with `with`, and notes the lines anew.
    void splice(std::size_t from, std::size_t to, const std::string& with);
    // The line end that added lines get.
    std::string_view newLineEnd() const;

    std::string m_text;
    std::vector<Entry> m_entries;  // in the order of the text
    // The indices into m_entries of the section headers: finding a section passes over the headers
    // alone, since every lookup finds its section first.
    std::vector<std::uint32_t> m_sections;
    LineEnd m_lineEnd = LineEnd::CrLf;
    bool m_tooLong = false;
};

}  // namespace kilu
