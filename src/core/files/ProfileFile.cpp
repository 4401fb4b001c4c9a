// The initialisation-profile text kept whole, so editing one key disturbs nothing else.
#include "files/ProfileFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace kilu {
namespace {

// Parses profile text into classified lines, looks up and edits values by section and key, and
// writes the lines back. parse() feeds each line through classify(), and m_sections holds the
// indexes of the header lines in ascending order, so findSection() need not scan the whole text.
// Reads and edits both go through findSection() and findKey(), where the first match wins and
// ASCII case is ignored. New lines must enter through insertLine(), which keeps those indexes in
// step with m_lines.
constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Larger than either base, so ParseInt's one comparison with the base rejects characters that
    // are no digit at all as well as a hex letter in a decimal number.
    return 99;
}

// Strict: a trailing stray character makes the whole value unusable rather than half-read.
std::optional<int> ParseInt(std::string_view s)
{
    int base = 10;
    bool negative = false;
    // Hex is written 0x1F or $1F, both 31. A minus sign is taken only before decimal digits: in
    // "-0x10" the x fails the digit test.
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    } else if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    // One more than the largest int, because the magnitude of the smallest int, 2147483648, must
    // pass until the sign is applied. Checking after each digit also keeps the 64-bit sum from
    // overflowing on long input.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : s) {
        const int digit = DigitValue(c);
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(result);
}

std::string EncodeValue(std::string_view value)
{
    std::string out(value);
    for (char& c : out) {
        if (IsLineEnd(c))
            c = ' ';
    }
    // Reading trims blanks and strips one pair of quotes; quoting keeps such values intact. Trailing
    // spaces alone stay bare, as a creator name padded with them always has been (they come back as
    // its padding); a tab among the trailing blanks would be lost, so that value is quoted too.
    const std::size_t kept = out.find_last_not_of(" \t");
    const bool tabAtEnd = out.find('\t', kept == npos ? 0 : kept + 1) != npos;
    if (!out.empty() && (IsBlank(out.front()) || out.front() == '"' || tabAtEnd))
        out = '"' + out + '"';
    return out;
}

// Where the line starting at `at` ends: the index of its CR or LF, or the text's size.
std::size_t ContentEnd(std::string_view text, std::size_t at)
{
    const char* p = text.data() + at;
    const char* const end = text.data() + text.size();
    while (p != end && !IsLineEnd(*p))
        ++p;
    return static_cast<std::size_t>(p - text.data());
}

// Where the next line starts, after the line end at `end`: CR and LF together are one end.
std::size_t NextLine(std::string_view text, std::size_t end)
{
    if (end == text.size())
        return end;
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

enum class LineKind { Other, Section, Key };

struct Classified {
    LineKind kind = LineKind::Other;
    std::string_view name;  // within the line: the section's name or the key, trimmed
};

Classified Classify(std::string_view line)
{
    Classified result;
    const std::string_view body = Trim(line);
    if (!body.empty() && body.front() == '[') {
        const std::size_t close = body.find(']');
        if (close != npos) {
            result.kind = LineKind::Section;
            // An empty name is noted where the closing bracket stands.
            const std::string_view inside = body.substr(1, close - 1);
            const std::string_view name = Trim(inside);
            result.name = name.empty() ? body.substr(close, 0) : name;
        }
    } else if (!body.empty() && body.front() != ';') {
        const std::size_t equals = body.find('=');
        if (equals != npos && !Trim(body.substr(0, equals)).empty()) {
            result.kind = LineKind::Key;
            result.name = Trim(body.substr(0, equals));
        }
    }
    return result;
}

}  // namespace

std::vector<ProfileFile::Entry> ProfileFile::entriesIn(std::size_t from, std::size_t to, LineEndCount* ends) const
{
    const std::string_view text = m_text;
    const auto each = [&](auto&& note, LineEndCount* count) {
        for (std::size_t start = from; start < to;) {
            const std::size_t end = ContentEnd(text, start);
            // Blank lines, most lines of a long file, are passed over at once.
            if (end != start) {
                const Classified line = Classify(text.substr(start, end - start));
                if (line.kind != LineKind::Other)
                    note(Entry{static_cast<std::uint32_t>(line.name.data() - text.data()),
                               static_cast<std::uint32_t>(line.name.size()), line.kind == LineKind::Section});
            }
            if (end == text.size())
                break;
            start = NextLine(text, end);
            if (count != nullptr) {
                const LineEnd kind = text[end] == '\n' ? LineEnd::Lf : start == end + 2 ? LineEnd::CrLf : LineEnd::Cr;
                const auto k = static_cast<std::size_t>(kind);
                ++count->lines[k];
                count->first[k] = std::min(count->first[k], end);
            }
        }
    };
    // Counted first, so that the room is taken once: growing as the lines are read would hold the
    // old and the new room at once, several times the text for a text of short keys.
    std::size_t count = 0;
    each([&](const Entry&) { ++count; }, ends);
    std::vector<Entry> entries;
    entries.reserve(count);
    each([&](const Entry& entry) { entries.push_back(entry); }, nullptr);
    return entries;
}

ProfileFile ProfileFile::parse(std::string_view bytes)
{
    if (bytes.size() > MaxTextBytes) {
        ProfileFile profile;
        profile.m_tooLong = true;
        return profile;
    }
    return parse(std::string(bytes));
}

ProfileFile ProfileFile::parse(std::string&& bytes)
{
    ProfileFile profile;
    if (bytes.size() > MaxTextBytes) {
        profile.m_tooLong = true;
        return profile;
    }
    profile.m_text = std::move(bytes);
    LineEndCount ends;
    profile.m_entries = profile.entriesIn(0, profile.m_text.size(), &ends);
    std::size_t sections = 0;
    for (const Entry& entry : profile.m_entries)
        sections += entry.section;
    profile.m_sections.reserve(sections);
    for (std::size_t i = 0; i < profile.m_entries.size(); ++i)
        if (profile.m_entries[i].section)
            profile.m_sections.push_back(static_cast<std::uint32_t>(i));

    // Added lines end as most lines do; on a tie, as the first of those found.
    std::size_t best = static_cast<std::size_t>(LineEnd::CrLf);
    for (std::size_t k = 0; k < ends.lines.size(); ++k)
        if (ends.lines[k] > ends.lines[best] ||
            (ends.lines[k] == ends.lines[best] && ends.lines[k] > 0 && ends.first[k] < ends.first[best]))
            best = k;
    profile.m_lineEnd = static_cast<LineEnd>(best);
    return profile;
}

std::string_view ProfileFile::nameOf(const Entry& entry) const
{
    return std::string_view(m_text).substr(entry.nameStart, entry.nameSize);
}

std::size_t ProfileFile::lineStartOf(const Entry& entry) const
{
    std::size_t at = entry.nameStart;
    while (at > 0 && !IsLineEnd(m_text[at - 1]))
        --at;
    return at;
}

std::size_t ProfileFile::findSection(std::string_view section) const
{
    for (const std::uint32_t i : m_sections) {
        if (EqualNoCase(nameOf(m_entries[i]), section))
            return i;
    }
    return npos;
}

std::size_t ProfileFile::findKey(std::size_t header, std::string_view key) const
{
    for (std::size_t i = header + 1; i < m_entries.size() && !m_entries[i].section; ++i) {
        // The length first: most keys of a long section differ in it.
        if (m_entries[i].nameSize == key.size() && EqualNoCase(nameOf(m_entries[i]), key))
            return i;
    }
    return npos;
}

std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view key) const
{
    const std::size_t header = findSection(section);
    if (header == npos)
        return std::nullopt;
    const std::size_t at = findKey(header, key);
    if (at == npos)
        return std::nullopt;
    const std::string_view text = m_text;
    const std::size_t equals = text.find('=', m_entries[at].nameStart + m_entries[at].nameSize);
    std::string_view v = Trim(text.substr(equals + 1, ContentEnd(text, equals) - equals - 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::optional<int> ProfileFile::intValue(std::string_view section, std::string_view key) const
{
    const std::optional<std::string> text = value(section, key);
    return text ? ParseInt(*text) : std::nullopt;
}

int ProfileFile::readInt(std::string_view section, std::string_view key, int fallback) const
{
    return intValue(section, key).value_or(fallback);
}

std::string ProfileFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::string text = value(section, key).value_or(std::string(fallback));
    // The limit counts bytes and applies to the fallback too.
    if (text.size() > MaxStringBytes)
        text.resize(MaxStringBytes);
    return text;
}

bool ProfileFile::setInt(std::string_view section, std::string_view key, int value)
{
    return setString(section, key, std::to_string(value));
}

std::string_view ProfileFile::newLineEnd() const
{
    switch (m_lineEnd) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::CrLf:
        break;
    }
    return "\r\n";
}

bool ProfileFile::setString(std::string_view section, std::string_view key, std::string_view value)
{
    if (m_tooLong)
        return false;
    const std::string encoded = EncodeValue(value);
    const std::string_view end = newLineEnd();
    const std::string_view text = m_text;
    const std::size_t header = findSection(section);
    if (header != npos) {
        const std::size_t at = findKey(header, key);
        if (at != npos) {
            // The key's line keeps its name as written and its line end.
            const std::size_t start = lineStartOf(m_entries[at]);
            const std::size_t stop = ContentEnd(text, m_entries[at].nameStart);
            std::string line = std::string(nameOf(m_entries[at])) + "=" + encoded;
            if (line == text.substr(start, stop - start))
                return false;
            splice(start, stop, line);
            return true;
        }
    }

    // Added after the section's last key, so blank lines and comments that lead into the next
    // section stay where they are; or, for a new section, at the end of the text.
    std::string lines;
    std::size_t at = text.size();
    if (header != npos) {
        std::size_t last = header;
        for (std::size_t i = header + 1; i < m_entries.size() && !m_entries[i].section; ++i)
            last = i;
        at = NextLine(text, ContentEnd(text, m_entries[last].nameStart));
    }
    if (at == text.size() && !text.empty() && !IsLineEnd(text.back())) {
        // The last line gets an end of its own first.
        lines += end;
    }
    if (header == npos) {
        // A blank line sets the new section apart from a last line of text.
        std::size_t stop = text.size();
        if (stop > 0 && IsLineEnd(text[stop - 1]))
            stop -= text.substr(0, stop).ends_with("\r\n") ? 2 : 1;
        std::size_t start = stop;
        while (start > 0 && !IsLineEnd(text[start - 1]))
            --start;
        if (!Trim(text.substr(start, stop - start)).empty())
            lines += end;
        lines.append("[").append(section).append("]").append(end);
    }
    lines.append(key).append("=").append(encoded);
    // A lone CR before the LF of the line that follows would make one end of the two.
    if (end == "\r" && at < text.size() && text[at] == '\n')
        lines += "\r\n";
    else
        lines += end;
    // Nor may an LF follow a lone CR before it.
    if (at > 0 && text[at - 1] == '\r' && lines.front() == '\n')
        lines.insert(0, 1, '\r');
    splice(at, at, lines);
    return true;
}

void ProfileFile::splice(std::size_t from, std::size_t to, const std::string& with)
{
    const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), from,
                                        [](const Entry& e, std::size_t at) { return e.nameStart < at; });
    const auto last =
        std::lower_bound(first, m_entries.end(), to, [](const Entry& e, std::size_t at) { return e.nameStart < at; });
    const std::size_t firstIndex = static_cast<std::size_t>(first - m_entries.begin());
    const std::size_t removed = static_cast<std::size_t>(last - first);
    m_text.replace(from, to - from, with);
    std::vector<Entry> added = entriesIn(from, from + with.size());
    const std::int64_t shift = static_cast<std::int64_t>(with.size()) - static_cast<std::int64_t>(to - from);
    for (auto e = m_entries.begin() + static_cast<std::ptrdiff_t>(firstIndex + removed); e != m_entries.end(); ++e)
        e->nameStart = static_cast<std::uint32_t>(e->nameStart + shift);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                    m_entries.begin() + static_cast<std::ptrdiff_t>(firstIndex + removed));
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(firstIndex), added.begin(), added.end());
    // The headers' indices from the splice on, anew.
    m_sections.erase(std::lower_bound(m_sections.begin(), m_sections.end(), static_cast<std::uint32_t>(firstIndex)),
                     m_sections.end());
    for (std::size_t i = firstIndex; i < m_entries.size(); ++i)
        if (m_entries[i].section)
            m_sections.push_back(static_cast<std::uint32_t>(i));
}

bool ProfileFile::isProfile() const
{
    if (m_tooLong)
        return false;
    const std::string_view text = m_text;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = ContentEnd(text, start);
        const std::string_view line = text.substr(start, end - start);
        start = NextLine(text, end);
        // A control byte is no part of a profile: binary data, or text in a wide encoding, whose
        // every other byte is NUL.
        if (std::any_of(line.begin(), line.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return (byte < 0x20 && c != '\t') || byte == 0x7F;
            }))
            return false;
        const std::string_view body = Trim(line);
        switch (Classify(line).kind) {
        case LineKind::Key:
            break;
        case LineKind::Section: {
            // Only a comment may follow the header: "[ -f x ] && y" is a shell test, not a section.
            const std::string_view rest = Trim(body.substr(body.find(']') + 1));
            if (!rest.empty() && rest.front() != ';')
                return false;
            break;
        }
        case LineKind::Other:
            if (!body.empty() && body.front() != ';')
                return false;
            break;
        }
    }
    return true;
}

}  // namespace kilu
