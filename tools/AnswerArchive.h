// Building the answer archive of a rectangle by searching from every X start cell.
#pragma once

#include "model/GameState.h"
#include "model/StartCells.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kilu {

// How many answers one start cell gave, against what its range in the start table asks.
struct StartAnswerCount {
    int position = 0;
    long long expected = 0;
    long long found = 0;
};

struct AnswerArchive {
    int rectKind = 0;
    std::vector<std::uint8_t> bytes;  // the whole file, records numbered from 1
    std::vector<StartAnswerCount> starts;
    std::string error;  // empty when every start's count matches its range
};

// Searches every start cell of the rectangle from its X-only board, in position order. For a
// mirror-symmetric start only the first board of each mirror pair (in the search's order) is
// kept. The starts without answers of their own must give none.
AnswerArchive BuildAnswerArchive(int rectKind);

// The same, checking each count against the ranges of `starts`; X is still put down by position
// (PlaceStartX), so only the ranges may differ from the rectangle's own table.
AnswerArchive BuildAnswerArchive(int rectKind, std::span<const StartCell> starts);

}  // namespace kilu
