// Code page 932 conversion by the table of Cp932Table.h, the same on every platform.
#include "files/Cp932.h"

#include "files/Cp932Table.h"
#include "files/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace kilu {
namespace {

// The length of the UTF-8 sequence that starts `text`, 1 for a byte that starts none.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

// The code point of one whole UTF-8 sequence of two to four bytes.
char32_t CodePoint(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t c = lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i)
        c = c << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return c;
}

// The character one sequence of Utf8SequenceLength stands for; U+FFFD for a byte that starts no
// sequence, a surrogate, an overlong form or a value beyond U+10FFFF.
char32_t ScalarValue(std::string_view sequence)
{
    if (sequence.size() == 1)
        return static_cast<unsigned char>(sequence[0]) < 0x80 ? static_cast<char32_t>(sequence[0]) : char32_t{0xFFFD};
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const char32_t c = CodePoint(sequence);
    if (c < Smallest[sequence.size()] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0xFFFD;
    return c;
}

constexpr char16_t NoCharacter = 0xFFFF;  // a noncharacter, which no code reads as
constexpr std::uint16_t NoCode = 0xFFFF;  // no code has 0xFF as its trail byte
constexpr std::size_t Rows = (0xA0 - 0x81) + (0xFD - 0xE0);
constexpr std::size_t TrailsPerRow = (0x7F - 0x40) + (0xFD - 0x80);
constexpr std::size_t CodeCount = 0x100 + Rows * TrailsPerRow;

constexpr bool IsLead(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

constexpr bool IsTrail(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// The place of a single byte, or of a lead and a trail byte, in the table's code order.
constexpr std::size_t Index(unsigned char single)
{
    return single;
}

constexpr std::size_t Index(unsigned char lead, unsigned char trail)
{
    const std::size_t row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0xA0 - 0x81);
    return 0x100 + row * TrailsPerRow + (trail < 0x7F ? trail - 0x40 : trail - 0x41);
}

constexpr std::size_t Index(std::uint16_t code)
{
    return code < 0x100 ? Index(static_cast<unsigned char>(code))
                        : Index(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code & 0xFF));
}

// The code at a place in code order.
constexpr std::uint16_t CodeAt(std::size_t index)
{
    if (index < 0x100)
        return static_cast<std::uint16_t>(index);
    const std::size_t row = (index - 0x100) / TrailsPerRow;
    const std::size_t column = (index - 0x100) % TrailsPerRow;
    const std::size_t lead = row < 0xA0 - 0x81 ? 0x81 + row : 0xE0 + row - (0xA0 - 0x81);
    const std::size_t trail = column < 0x7F - 0x40 ? 0x40 + column : 0x41 + column;
    return static_cast<std::uint16_t>(lead << 8 | trail);
}

// The table unpacked for lookups both ways: what each code reads as, and what each character of
// the basic plane is written as (every character code page 932 has lies there).
struct Tables {
    std::array<char16_t, CodeCount> reads;
    std::array<std::uint16_t, 0x10000> writes;
};

std::unique_ptr<const Tables> UnpackTables()
{
    auto tables = std::make_unique<Tables>();
    tables->reads.fill(NoCharacter);
    for (const cp932::Run& run : cp932::Runs)
        for (std::size_t i = 0; i < run.count; ++i)
            tables->reads[Index(run.code) + i] = static_cast<char16_t>(run.first + i);
    for (const cp932::Span& span : cp932::Spans)
        std::copy(span.text.begin(), span.text.end(), tables->reads.begin() + std::ptrdiff_t(Index(span.code)));

    tables->writes.fill(NoCode);
    for (std::size_t index = 0; index < CodeCount; ++index) {
        const char16_t c = tables->reads[index];
        const std::uint16_t code = CodeAt(index);
        const bool readOnly =
            std::any_of(std::begin(cp932::ReadOnly), std::end(cp932::ReadOnly),
                        [code](const cp932::CodeRange& range) { return code >= range.first && code <= range.last; });
        if (c != NoCharacter && !readOnly)
            tables->writes[c] = code;
    }
    for (const cp932::WrittenAs& written : cp932::WrittenOnly)
        tables->writes[written.character] = written.code;
    return tables;
}

const Tables& TheTables()
{
    static const std::unique_ptr<const Tables> tables = UnpackTables();
    return *tables;
}

bool IsDropped(char32_t c)
{
    return std::any_of(std::begin(cp932::Dropped), std::end(cp932::Dropped),
                       [c](const cp932::CharacterRange& range) { return c >= range.first && c <= range.last; });
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    const Tables& tables = TheTables();
    std::string out;
    out.reserve(cp932.size() * 3);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto byte = static_cast<unsigned char>(cp932[i]);
        if (IsLead(byte) && i + 1 < cp932.size()) {
            const auto trail = static_cast<unsigned char>(cp932[i + 1]);
            const char16_t c = IsTrail(trail) ? tables.reads[Index(byte, trail)] : NoCharacter;
            if (c != NoCharacter) {
                AppendUtf8(c, out);
                i += 2;
                continue;
            }
        }
        // A lead byte without a trail that makes a code with it stands for one unknown character,
        // and what follows it is read afresh.
        const char16_t c = tables.reads[Index(byte)];
        AppendUtf8(c != NoCharacter ? char32_t{c} : char32_t{0xFFFD}, out);
        ++i;
    }
    return out;
}

std::string Utf8ToCp932(std::string_view utf8)
{
    return Utf8ToCp932Checked(utf8).bytes;
}

Cp932Encoding Utf8ToCp932Checked(std::string_view utf8)
{
    const Tables& tables = TheTables();
    Cp932Encoding result;
    result.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = Utf8SequenceLength(utf8.substr(i));
        const char32_t c = ScalarValue(utf8.substr(i, length));
        i += length;
        // The tag characters, which say a text's language, are left out as the C library's
        // converter leaves them out.
        if (IsDropped(c))
            continue;
        const std::uint16_t code = c < tables.writes.size() ? tables.writes[c] : NoCode;
        if (code == NoCode) {
            result.bytes += '?';
            if (result.unencodable.find(c) == std::u32string::npos)
                result.unencodable += c;
        } else {
            if (code > 0xFF)
                result.bytes += static_cast<char>(code >> 8);
            result.bytes += static_cast<char>(code & 0xFF);
        }
    }
    return result;
}

}  // namespace kilu
