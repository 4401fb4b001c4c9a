// The empty boards the game starts from: the sheet of the four rectangles with the X piece's start
// cells starred, and the main board's picture before any chooser is drawn on it.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/Drawing.h"
#include "pictures/PixelScale.h"

namespace kilu {

// 500 x 481 design pixels on white: the 3 x 20, 4 x 15, 5 x 12 and 6 x 10 boards at y = 0, 75,
// 175 and 300, each grid grey with black cells and a red star on every start cell.
Bitmap DrawStartPictures(const PixelScale& scale);

// 598 x 332 on white: the 6 x 10 board with its stars, its grid's corner at (30, 30). The chooser
// panel is copied onto it by whoever sets the panel's title.
Bitmap DrawMainBoard(const PixelScale& scale);

// The red eight-armed star of a start cell whose interior's top-left pixel is (x, y).
void DrawStar(const Drawing& d, int x, int y);

}  // namespace kilu
