// The fixed places on the scene's pictures, in design pixels: the board picture's start board, its
// chooser panel and icons and their mark, and the palette's cells with the sheet of their looks.
#pragma once

#include "game/Scene.h"
#include "model/GameState.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"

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

// Where the chooser shows the icons of the scene's piece; empty without one.
inline PixelRect ChooserRectOf(const Scene& scene)
{
    const RectConfig* config = FindRectConfig(scene.rectKind);
    if (scene.chooserPiece < 0 || config == nullptr)
        return {};
    return ChooserRectFor(scene.chooserPiece, config->IChooserWidth,
                          ChooserRowsFor(scene.rectKind)[static_cast<std::size_t>(scene.chooserPiece)]);
}

// The square marking orientation o: 2 pixels inside its icon.
constexpr PixelRect OrientationMark(int o)
{
    const int left = ChooserLeft + 2 + IconSize * (o % 4);
    const int top = ChooserTop + 2 + IconSize * (o / 4);
    return MakePixelRect(left, top, left + IconSize - 4, top + IconSize - 4);
}

// The pointer place at which a carried piece lies with its anchor on cell (column, row): the
// sprite's anchor square starts 9 pixels left of and above the pointer, so on the cell's square,
// which lies inside the grid's lines from (30, 30) at a pitch of 25.
inline constexpr int SpriteAnchorInset = 9;
constexpr ScreenPoint CarryPoint(int column, int row)
{
    return {static_cast<std::int16_t>(31 + 25 * column + SpriteAnchorInset),
            static_cast<std::int16_t>(31 + 25 * row + SpriteAnchorInset)};
}

// Palette cell k in one of its looks on the palette icon sheet (the free look's place is also
// the cell's place in ImgPice).
constexpr PixelRect PaletteCell(int k, PaletteLook look)
{
    const int left = PaletteStep * static_cast<int>(look);
    return MakePixelRect(left, PaletteStep * k, left + PaletteCellSize, PaletteStep * k + PaletteCellSize);
}

}  // namespace kilu::layout
