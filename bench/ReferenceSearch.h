// The game's search as it stood before the compact board, kept for the benchmark to compare with.
#pragma once

#include "solver/Search.h"

namespace kilu::reference {

// The same contract as kilu::Search.
void ReferenceSearch(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell,
                     SearchCounters* counters = nullptr);

}  // namespace kilu::reference
