// The 20-byte creator name rule.
#include "files/UserName.h"

#include <cstdint>

namespace kilu {
namespace {

// The first byte of a double-byte character in code page 932.
bool IsLeadByte(char c)
{
    const auto b = static_cast<std::uint8_t>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace

std::array<char, UserNameBytes + 1> MakeUserName(std::string_view cp932Bytes)
{
    std::array<char, UserNameBytes + 1> name{};
    name.fill(' ');
    name[UserNameBytes] = '\0';
    // Walk character by character: a trail byte may itself look like a lead byte.
    std::size_t i = 0;
    while (i < cp932Bytes.size() && i < UserNameBytes) {
        const std::size_t width = IsLeadByte(cp932Bytes[i]) ? 2 : 1;
        if (i + width > UserNameBytes)
            break;
        // A lead byte at the very end of the text pairs with the first padding space, as a reader would.
        for (std::size_t k = 0; k < width && i + k < cp932Bytes.size(); ++k)
            name[i + k] = cp932Bytes[i + k];
        i += width;
    }
    return name;
}

std::string_view DefaultUserName(Language language)
{
    return language == Language::English ? "Anonymous" : "\x96\xbc\x96\xb3\x82\xb5\x82\xb3\x82\xf1";
}

bool IsDefaultUserName(std::string_view cp932Bytes)
{
    const auto name = MakeUserName(cp932Bytes);
    for (const Language language : {Language::Japanese, Language::English})
        if (name == MakeUserName(DefaultUserName(language)))
            return true;
    return false;
}

}  // namespace kilu
