// The mapping of a square glyph or icon drawn at any scale.
#pragma once

#include "pictures/PixelScale.h"

#include <algorithm>
#include <cmath>

namespace kilu {

// The mapping of a glyph or icon `size` design pixels square at `scale`: a whole number of device
// pixels for the whole, so that it is exactly as large as a button or a desktop asks.
inline PixelScale GlyphScale(int size, double scale)
{
    if (scale == 1.0)
        return PixelScale();
    return PixelScale::even(size, std::max(1, static_cast<int>(std::lround(size * scale))));
}

}  // namespace kilu
