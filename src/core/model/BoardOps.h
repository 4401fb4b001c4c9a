// The fit, put and take operations that the player's moves and the search share.
#pragma once

#include "model/GameState.h"

namespace kilu {

// True when the anchor and its four offset cells are all EmptyCell. The anchor must be an
// inside cell and the orientation at most OrientMax[piece]; the walls make bounds checks needless.
bool FitsAt(const GameState& state, int piece, int orientation, int anchor);

// Writes the piece's letter into its five cells; nothing else changes.
void PutPiece(GameState& state, int piece, int orientation, int anchor);

// Every inside cell holding the piece's letter becomes EmptyCell.
void TakePiece(GameState& state, int piece);

// The board index of an inside cell.
inline int CellIndex(const GameState& state, int column, int row) { return column * state.BoardStride + row; }

}  // namespace kilu
