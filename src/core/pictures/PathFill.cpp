// Arcs as cubic curves, the flattening of curves and the scan conversion of the flattened outline,
// each with the painter's own numbers, so that a border pixel falls on the same side as it did.
#include "pictures/PathFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace kilu {
namespace {

bool FuzzyNull(double v)
{
    return std::abs(v) <= 1e-12;
}

bool FuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The Bernstein weights of a cubic at t.
void Weights(double t, double& a, double& b, double& c, double& d)
{
    const double m = 1 - t;
    b = m * m;
    c = t * t;
    d = c * t;
    a = b * m;
    b *= 3 * t;
    c *= 3 * m;
}

// The parameter of the unit quarter-circle curve (1, 0) .. (0, 1) at `degrees` (0 to 90): a few
// Newton steps each for its cosine and its sine, averaged.
double QuarterParameter(double degrees)
{
    if (FuzzyNull(degrees))
        return 0;
    if (FuzzyEqual(degrees, 90))
        return 1;
    const double radians = std::numbers::pi * degrees / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    constexpr double K = ArcKappa;
    double tc = degrees / 90;
    for (int step = 0; step < 2; ++step)
        tc -= ((((2 - 3 * K) * tc + 3 * (K - 1)) * tc) * tc + 1 - cosine) / (((6 - 9 * K) * tc + 6 * (K - 1)) * tc);
    double ts = tc;
    for (int step = 0; step < 2; ++step)
        ts -= ((((3 * K - 2) * ts - 6 * K + 3) * ts + 3 * K) * ts - sine) /
              (((9 * K - 6) * ts + 12 * K - 6) * ts + 3 * K);
    return 0.5 * (tc + ts);
}

// Cuts `curve` at t: returns the part before and keeps the part after.
Cubic SplitOff(Cubic& curve, double t)
{
    Cubic before;
    before.p1 = curve.p1;
    before.p2 = curve.p1 + (curve.p2 - curve.p1) * t;
    before.p3 = curve.p2 + (curve.p3 - curve.p2) * t;
    curve.p3 = curve.p3 + (curve.p4 - curve.p3) * t;
    curve.p2 = before.p3 + (curve.p3 - before.p3) * t;
    before.p3 = before.p2 + (before.p3 - before.p2) * t;
    before.p4 = before.p3 + (curve.p2 - before.p3) * t;
    curve.p1 = before.p4;
    return before;
}

Cubic Between(Cubic curve, double t0, double t1)
{
    if (t0 == 0 && t1 == 1)
        return curve;
    SplitOff(curve, t0);
    return SplitOff(curve, (t1 - t0) / (1 - t0));
}

std::pair<Cubic, Cubic> Halves(const Cubic& c)
{
    const auto mid = [](PathPoint a, PathPoint b) { return (a + b) * 0.5; };
    const PathPoint m12 = mid(c.p1, c.p2), m23 = mid(c.p2, c.p3), m34 = mid(c.p3, c.p4);
    const PathPoint m123 = mid(m12, m23), m234 = mid(m23, m34), m = mid(m123, m234);
    return {{c.p1, m12, m123, m}, {m, m234, m34, c.p4}};
}

// One edge of the flattened outline in 16.16 fixed point: x where it crosses the middle of row
// `top`, its step a row, the rows whose middles it crosses, and +1 downwards, -1 upwards.
struct Edge {
    std::int64_t x = 0, step = 0;
    int top = 0, bottom = 0, winding = 0;
};

struct FixedPoint {
    std::int64_t x = 0, y = 0;
};

// A coordinate in 1/64 device pixels, halves rounded up.
std::int64_t To26Dot6(double device)
{
    return static_cast<std::int64_t>(std::floor(device * 64 + 0.5));
}

void AddEdge(std::vector<Edge>& edges, FixedPoint a, FixedPoint b, int rows)
{
    int winding = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        winding = -1;
    }
    // The rows whose middles lie in (a.y, b.y].
    const int top = std::max(0, static_cast<int>((a.y + 32) >> 6));
    const int bottom = std::min(rows - 1, static_cast<int>((b.y - 32) >> 6));
    if (top > bottom)
        return;
    const std::int64_t start = 65536 / 2 + a.x * 1024;
    if (a.x == b.x) {
        edges.push_back({start, 0, top, bottom, winding});
        return;
    }
    const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
    const auto step = static_cast<std::int64_t>(slope * 65536.);
    const std::int64_t x = start + ((step * (static_cast<std::int64_t>(top) * 65536 + 32768 - a.y * 1024)) >> 16);
    edges.push_back({x, step, top, bottom, winding});
}

}  // namespace

PathPoint ArcPoint(PathPoint centre, double radius, double degrees)
{
    const double theta = degrees - 360 * std::floor(degrees / 360);
    double t = theta / 90;
    const int quadrant = static_cast<int>(t);
    t = QuarterParameter(90 * (t - quadrant));
    if (quadrant & 1)
        t = 1 - t;
    double a = 0, b = 0, c = 0, d = 0;
    Weights(t, a, b, c, d);
    PathPoint p{a + b + c * ArcKappa, d + c + b * ArcKappa};
    if (quadrant == 1 || quadrant == 2)
        p.x = -p.x;
    if (quadrant == 0 || quadrant == 1)
        p.y = -p.y;
    return centre + p * radius;
}

std::vector<Cubic> ArcCubics(PathPoint centre, double radius, double startDegrees, double sweepDegrees)
{
    // The circle's four quarters, clockwise on screen from its rightmost point.
    const double x = centre.x - radius, y = centre.y - radius, w = 2 * radius, r = radius, k = radius * ArcKappa;
    const PathPoint q[13] = {{x + w, y + r}, {x + w, y + r + k}, {x + r + k, y + w}, {x + r, y + w}, {x + r - k, y + w},
                             {x, y + r + k}, {x, y + r},         {x, y + r - k},     {x + r - k, y}, {x + r, y},
                             {x + r + k, y}, {x + w, y + r - k}, {x + w, y + r}};
    const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
    std::vector<Cubic> out;
    if (startDegrees == 0 && sweep == -360) {
        for (int i = 0; i < 12; i += 3)
            out.push_back({q[i], q[i + 1], q[i + 2], q[i + 3]});
        return out;
    }
    int startSegment = static_cast<int>(std::floor(startDegrees / 90));
    int endSegment = static_cast<int>(std::floor((startDegrees + sweep) / 90));
    double startT = (startDegrees - startSegment * 90) / 90;
    double endT = (startDegrees + sweep - endSegment * 90) / 90;
    const int delta = sweep > 0 ? 1 : -1;
    if (delta < 0) {
        startT = 1 - startT;
        endT = 1 - endT;
    }
    // No empty pieces at either end.
    if (FuzzyNull(startT - 1)) {
        startT = 0;
        startSegment += delta;
    }
    if (FuzzyNull(endT)) {
        endT = 1;
        endSegment -= delta;
    }
    startT = QuarterParameter(startT * 90);
    endT = QuarterParameter(endT * 90);
    const bool cutStart = !FuzzyNull(startT), cutEnd = !FuzzyNull(endT - 1);
    const int end = endSegment + delta;
    if (startSegment == end)
        return out;
    for (int i = startSegment; i != end; i += delta) {
        const int j = 3 * (3 - ((i % 4) + 4) % 4);
        Cubic curve = delta > 0 ? Cubic{q[j + 3], q[j + 2], q[j + 1], q[j]} : Cubic{q[j], q[j + 1], q[j + 2], q[j + 3]};
        if (startSegment == endSegment && FuzzyEqual(startT, endT))
            return {};
        if (i == startSegment) {
            if (i == endSegment && cutEnd)
                curve = Between(curve, startT, endT);
            else if (cutStart)
                curve = Between(curve, startT, 1);
        } else if (i == endSegment && cutEnd) {
            curve = Between(curve, 0, endT);
        }
        out.push_back(curve);
    }
    out.back().p4 = ArcPoint(centre, radius, startDegrees + sweep);
    return out;
}

void FlattenCubic(const Cubic& curve, double threshold, std::vector<PathPoint>& points)
{
    // A stack of the pieces still to flatten, the later half below; nine halvings at most.
    Cubic pieces[10];
    int levels[10];
    pieces[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        const Cubic& c = pieces[top];
        const double dx = c.p4.x - c.p1.x, dy = c.p4.y - c.p1.y;
        double length = std::abs(dx) + std::abs(dy);
        double off = 0;
        if (length > 1.) {
            off = std::abs(dx * (c.p1.y - c.p2.y) - dy * (c.p1.x - c.p2.x)) +
                  std::abs(dx * (c.p1.y - c.p3.y) - dy * (c.p1.x - c.p3.x));
        } else {
            off = std::abs(c.p1.x - c.p2.x) + std::abs(c.p1.y - c.p2.y) + std::abs(c.p1.x - c.p3.x) +
                  std::abs(c.p1.y - c.p3.y);
            length = 1.;
        }
        if (off < threshold * length || levels[top] == 0) {
            points.push_back(c.p4);
            --top;
        } else {
            const auto [first, second] = Halves(c);
            pieces[top + 1] = first;
            pieces[top] = second;
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

void FillPath(Bitmap& bitmap, const Path& path, double factor, Colour colour)
{
    // The outline flattened in design units, a contour a polygon.
    std::vector<std::vector<PathPoint>> polygons;
    const double threshold = 0.25 / factor;
    for (const Path::Element& e : path.elements()) {
        if (e.kind == Path::Kind::Move || polygons.empty())
            polygons.emplace_back();
        std::vector<PathPoint>& polygon = polygons.back();
        if (e.kind == Path::Kind::Curve && !polygon.empty())
            FlattenCubic({polygon.back(), e.c1, e.c2, e.end}, threshold, polygon);
        else
            polygon.push_back(e.end);
    }
    std::vector<Edge> edges;
    for (const std::vector<PathPoint>& polygon : polygons) {
        std::vector<FixedPoint> corners;
        corners.reserve(polygon.size());
        for (const PathPoint p : polygon)
            corners.push_back({To26Dot6(p.x * factor), To26Dot6(p.y * factor)});
        for (std::size_t i = 0; i < corners.size(); ++i)
            AddEdge(edges, corners[i], corners[(i + 1) % corners.size()], bitmap.height());
    }
    // Row by row, the edges' crossings from left to right, filling between them while the winding
    // number is not zero: pixel x is filled when its middle lies in (left crossing, right crossing].
    std::vector<std::pair<int, int>> crossings;
    for (int y = 0; y < bitmap.height(); ++y) {
        crossings.clear();
        for (Edge& edge : edges) {
            if (y < edge.top || y > edge.bottom)
                continue;
            crossings.emplace_back(static_cast<int>(edge.x >> 16), edge.winding);
            edge.x += edge.step;
        }
        std::sort(crossings.begin(), crossings.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        int winding = 0, from = 0;
        Colour* row = bitmap.row(y);
        for (const auto& [x, turn] : crossings) {
            if (winding != 0)
                std::fill(row + std::clamp(from, 0, bitmap.width()), row + std::clamp(x, 0, bitmap.width()), colour);
            from = x;
            winding += turn;
        }
    }
}

}  // namespace kilu
