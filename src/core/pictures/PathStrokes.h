// Lines of a width along paths, as Qt's raster painter strokes them without antialiasing: a wide
// pen's outline filled (PathFill.h), a pen of one device pixel or less stepped pixel by pixel.
#pragma once

#include "pictures/PathFill.h"

#include <vector>

namespace kilu {

// The outline of the polyline `points` stroked `width` wide with round caps and round joins: each
// line's two sides, the outer side of a bend rounded about the corner and the inner one cut
// through it, and a half circle at either end. Filled, it covers every point within half the width
// of the polyline, but for the arcs' flattening.
Path RoundStrokeOutline(const std::vector<PathPoint>& points, double width);

// The outline of the closed path `curves` (one contour of cubic curves end to end) stroked `width`
// wide with bevelled joins: the curves offset to either side, an offset curve split where it would
// stray from its distance, the two sides contours of their own.
Path BevelStrokeOutline(const std::vector<Cubic>& curves, double width);

// The closed path `curves` drawn with a pen of one device pixel, its design coordinates times
// `factor`: each curve split until flat, each line one pixel a row or a column along its longer
// axis, and where two lines meet no pixel twice and no gap.
void DrawThinPath(Bitmap& bitmap, const std::vector<Cubic>& curves, double factor, Colour colour);

}  // namespace kilu
