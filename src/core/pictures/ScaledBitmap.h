// A bitmap held at device resolution with the mapping its design pixels are drawn by, and the
// raster operations on design rectangles through that mapping.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"
#include "pictures/RasterOps.h"

namespace kilu {

struct ScaledBitmap {
    Bitmap bitmap;
    PixelScale scale;
};

// A bitmap `width` x `height` design pixels large at `scale`, filled with `ground`.
inline Bitmap NewScaledBitmap(const PixelScale& scale, int width, int height, Colour ground)
{
    const DeviceSize size = scale.size(width, height);
    return Bitmap(size.width, size.height, ground);
}

// Each design rectangle is mapped by its own bitmap's mapping, so a copy between bitmaps whose
// mappings line up (PixelScale::shifted) is pixel for pixel, and one that stretches in design pixels
// stretches in device pixels too.
inline void FillRect(ScaledBitmap& target, const PixelRect& rect, Colour colour)
{
    FillRect(target.bitmap.view(), target.scale.rect(rect), colour);
}

inline void InvertRect(ScaledBitmap& target, const PixelRect& rect)
{
    InvertRect(target.bitmap.view(), target.scale.rect(rect));
}

inline void CopyRect(ScaledBitmap& target, const PixelRect& to, const ScaledBitmap& source, const PixelRect& from,
                     RasterOp op = RasterOp::Copy)
{
    CopyRect(target.bitmap.view(), target.scale.rect(to), source.bitmap.view(), source.scale.rect(from), op);
}

}  // namespace kilu
