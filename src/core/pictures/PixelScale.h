// How a picture's design pixels become device pixels when it is drawn for a screen and a zoom.
#pragma once

#include "model/GameState.h"
#include "pictures/DeviceRect.h"

#include <array>

namespace kilu {

// A mapping of design pixels (the places every layout number gives) to device pixels. It repeats
// every `unit` design pixels, which become one whole `pitch` of device pixels, so a grid of that
// unit keeps one cell size wherever it lies. Inside a period up to three pieces are scaled each on
// its own; the board's mapping makes the first and the last design pixel of a period (the two
// halves of a grid line, or the border) equally wide. A design x maps to the first of its device
// pixels, a rectangle by its edges; the same mapping serves x and y.
//
// A picture drawn with `shifted(dx, dy)` of a mapping lands pixel for pixel when it is copied onto a
// picture of the mapping itself, to a place dx, dy design pixels further.
class PixelScale {
  public:
    // One design pixel is one device pixel.
    PixelScale() = default;

    // The board picture's mapping for `scale` (device pixel ratio times zoom): 25 design pixels, one
    // cell pitch, become round(25 * scale) device pixels; a grid line's half (and the border)
    // round(scale), at least one; the 23 pixels of a cell's square the rest. Periods begin where the
    // board's grid lines do (x = 30 + 25 * c is a border or a line's second half).
    static PixelScale board(double scale);
    // A plain mapping: `unit` design pixels become `pitch` device pixels, rounded in between.
    static PixelScale even(int unit, int pitch);

    int x(int designX) const { return m_identity ? designX : map(designX, m_originX); }
    int y(int designY) const { return m_identity ? designY : map(designY, m_originY); }
    DeviceRect rect(const PixelRect& design) const;
    DeviceRect rect(int left, int top, int right, int bottom) const;
    // The device size of a picture of this design size.
    DeviceSize size(int width, int height) const { return DeviceSize{x(width), y(height)}; }
    // A length that lies anywhere: its design size times the factor, rounded, at least 1.
    int length(int designLength) const;

    // The design pixel whose device pixels hold device x (or y).
    int designX(int deviceX) const { return unmap(deviceX, m_originX); }
    int designY(int deviceY) const { return unmap(deviceY, m_originY); }
    // Where the middle of device pixel x (or y) lies in design coordinates, fractions kept.
    double designCentreX(int deviceX) const { return centre(deviceX, m_originX); }
    double designCentreY(int deviceY) const { return centre(deviceY, m_originY); }

    PixelScale shifted(int dx, int dy) const;
    double factor() const { return static_cast<double>(m_pitch) / m_unit; }
    bool isIdentity() const;
    int unit() const { return m_unit; }
    int pitch() const { return m_pitch; }

    bool operator==(const PixelScale& other) const;

  private:
    static constexpr int MaxKnots = 4;

    // Device offset of design offset `j` (0 <= j <= unit) inside one period.
    int inPeriod(int j) const;
    // The whole mapping before the origin is taken off: F(x).
    int whole(int x) const;
    int map(int design, int origin) const { return whole(design + origin) - whole(origin); }
    int unmap(int device, int origin) const;
    double centre(int device, int origin) const;

    int m_unit = 1;
    int m_pitch = 1;
    // Period boundaries: design offsets m_design[i] map to device offsets m_device[i].
    std::array<int, MaxKnots> m_design{0, 1, 1, 1};
    std::array<int, MaxKnots> m_device{0, 1, 1, 1};
    int m_knots = 2;
    // The design x at which a period begins, and the design shift of this picture.
    int m_phase = 0;
    int m_originX = 0, m_originY = 0;
    // isIdentity(), known from the start: at 1:1 every mapping is the design pixel itself, and the
    // browsers and the board map every square's edges.
    bool m_identity = true;
};

}  // namespace kilu
