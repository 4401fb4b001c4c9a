// Piece colours, the cell colour rule, and the board painters of the main window and browsers.
#include "draw/BoardPainter.h"

#include "platform/Canvas.h"

#include <vector>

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

namespace {

void PaintCells(QImage& mainImg, const PixelScale& scale, const GameState& state)
{
    for (int r = 0; r < state.BoardHeight; ++r) {
        for (int c = 0; c < state.BoardWidth; ++c) {
            const QRect interior = scale.rect(31 + 25 * c, 31 + 25 * r, 54 + 25 * c, 54 + 25 * r);
            FillDeviceRect(mainImg, interior,
                           CellColor(state.Board[static_cast<std::size_t>(c * state.BoardStride + r)]));
        }
    }
}

void PaintRecordCells(QImage& picture, const PixelScale& scale, const std::uint8_t* board, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // A square's left and right edges depend on its column alone, its top and bottom on its row
    // alone: each column and each row is mapped once rather than once per square.
    std::vector<QRect> rows;
    rows.reserve(static_cast<std::size_t>(height));
    for (int r = 0; r < height; ++r)
        rows.push_back(scale.rect(0, 25 * r, 23, 25 * r + 23));
    std::vector<DeviceFill> squares;
    squares.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int c = 0; c < width; ++c) {
        const QRect column = scale.rect(25 * c, 0, 25 * c + 23, 23);
        for (int r = 0; r < height; ++r) {
            const QRect& row = rows[static_cast<std::size_t>(r)];
            squares.push_back({QRect(column.left(), row.top(), column.width(), row.height()),
                               CellColor(board[c * (height + 1) + r])});
        }
    }
    FillDeviceRects(picture, squares);
}

}  // namespace

void PaintBoard(QImage& mainImg, const GameState& state)
{
    PaintCells(mainImg, PixelScale(), state);
}

void PaintRecordBoard(QImage& picture, const std::uint8_t* board, int width, int height)
{
    PaintRecordCells(picture, PixelScale(), board, width, height);
}

void PaintBoard(ScaledPicture& mainImg, const GameState& state)
{
    PaintCells(mainImg.image, mainImg.scale, state);
}

void PaintRecordBoard(ScaledPicture& picture, const std::uint8_t* board, int width, int height)
{
    PaintRecordCells(picture.image, picture.scale, board, width, height);
}

}  // namespace kilu
