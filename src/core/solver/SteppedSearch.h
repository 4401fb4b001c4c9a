// The search of Search, stopping at each completion and going on from there when asked: a caller
// that cannot answer a completion's questions while the search holds the thread (a page waiting on
// the player) looks at the completion, returns to its own loop, and goes on later.
#pragma once

#include "model/GameState.h"
#include "solver/Search.h"

#include <array>
#include <cstdint>

namespace kilu {

// Where a walk stopped: the move of each level on the way down to the completion, from the first
// level on, in the walk's own numbering of the moves. The walk goes on by entering these levels
// again, each at its move, the last one past it.
struct CompletionPath {
    std::uint8_t levels = 0;
    std::array<std::uint8_t, PaletteCount> moves{};
};

class SteppedSearch {
  public:
    // The search Search(state, host, depth, cell) would make, on the state given to next().
    SteppedSearch(std::uint8_t depth, std::uint8_t cell) : m_depth(depth), m_cell(cell) {}

    // Runs on to the next completion, the first one on the first call, in the order Search offers
    // them. True with that completion in Board and its pieces used in PieceState; nothing else of
    // the state is touched (the caller does what OfferCompletion does, as it answers). False once
    // there is none left, with Board and PieceState as the search began. The state is prepared as
    // for Search before the first call; between calls the caller leaves Board, PieceState, the
    // candidates and the orientation tables as they are. `counters`, when given, is added to, so
    // that over all the calls it counts what Search counts.
    bool next(GameState& state, SearchCounters* counters = nullptr);

  private:
    enum class Walk : std::uint8_t { NotStarted, Compact, Walled, Finished };

    std::uint8_t m_depth;
    std::uint8_t m_cell;
    Walk m_walk = Walk::NotStarted;
    CompletionPath m_path;
    // Board and PieceState as the search began, put back before it goes on.
    std::array<std::uint8_t, BoardSize> m_board{};
    std::array<std::uint8_t, PieceCount> m_pieces{};
};

}  // namespace kilu
