// The initialisation-profile text kept line by line, so editing one key disturbs nothing else.
#include "files/ProfileFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace kilu {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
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
    return 99;
}

// Strict: a trailing stray character makes the whole value unusable rather than half-read.
std::optional<int> ParseInt(std::string_view s)
{
    int base = 10;
    bool negative = false;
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
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    // Reading trims blanks and strips one pair of quotes; quoting keeps such values intact.
    if (!out.empty() && (IsBlank(out.front()) || out.front() == '"'))
        out = '"' + out + '"';
    return out;
}

}  // namespace

ProfileFile::Line ProfileFile::classify(std::string text)
{
    Line line;
    const std::string_view body = Trim(text);
    if (!body.empty() && body.front() == '[') {
        const std::size_t close = body.find(']');
        if (close != npos) {
            line.kind = LineKind::Section;
            line.name = std::string(Trim(body.substr(1, close - 1)));
        }
    } else if (!body.empty() && body.front() != ';') {
        const std::size_t equals = body.find('=');
        if (equals != npos && !Trim(body.substr(0, equals)).empty()) {
            line.kind = LineKind::Key;
            line.name = std::string(Trim(body.substr(0, equals)));
        }
    }
    line.text = std::move(text);
    return line;
}

ProfileFile ProfileFile::parse(std::string_view bytes)
{
    ProfileFile profile;
    // Room for every line at once: growing line by line would move the lines read so far again and
    // again.
    profile.m_lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == npos ? bytes.size() : end + 1);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        profile.m_lines.push_back(classify(std::string(text)));
        if (profile.m_lines.back().kind == LineKind::Section)
            profile.m_sections.push_back(profile.m_lines.size() - 1);
    }
    return profile;
}

std::size_t ProfileFile::findSection(std::string_view section) const
{
    for (const std::size_t i : m_sections) {
        if (EqualNoCase(m_lines[i].name, section))
            return i;
    }
    return npos;
}

std::size_t ProfileFile::findKey(std::size_t header, std::string_view key) const
{
    for (std::size_t i = header + 1; i < m_lines.size() && m_lines[i].kind != LineKind::Section; ++i) {
        if (m_lines[i].kind == LineKind::Key && EqualNoCase(m_lines[i].name, key))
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
    const std::string& text = m_lines[at].text;
    std::string_view v = Trim(std::string_view(text).substr(text.find('=') + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

int ProfileFile::readInt(std::string_view section, std::string_view key, int fallback) const
{
    const std::optional<std::string> text = value(section, key);
    if (!text)
        return fallback;
    return ParseInt(*text).value_or(fallback);
}

std::string ProfileFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::string text = value(section, key).value_or(std::string(fallback));
    if (text.size() > MaxStringBytes)
        text.resize(MaxStringBytes);
    return text;
}

bool ProfileFile::setInt(std::string_view section, std::string_view key, int value)
{
    return setString(section, key, std::to_string(value));
}

bool ProfileFile::setString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string encoded = EncodeValue(value);
    const std::size_t header = findSection(section);
    if (header == npos) {
        if (!m_lines.empty() && !Trim(m_lines.back().text).empty())
            insertLine(m_lines.size(), Line{});
        std::string headerText(1, '[');
        headerText.append(section).push_back(']');
        insertLine(m_lines.size(), classify(std::move(headerText)));
        insertLine(m_lines.size(), classify(std::string(key) + "=" + encoded));
        return true;
    }
    const std::size_t at = findKey(header, key);
    if (at != npos) {
        std::string text = m_lines[at].name + "=" + encoded;
        if (text == m_lines[at].text)
            return false;
        m_lines[at].text = std::move(text);
        return true;
    }
    // After the section's last key, so blank lines and comments that lead into the next section
    // stay where they are.
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < m_lines.size() && m_lines[i].kind != LineKind::Section; ++i) {
        if (m_lines[i].kind == LineKind::Key)
            insertAt = i + 1;
    }
    insertLine(insertAt, classify(std::string(key) + "=" + encoded));
    return true;
}

void ProfileFile::insertLine(std::size_t at, Line line)
{
    for (std::size_t& i : m_sections)
        if (i >= at)
            ++i;
    // A key whose name starts with '[' and holds a ']' reads back as a header, so it is one here too.
    if (line.kind == LineKind::Section)
        m_sections.insert(std::lower_bound(m_sections.begin(), m_sections.end(), at), at);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool ProfileFile::isProfile() const
{
    for (const Line& line : m_lines) {
        // A control byte is no part of a profile: binary data, or text in a wide encoding, whose
        // every other byte is NUL.
        if (std::any_of(line.text.begin(), line.text.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return (byte < 0x20 && c != '\t') || byte == 0x7F;
            }))
            return false;
        const std::string_view body = Trim(line.text);
        switch (line.kind) {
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

std::string ProfileFile::serialize() const
{
    // The whole text's room at once, for the same reason.
    std::size_t size = 0;
    for (const Line& line : m_lines)
        size += line.text.size() + 2;
    std::string out;
    out.reserve(size);
    for (const Line& line : m_lines) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

}  // namespace kilu
