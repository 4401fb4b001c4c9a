// Piece colours, the cell colour rule, and the board's squares filled through the mapping.
#include "pictures/BoardCells.h"

#include "pictures/RasterOps.h"

namespace kilu {

const std::array<Colour, PieceCount>& PieceColours()
{
    static constexpr std::array<Colour, PieceCount> colours{
        Rgb(0, 0, 128),      // N navy
        Rgb(0, 128, 128),    // Y teal
        Rgb(192, 0, 192),    // V light purple
        Rgb(0, 0, 255),      // L blue
        Rgb(255, 128, 0),    // U orange
        Rgb(0, 255, 0),      // W lime green
        Rgb(192, 0, 0),      // F dark red
        Rgb(0, 255, 255),    // Z aqua
        Rgb(0, 128, 0),      // T green
        Rgb(255, 0, 255),    // P magenta
        Rgb(128, 128, 128),  // I grey
        Rgb(255, 0, 0),      // X red
    };
    return colours;
}

Colour CellColour(std::uint8_t code)
{
    if (code == EmptyCell)
        return Rgb(0, 0, 0);
    const std::uint8_t piece = PieceOfLetter(code);
    // A damaged record must not pass for a real board: a grey darker than the I piece's.
    if (piece == NoPiece)
        return Rgb(64, 64, 64);
    return PieceColours()[piece];
}

void PaintBoardCell(PixelView mainImg, const PixelScale& scale, int column, int row, std::uint8_t code)
{
    FillRect(mainImg, scale.rect(31 + 25 * column, 31 + 25 * row, 54 + 25 * column, 54 + 25 * row), CellColour(code));
}

void PaintBoardCells(PixelView mainImg, const PixelScale& scale, const GameState& state)
{
    for (int r = 0; r < state.BoardHeight; ++r)
        for (int c = 0; c < state.BoardWidth; ++c)
            PaintBoardCell(mainImg, scale, c, r, state.Board[static_cast<std::size_t>(c * state.BoardStride + r)]);
}

}  // namespace kilu
