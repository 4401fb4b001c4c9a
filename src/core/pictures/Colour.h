// Pixel colours as 32-bit words, and the colours the game's pictures are drawn in.
#pragma once

#include <cstdint>

namespace kilu {

// 0xAARRGGBB in one native word, the layout of a 32-bit QImage's pixels; an opaque colour has
// alpha 0xFF, and 0 is transparent.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue)
{
    return 0xFF000000u | (static_cast<Colour>(red & 0xFF) << 16) | (static_cast<Colour>(green & 0xFF) << 8) |
           static_cast<Colour>(blue & 0xFF);
}

inline constexpr Colour Transparent = 0;

namespace colours {

// The 16-colour display palette, as far as the pictures use it.
inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour White = Rgb(255, 255, 255);
inline constexpr Colour LightGrey = Rgb(192, 192, 192);
inline constexpr Colour DarkGrey = Rgb(128, 128, 128);
inline constexpr Colour Red = Rgb(255, 0, 0);
inline constexpr Colour Yellow = Rgb(255, 255, 0);
inline constexpr Colour Navy = Rgb(0, 0, 128);
inline constexpr Colour Teal = Rgb(0, 128, 128);
inline constexpr Colour Purple = Rgb(128, 0, 128);
inline constexpr Colour Blue = Rgb(0, 0, 255);
inline constexpr Colour Olive = Rgb(128, 128, 0);
inline constexpr Colour Lime = Rgb(0, 255, 0);
inline constexpr Colour Maroon = Rgb(128, 0, 0);
inline constexpr Colour Aqua = Rgb(0, 255, 255);
inline constexpr Colour Green = Rgb(0, 128, 0);
inline constexpr Colour Magenta = Rgb(255, 0, 255);

}  // namespace colours
}  // namespace kilu
