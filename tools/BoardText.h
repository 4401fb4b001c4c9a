// Boards as text: H lines of W piece letters, '.' for an empty cell.
#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kilu {

// Reads a board from text and sets `state` up for it: the rectangle from the text's size, the
// letters on Board, PieceState 'U' for every piece present. Blank lines and trailing white space
// are ignored. Returns an empty string on success, otherwise one line saying what is wrong (then
// `state` is unspecified). Every letter must cover exactly five cells in one of its piece's shapes,
// and X must be present.
// A line longer than a board's row, or more rows than a board has, is refused as such.
std::string ReadBoardText(std::string_view text, GameState& state);

// The rows of a board, blank lines and trailing white space already left out and every character
// a board character, checked and set up on `state` as ReadBoardText does.
std::string ReadBoardRows(const std::vector<std::string>& rows, GameState& state);

// The cells of a width x height rectangle stored column by column with stride height + 1, as
// `height` lines of `width` characters, each line ending in '\n'. Empty cells print as '.';
// other bytes print as they are, so callers check them first when that matters.
std::string BoardRowsText(const std::uint8_t* cells, int width, int height);

// The first cell (column, row) that does not hold a piece letter, as an index into `cells`, or -1.
int FirstNonLetterCell(const std::uint8_t* cells, int width, int height);

}  // namespace kilu
