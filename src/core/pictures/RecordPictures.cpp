// The browsers' board picture, filled through the board's mapping.
#include "pictures/RecordPictures.h"

#include "pictures/BoardCells.h"
#include "pictures/RasterOps.h"
#include "pictures/ScaledBitmap.h"

namespace kilu {

PixelScale RecordPictureScale(double ratio)
{
    return PixelScale::board(ratio).shifted(31, 31);
}

void DrawRecordBoard(PixelView picture, const PixelScale& scale, const std::uint8_t* board, int width, int height)
{
    // The grid's grey reaches to the last square's edge and no further.
    FillRect(picture, scale.rect(0, 0, width * 25 - 1, height * 25 - 1), colours::LightGrey);
    if (!board)
        return;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            FillRect(picture, scale.rect(25 * c, 25 * r, 25 * c + 23, 25 * r + 23),
                     CellColour(board[c * (height + 1) + r]));
}

Bitmap RecordPicture(const PixelScale& scale, int designWidth, int designHeight, const std::uint8_t* board, int width,
                     int height)
{
    Bitmap picture = NewScaledBitmap(scale, designWidth, designHeight, colours::White);
    DrawRecordBoard(picture.view(), scale, board, width, height);
    return picture;
}

}  // namespace kilu
