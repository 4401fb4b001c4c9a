// The piece palette's icons: each piece raised (free), pressed (in hand) and outlined (placed).
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"

namespace kilu {

// 90 x 330: ImgPIcon, a row of 30 x 30 icons a piece in palette order, the three looks from left
// to right.
Bitmap DrawPaletteIcons(const PixelScale& scale);

}  // namespace kilu
