// Orientation list of the twelve pentominoes and the tables derived per rectangle.
#include "model/Orientations.h"

#include <algorithm>

namespace kilu {
namespace {

// Holds the fixed cell lists of the pentomino orientations and derives from them what one
// rectangle needs: board index offsets, orientation limits and chooser layout. BuildOrientTable
// filters the list through OrientMaxFor and converts steps to offsets; SetUpRectangle stores the
// results in the game state, where the search reads them. The anchor of each entry is the topmost
// cell of its leftmost column, so a step has dc above 0, or dc 0 with dr above 0. The search
// depends on this: it puts the anchor on the first empty cell and expects the other four cells at
// higher indexes.
constexpr std::array<OrientShape, ShapeCount> Shapes{{
    {PieceN, 0, {{{1, 0}, {2, 0}, {2, 1}, {3, 1}}}},    {PieceN, 1, {{{1, -1}, {1, 0}, {2, -1}, {3, -1}}}},
    {PieceN, 2, {{{1, 0}, {2, -1}, {2, 0}, {3, -1}}}},  {PieceN, 3, {{{1, 0}, {1, 1}, {2, 1}, {3, 1}}}},
    {PieceN, 4, {{{0, 1}, {1, -2}, {1, -1}, {1, 0}}}},  {PieceN, 5, {{{0, 1}, {1, 1}, {1, 2}, {1, 3}}}},
    {PieceN, 6, {{{0, 1}, {0, 2}, {1, 2}, {1, 3}}}},    {PieceN, 7, {{{0, 1}, {0, 2}, {1, -1}, {1, 0}}}},
    {PieceY, 0, {{{1, 0}, {2, 0}, {2, 1}, {3, 0}}}},    {PieceY, 1, {{{1, 0}, {1, 1}, {2, 0}, {3, 0}}}},
    {PieceY, 2, {{{1, 0}, {2, -1}, {2, 0}, {3, 0}}}},   {PieceY, 3, {{{1, -1}, {1, 0}, {2, 0}, {3, 0}}}},
    {PieceY, 4, {{{1, -2}, {1, -1}, {1, 0}, {1, 1}}}},  {PieceY, 5, {{{1, -1}, {1, 0}, {1, 1}, {1, 2}}}},
    {PieceY, 6, {{{0, 1}, {0, 2}, {0, 3}, {1, 2}}}},    {PieceY, 7, {{{0, 1}, {0, 2}, {0, 3}, {1, 1}}}},
    {PieceV, 0, {{{1, 0}, {2, 0}, {2, 1}, {2, 2}}}},    {PieceV, 1, {{{1, 0}, {2, -2}, {2, -1}, {2, 0}}}},
    {PieceV, 2, {{{0, 1}, {0, 2}, {1, 2}, {2, 2}}}},    {PieceV, 3, {{{0, 1}, {0, 2}, {1, 0}, {2, 0}}}},
    {PieceL, 0, {{{1, 0}, {2, 0}, {3, 0}, {3, 1}}}},    {PieceL, 1, {{{0, 1}, {1, 0}, {2, 0}, {3, 0}}}},
    {PieceL, 2, {{{1, 0}, {2, 0}, {3, -1}, {3, 0}}}},   {PieceL, 3, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}},
    {PieceL, 4, {{{1, -3}, {1, -2}, {1, -1}, {1, 0}}}}, {PieceL, 5, {{{1, 0}, {1, 1}, {1, 2}, {1, 3}}}},
    {PieceL, 6, {{{0, 1}, {0, 2}, {0, 3}, {1, 3}}}},    {PieceL, 7, {{{0, 1}, {0, 2}, {0, 3}, {1, 0}}}},
    {PieceU, 0, {{{0, 1}, {1, 0}, {2, 0}, {2, 1}}}},    {PieceU, 1, {{{0, 2}, {1, 0}, {1, 1}, {1, 2}}}},
    {PieceU, 2, {{{0, 1}, {0, 2}, {1, 0}, {1, 2}}}},    {PieceU, 3, {{{0, 1}, {1, 1}, {2, 0}, {2, 1}}}},
    {PieceW, 0, {{{1, 0}, {1, 1}, {2, 1}, {2, 2}}}},    {PieceW, 1, {{{1, -1}, {1, 0}, {2, -2}, {2, -1}}}},
    {PieceW, 2, {{{0, 1}, {1, 1}, {1, 2}, {2, 2}}}},    {PieceW, 3, {{{0, 1}, {1, -1}, {1, 0}, {2, -1}}}},
    {PieceF, 0, {{{1, 0}, {1, 1}, {1, 2}, {2, 1}}}},    {PieceF, 1, {{{1, 0}, {1, 1}, {2, -1}, {2, 0}}}},
    {PieceF, 2, {{{1, -1}, {1, 0}, {1, 1}, {2, 1}}}},   {PieceF, 3, {{{0, 1}, {1, -1}, {1, 0}, {2, 0}}}},
    {PieceF, 4, {{{1, -1}, {1, 0}, {1, 1}, {2, -1}}}},  {PieceF, 5, {{{0, 1}, {1, 1}, {1, 2}, {2, 1}}}},
    {PieceF, 6, {{{1, -2}, {1, -1}, {1, 0}, {2, -1}}}}, {PieceF, 7, {{{1, -1}, {1, 0}, {2, 0}, {2, 1}}}},
    {PieceZ, 0, {{{1, 0}, {1, 1}, {1, 2}, {2, 2}}}},    {PieceZ, 1, {{{0, 1}, {1, 0}, {2, -1}, {2, 0}}}},
    {PieceZ, 2, {{{1, -2}, {1, -1}, {1, 0}, {2, -2}}}}, {PieceZ, 3, {{{0, 1}, {1, 1}, {2, 1}, {2, 2}}}},
    {PieceT, 0, {{{1, 0}, {1, 1}, {1, 2}, {2, 0}}}},    {PieceT, 1, {{{1, 0}, {2, -1}, {2, 0}, {2, 1}}}},
    {PieceT, 2, {{{0, 1}, {0, 2}, {1, 1}, {2, 1}}}},    {PieceT, 3, {{{1, -2}, {1, -1}, {1, 0}, {2, 0}}}},
    {PieceP, 0, {{{0, 1}, {1, 0}, {1, 1}, {2, 0}}}},    {PieceP, 1, {{{0, 1}, {1, -1}, {1, 0}, {1, 1}}}},
    {PieceP, 2, {{{0, 1}, {0, 2}, {1, 1}, {1, 2}}}},    {PieceP, 3, {{{1, -1}, {1, 0}, {2, -1}, {2, 0}}}},
    {PieceP, 4, {{{0, 1}, {1, 0}, {1, 1}, {2, 1}}}},    {PieceP, 5, {{{0, 1}, {0, 2}, {1, 0}, {1, 1}}}},
    {PieceP, 6, {{{0, 1}, {1, 0}, {1, 1}, {1, 2}}}},    {PieceP, 7, {{{1, 0}, {1, 1}, {2, 0}, {2, 1}}}},
    {PieceI, 0, {{{1, 0}, {2, 0}, {3, 0}, {4, 0}}}},    {PieceI, 1, {{{0, 1}, {0, 2}, {0, 3}, {0, 4}}}},
    {PieceX, 0, {{{1, -1}, {1, 0}, {1, 1}, {2, 0}}}},
}};

// Rows stand for heights 3 to 6, columns for pieces. One maximum per piece is enough because the
// orientations too tall for a low rectangle carry the highest numbers: N 4 to 7 span four rows, so
// height 3 stops at 3, and the upright I (orientation 1) needs five rows, so it is admitted from
// height 5. Renumbering entries in Shapes would break this cut.
constexpr std::uint8_t OrientMaxTable[4][PieceCount] = {
    {3, 3, 3, 3, 3, 3, 7, 3, 3, 7, 0, 0},
    {7, 7, 3, 7, 3, 3, 7, 3, 3, 7, 0, 0},
    {7, 7, 3, 7, 3, 3, 7, 3, 3, 7, 1, 0},
    {7, 7, 3, 7, 3, 3, 7, 3, 3, 7, 1, 0},
};

// Icon rows per palette piece, four orientations to a row: a maximum of 3 gives one row, 7 gives
// two.
constexpr std::uint8_t ChooserRowsTable[4][PieceCount] = {
    {1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1},
    {2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1},
    {2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1},
    {2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 0},
};

// The bottoms are 0 here and set by SetUpRectangle from the row count, as is the right edge of I.
// The tops leave room for two rows of 40 pixels where a piece can need them (N at 0, Y at 80), so
// one table serves all four heights.
constexpr PixelRect ChooserBaseTable[PaletteCount] = {
    {0, 0, 159, 0},    {0, 80, 159, 0},    {0, 160, 159, 0},   {0, 200, 159, 0},   {0, 280, 159, 0},   {160, 0, 319, 0},
    {160, 40, 319, 0}, {160, 120, 319, 0}, {160, 160, 319, 0}, {160, 200, 319, 0}, {160, 280, 160, 0},
};

// Does no range check: callers must pass a height of 3 to 6, which SetUpRectangle ensures through
// FindRectConfig.
int KindRow(int rectKind)
{
    return rectKind - 3;
}

}  // namespace

const std::array<OrientShape, ShapeCount>& OrientationList()
{
    return Shapes;
}

const OrientShape* FindShape(int piece, int orientation)
{
    for (const OrientShape& shape : Shapes)
        if (shape.piece == piece && shape.orientation == orientation)
            return &shape;
    return nullptr;
}

std::array<std::uint8_t, PieceCount> OrientMaxFor(int rectKind)
{
    std::array<std::uint8_t, PieceCount> out{};
    for (int k = 0; k < PieceCount; ++k)
        out[k] = OrientMaxTable[KindRow(rectKind)][k];
    return out;
}

std::array<std::uint8_t, PieceCount> ChooserRowsFor(int rectKind)
{
    std::array<std::uint8_t, PieceCount> out{};
    for (int k = 0; k < PieceCount; ++k)
        out[k] = ChooserRowsTable[KindRow(rectKind)][k];
    return out;
}

OrientTable BuildOrientTable(int rectKind)
{
    // One more than the height, for the wall cell that ends each column; it must equal the
    // configuration's BoardStride. At height 3, stride 4 turns the steps of N 1, (1,-1) (1,0)
    // (2,-1) (3,-1), into offsets 3, 4, 7, 11.
    const int stride = rectKind + 1;
    const auto maxima = OrientMaxFor(rectKind);
    OrientTable table{};
    for (const OrientShape& shape : Shapes) {
        // Skipped slots keep four zeros. No real step yields 0, so MoveCells in the search can
        // reject them by that value.
        if (shape.orientation > maxima[shape.piece])
            continue;
        for (int k = 0; k < 4; ++k)
            table[shape.piece][shape.orientation][k] =
                static_cast<std::uint8_t>(shape.cells[k].dc * stride + shape.cells[k].dr);
    }
    return table;
}

ShapeBox BoxOf(const OrientShape& shape)
{
    // Starting from 0 counts the anchor, which the cell list omits; no step has a negative dc, so
    // column 0 is the left edge. N 4 spans rows -2 to 1 and columns 0 to 1: 2 columns, 4 rows,
    // anchorRow 2.
    int minRow = 0, maxRow = 0, maxColumn = 0;
    for (const CellStep& step : shape.cells) {
        minRow = std::min<int>(minRow, step.dr);
        maxRow = std::max<int>(maxRow, step.dr);
        maxColumn = std::max<int>(maxColumn, step.dc);
    }
    return {maxColumn + 1, maxRow - minRow + 1, -minRow};
}

PixelRect ChooserSourceBase(int piece)
{
    return ChooserBaseTable[piece];
}

}  // namespace kilu
