// Piece colours, the colour rule of a board cell, and the painters of the main board.
#pragma once

#include "model/GameState.h"
#include "platform/ScaledPicture.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>

namespace kilu {

using PieceColorTable = std::array<QColor, PieceCount>;

// The twelve colours the game paints pieces with (palette and icon pictures differ for V U F I).
const PieceColorTable& PieceColors();

// A piece letter's colour; EmptyCell black; any other byte (never inside a sound board) a darker grey than I,
// so a damaged record still paints in a defined colour.
QColor CellColor(std::uint8_t code);

// Fills the 23 x 23 interior of every cell of the rectangle on the main board picture.
void PaintBoard(QImage& mainImg, const GameState& state);

// Fills the interior of the one cell (column, row) of the main board picture in the colour of `code`,
// as PaintBoard paints it.
void PaintBoardCell(ScaledPicture& mainImg, int column, int row, std::uint8_t code);

// The same on a picture drawn for a scale: each square is the design square through the picture's
// mapping, so every cell of a board comes out one size.
void PaintBoard(ScaledPicture& mainImg, const GameState& state);

}  // namespace kilu
