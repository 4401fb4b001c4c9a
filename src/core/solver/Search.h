// The backtracking search over the free pieces, filling the first empty cell each step.
#pragma once

#include "model/GameState.h"
#include "solver/SearchHost.h"

#include <cstdint>

namespace kilu {

// Counters of one search, for the benchmark and the tool.
struct SearchCounters {
    std::uint64_t placements = 0;
    std::uint64_t completions = 0;
};

// Fills SearchCandidates and LastCandidate from PieceState (free pieces 0..10 in palette order)
// and clears SearchStop.
// Returns the number of candidates.
int PrepareCandidates(GameState& state);

// Search(depth, cell) on the state's Board and PieceState: fills the first empty cell from `cell`
// on with every free candidate in palette order, each orientation in order, until the board is
// full. Preconditions: candidates prepared, SearchStop false. At each completion: show it, ask
// SaveCompletion (on Yes SaveIfNew under the analysis name, its outcome to saveDone), ask GoOn.
// On stop the board keeps the last completion. With no candidate (LastCandidate 255) nothing
// happens. The host must leave Board and PieceState as they are. Between completions the search
// keeps its placements to itself: Board and PieceState hold the board it began with, and at a
// completion they hold that completion. `counters`, when given, is added to.
void Search(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell,
            SearchCounters* counters = nullptr);

// What the search does at a completion on the board: show it, count the board complete and stop,
// ask SaveCompletion (on Yes SaveIfNew under the analysis name, its outcome to saveDone), and go
// on only when GoOn is answered Yes. Shared by every search over the same host.
void OfferCompletion(GameState& state, SearchHost& host);

}  // namespace kilu
