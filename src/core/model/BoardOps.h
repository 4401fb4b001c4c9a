// The fit, put and take operations that the player's moves and the search share.
#pragma once

#include "model/GameState.h"

#include <array>
#include <cstdint>

namespace kilu {

// True when the anchor and its four offset cells are all EmptyCell. The anchor must be an
// inside cell and the orientation at most OrientMax[piece]; the walls make bounds checks needless.
bool FitsAt(const GameState& state, int piece, int orientation, int anchor);

// Writes the piece's letter into its five cells; nothing else changes.
void PutPiece(GameState& state, int piece, int orientation, int anchor);

// Every inside cell holding the piece's letter becomes EmptyCell.
void TakePiece(GameState& state, int piece);

// The board index of an inside cell.
inline int CellIndex(const GameState& state, int column, int row)
{
    return column * state.BoardStride + row;
}

enum class BoardMirror : std::uint8_t { None, LeftRight, TopBottom };

// The board index whose code lands on (column, row) when a width x height rectangle is mirrored.
constexpr int MirrorSourceIndex(BoardMirror mirror, int column, int row, int width, int height)
{
    const int c = mirror == BoardMirror::LeftRight ? width - 1 - column : column;
    const int r = mirror == BoardMirror::TopBottom ? height - 1 - row : row;
    return c * (height + 1) + r;
}

// The board with its width x height inside cells mirrored; every other byte stays.
std::array<std::uint8_t, BoardSize> MirroredBoard(const std::array<std::uint8_t, BoardSize>& board, int width,
                                                  int height, BoardMirror mirror);

// Mirrors the state's rectangle through ScratchBoard, so every cell reads the old board.
void MirrorBoard(GameState& state, BoardMirror mirror);

}  // namespace kilu
