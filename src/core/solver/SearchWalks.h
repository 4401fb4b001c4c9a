// The two walks of the search, each run to one completion at a time for SteppedSearch.
#pragma once

#include "model/GameState.h"
#include "solver/Search.h"
#include "solver/SteppedSearch.h"

#include <cstdint>

namespace kilu {

enum class WalkEnd : std::uint8_t {
    Refused,       // the compact walk does not take the board; nothing was done
    Finished,      // no completion left; Board and PieceState as the search began
    AtCompletion,  // the completion is on the board, its path in `path`
};

// The compact walk of Search from its start, or, with `resume`, from the completion of `path`
// (Board and PieceState put back as the search began), up to its next completion.
WalkEnd CompactWalkTo(GameState& state, CompletionPath& path, bool resume, std::uint8_t depth, std::uint8_t cell,
                      SearchCounters* counters);

// The same of the walled walk, which takes every board.
WalkEnd WalledWalkTo(GameState& state, CompletionPath& path, bool resume, std::uint8_t depth, std::uint8_t cell,
                     SearchCounters* counters);

}  // namespace kilu
