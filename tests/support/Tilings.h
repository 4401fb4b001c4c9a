// Boards the tests start from and finish: set-up rectangles, tilings, and the placements that lay them.
#pragma once

#include "model/CellCodes.h"
#include "model/GameState.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kilutest {

// Tilings with X on start 1: 6x10 centre (1, 2), 5x12 centre (1, 2), 4x15 and 3x20 centre (2, 1);
// row by row.
inline const char* const Tiling6x10[] = {"LLLLYTTTPI", "LXYYYYTPPI", "XXXFWWTPPI",
                                         "VXFFFWWZZI", "VNNNFUWUZI", "VVVNNUUUZZ"};
inline const char* const Tiling5x12[] = {"LLLLNNFWWVVV", "LXNNNFFFWWTV", "XXXYYYYFZWTV", "UXUPPYZZZTTT",
                                         "UUUPPPZIIIII"};
inline const char* const Tiling4x15[] = {"LLXNNNIIIIIFVVV", "LXXXTNNWWFFFZZV", "LUXUTTTYWWFPPZV", "LUUUTYYYYWPPPZZ"};
inline const char* const Tiling3x20[] = {"UUXPPPLLLLFTTTWWZVVV", "UXXXPPLNNFFFTWWYZZZV", "UUXIIIIINNNFTWYYYYZV"};

// A state on rectangle `rectKind` (3 to 6) as SetUpRectangle leaves it: the empty board, nothing placed.
inline kilu::GameState RectangleState(int rectKind)
{
    kilu::GameState state;
    state.RectKind = static_cast<std::int16_t>(rectKind);
    kilu::SetUpRectangle(state);
    return state;
}

inline const char* const* TilingOf(int rectKind)
{
    switch (rectKind) {
    case 3:
        return Tiling3x20;
    case 4:
        return Tiling4x15;
    case 5:
        return Tiling5x12;
    default:
        return Tiling6x10;
    }
}

using BoardBytes = std::array<std::uint8_t, kilu::BoardSize>;

// The state's board with every inside cell taken from the tiling.
inline BoardBytes BoardOf(const kilu::GameState& state, const char* const rows[])
{
    BoardBytes board = state.Board;
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r)
            board[c * state.BoardStride + r] = static_cast<std::uint8_t>(rows[r][c]);
    return board;
}

// One piece of a finished board: where its anchor lies and which orientation it has. A piece the
// board does not hold whole in one of its orientations has orientation and anchor -1.
struct Placement {
    int piece, orientation, column, row;
    bool found() const { return orientation >= 0; }
};

// Piece k's placement from its cells listed column by column: the first is the anchor, and the
// steps from it to the others name the orientation.
inline Placement PlacementOfCells(int k, const std::vector<std::pair<int, int>>& cells)
{
    if (cells.size() != 5)
        return {k, -1, -1, -1};
    const auto [ac, ar] = cells.front();
    std::vector<std::pair<int, int>> steps;
    for (std::size_t i = 1; i < cells.size(); ++i)
        steps.emplace_back(cells[i].first - ac, cells[i].second - ar);
    std::sort(steps.begin(), steps.end());
    for (const kilu::OrientShape& shape : kilu::OrientationList()) {
        if (shape.piece != k)
            continue;
        std::vector<std::pair<int, int>> own;
        for (const kilu::CellStep& step : shape.cells)
            own.emplace_back(step.dc, step.dr);
        std::sort(own.begin(), own.end());
        if (own == steps)
            return {k, shape.orientation, ac, ar};
    }
    return {k, -1, -1, -1};
}

// Each palette piece's anchor (its first cell, column by column) and orientation on a tiling
// written row by row, in palette order, so that the list is indexed by piece.
inline std::vector<Placement> PlacementsOf(const char* const rows[], int width, int height)
{
    std::vector<Placement> placements;
    for (int k = 0; k < kilu::PaletteCount; ++k) {
        std::vector<std::pair<int, int>> cells;
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r)
                if (rows[r][c] == kilu::PieceLetters[k])
                    cells.emplace_back(c, r);
        placements.push_back(PlacementOfCells(k, cells));
    }
    return placements;
}

// Where `board`, laid out as the state's board, has the piece `letter`.
inline Placement PlacementIn(const kilu::GameState& s, const BoardBytes& board, char letter)
{
    const int piece = kilu::PieceOfLetter(static_cast<std::uint8_t>(letter));
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < s.BoardWidth; ++c)
        for (int r = 0; r < s.BoardHeight; ++r)
            if (board[c * s.BoardStride + r] == static_cast<std::uint8_t>(letter))
                cells.emplace_back(c, r);
    return PlacementOfCells(piece, cells);
}

}  // namespace kilutest
