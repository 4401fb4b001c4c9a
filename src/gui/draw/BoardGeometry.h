// Where the cells of a board lie in the pictures that show one: the main board and the browsers.
#pragma once

#include "model/GameState.h"

namespace kilu::geometry {

// Cells are this many pixels apart, grid line included.
inline constexpr int CellPitch = 25;
// The top-left corner of the main board's grid on MainImg.
inline constexpr int BoardOrigin = 30;
// The coloured square inside a cell's grid lines.
inline constexpr int SquareSize = 23;

// The square of cell (column, row) in a picture whose first cell's square starts at (left, top).
constexpr PixelRect CellSquare(int left, int top, int column, int row)
{
    return MakePixelRect(left + CellPitch * column, top + CellPitch * row, left + CellPitch * column + SquareSize,
                         top + CellPitch * row + SquareSize);
}

// The square of cell (column, row) of the main board, inside its grid lines.
constexpr PixelRect BoardSquare(int column, int row)
{
    return CellSquare(BoardOrigin + 1, BoardOrigin + 1, column, row);
}

// The grey ground of a browser's board picture: every square of a width x height board and the
// lines between them.
constexpr PixelRect RecordBoardGround(int width, int height)
{
    return MakePixelRect(0, 0, CellPitch * width - 1, CellPitch * height - 1);
}

}  // namespace kilu::geometry
