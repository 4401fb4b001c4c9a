// Parsing and printing of boards as text for the command-line tool.
#include "tools/BoardText.h"

#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "tools/BoardTextReader.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kilu {
namespace {

// at() does no range check, so callers keep column and row inside the grid, and all rows must have
// the same length before it is used.
struct Grid {
    int width = 0, height = 0;
    std::vector<std::string> rows;
    char at(int column, int row) const { return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
};

// The cells of `letter`, column by column, so the first is the piece's anchor.
std::vector<std::array<int, 2>> CellsOf(const Grid& grid, char letter)
{
    std::vector<std::array<int, 2>> cells;
    // Columns form the outer loop because HasPieceShape depends on this order: of the cells (2,0)
    // and (1,3), the one in column 1 comes first although it lies lower.
    for (int c = 0; c < grid.width; ++c)
        for (int r = 0; r < grid.height; ++r)
            if (grid.at(c, r) == letter)
                cells.push_back({c, r});
    return cells;
}

// A flood fill from the first cell; the pieces are joined if it reaches all the others. The list
// must not be empty, as cell 0 is marked without a test.
bool Joined(const std::vector<std::array<int, 2>>& cells)
{
    std::vector<bool> reached(cells.size(), false);
    std::vector<std::size_t> todo{0};
    reached[0] = true;
    while (!todo.empty()) {
        const auto here = cells[todo.back()];
        todo.pop_back();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            // A distance of 1 means a shared edge. Cells that touch only at a corner are 2 apart
            // and do not count as joined.
            const int distance = std::abs(cells[k][0] - here[0]) + std::abs(cells[k][1] - here[1]);
            if (!reached[k] && distance == 1) {
                reached[k] = true;
                todo.push_back(k);
            }
        }
    }
    for (bool r : reached)
        if (!r)
            return false;
    return true;
}

// Lays each orientation of the piece on the anchor and looks for one whose steps all land on the
// letter. The anchor must be the first cell in CellsOf order, or a correct piece would be refused.
bool HasPieceShape(const Grid& grid, int piece, const std::array<int, 2>& anchor)
{
    const char letter = PieceLetters[piece];
    for (const OrientShape& shape : OrientationList()) {
        if (shape.piece != piece)
            continue;
        bool all = true;
        for (const CellStep& step : shape.cells) {
            const int c = anchor[0] + step.dc, r = anchor[1] + step.dr;
            // The bounds come first in the condition, since a step may leave the grid and at()
            // would then read outside the rows.
            if (c < 0 || c >= grid.width || r < 0 || r >= grid.height || grid.at(c, r) != letter) {
                all = false;
                break;
            }
        }
        // Five cells of the letter and four distinct others all holding it: exactly this shape.
        if (all)
            return true;
    }
    return false;
}

}  // namespace

std::string ReadBoardText(std::string_view text, GameState& state)
{
    BoardTextReader reader;
    reader.feed(text);
    return reader.finish(state);
}

// Returns an empty string on success and otherwise the message for the first failed check. The
// state is not touched until all checks have passed, so a refused board leaves the caller's state
// as it was.
std::string ReadBoardRows(const std::vector<std::string>& rows, GameState& state)
{
    Grid grid;
    grid.rows = rows;
    if (grid.rows.empty())
        return "no board on input";
    grid.height = static_cast<int>(grid.rows.size());
    grid.width = static_cast<int>(grid.rows[0].size());
    // This has to precede any CellsOf call, which indexes every row up to the width of row 1.
    for (std::size_t k = 1; k < grid.rows.size(); ++k)
        if (static_cast<int>(grid.rows[k].size()) != grid.width)
            return "board row " + std::to_string(k + 1) + " has " + std::to_string(grid.rows[k].size()) +
                   " cells, row 1 has " + std::to_string(grid.width);
    const RectConfig* config = FindRectConfig(grid.height);
    if (!config || config->BoardWidth != grid.width)
        return "the board is " + std::to_string(grid.height) + " rows of " + std::to_string(grid.width) +
               " cells; expected 3 rows of 20, 4 of 15, 5 of 12 or 6 of 10";

    // Without X there is no game, whatever the other letters say.
    if (CellsOf(grid, PieceLetters[PieceX]).empty())
        return "the X piece is missing";
    // A piece other than X may be absent, so partly filled boards are accepted. The count is
    // checked before the shape, which guarantees that cells[0] exists and that five matching cells
    // are the whole piece.
    for (int piece = 0; piece < PieceCount; ++piece) {
        const char letter = PieceLetters[piece];
        const auto cells = CellsOf(grid, letter);
        if (cells.empty())
            continue;
        if (cells.size() != 5)
            return std::string("piece ") + letter + " covers " + std::to_string(cells.size()) + " cells, not 5";
        if (!Joined(cells))
            return std::string("the cells of piece ") + letter + " are not joined into one piece";
        if (!HasPieceShape(grid, piece, cells[0]))
            return std::string("the cells of piece ") + letter + " do not have the shape of " + letter;
    }

    // The kind is set first because SetUpRectangle receives nothing but the state. The letters go
    // in after it, using the state's stride.
    state.RectKind = static_cast<std::int16_t>(grid.height);
    SetUpRectangle(state);
    for (int c = 0; c < grid.width; ++c)
        for (int r = 0; r < grid.height; ++r) {
            const char ch = grid.at(c, r);
            if (ch == '.')
                continue;
            state.Board[static_cast<std::size_t>(c * state.BoardStride + r)] = static_cast<std::uint8_t>(ch);
            state.PieceState[PieceOfLetter(static_cast<std::uint8_t>(ch))] = PieceUsed;
        }
    return {};
}

// The board is stored column by column but printed row by row, with a newline after each row, the
// last one included.
std::string BoardRowsText(const std::uint8_t* cells, int width, int height)
{
    std::string out;
    out.reserve(static_cast<std::size_t>((width + 1) * height));
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // Each column takes height + 1 entries, one more than its visible cells. At height 6,
            // column 2 row 3 is entry 2 * 7 + 3 = 17.
            const std::uint8_t code = cells[c * (height + 1) + r];
            out += code == EmptyCell ? '.' : static_cast<char>(code);
        }
        out += '\n';
    }
    return out;
}

// Gives the index into the board array, not a count of visible cells: at height 6, a result of 17
// means column 17 / 7 = 2 and row 3. The extra entry of each column is never examined, and -1
// means every visible cell holds a piece letter.
int FirstNonLetterCell(const std::uint8_t* cells, int width, int height)
{
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            const int index = c * (height + 1) + r;
            if (PieceOfLetter(cells[index]) == NoPiece)
                return index;
        }
    return -1;
}

}  // namespace kilu
