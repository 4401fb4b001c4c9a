// The same-shape scan as the game made it before shape files were read in blocks: one pread per
// record. Kept for the benchmark to hold the block reading against; the game does not use it.
#pragma once

#include "files/ShapeFile.h"

namespace kilubench {

kilu::SameShapeResult PerRecordSameShapeScan(const kilu::GameState& state);

}  // namespace kilubench
