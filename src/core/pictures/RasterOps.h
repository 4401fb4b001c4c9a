// Fills, inversions and rectangle copies with raster operations on 32-bit pixels.
#pragma once

#include "pictures/Bitmap.h"

#include <span>

namespace kilu {

// How a copied pixel meets the one it lands on, word by word.
enum class RasterOp {
    Copy,        // the source pixel, alpha and all
    SourceOr,    // source | target
    SourceAnd,   // source & target
    DestInvert,  // the target's colour inverted, its alpha kept; the source is not read
};

// Fills `rect`, clipped to the pixels, with `colour` as it is.
void FillRect(PixelView target, const DeviceRect& rect, Colour colour);

// Many fills at once, one after another.
struct DeviceFill {
    DeviceRect rect;
    Colour colour = 0;
};
void FillRects(PixelView target, std::span<const DeviceFill> fills);

// Inverts the colour of every pixel of `rect` (clipped); doing it twice restores the picture.
void InvertRect(PixelView target, const DeviceRect& rect);

// Copies `source[from]` onto `target[to]` combining by `op`, clipped to both pictures. When the
// sizes differ the copy stretches by nearest neighbour, sampling each target pixel at its middle:
// target index i of a run of n takes source index floor((2i + 1) m / 2n) of the run of m. The
// source may be the target itself: overlapping parts are read before they are written.
void CopyRect(PixelView target, const DeviceRect& to, ConstPixelView source, const DeviceRect& from,
              RasterOp op = RasterOp::Copy);

}  // namespace kilu
