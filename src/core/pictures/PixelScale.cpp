// The design-to-device pixel mapping: whole periods of device pixels, rounding only inside them.
#include "pictures/PixelScale.h"

#include <algorithm>
#include <cmath>

namespace kilu {
namespace {

// Division rounding towards minus infinity, for coordinates left of or above a picture.
int FloorDiv(long long a, long long b)
{
    long long q = a / b;
    // C++ division truncates towards zero, so a negative inexact quotient comes out one too high:
    // -1 / 25 gives 0 with remainder -1, and this step makes it -1.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return static_cast<int>(q);
}

// a / b rounded to the nearest whole number, halves up.
int RoundDiv(long long a, long long b)
{
    // This is floor(a / b + 1/2) in whole numbers, for positive b. Halves go up on both sides of
    // zero: 5 / 2 gives 3 and -5 / 2 gives -2.
    return FloorDiv(2 * a + b, 2 * b);
}

// For positive b the result lies in 0..b-1 even when a is negative: Modulo(-1, 25) is 24, where %
// would give -1.
int Modulo(int a, int b)
{
    return a - FloorDiv(a, b) * b;
}

}  // namespace

PixelScale PixelScale::board(double scale)
{
    constexpr int Pitch = 25;
    PixelScale out;
    out.m_unit = Pitch;
    // At least 3, so that the upper bound of the clamp below never falls under its lower bound of
    // 1. A scale of 1.5 gives pitch 38 and half 2, which leaves 34 for the square.
    out.m_pitch = std::max(3, static_cast<int>(std::lround(Pitch * scale)));
    // Half a grid line on each side of a cell's square; the square takes what is left.
    const int half = std::clamp(static_cast<int>(std::lround(scale)), 1, (out.m_pitch - 1) / 2);
    out.m_design = {0, 1, Pitch - 1, Pitch};
    out.m_device = {0, half, out.m_pitch - half, out.m_pitch};
    out.m_knots = 4;
    // The board's border lies at x = 30, which is 5 past a multiple of 25.
    out.m_phase = 5;
    // x() and y() trust this flag instead of comparing knots, so it is set only once unit, pitch
    // and knots are final.
    out.m_identity = out.isIdentity();
    return out;
}

PixelScale PixelScale::even(int unit, int pitch)
{
    PixelScale out;
    out.m_unit = std::max(1, unit);
    out.m_pitch = std::max(1, pitch);
    // Only the first two knots are used; the rest are filled because operator== compares the whole
    // arrays.
    out.m_design = {0, out.m_unit, out.m_unit, out.m_unit};
    out.m_device = {0, out.m_pitch, out.m_pitch, out.m_pitch};
    out.m_knots = 2;
    out.m_identity = out.isIdentity();
    return out;
}

// Phase and origin are left out on purpose: when every piece keeps its size, whole(x) is just x -
// m_phase, and map() cancels both by subtracting.
bool PixelScale::isIdentity() const
{
    if (m_unit != m_pitch)
        return false;
    for (int i = 0; i < m_knots; ++i)
        if (m_design[static_cast<std::size_t>(i)] != m_device[static_cast<std::size_t>(i)])
            return false;
    return true;
}

bool PixelScale::operator==(const PixelScale& other) const
{
    if (isIdentity() || other.isIdentity())
        return isIdentity() && other.isIdentity();
    return m_unit == other.m_unit && m_pitch == other.m_pitch && m_design == other.m_design &&
           m_device == other.m_device && m_knots == other.m_knots && m_phase == other.m_phase &&
           m_originX == other.m_originX && m_originY == other.m_originY;
}

PixelScale PixelScale::shifted(int dx, int dy) const
{
    // Every shift of the identity is the identity; keeping it plain lets pictures compare equal.
    if (isIdentity())
        return *this;
    PixelScale out = *this;
    // A whole period adds the same pitch to both terms of map(), so only the remainder matters.
    // Shifting a fresh board mapping by 31 stores 6.
    out.m_originX = Modulo(m_originX + dx, m_unit);
    out.m_originY = Modulo(m_originY + dy, m_unit);
    return out;
}

int PixelScale::inPeriod(int j) const
{
    for (int i = 0; i + 1 < m_knots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The first piece ending beyond j holds it, and rounding starts anew from that piece's
        // device edge. With board(1.5), j = 12 gives 2 + round(11 * 34 / 23) = 18.
        if (j < m_design[at + 1]) {
            return m_device[at] + RoundDiv(static_cast<long long>(j - m_design[at]) * (m_device[at + 1] - m_device[at]),
                                           m_design[at + 1] - m_design[at]);
        }
    }
    return m_pitch;
}

int PixelScale::whole(int x) const
{
    const int t = x - m_phase;
    const int period = FloorDiv(t, m_unit);
    return period * m_pitch + inPeriod(t - period * m_unit);
}

int PixelScale::unmap(int device, int origin) const
{
    // The average factor gives only a first guess, since the pieces scale differently. The loops
    // then settle it so that map(design) <= device < map(design + 1). Where several design pixels
    // share a device pixel, the last of them is returned.
    int design = FloorDiv(static_cast<long long>(device) * m_unit, m_pitch);
    while (map(design + 1, origin) <= device)
        ++design;
    while (map(design, origin) > device)
        --design;
    return design;
}

double PixelScale::centre(int device, int origin) const
{
    // Adding whole(origin) undoes the subtraction in map(), so t counts from a period's start and
    // can be split into periods.
    const double t = device + 0.5 + whole(origin);
    const double period = std::floor(t / m_pitch);
    const double r = t - period * m_pitch;
    double j = r * m_unit / m_pitch;
    for (int i = 0; i + 1 < m_knots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Pieces without device width are passed over, which also keeps the division below from
        // dividing by zero.
        if (r < m_device[at + 1] && m_device[at + 1] > m_device[at]) {
            j = m_design[at] +
                (r - m_device[at]) * (m_design[at + 1] - m_design[at]) / (m_device[at + 1] - m_device[at]);
            break;
        }
    }
    return m_phase + period * m_unit + j - origin;
}

DeviceRect PixelScale::rect(int left, int top, int right, int bottom) const
{
    // Sizes are differences of mapped edges, so rectangles that share a design edge meet without
    // gap or overlap, though equal design widths may differ by position.
    const int l = x(left), t = y(top);
    return DeviceRect{l, t, std::max(0, x(right) - l), std::max(0, y(bottom) - t)};
}

DeviceRect PixelScale::rect(const PixelRect& design) const
{
    if (design.right <= design.left || design.bottom <= design.top)
        return {};
    return rect(design.left, design.top, design.right, design.bottom);
}

int PixelScale::length(int designLength) const
{
    if (designLength <= 0)
        return 0;
    // No position enters here, so the result can differ from a rectangle's width: at board(1.5) a
    // length of 23 gives 35, while a cell's square is 34 wide.
    return std::max(1, RoundDiv(static_cast<long long>(designLength) * m_pitch, m_unit));
}

}  // namespace kilu
