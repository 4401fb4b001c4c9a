// An initialisation-profile text ([Section] headers, key=value lines) read and edited as bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kilu {

// Holds every line of the text. Lookups of sections and keys ignore ASCII case and take the first
// match, like the Windows private-profile calls; lines that are not touched (comments, blank lines,
// other sections and keys, unrecognised lines) are written back byte for byte, in their order.
class ProfileFile {
  public:
    // The longest string readString() hands back, as the private-profile buffer did.
    static constexpr std::size_t MaxStringBytes = 255;

    // Accepts any bytes; lines end in LF or CRLF, and a last line without an end is kept.
    static ProfileFile parse(std::string_view bytes);

    // The value with the spaces and tabs around it removed and, when it is wrapped in double
    // quotes, without them; nullopt when the section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // A decimal integer with an optional minus sign, or hexadecimal after "0x" or "$", that fits
    // in 32 signed bits; anything else, or a missing key, gives fallback.
    int readInt(std::string_view section, std::string_view key, int fallback) const;

    // The value, or fallback when the key is missing; at most MaxStringBytes bytes.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Replaces the key's line in place, or adds the key after the last key of its section; a
    // missing section is added at the end of the text. True when the text changed: false when the
    // key's line already read exactly so.
    bool setInt(std::string_view section, std::string_view key, int value);
    // As setInt. CR and LF bytes, which would break the line, are written as spaces; a value with
    // leading blanks or a leading double quote is wrapped in quotes so that it reads back as given.
    bool setString(std::string_view section, std::string_view key, std::string_view value);

    // Whether every line is a section header, a key, a comment (";" first) or blank, with no control
    // byte but tabs: a text of this kind, and no other, is one a save may rewrite.
    bool isProfile() const;

    // The whole text, every line ended with CRLF.
    std::string serialize() const;

  private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        LineKind kind = LineKind::Other;
        std::string name;  // section name or key, trimmed; empty for other lines
        std::string text;  // the line as it stands, without its line end
    };

    static Line classify(std::string text);
    // Index of the section's header line, or npos.
    std::size_t findSection(std::string_view section) const;
    // Index of the key's line within the section starting at header, or npos.
    std::size_t findKey(std::size_t header, std::string_view key) const;
    // Inserts `line` before line `at` (at the end for m_lines.size()), keeping m_sections.
    void insertLine(std::size_t at, Line line);

    std::vector<Line> m_lines;
    // The indices of the section header lines, in order: finding a section passes over the headers
    // alone, not over every line, since every lookup finds its section first.
    std::vector<std::size_t> m_sections;
};

}  // namespace kilu
