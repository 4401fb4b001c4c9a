// Piece colours, the cell colour rule, and the board painters of the main window and browsers.
#include "draw/BoardPainter.h"

#include "platform/Canvas.h"

namespace kilu {

const PieceColorTable& PieceColors()
{
    static const PieceColorTable colors{
        QColor(0, 0, 128),      // N navy
        QColor(0, 128, 128),    // Y teal
        QColor(192, 0, 192),    // V light purple
        QColor(0, 0, 255),      // L blue
        QColor(255, 128, 0),    // U orange
        QColor(0, 255, 0),      // W lime green
        QColor(192, 0, 0),      // F dark red
        QColor(0, 255, 255),    // Z aqua
        QColor(0, 128, 0),      // T green
        QColor(255, 0, 255),    // P magenta
        QColor(128, 128, 128),  // I grey
        QColor(255, 0, 0),      // X red
    };
    return colors;
}

QColor CellColor(std::uint8_t code)
{
    if (code == EmptyCell)
        return QColor(0, 0, 0);
    const std::uint8_t piece = PieceOfLetter(code);
    // A damaged record must not pass for a real board: a grey darker than the I piece's.
    if (piece == NoPiece)
        return QColor(64, 64, 64);
    return PieceColors()[piece];
}

void PaintBoard(QImage& mainImg, const GameState& state)
{
    for (int r = 0; r < state.BoardHeight; ++r) {
        for (int c = 0; c < state.BoardWidth; ++c) {
            const PixelRect interior{static_cast<std::int16_t>(31 + 25 * c), static_cast<std::int16_t>(31 + 25 * r),
                                     static_cast<std::int16_t>(54 + 25 * c), static_cast<std::int16_t>(54 + 25 * r)};
            FillRect(mainImg, interior, CellColor(state.Board[static_cast<std::size_t>(c * state.BoardStride + r)]));
        }
    }
}

void PaintRecordBoard(QImage& picture, const std::uint8_t* board, int width, int height)
{
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const PixelRect square{static_cast<std::int16_t>(25 * c), static_cast<std::int16_t>(25 * r),
                                   static_cast<std::int16_t>(25 * c + 23), static_cast<std::int16_t>(25 * r + 23)};
            FillRect(picture, square, CellColor(board[c * (height + 1) + r]));
        }
    }
}

}  // namespace kilu
