// Code page 932 conversion through the C library's iconv.
#include "files/Cp932.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>

namespace kilu {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in` whole; at each byte sequence the target cannot take, `onError` appends its
    // replacement and returns how many input bytes it stands for.
    template <typename OnError> std::string convert(std::string_view in, OnError onError)
    {
        std::string out;
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return out;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* next = const_cast<char*>(in.data());
        std::size_t left = in.size();
        std::array<char, 256> buffer{};
        while (left > 0) {
            char* write = buffer.data();
            std::size_t room = buffer.size();
            const std::size_t result = iconv(m_cd, &next, &left, &write, &room);
            out.append(buffer.data(), static_cast<std::size_t>(write - buffer.data()));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end: replace it and go on after it.
            const std::size_t skip = onError(std::string_view(next, left), out);
            next += skip;
            left -= skip;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t m_cd;
};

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

// Appends the UTF-8 form of one code point.
void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A code that JIS X 0201, 0208 and 0212 tables read as one character and code page 932 as
// another: Shift_JIS and EUC-JP decoders and Linux input methods give the first, code page 932
// encodes only the second.
struct JisTwin {
    char32_t jis;
    char32_t microsoft;
};

constexpr std::array<JisTwin, 10> JisTwins{{
    {0x00A2, 0xFFE0},  // ¢ 0x8191
    {0x00A3, 0xFFE1},  // £ 0x8192
    {0x00A5, 0x005C},  // ¥ 0x5C, the yen sign of JIS X 0201 where ASCII has the backslash
    {0x00A6, 0xFFE4},  // ¦ 0xFA55 (JIS X 0212 0x2243)
    {0x00AC, 0xFFE2},  // ¬ 0x81CA
    {0x2014, 0x2015},  // — 0x815C
    {0x2016, 0x2225},  // ‖ 0x8161
    {0x203E, 0x007E},  // ‾ 0x7E, the overline of JIS X 0201 where ASCII has the tilde
    {0x2212, 0xFF0D},  // − 0x817C
    {0x301C, 0xFF5E},  // 〜 0x8160
}};

// The text with every JIS-style character replaced by its code page 932 twin; the C library's
// table maps some of them and not others, and another library's table may map none.
std::string WithMicrosoftTwins(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = Utf8SequenceLength(utf8.substr(i));
        const std::string_view sequence = utf8.substr(i, length);
        const char32_t c = ScalarValue(sequence);
        const auto twin =
            std::find_if(JisTwins.begin(), JisTwins.end(), [c](const JisTwin& pair) { return pair.jis == c; });
        if (twin != JisTwins.end())
            AppendUtf8(twin->microsoft, out);
        else
            out += sequence;
        i += length;
    }
    return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    thread_local Converter decoder("UTF-8", "CP932");
    return decoder.convert(cp932, [](std::string_view, std::string& out) {
        out += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
}

std::string Utf8ToCp932(std::string_view utf8)
{
    return Utf8ToCp932Checked(utf8).bytes;
}

Cp932Encoding Utf8ToCp932Checked(std::string_view utf8)
{
    thread_local Converter encoder("CP932", "UTF-8");
    Cp932Encoding result;
    result.bytes = encoder.convert(WithMicrosoftTwins(utf8), [&result](std::string_view rest, std::string& out) {
        out += '?';
        const std::size_t length = Utf8SequenceLength(rest);
        const char32_t c = ScalarValue(rest.substr(0, length));
        if (result.unencodable.find(c) == std::u32string::npos)
            result.unencodable += c;
        return length;
    });
    return result;
}

}  // namespace kilu
