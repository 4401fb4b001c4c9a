// The browsers' board picture: a stored board's squares on the light grey of its rectangle, on a
// white ground, at any pixel ratio.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"

#include <cstdint>

namespace kilu {

// The mapping of a browser's picture on a screen of `ratio` device pixels per pixel: the board's,
// shifted so that the squares start at the picture's corner as a cell's square lies one pixel
// inside the main board's grid, and so keep one size at any ratio.
PixelScale RecordPictureScale(double ratio);

// Paints the rectangle's `width` x `height` cells light grey, and over it, when `board` is given
// (bytes in board layout, `height` + 1 per column), its cells as 23 x 23 squares at
// (25 * column, 25 * row). The rest of the picture is left as it is.
void DrawRecordBoard(PixelView picture, const PixelScale& scale, const std::uint8_t* board, int width, int height);

// A browser's whole picture, `designWidth` x `designHeight` design pixels at `scale`: white, with
// DrawRecordBoard over it.
Bitmap RecordPicture(const PixelScale& scale, int designWidth, int designHeight, const std::uint8_t* board, int width,
                     int height);

}  // namespace kilu
