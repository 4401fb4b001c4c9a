// The player's stored boards of one start cell, held so that an answer is looked up in one step.
#pragma once

#include "files/ShapeFile.h"
#include "model/BoardOps.h"
#include "model/CellCodes.h"
#include "model/StartCells.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kilu {

// A set of the stored boards of one start cell, each under identity and under the one mirror the
// start's key allows: the same-shape rule of SameShape, for records of this start.
class FoundBoards {
  public:
    explicit FoundBoards(const StartCell& start);

    // Adds a stored record. A record of another start (another key; 3x20 keeps one file for all)
    // is left out, and so is one whose cells are no whole board (each piece letter on five cells).
    void add(const ShapeRecord& record);

    // Whether a stored board is the same shape as `board`, given in record layout (cell (c, r) at
    // c * (H + 1) + r, the W x H cells read).
    bool finds(const std::uint8_t* board) const;

    // The boards added, not counting their mirrors.
    std::size_t size() const { return m_added; }

  private:
    // The W x H cells of `board` column by column, as they lie once mirrored by `mirror`, in `cells`
    // (room for a board's cells): a look-up costs no allocation, only a board not held yet does.
    std::string_view cellsOf(const std::uint8_t* board, BoardMirror mirror, std::array<char, BoardSize>& cells) const;
    void insert(std::string_view cells);
    bool isWholeBoard(const std::uint8_t* board) const;

    struct CellsHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view cells) const { return std::hash<std::string_view>{}(cells); }
    };

    int m_width = 0;
    int m_height = 0;
    std::array<char, 5> m_key{};  // the start's AnswerKey
    BoardMirror m_mirror = BoardMirror::None;
    std::unordered_set<std::string, CellsHash, std::equal_to<>> m_cells;
    std::size_t m_added = 0;
};

}  // namespace kilu
