// The chooser's panel and its icon sheet, drawn in design pixels.
#include "pictures/ChooserSheets.h"

#include "model/Orientations.h"
#include "pictures/IconShapes.h"
#include "pictures/ScaledBitmap.h"
#include "pictures/StartSheets.h"

namespace kilu {
namespace {

using namespace colours;

// A 40 x 40 icon: white frame, black ground, and the piece centred as outlined small squares.
void DrawSheetIcon(const Drawing& d, int left, int top, const OrientShape& shape)
{
    constexpr int Pitch = 7;
    d.fill(left + 1, top + 1, left + 39, top + 39, Black);
    const ShapeCells cells = CellsOf(shape);
    const int x0 = left + (40 - Pitch * cells.columns) / 2;
    const int y0 = top + (40 - Pitch * cells.rows) / 2;
    for (std::size_t k = 0; k < cells.cells.size(); ++k) {
        const int x = x0 + Pitch * cells.cells[k].column;
        const int y = y0 + Pitch * cells.cells[k].row;
        d.fill(x, y, x + Pitch, y + Pitch, LightGrey);
        d.fill(x + 1, y + 1, x + Pitch - 1, y + Pitch - 1, k == 0 ? Yellow : IconColours[shape.piece]);
    }
}

}  // namespace

Bitmap DrawChooserPanel(const PixelScale& scale)
{
    Bitmap out = NewScaledBitmap(scale, 170, 116, LightGrey);
    const Drawing d{out, scale};
    d.vline(169, 0, 115, DarkGrey);
    d.hline(0, 169, 115, DarkGrey);
    // Engraved frame: a white line with a dark grey one inside its far edges.
    d.hline(4, 164, 4, White);
    d.vline(4, 4, 109, White);
    d.vline(165, 4, 110, DarkGrey);
    d.hline(4, 165, 110, DarkGrey);
    // The title's band is closed below by an engraved line.
    d.hline(4, 165, 29, DarkGrey);
    d.hline(4, 164, 30, White);
    return out;
}

Bitmap DrawOrientIconSheet(const PixelScale& scale)
{
    Bitmap out = NewScaledBitmap(scale, 320, 320, White);
    const Drawing d{out, scale};
    for (const OrientShape& shape : OrientationList()) {
        int left = 240, top = 280;  // X, on the first spare place of the last row
        if (shape.piece != PieceX) {
            const PixelRect block = ChooserSourceBase(shape.piece);
            left = block.left + 40 * (shape.orientation % 4);
            top = block.top + 40 * (shape.orientation / 4);
        }
        DrawSheetIcon(d, left, top, shape);
    }
    d.fill(281, 281, 319, 319, Black);
    DrawStar(d, 280 + 9, 280 + 9);
    return out;
}

}  // namespace kilu
