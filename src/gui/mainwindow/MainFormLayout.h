// The fixed places on the main window's pictures: the board cells, the chooser and the palette.
#pragma once

#include "draw/BoardGeometry.h"
#include "game/Scene.h"
#include "model/CellCodes.h"
#include "model/GameState.h"

namespace kilu::layout {

// Where the chooser panel is drawn on MainImg, and its picture.
inline constexpr PixelRect ChooserPanelRect{395, 189, 565, 304};
inline constexpr PixelRect ChooserPanelSource{0, 0, 169, 115};
// The orientation icons: four to a row from (ChooserLeft, ChooserTop), IconSize apart.
inline constexpr int ChooserLeft = 400;
inline constexpr int ChooserTop = 220;
inline constexpr int IconSize = 40;
// Palette cells lie PaletteStep apart in ImgPice, and in each look column of the palette icons.
inline constexpr int PaletteStep = 30;
inline constexpr int PaletteCellSize = 29;
inline constexpr PixelRect PaletteColumn{0, 0, PaletteCellSize, PaletteStep*(PaletteCount - 1) + PaletteCellSize};

// Where each rectangle's empty board lies in the start picture sheet.
constexpr PixelRect StartPictureSource(int rectKind)
{
    switch (rectKind) {
    case 3:
        return {0, 0, 499, 74};
    case 4:
        return {0, 75, 374, 174};
    case 5:
        return {0, 175, 299, 299};
    default:
        return {0, 300, 249, 449};
    }
}

// The chooser's icons for a piece: I has one row as wide as the rectangle allows, the others one
// or two rows of four.
constexpr PixelRect ChooserRectFor(int piece, int iChooserWidth, int rows)
{
    if (piece == PieceI)
        return MakePixelRect(ChooserLeft, ChooserTop, ChooserLeft + iChooserWidth, ChooserTop + IconSize);
    return MakePixelRect(ChooserLeft, ChooserTop, 559, ChooserTop + IconSize * (rows == 2 ? 2 : 1));
}

// The orientation under (x, y) inside the chooser's icons.
constexpr int OrientationAt(int x, int y)
{
    return 4 * ((y - ChooserTop) / IconSize) + (x - ChooserLeft) / IconSize;
}

// The square marking orientation o: 2 pixels inside its icon.
constexpr PixelRect OrientationMark(int o)
{
    const int left = ChooserLeft + 2 + IconSize * (o % 4);
    const int top = ChooserTop + 2 + IconSize * (o / 4);
    return MakePixelRect(left, top, left + IconSize - 4, top + IconSize - 4);
}

// Palette cell k in one of its looks on the palette icon sheet (the free look's place is also
// the cell's place in ImgPice).
constexpr PixelRect PaletteCell(int k, PaletteLook look)
{
    const int left = PaletteStep * static_cast<int>(look);
    return MakePixelRect(left, PaletteStep * k, left + PaletteCellSize, PaletteStep * k + PaletteCellSize);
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
// The pointer place at which a carried piece lies with its anchor on cell (column, row): the
// sprite's anchor square starts 9 pixels left of and above the pointer, so on the cell's square.
inline constexpr int SpriteAnchorInset = 9;
constexpr ScreenPoint CarryPoint(int column, int row)
{
    const PixelRect square = geometry::BoardSquare(column, row);
    return {static_cast<std::int16_t>(square.left + SpriteAnchorInset),
            static_cast<std::int16_t>(square.top + SpriteAnchorInset)};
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
