// What the chooser's orientation icons and the palette's icons share: the pieces' icon colours
// and a shape's cells inside its bounding box.
#pragma once

#include "model/GameState.h"
#include "model/Orientations.h"
#include "pictures/Colour.h"

#include <array>
#include <cstddef>

namespace kilu {

// Piece colours of the palette and sheet icons: the board's, with V, U, F and I in the darker
// or plainer colours the icons have always had. X appears only on the sheet's spare icon.
inline constexpr std::array<Colour, PieceCount> IconColours{
    colours::Navy,   colours::Teal, colours::Purple, colours::Blue,    colours::Olive, colours::Lime,
    colours::Maroon, colours::Aqua, colours::Green,  colours::Magenta, colours::White, colours::Red};

struct ShapeCell {
    int column = 0, row = 0;
};

struct ShapeCells {
    std::array<ShapeCell, 5> cells;  // inside the bounding box; cells[0] is the anchor
    int columns = 0, rows = 0;
};

inline ShapeCells CellsOf(const OrientShape& shape)
{
    const ShapeBox box = BoxOf(shape);
    ShapeCells out;
    out.columns = box.columns;
    out.rows = box.rows;
    out.cells[0] = {0, box.anchorRow};
    for (std::size_t k = 0; k < shape.cells.size(); ++k)
        out.cells[k + 1] = {shape.cells[k].dc, shape.cells[k].dr + box.anchorRow};
    return out;
}

}  // namespace kilu
