// Code page 932 conversion through the C library's iconv.
#include "files/Cp932.h"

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

// Characters the C library's table writes with the code page 932 form of a neighbouring character
// (U+00A5 as the backslash, U+2014 as the full-width dash...). The game has always stored them as
// '?', so names already saved keep matching the names typed again.
bool KeptAsQuestionMark(char32_t c)
{
    switch (c) {
    case 0x00A2:
    case 0x00A3:
    case 0x00A5:
    case 0x00AC:
    case 0x2014:
    case 0x2016:
    case 0x203E:
    case 0x2212:
    case 0x301C:
        return true;
    default:
        return false;
    }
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
    thread_local Converter encoder("CP932", "UTF-8");
    const auto encode = [](std::string_view part) {
        return encoder.convert(part, [](std::string_view rest, std::string& out) {
            out += '?';
            return Utf8SequenceLength(rest);
        });
    };
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = Utf8SequenceLength(utf8.substr(i));
        if (length > 1 && KeptAsQuestionMark(CodePoint(utf8.substr(i, length)))) {
            out += encode(utf8.substr(start, i - start));
            out += '?';
            start = i + length;
        }
        i += length;
    }
    out += encode(utf8.substr(start));
    return out;
}

}  // namespace kilu
