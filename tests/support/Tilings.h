// Finished boards the tests play, and the placements a player would make to lay them.
#pragma once

#include "model/CellCodes.h"
#include "model/GameState.h"
#include "model/Orientations.h"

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
inline const char* const Tiling4x15[] = {"LLXNNNIIIIIFVVV", "LXXXTNNWWFFFZZV", "LUXUTTTYWWFPPZV",
                                         "LUUUTYYYYWPPPZZ"};
inline const char* const Tiling3x20[] = {"UUXPPPLLLLFTTTWWZVVV", "UXXXPPLNNFFFTWWYZZZV", "UUXIIIIINNNFTWYYYYZV"};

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

// One piece of a finished board: where its anchor lies and which orientation it has.
struct Placement {
    int piece, orientation, column, row;
};

// Reads each palette piece's anchor (its first cell, column by column) and orientation off a
// tiling, in palette order.
inline std::vector<Placement> PlacementsOf(const char* const rows[], int width, int height)
{
    std::vector<Placement> placements;
    for (int k = 0; k < kilu::PaletteCount; ++k) {
        std::vector<std::pair<int, int>> cells;
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r)
                if (rows[r][c] == kilu::PieceLetters[k])
                    cells.emplace_back(c, r);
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
                placements.push_back({k, shape.orientation, ac, ar});
        }
    }
    return placements;
}

}  // namespace kilutest
