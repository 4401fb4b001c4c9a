// The fixed places on the main window's pictures: the board cells, the chooser and the palette;
// those the pictures are put together by are SceneLayout's.
#pragma once

#include "draw/BoardGeometry.h"
#include "game/Scene.h"
#include "model/CellCodes.h"
#include "model/GameState.h"
#include "pictures/SceneLayout.h"

namespace kilu::layout {

// The orientation under (x, y) inside the chooser's icons.
constexpr int OrientationAt(int x, int y)
{
    return 4 * ((y - ChooserTop) / IconSize) + (x - ChooserLeft) / IconSize;
}

// The board cell (column and row) under a point of MainImg inside the board.
constexpr int CellColumnAt(int x)
{
    return (x - geometry::BoardOrigin) / geometry::CellPitch;
}
constexpr int CellRowAt(int y)
{
    return (y - geometry::BoardOrigin) / geometry::CellPitch;
}

// The keyboard cursor's frame round cell (column, row): its square and the two grid lines on
// every side of it.
inline constexpr int CursorGridLines = geometry::CellPitch - geometry::SquareSize;
constexpr PixelRect CursorFrame(int column, int row)
{
    const PixelRect square = geometry::BoardSquare(column, row);
    return MakePixelRect(square.left - CursorGridLines, square.top - CursorGridLines, square.right + CursorGridLines,
                         square.bottom + CursorGridLines);
}
// The centre of orientation o's icon in the chooser, where a key choosing it presses.
constexpr int IconCentreX(int o)
{
    return ChooserLeft + IconSize * (o % 4) + IconSize / 2;
}
constexpr int IconCentreY(int o)
{
    return ChooserTop + IconSize * (o / 4) + IconSize / 2;
}

}  // namespace kilu::layout
