// Piece colours, the cell colour rule, and the board painters of the main window and browsers.
#include "draw/BoardPainter.h"

#include "platform/Canvas.h"

#include <array>
#include <span>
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

void PaintCell(QImage& mainImg, const PixelScale& scale, int c, int r, std::uint8_t code)
{
    FillDeviceRect(mainImg, ToQRect(scale.rect(31 + 25 * c, 31 + 25 * r, 54 + 25 * c, 54 + 25 * r)), CellColor(code));
}

void PaintCells(QImage& mainImg, const PixelScale& scale, const GameState& state)
{
    for (int r = 0; r < state.BoardHeight; ++r)
        for (int c = 0; c < state.BoardWidth; ++c)
            PaintCell(mainImg, scale, c, r, state.Board[static_cast<std::size_t>(c * state.BoardStride + r)]);
}

void PaintRecordCells(QImage& picture, const PixelScale& scale, const std::uint8_t* board, int width, int height)
{
    // Every square through one painter. The squares of a rectangle of pieces are gathered on the
    // stack, as a browser paints a record for every step of its scroll bar; a larger board would
    // take the heap.
    std::array<DeviceFill, PieceCount * 5> onStack;
    std::vector<DeviceFill> onHeap;
    const std::size_t cells =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
    if (cells > onStack.size())
        onHeap.resize(cells);
    const std::span<DeviceFill> squares =
        cells > onStack.size() ? std::span<DeviceFill>(onHeap) : std::span<DeviceFill>(onStack).first(cells);
    std::size_t k = 0;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            squares[k++] = {scale.rect(25 * c, 25 * r, 25 * c + 23, 25 * r + 23),
                            CellColor(board[c * (height + 1) + r]).rgb()};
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

void PaintBoardCell(ScaledPicture& mainImg, int column, int row, std::uint8_t code)
{
    PaintCell(mainImg.image, mainImg.scale, column, row, code);
}

void PaintRecordBoard(ScaledPicture& picture, const std::uint8_t* board, int width, int height)
{
    PaintRecordCells(picture.image, picture.scale, board, width, height);
}

}  // namespace kilu
