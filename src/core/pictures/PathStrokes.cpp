// The stroker's outlines and the thin pen's steps, with the painter's own tests of when two lines
// join, when an offset curve is near enough, and which pixel a line starts and ends on.
#include "pictures/PathStrokes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

namespace kilu {
namespace {

bool FuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool FuzzyNull(double v)
{
    return std::abs(v) <= 1e-12;
}

double Length(PathPoint d)
{
    return std::hypot(d.x, d.y);
}

bool Same(PathPoint a, PathPoint b)
{
    return a.x == b.x && a.y == b.y;
}

bool Near(PathPoint a, PathPoint b)
{
    return FuzzyEqual(a.x, b.x) && FuzzyEqual(a.y, b.y);
}

struct Segment {
    PathPoint p1, p2;
    PathPoint d() const { return p2 - p1; }
};

// A direction's angle in degrees, counter-clockwise on screen from pointing right, in [0, 360).
double AngleOf(PathPoint d)
{
    double a = std::atan2(-d.y, d.x) * 180 / std::numbers::pi;
    if (a < 0)
        a += 360;
    return FuzzyEqual(a, 360) ? 0 : a;
}

// The angle that turns `from` into `to`, in [0, 360).
double AngleTo(const Segment& from, const Segment& to)
{
    const double delta = AngleOf(to.d()) - AngleOf(from.d());
    const double turned = delta < 0 ? delta + 360 : delta;
    return FuzzyEqual(turned, 360) ? 0 : turned;
}

// Whether the two segments cross within both.
bool CrossWithin(const Segment& a, const Segment& b)
{
    const PathPoint da = a.d(), back = b.p1 - b.p2, c = a.p1 - b.p1;
    const double denominator = da.y * back.x - da.x * back.y;
    if (denominator == 0 || !std::isfinite(denominator))
        return false;
    const double reciprocal = 1 / denominator;
    const double na = (back.y * c.x - back.x * c.y) * reciprocal;
    if (na < 0 || na > 1)
        return false;
    const double nb = (da.x * c.y - da.y * c.x) * reciprocal;
    return nb >= 0 && nb <= 1;
}

// The outline as it is written, with the last two points it reached: the line into a join.
class OutlineWriter {
  public:
    void moveTo(PathPoint p)
    {
        advance(p);
        m_path.moveTo(p);
    }
    void lineTo(PathPoint p)
    {
        advance(p);
        m_path.lineTo(p);
    }
    void cubicTo(PathPoint c1, PathPoint c2, PathPoint end)
    {
        // The line into what follows is the curve's last control line that has a length.
        if (Same(c2, end))
            m_back2 = Same(c1, end) ? m_back1 : c1;
        else
            m_back2 = c2;
        m_back1 = end;
        m_path.cubicTo(c1, c2, end);
    }
    Segment last() const { return {m_back2, m_back1}; }
    bool reached(PathPoint p) const { return Near(m_back1, p); }
    Path take() { return std::move(m_path); }

  private:
    void advance(PathPoint p)
    {
        m_back2 = m_back1;
        m_back1 = p;
    }

    Path m_path;
    PathPoint m_back1, m_back2;
};

// On the inner side of a bend, or where the next side starts behind the last one: the outline goes
// through the corner, which the other side's outline covers.
bool Inside(const Segment& prev, const Segment& next)
{
    const double angle = AngleTo({prev.p2, next.p1}, prev);
    return CrossWithin(prev, next) || (angle > 90 && !FuzzyEqual(angle, 90));
}

class RoundStroker {
  public:
    explicit RoundStroker(double offset) : m_offset(offset) {}

    Path stroke(const std::vector<PathPoint>& points)
    {
        Segment forwardStart, backwardStart;
        side(points, false, &forwardStart);
        std::vector<PathPoint> back(points.rbegin(), points.rend());
        side(back, true, &backwardStart);
        cap(points.front(), forwardStart);
        return m_out.take();
    }

  private:
    // One side of the polyline, from its start to its end: each line moved by half the width to
    // its left on screen, joined to the last at the corner; the first one capped or moved to.
    void side(const std::vector<PathPoint>& points, bool capFirst, Segment* start)
    {
        PathPoint prev = points.front();
        bool first = true;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const PathPoint e = points[i];
            if (Same(prev, e))
                continue;
            const PathPoint d = e - prev;
            const double length = Length(d);
            const PathPoint normal{d.y * m_offset / length, -d.x * m_offset / length};
            const Segment line{prev + normal, e + normal};
            if (first) {
                if (capFirst)
                    cap(prev, line);
                else
                    m_out.moveTo(line.p1);
                *start = line;
                first = false;
            } else {
                join(prev, line);
            }
            m_out.lineTo(line.p2);
            prev = e;
        }
    }

    void join(PathPoint corner, const Segment& next)
    {
        if (m_out.reached(next.p1))
            return;
        const Segment prev = m_out.last();
        if (Inside(prev, next)) {
            m_out.lineTo(corner);
            m_out.lineTo(next.p1);
            return;
        }
        const double from = AngleOf(prev.d()), to = AngleOf(next.d());
        for (const Cubic& c : ArcCubics(corner, m_offset, from + 90, -std::abs(to - from)))
            m_out.cubicTo(c.p2, c.p3, c.p4);
        m_out.lineTo(next.p1);
    }

    // A half circle about `end` from where the outline is to the start of `next`, as two curves
    // through the point half the width ahead.
    void cap(PathPoint end, const Segment& next)
    {
        if (m_out.reached(next.p1))
            return;
        const Segment prev = m_out.last();
        const PathPoint ahead = prev.d() * (ArcKappa * m_offset / Length(prev.d()));
        const PathPoint outward = prev.p2 - end;
        const PathPoint tip = end + PathPoint{-outward.y, outward.x};
        const PathPoint tipControl = (prev.p2 - end) * (ArcKappa * m_offset / Length(outward));
        m_out.cubicTo(prev.p2 + ahead, tip + tipControl, tip);
        m_out.cubicTo(tip - tipControl, next.p1 + ahead, next.p1);
    }

    double m_offset;
    OutlineWriter m_out;
};

// The curve moved `offset` to its left on screen, or why not.
enum class Offset { Done, Nothing, Split };

PathPoint UnitNormal(PathPoint d)
{
    const double length = Length(d);
    return {d.y / length, -d.x / length};
}

PathPoint PointAt(const Cubic& c, double t)
{
    const double m = 1 - t;
    const auto along = [m, t](double p1, double p2, double p3, double p4) {
        double a = p1 * m + p2 * t, b = p2 * m + p3 * t;
        const double e = p3 * m + p4 * t;
        a = a * m + b * t;
        b = b * m + e * t;
        return a * m + b * t;
    };
    return {along(c.p1.x, c.p2.x, c.p3.x, c.p4.x), along(c.p1.y, c.p2.y, c.p3.y, c.p4.y)};
}

PathPoint NormalAt(const Cubic& c, double t)
{
    const double m = 1 - t, a = m * m, b = t * m, e = t * t;
    return {(c.p2.y - c.p1.y) * a + (c.p3.y - c.p2.y) * b + (c.p4.y - c.p3.y) * e,
            (c.p1.x - c.p2.x) * a + (c.p2.x - c.p3.x) * b + (c.p3.x - c.p4.x) * e};
}

std::pair<Cubic, Cubic> Halves(const Cubic& c)
{
    const auto mid = [](PathPoint a, PathPoint b) { return (a + b) * 0.5; };
    const PathPoint m12 = mid(c.p1, c.p2), m23 = mid(c.p2, c.p3), m34 = mid(c.p3, c.p4);
    const PathPoint m123 = mid(m12, m23), m234 = mid(m23, m34), m = mid(m123, m234);
    return {{c.p1, m12, m123, m}, {m, m234, m34, c.p4}};
}

// The control polygon moved by `offset` along its normals, each inner point along the sum of its
// two lines' normals; checked at a quarter, a half and three quarters of the way.
Offset OffsetOnce(const Cubic& curve, Cubic& out, double offset, double threshold)
{
    const PathPoint in[4] = {curve.p1, curve.p2, curve.p3, curve.p4};
    PathPoint points[4];
    int map[4];
    int count = 0;
    points[count++] = in[0];
    map[0] = 0;
    for (int i = 1; i < 4; ++i) {
        if (!Near(in[i - 1], in[i]))
            points[count++] = in[i];
        map[i] = count - 1;
    }
    if (count == 1 || Length(points[1] - points[0]) == 0)
        return Offset::Nothing;
    PathPoint normal = UnitNormal(points[1] - points[0]);
    PathPoint moved[4];
    moved[0] = points[0] + normal * offset;
    for (int i = 1; i < count - 1; ++i) {
        const PathPoint next = UnitNormal(points[i + 1] - points[i]);
        const double r = 1.0 + normal.x * next.x + normal.y * next.y;
        moved[i] = FuzzyNull(r) ? points[i] + normal * offset : points[i] + (normal + next) * (offset / r);
        normal = next;
    }
    moved[count - 1] = points[count - 1] + normal * offset;
    out = {moved[map[0]], moved[map[1]], moved[map[2]], moved[map[3]]};
    if (count <= 2)
        return Offset::Done;
    const double squared = offset * offset;
    for (const double t : {0.25, 0.5, 0.75}) {
        const PathPoint a = PointAt(curve, t), b = PointAt(out, t);
        const PathPoint apart = a - b;
        if (std::abs(apart.x * apart.x + apart.y * apart.y - squared) > threshold * squared)
            return Offset::Split;
        const PathPoint n = NormalAt(curve, t);
        const double l = std::abs(n.x) + std::abs(n.y);
        if (l != 0 && std::abs(n.x * apart.y - n.y * apart.x) / l > threshold * offset)
            return Offset::Split;
    }
    return Offset::Done;
}

// The curve offset by `offset`, in as many pieces as it takes (at most 15); when that is not
// enough, again with a looser threshold.
std::vector<Cubic> OffsetCurve(const Cubic& curve, double offset, double threshold)
{
    constexpr int MaxPieces = 15, StackSize = 10;
    std::vector<Cubic> out;
    Cubic stack[StackSize];
    int top = 0;
    bool again = true;
    while (again) {
        again = false;
        out.clear();
        stack[0] = curve;
        top = 0;
        while (top >= 0) {
            const int depth = top + 1;
            if (depth == StackSize || static_cast<int>(out.size()) == MaxPieces - depth) {
                threshold *= 1.5;
                again = threshold <= 2.0;
                break;
            }
            Cubic moved;
            const Offset result = OffsetOnce(stack[top], moved, offset, threshold);
            if (result == Offset::Split) {
                const auto [first, second] = Halves(stack[top]);
                stack[top + 1] = first;
                stack[top] = second;
                ++top;
                continue;
            }
            if (result == Offset::Done)
                out.push_back(moved);
            --top;
        }
    }
    // Given up on the threshold: what is left goes as it comes.
    for (; top >= 0; --top) {
        Cubic moved;
        if (OffsetOnce(stack[top], moved, offset, threshold) != Offset::Nothing)
            out.push_back(moved);
    }
    return out;
}

// One side of the closed path: each curve offset, a bevel where two offsets do not meet.
void BevelSide(OutlineWriter& out, const std::vector<Cubic>& curves, double offset)
{
    // Qt's stroker keeps this threshold for offset curves whatever the painter's scale.
    constexpr double Threshold = 0.25;
    const auto bevel = [&out](PathPoint corner, const Segment& next) {
        if (out.reached(next.p1))
            return;
        if (Inside(out.last(), next))
            out.lineTo(corner);
        out.lineTo(next.p1);
    };
    bool first = true;
    Segment start;
    for (const Cubic& curve : curves) {
        const std::vector<Cubic> pieces = OffsetCurve(curve, offset, Threshold);
        if (pieces.empty())
            continue;
        Segment tangent{curve.p1, curve.p2};
        if (Near(tangent.p1, tangent.p2))
            tangent.p2 = curve.p3;
        if (Near(tangent.p1, tangent.p2))
            tangent.p2 = curve.p4;
        const PathPoint moved = pieces.front().p1 - curve.p1;
        tangent = {tangent.p1 + moved, tangent.p2 + moved};
        if (first) {
            out.moveTo(pieces.front().p1);
            start = tangent;
            first = false;
        } else {
            bevel(curve.p1, tangent);
        }
        for (const Cubic& piece : pieces)
            out.cubicTo(piece.p2, piece.p3, piece.p4);
    }
    if (!first)
        bevel(curves.back().p4, start);
}

// The thin pen: lines stepped in 26.6 fixed point along their longer axis, one pixel a row or a
// column, remembering the last pixel and direction so that the next line neither draws it again
// nor leaves a gap after it.
class ThinPen {
  public:
    ThinPen(Bitmap& bitmap, Colour colour) : m_bitmap(bitmap), m_colour(colour) {}

    // The direction and last pixel of a closed contour's last line, for its first line to meet.
    void endOfContour(PathPoint from, PathPoint to)
    {
        m_last = {-1, -1};
        Run run = runOf(from, to);
        if (!run.longAxis || run.first == run.end)
            return;
        run.v += (((run.first << 6) + (run.step > 0 ? 32 : 0) - run.u1) * run.step) >> 6;
        m_last = run.swapped ? run.pixel(run.first, run.v)
                             : run.pixel(run.end - 1, run.v + (run.end - run.first - 1) * run.step);
        m_lastDirection = run.direction;
        m_lastAxisAligned = std::abs(run.step) < (1 << 14);
    }

    void line(PathPoint from, PathPoint to)
    {
        Run run = runOf(from, to);
        if (!run.longAxis)
            return;
        Pixel last = m_last;
        // Where the pen turns back along the same axis, the line reaches half a pixel further.
        const int reverse = run.vertical ? VerticalMask : HorizontalMask;
        if ((m_lastDirection ^ reverse) == run.direction) {
            if (run.swapped) {
                run.u2 += 32;
            } else {
                run.u1 -= 32;
                run.v -= run.step >> 1;
            }
            run.first = (run.u1 + 32) >> 6;
            run.end = (run.u2 + 32) >> 6;
        }
        if (run.first != run.end) {
            int u = run.first, end = run.end, v = run.v;
            v += (((u << 6) + (run.step > 0 ? 32 : 0) - run.u1) * run.step) >> 6;
            Pixel firstPixel = run.pixel(u, v), lastPixel = run.pixel(end - 1, v + (end - u - 1) * run.step);
            if (run.swapped)
                std::swap(firstPixel, lastPixel);
            last = lastPixel;
            const bool axisAligned = std::abs(run.step) < (1 << 14);
            if (m_last.x >= 0) {
                if (firstPixel.x == m_last.x && firstPixel.y == m_last.y) {
                    // The last line drew it.
                    if (run.swapped) {
                        --end;
                    } else {
                        ++u;
                        v += run.step;
                    }
                } else if (m_lastDirection != run.direction &&
                           ((axisAligned && m_lastAxisAligned && m_last.x != firstPixel.x &&
                             m_last.y != firstPixel.y) ||
                            std::abs(m_last.x - firstPixel.x) > 1 || std::abs(m_last.y - firstPixel.y) > 1)) {
                    // A gap at the corner: one more pixel.
                    if (run.swapped) {
                        ++end;
                    } else {
                        --u;
                        v -= run.step;
                    }
                }
            }
            m_lastDirection = run.direction;
            m_lastAxisAligned = axisAligned;
            do {
                const Pixel p = run.pixel(u, v);
                m_bitmap.dot(p.x, p.y, m_colour);
                v += run.step;
            } while (++u < end);
        }
        m_last = last;
    }

    // Split in halves until both control points lie within a quarter of the chord's length (in
    // the Manhattan sense) of it, six times at most.
    void curve(const Cubic& c, int level = 6)
    {
        if (level > 0) {
            const double dx = c.p4.x - c.p1.x, dy = c.p4.y - c.p1.y;
            const double length = .25 * (std::abs(dx) + std::abs(dy));
            if (std::abs(dx * (c.p1.y - c.p3.y) - dy * (c.p1.x - c.p3.x)) >= length ||
                std::abs(dx * (c.p1.y - c.p2.y) - dy * (c.p1.x - c.p2.x)) >= length) {
                const auto [first, second] = Halves(c);
                curve(first, level - 1);
                curve(second, level - 1);
                return;
            }
        }
        line(c.p1, c.p4);
    }

  private:
    enum Direction { None = 0, TopToBottom = 1, BottomToTop = 2, LeftToRight = 4, RightToLeft = 8 };
    static constexpr int VerticalMask = TopToBottom | BottomToTop, HorizontalMask = LeftToRight | RightToLeft;

    struct Pixel {
        int x = -1, y = -1;
    };

    // A line in 26.6 fixed point along its longer axis u (y for a steep line), from u1 to u2, v the
    // other coordinate in 16.16 and its step per pixel of u; the pixels first .. end - 1 of u.
    struct Run {
        bool vertical = false, swapped = false, longAxis = false;
        int u1 = 0, u2 = 0, v = 0, step = 0, first = 0, end = 0;
        int direction = None;
        Pixel pixel(int u, int vFixed) const { return vertical ? Pixel{vFixed >> 16, u} : Pixel{u, vFixed >> 16}; }
    };

    static int ToFixed(double v) { return static_cast<int>(v * 64.); }

    static Run runOf(PathPoint from, PathPoint to)
    {
        const int x1 = ToFixed(from.x), y1 = ToFixed(from.y), x2 = ToFixed(to.x), y2 = ToFixed(to.y);
        Run run;
        run.vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
        if (!run.vertical && x2 == x1)
            return run;
        run.longAxis = true;
        int u1 = run.vertical ? y1 : x1, u2 = run.vertical ? y2 : x2;
        int v1 = run.vertical ? x1 : y1, v2 = run.vertical ? x2 : y2;
        run.direction = run.vertical ? TopToBottom : LeftToRight;
        if (u1 > u2) {
            run.swapped = true;
            std::swap(u1, u2);
            std::swap(v1, v2);
            run.direction = run.vertical ? BottomToTop : RightToLeft;
        }
        run.u1 = u1;
        run.u2 = u2;
        run.step = static_cast<int>((static_cast<long long>(v2 - v1) * 65536) / (u2 - u1));
        run.v = v1 * 1024;
        run.first = (u1 + 32) >> 6;
        run.end = (u2 + 32) >> 6;
        return run;
    }

    Bitmap& m_bitmap;
    Colour m_colour;
    Pixel m_last{INT_MIN, INT_MIN};
    int m_lastDirection = None;
    bool m_lastAxisAligned = false;
};

}  // namespace

Path RoundStrokeOutline(const std::vector<PathPoint>& points, double width)
{
    if (points.size() < 2)
        return {};
    return RoundStroker(width / 2).stroke(points);
}

Path BevelStrokeOutline(const std::vector<Cubic>& curves, double width)
{
    OutlineWriter out;
    if (curves.empty())
        return out.take();
    BevelSide(out, curves, width / 2);
    std::vector<Cubic> back;
    for (auto it = curves.rbegin(); it != curves.rend(); ++it)
        back.push_back({it->p4, it->p3, it->p2, it->p1});
    BevelSide(out, back, width / 2);
    return out.take();
}

void DrawThinPath(Bitmap& bitmap, const std::vector<Cubic>& curves, double factor, Colour colour)
{
    if (curves.empty())
        return;
    const auto device = [factor](PathPoint p) { return p * factor; };
    ThinPen pen(bitmap, colour);
    // The contour is closed: its first line meets its last, taken from the last control line.
    pen.endOfContour(device(curves.back().p3), device(curves.back().p4));
    for (const Cubic& c : curves)
        pen.curve({device(c.p1), device(c.p2), device(c.p3), device(c.p4)});
}

}  // namespace kilu
