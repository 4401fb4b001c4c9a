// Board operations on the column-major board with its wall cells.
#include "model/BoardOps.h"

namespace kilu {

bool FitsAt(const GameState& state, int piece, int orientation, int anchor)
{
    if (state.Board[anchor] != EmptyCell)
        return false;
    for (std::uint8_t offset : state.Orient[piece][orientation])
        if (state.Board[anchor + offset] != EmptyCell)
            return false;
    return true;
}

void PutPiece(GameState& state, int piece, int orientation, int anchor)
{
    const auto letter = static_cast<std::uint8_t>(PieceLetters[piece]);
    state.Board[anchor] = letter;
    for (std::uint8_t offset : state.Orient[piece][orientation])
        state.Board[anchor + offset] = letter;
}

void TakePiece(GameState& state, int piece)
{
    const auto letter = static_cast<std::uint8_t>(PieceLetters[piece]);
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r) {
            std::uint8_t& cell = state.Board[CellIndex(state, c, r)];
            if (cell == letter)
                cell = EmptyCell;
        }
}

}  // namespace kilu
