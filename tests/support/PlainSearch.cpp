// A straightforward search on Board and PieceState, kept only to measure Search against.
#include "support/PlainSearch.h"

namespace kilu {

// Fills the board depth first: each call finds the first empty cell from `cell` on, tries each
// free candidate there in each orientation, and recurses with the piece placed. Board and
// PieceState are shared by all levels, so a placement is undone before the next try, unless the
// search is stopping.
void PlainSearch(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell, SearchCounters* counters)
{
    // LastCandidate is an index, not a count: if it is 11, depth 12 means twelve pieces placed
    // from depth 0. Tested before the scan below, which has no bound and needs an empty cell
    // ahead.
    if (depth > state.LastCandidate) {
        if (counters)
            ++counters->completions;
        OfferCompletion(state, host);
        return;
    }
    if (state.SearchStop)
        return;
    std::uint8_t anchor = cell;
    while (state.Board[anchor] != EmptyCell)
        ++anchor;
    for (std::uint8_t i = 0; i <= state.LastCandidate; ++i) {
        const std::uint8_t piece = state.SearchCandidates[i];
        if (state.PieceState[piece] != PieceFree)
            continue;
        const std::uint8_t orientMax = state.OrientMax[piece];
        for (std::uint8_t o = 0; o <= orientMax; ++o) {
            const Orientation& offsets = state.Orient[piece][o];
            // The anchor is already known to be empty, so only the other four cells are tested.
            if (state.Board[anchor + offsets[0]] != EmptyCell || state.Board[anchor + offsets[1]] != EmptyCell ||
                state.Board[anchor + offsets[2]] != EmptyCell || state.Board[anchor + offsets[3]] != EmptyCell)
                continue;
            const auto letter = static_cast<std::uint8_t>(PieceLetters[piece]);
            state.Board[anchor] = letter;
            for (std::uint8_t offset : offsets)
                state.Board[anchor + offset] = letter;
            state.PieceState[piece] = PieceUsed;
            if (counters)
                ++counters->placements;
            PlainSearch(state, host, static_cast<std::uint8_t>(depth + 1), static_cast<std::uint8_t>(anchor + 1),
                        counters);
            // Returning before the undo leaves the pieces of every level in place.
            if (state.SearchStop)
                return;
            state.Board[anchor] = EmptyCell;
            for (std::uint8_t offset : offsets)
                state.Board[anchor + offset] = EmptyCell;
            state.PieceState[piece] = PieceFree;
        }
    }
}

}  // namespace kilu
