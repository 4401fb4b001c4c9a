// The start boards drawn in design pixels; the star's diagonals by the pixel middles they hold.
#include "pictures/StartSheets.h"

#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/ScaledBitmap.h"

namespace kilu {
namespace {

using namespace colours;

// A grid of `columns` x `rows` cells with its corner at (x0, y0): grey lines, black interiors.
void DrawGrid(const Drawing& d, int x0, int y0, int columns, int rows)
{
    d.fill(x0, y0, x0 + 25 * columns, y0 + 25 * rows, LightGrey);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            d.fill(x0 + 1 + 25 * c, y0 + 1 + 25 * r, x0 + 24 + 25 * c, y0 + 24 + 25 * r, Black);
}

// The empty board of a rectangle with a star on every start cell of the X piece.
void DrawStartBoard(const Drawing& d, int x0, int y0, int rectKind)
{
    const RectConfig* config = FindRectConfig(rectKind);
    DrawGrid(d, x0, y0, config->BoardWidth, config->BoardHeight);
    for (const StartCell& start : StartCellsOf(rectKind))
        DrawStar(d, x0 + 1 + 25 * start.column, y0 + 1 + 25 * start.row);
}

}  // namespace

void DrawStar(const Drawing& d, int x, int y)
{
    d.vline(x + 11, y + 2, y + 20, Red);
    d.hline(x + 2, x + 20, y + 11, Red);
    // The diagonals from (5, 5) to (17, 17) and from (17, 5) to (5, 17): every device pixel whose
    // middle lies within half a design pixel of the stroke, measured along a row. At one device
    // pixel per design pixel that is one pixel a row; larger, the stroke steps a device pixel at
    // a time.
    d.plot(x + 5, y + 5, x + 18, y + 18, Red, [x, y](double px, double py) {
        const double u = px - (x + 5), v = py - (y + 5);
        const auto near = [](double offset) { return -0.5 < offset && offset <= 0.5; };
        return near(u - v) || near(u + v - 13);
    });
    d.fill(x + 9, y + 9, x + 14, y + 14, Red);
}

Bitmap DrawStartPictures(const PixelScale& scale)
{
    Bitmap out = NewScaledBitmap(scale, 500, 481, White);
    const Drawing d{out, scale};
    DrawStartBoard(d, 0, 0, 3);
    DrawStartBoard(d, 0, 75, 4);
    d.vline(374, 75, 174, White);  // the 4 x 15 board has no right border line
    DrawStartBoard(d, 0, 175, 5);
    DrawStartBoard(d, 0, 300, 6);
    return out;
}

Bitmap DrawMainBoard(const PixelScale& scale)
{
    Bitmap out = NewScaledBitmap(scale, 598, 332, White);
    DrawStartBoard(Drawing{out, scale}, 30, 30, 6);
    return out;
}

}  // namespace kilu
