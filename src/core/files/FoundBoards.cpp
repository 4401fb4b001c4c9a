// The set of one start cell's stored boards and their allowed mirrors, keyed on their cells.
#include "files/FoundBoards.h"

#include "model/CellCodes.h"
#include "model/RectConfig.h"

#include <algorithm>
#include <cstring>

namespace kilu {

// Keeps the valid stored boards of one start as strings of cells in a hash set. The constructor
// fixes the board size, key and allowed mirror that the later calls depend on; add() stores each
// accepted board plainly and mirrored, so finds() needs only one plain lookup. Without a rectangle
// configuration the width stays 0, add() ignores its records and finds() answers false.
FoundBoards::FoundBoards(const StartCell& start)
{
    if (const RectConfig* config = FindRectConfig(start.rectKind)) {
        m_width = config->BoardWidth;
        m_height = config->BoardHeight;
    }
    // Four digits; the fifth byte stays the NUL a record's key ends with.
    std::copy_n(start.AnswerKey.begin(), std::min<std::size_t>(start.AnswerKey.size(), 4), m_key.begin());
    m_mirror = SameShapeMirror(m_key);
}

std::string_view FoundBoards::cellsOf(const std::uint8_t* board, BoardMirror mirror,
                                      std::array<char, BoardSize>& cells) const
{
    std::size_t i = 0;
    for (int c = 0; c < m_width; ++c) {
        // Unmirrored, a column's cells lie side by side.
        if (mirror == BoardMirror::None) {
            std::memcpy(cells.data() + i, board + c * (m_height + 1), static_cast<std::size_t>(m_height));
            i += static_cast<std::size_t>(m_height);
            continue;
        }
        for (int r = 0; r < m_height; ++r)
            cells[i++] = static_cast<char>(board[MirrorSourceIndex(mirror, c, r, m_width, m_height)]);
    }
    return std::string_view(cells.data(), i);
}

void FoundBoards::insert(std::string_view cells)
{
    // The same board saved again, as most are in a file of many records, is not copied.
    if (!m_cells.contains(cells))
        m_cells.emplace(cells);
}

bool FoundBoards::isWholeBoard(const std::uint8_t* board) const
{
    std::array<int, PieceCount> cells{};
    for (int c = 0; c < m_width; ++c) {
        for (int r = 0; r < m_height; ++r) {
            // Columns lie H + 1 bytes apart, so the byte after each column's cells is never looked
            // at: with H = 6, cell (2, 3) is byte 2 * 7 + 3 = 17.
            const std::uint8_t piece = PieceOfLetter(board[c * (m_height + 1) + r]);
            if (piece == NoPiece)
                return false;
            ++cells[piece];
        }
    }
    return std::all_of(cells.begin(), cells.end(), [](int n) { return n == 5; });
}

void FoundBoards::add(const ShapeRecord& record)
{
    if (m_width == 0 || !std::equal(m_key.begin(), m_key.begin() + 4, record.answerKey.begin()))
        return;
    std::array<char, BoardSize> cells;
    const std::string_view board = cellsOf(record.board.data(), BoardMirror::None, cells);
    // A board held already is whole, and its mirror is held with it: the same board saved again
    // costs one look-up.
    if (m_cells.contains(board)) {
        ++m_added;
        return;
    }
    if (!isWholeBoard(record.board.data()))
        return;
    ++m_added;
    insert(board);
    if (m_mirror != BoardMirror::None)
        insert(cellsOf(record.board.data(), m_mirror, cells));
}

bool FoundBoards::finds(const std::uint8_t* board) const
{
    std::array<char, BoardSize> cells;
    return m_width > 0 && m_cells.contains(cellsOf(board, BoardMirror::None, cells));
}

}  // namespace kilu
