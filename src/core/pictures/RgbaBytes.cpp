// Colour words taken apart byte by byte, so that the order is the same on any processor.
#include "pictures/RgbaBytes.h"

#include <cstddef>

namespace kilu {

std::vector<std::uint8_t> RgbaBytesOf(ConstPixelView pixels)
{
    std::vector<std::uint8_t> out;
    if (pixels.pixels == nullptr || pixels.width <= 0 || pixels.height <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4);
    for (int y = 0; y < pixels.height; ++y) {
        const Colour* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            const Colour c = row[x];
            out.push_back(static_cast<std::uint8_t>(c >> 16));
            out.push_back(static_cast<std::uint8_t>(c >> 8));
            out.push_back(static_cast<std::uint8_t>(c));
            out.push_back(static_cast<std::uint8_t>(c >> 24));
        }
    }
    return out;
}

}  // namespace kilu
