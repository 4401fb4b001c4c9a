// The board's colours as QColor, and the board painters on the window's QImage pictures, which the
// drawing library paints in place.
#include "draw/BoardPainter.h"

#include "pictures/BoardCells.h"
#include "platform/Canvas.h"

namespace kilu {

const PieceColorTable& PieceColors()
{
    static const PieceColorTable colors = [] {
        PieceColorTable out;
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = QColor::fromRgb(PieceColours()[k]);
        return out;
    }();
    return colors;
}

QColor CellColor(std::uint8_t code)
{
    return QColor::fromRgb(CellColour(code));
}

void PaintBoard(QImage& mainImg, const GameState& state)
{
    PaintBoardCells(PixelsOf(mainImg), PixelScale(), state);
}

void PaintBoard(ScaledPicture& mainImg, const GameState& state)
{
    PaintBoardCells(PixelsOf(mainImg.image), mainImg.scale, state);
}

void PaintBoardCell(ScaledPicture& mainImg, int column, int row, std::uint8_t code)
{
    PaintBoardCell(PixelsOf(mainImg.image), mainImg.scale, column, row, code);
}

}  // namespace kilu
