// Piece orientations as cell lists, and the per-rectangle tables built from them.
#pragma once

#include "model/GameState.h"

#include <array>
#include <cstdint>

namespace kilu {

// One non-anchor cell of an orientation: columns right of and rows below the anchor.
struct CellStep {
    std::int8_t dc, dr;
};

struct OrientShape {
    std::uint8_t piece;
    std::uint8_t orientation;
    std::array<CellStep, 4> cells;  // in storage order
};

inline constexpr int ShapeCount = 63;

// The smallest box around an orientation's five cells: the anchor lies in column 0, on `anchorRow`.
struct ShapeBox {
    int columns, rows, anchorRow;
};
ShapeBox BoxOf(const OrientShape& shape);

// Every orientation of every piece, in piece then orientation order.
const std::array<OrientShape, ShapeCount>& OrientationList();

// The shape of `orientation` of `piece`, or nullptr when the piece has no such orientation.
const OrientShape* FindShape(int piece, int orientation);

// Highest orientation number per piece, for the rectangle of height `rectKind` (3..6).
std::array<std::uint8_t, PieceCount> OrientMaxFor(int rectKind);
std::array<std::uint8_t, PieceCount> ChooserRowsFor(int rectKind);

// Offsets dc * stride + dr of every orientation up to OrientMaxFor(rectKind); other entries 0.
OrientTable BuildOrientTable(int rectKind);

// Left, top and right of each palette piece's block on the orientation icon sheet
// (the right of I is computed from IChooserWidth).
PixelRect ChooserSourceBase(int piece);

}  // namespace kilu
