// The starred cells of each rectangle on which the X piece begins a game, and what each fixes.
#pragma once

#include "model/GameState.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kilu {

struct StartCell {
    std::int16_t rectKind;
    std::uint8_t position;     // 1 .. 9 per rectangle
    std::uint8_t column, row;  // the X piece's centre
    std::array<std::uint8_t, 5> xCells;
    std::string_view AnswerKey;
    std::string_view ShapeFileName;  // empty: 3x20 keeps its one file
    std::int32_t AnswerFirst, AnswerLast;
    std::string_view AnswerRangeText;  // empty: none assigned
    bool CanFlipLeftRight, CanFlipTopBottom;
};

// The start cells of one rectangle in position order (empty for an unknown kind).
std::span<const StartCell> StartCellsOf(int rectKind);

// The start cell of `position` in the rectangle, or nullptr.
const StartCell* FindStartCell(int rectKind, int position);

// If (column, row) is a starred cell of the current rectangle, places X there and returns true;
// otherwise changes nothing. The caller repaints and moves the phase on.
bool StartCellAt(GameState& state, int column, int row);

// Puts X down on `position` of the current rectangle and sets the start data. PlayPhase is left
// at StartCell; painting is the caller's.
void PlaceStartX(GameState& state, int position);

// The 3x20 starts 2..8 have no answers of their own in the archive.
inline bool HasOwnAnswers(const StartCell& start)
{
    return !start.AnswerRangeText.empty();
}

}  // namespace kilu
