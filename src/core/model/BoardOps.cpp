// Board operations on the column-major board with its wall cells.
#include "model/BoardOps.h"

namespace kilu {

// Tests, writes and clears five-cell pieces on the flat board array, and mirrors the whole
// rectangle. PutPiece checks nothing, so FitsAt has to approve the same piece, orientation and
// anchor first. Each piece is stored as its own letter, which lets TakePiece find it without
// knowing where it was put.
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

std::array<std::uint8_t, BoardSize> MirroredBoard(const std::array<std::uint8_t, BoardSize>& board, int width,
                                                  int height, BoardMirror mirror)
{
    // Starting from a copy keeps the walls and unused bytes.
    std::array<std::uint8_t, BoardSize> out = board;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            out[static_cast<std::size_t>(c * (height + 1) + r)] =
                board[static_cast<std::size_t>(MirrorSourceIndex(mirror, c, r, width, height))];
    return out;
}

// MirroredBoard steps by height + 1, so BoardStride must equal that. At 6 x 10, left-right, index
// 13 (column 1, row 2) reads index 46.
void MirrorBoard(GameState& state, BoardMirror mirror)
{
    state.ScratchBoard = MirroredBoard(state.Board, state.BoardWidth, state.BoardHeight, mirror);
    state.Board = state.ScratchBoard;
}

}  // namespace kilu
