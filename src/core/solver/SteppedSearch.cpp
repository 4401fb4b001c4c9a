// One completion at a time: the walk Search would choose, stopped at each completion and entered
// again along the path of that completion.
#include "solver/SteppedSearch.h"

#include "solver/SearchWalks.h"

namespace kilu {

bool SteppedSearch::next(GameState& state, SearchCounters* counters)
{
    WalkEnd end = WalkEnd::Finished;
    switch (m_walk) {
    case Walk::Finished:
        return false;
    case Walk::NotStarted:
        // The walk Search takes: none without a candidate, the compact one where it takes the board.
        if (state.LastCandidate >= PaletteCount)
            break;
        m_board = state.Board;
        m_pieces = state.PieceState;
        m_walk = Walk::Compact;
        if (m_depth < state.LastCandidate + 1u && !state.SearchStop)
            end = CompactWalkTo(state, m_path, false, m_depth, m_cell, counters);
        else
            end = WalkEnd::Refused;
        if (end == WalkEnd::Refused) {
            m_walk = Walk::Walled;
            end = WalledWalkTo(state, m_path, false, m_depth, m_cell, counters);
        }
        break;
    case Walk::Compact:
    case Walk::Walled:
        state.Board = m_board;
        state.PieceState = m_pieces;
        end = m_walk == Walk::Compact ? CompactWalkTo(state, m_path, true, m_depth, m_cell, counters)
                                      : WalledWalkTo(state, m_path, true, m_depth, m_cell, counters);
        break;
    }
    if (end == WalkEnd::AtCompletion)
        return true;
    m_walk = Walk::Finished;
    return false;
}

}  // namespace kilu
