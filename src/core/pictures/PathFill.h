// Shapes given as paths of lines and cubic curves in design coordinates, filled on a bitmap without
// antialiasing as Qt's raster painter fills them: the curves flattened to lines, the corners put on
// a grid of 1/64 device pixel, and a pixel filled when its middle lies inside (non-zero winding).
// The snake glyph's coil and head were once drawn by that painter; filling their outlines the same
// way keeps every pixel of them.
#pragma once

#include "pictures/Bitmap.h"

#include <vector>

namespace kilu {

struct PathPoint {
    double x = 0, y = 0;
};

inline PathPoint operator+(PathPoint a, PathPoint b)
{
    return {a.x + b.x, a.y + b.y};
}
inline PathPoint operator-(PathPoint a, PathPoint b)
{
    return {a.x - b.x, a.y - b.y};
}
inline PathPoint operator*(PathPoint a, double k)
{
    return {a.x * k, a.y * k};
}

// A cubic Bézier curve from p1 to p4, pulled towards p2 and p3.
struct Cubic {
    PathPoint p1, p2, p3, p4;
};

// Contours, each a start and then lines and curves; every contour is closed for filling.
class Path {
  public:
    enum class Kind { Move, Line, Curve };
    struct Element {
        Kind kind;
        PathPoint c1, c2, end;  // the control points of a curve; a move or line has its end only
    };

    void moveTo(PathPoint p) { m_elements.push_back({Kind::Move, {}, {}, p}); }
    void lineTo(PathPoint p) { m_elements.push_back({Kind::Line, {}, {}, p}); }
    void cubicTo(PathPoint c1, PathPoint c2, PathPoint end) { m_elements.push_back({Kind::Curve, c1, c2, end}); }

    const std::vector<Element>& elements() const { return m_elements; }
    bool isEmpty() const { return m_elements.empty(); }

  private:
    std::vector<Element> m_elements;
};

// Qt's factor for the length of the control lines of a curve that stands for a quarter circle.
inline constexpr double ArcKappa = 0.5522847498;

// The curves of the arc of the circle round `centre` from `startDegrees` over `sweepDegrees`
// (counter-clockwise on screen for a positive sweep; 0 degrees points right), as Qt's painter makes
// them: one curve a quarter circle, the first and the last cut to the arc. A full circle from 0
// going clockwise is four quarters from its rightmost point.
std::vector<Cubic> ArcCubics(PathPoint centre, double radius, double startDegrees, double sweepDegrees);

// The point of that arc at `degrees`, on the quarter curves as the painter finds it.
PathPoint ArcPoint(PathPoint centre, double radius, double degrees);

// Appends the points of `curve` past its start, split in halves until each piece is flat within
// `threshold` (in the units of the curve), as the painter flattens a curve before filling.
void FlattenCubic(const Cubic& curve, double threshold, std::vector<PathPoint>& points);

// Fills `path` in `colour`, its design coordinates times `factor` in device pixels of `bitmap`:
// the curves flattened in design units to a quarter of a device pixel, the corners rounded to
// 1/64 device pixel, and each device pixel filled whose middle has a non-zero winding number (a
// middle on a left or a top edge counts as outside, on a right or a bottom one as inside).
void FillPath(Bitmap& bitmap, const Path& path, double factor, Colour colour);

}  // namespace kilu
