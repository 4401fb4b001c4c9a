// The colours pieces are painted in, the colour rule of a board cell, and the painting of the
// main board's cells.
#pragma once

#include "model/GameState.h"
#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"

#include <array>
#include <cstdint>

namespace kilu {

// The twelve colours the game paints pieces with, in piece order (palette and icon pictures
// differ for V U F I).
const std::array<Colour, PieceCount>& PieceColours();

// A piece letter's colour; EmptyCell black; any other byte (never inside a sound board) a darker
// grey than I, so a damaged record still paints in a defined colour.
Colour CellColour(std::uint8_t code);

// Fills the square inside the grid lines of the main board's cell (column, row), (31 + 25 * column,
// 31 + 25 * row) and 23 design pixels wide, in the colour of `code`.
void PaintBoardCell(PixelView mainImg, const PixelScale& scale, int column, int row, std::uint8_t code);
// Every cell of the rectangle in `state`.
void PaintBoardCells(PixelView mainImg, const PixelScale& scale, const GameState& state);

}  // namespace kilu
