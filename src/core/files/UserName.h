// The creator name stamped on saved boards: exactly 20 bytes of code page 932, space padded.
#pragma once

#include "files/Language.h"

#include <array>
#include <string_view>

namespace kilu {

inline constexpr int UserNameBytes = 20;

// Appends 20 spaces to the code page 932 text and keeps the first 20 bytes, except that a
// double-byte character is never cut in half: when it would start at the 20th byte, a space takes
// its place. Byte 20 is NUL.
std::array<char, UserNameBytes + 1> MakeUserName(std::string_view cp932Bytes);

// The creator name used while the player has set none, in code page 932 and unpadded: "名無しさん"
// in Japanese, "Anonymous" in English.
std::string_view DefaultUserName(Language language);

// Whether the name, by the 20-byte rule, is the default of some language: a name that follows the
// language in use rather than one the player chose.
bool IsDefaultUserName(std::string_view cp932Bytes);

}  // namespace kilu
