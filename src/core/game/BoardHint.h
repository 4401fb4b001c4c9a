// The hint's search: how many completions a board still has, and where the first one begins.
#pragma once

#include "model/GameState.h"

#include <cstdint>

namespace kilu {

// What the search finds on a board, without asking, saving or stopping.
struct BoardHint {
    std::uint64_t completions = 0;  // every completion of the board with its free pieces
    // The first completion in search order: the piece it puts on the board's first empty cell, in
    // which orientation, and that cell (a Board index, the piece's anchor). All -1 without one.
    int piece = -1;
    int orientation = -1;
    int anchor = -1;
};

// Runs the game's search to its end on a copy of `state` (any number of pieces on the board); the
// state itself is only read. A board without a free piece has no completion to find.
BoardHint FindHint(const GameState& state);

}  // namespace kilu
