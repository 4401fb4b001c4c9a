// The search over the walled board itself, for boards outside what the compact search takes
// (empty cells outside the rectangle, orientation tables that are no pieces' shapes).
#pragma once

#include "solver/Search.h"

namespace kilu {

// The same contract as Search.
void WalledSearch(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell, SearchCounters* counters);

}  // namespace kilu
