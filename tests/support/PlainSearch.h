// The search done byte by byte, step for step as the algorithm reads: the yardstick Search is held to.
#pragma once

#include "model/GameState.h"
#include "solver/Search.h"
#include "solver/SearchHost.h"

#include <cstdint>

namespace kilu {

// Same contract and same order of completions as Search, without the occupancy mask.
void PlainSearch(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell,
                 SearchCounters* counters = nullptr);

}  // namespace kilu
