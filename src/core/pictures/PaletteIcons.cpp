// The palette's icons drawn in design pixels: the pieces as small squares on button faces.
#include "pictures/PaletteIcons.h"

#include "model/Orientations.h"
#include "pictures/Drawing.h"
#include "pictures/IconShapes.h"
#include "pictures/ScaledBitmap.h"

namespace kilu {
namespace {

using namespace colours;

enum class Look { Up, Down, Used };

// The orientation each palette cell shows: the one most like the piece's letter.
constexpr std::array<int, PaletteCount> PaletteOrientation{0, 0, 2, 6, 3, 2, 4, 0, 0, 5, 1};

void DrawPaletteIcon(const Drawing& d, int left, int top, int piece, Look look)
{
    d.fill(left, top, left + 30, top + 30, LightGrey);
    // Black outer frame over the 29 x 29 part that every look replaces.
    d.hline(left, left + 28, top, Black);
    d.hline(left, left + 28, top + 28, Black);
    d.vline(left, top, top + 28, Black);
    d.vline(left + 28, top, top + 28, Black);
    const bool pressed = look == Look::Down;
    const Colour lit = pressed ? Black : White;
    const Colour shade = pressed ? White : DarkGrey;
    d.hline(left + 1, left + 26, top + 1, lit);
    d.vline(left + 1, top + 1, top + 26, lit);
    d.hline(left + 1, left + 27, top + 27, shade);
    d.vline(left + 27, top + 1, top + 27, shade);

    // Squares of 5 at a pitch of 6. The five-long I would not fit the face that way: its coloured
    // looks are plain squares of 4 at a pitch of 5, which fill the face all but one pixel row, and
    // that row goes beside the white edge of the look (the top one raised, the bottom one pressed)
    // so that the white squares stay apart from it. Its placed look shares the outlines at a pitch
    // of 4.
    const ShapeCells cells = CellsOf(*FindShape(piece, PaletteOrientation[static_cast<std::size_t>(piece)]));
    const bool bar = piece == PieceI;
    const bool outlined = look == Look::Used;
    constexpr int Side = 5;
    const int side = bar && !outlined ? Side - 1 : Side;
    const int pitch = !bar ? Side + 1 : outlined ? Side - 1 : Side;
    const int shift = pressed ? 1 : 0;
    const int x0 = left + (29 - (pitch * (cells.columns - 1) + side)) / 2 + shift;
    int y0 = top + (29 - (pitch * (cells.rows - 1) + side)) / 2 + shift;
    if (bar && !outlined)
        y0 = top + (pressed ? 2 : 3);
    for (const ShapeCell& cell : cells.cells) {
        const int x = x0 + pitch * cell.column;
        const int y = y0 + pitch * cell.row;
        if (outlined) {
            d.fill(x, y, x + Side, y + Side, Black);
            d.fill(x + 1, y + 1, x + Side - 1, y + Side - 1, White);
            d.fill(x + 2, y + 2, x + Side - 1, y + Side - 1, LightGrey);
        } else {
            d.fill(x, y, x + side, y + side, IconColours[static_cast<std::size_t>(piece)]);
        }
    }
}

}  // namespace

Bitmap DrawPaletteIcons(const PixelScale& scale)
{
    Bitmap out = NewScaledBitmap(scale, 90, 330, LightGrey);
    const Drawing d{out, scale};
    for (int k = 0; k < PaletteCount; ++k) {
        DrawPaletteIcon(d, 0, 30 * k, k, Look::Up);
        DrawPaletteIcon(d, 30, 30 * k, k, Look::Down);
        DrawPaletteIcon(d, 60, 30 * k, k, Look::Used);
    }
    return out;
}

}  // namespace kilu
