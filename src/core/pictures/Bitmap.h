// A picture held as 32-bit pixels, row after row, and views of such pixels held elsewhere.
#pragma once

#include "pictures/Colour.h"
#include "pictures/DeviceRect.h"

#include <cstddef>
#include <vector>

namespace kilu {

// Pixels someone else holds: `stride` words from one row to the next.
struct PixelView {
    Colour* pixels = nullptr;
    int width = 0, height = 0, stride = 0;

    DeviceRect rect() const { return {0, 0, width, height}; }
    Colour* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

struct ConstPixelView {
    const Colour* pixels = nullptr;
    int width = 0, height = 0, stride = 0;

    ConstPixelView() = default;
    ConstPixelView(const Colour* p, int w, int h, int s) : pixels(p), width(w), height(h), stride(s) {}
    ConstPixelView(const PixelView& view)  // NOLINT: a view to write is one to read
        : pixels(view.pixels), width(view.width), height(view.height), stride(view.stride)
    {
    }

    DeviceRect rect() const { return {0, 0, width, height}; }
    const Colour* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

// A bitmap of its own pixels, rows without padding, so that a row is `width` words long and the
// whole is one block a front end can show as it is.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Colour ground);

    int width() const { return m_width; }
    int height() const { return m_height; }
    DeviceSize size() const { return {m_width, m_height}; }
    DeviceRect rect() const { return {0, 0, m_width, m_height}; }
    bool isNull() const { return m_pixels.empty(); }

    Colour pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, Colour colour) { m_pixels[index(x, y)] = colour; }
    // Sets the pixel where it lies inside the bitmap, and ignores it elsewhere.
    void dot(int x, int y, Colour colour)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            setPixel(x, y, colour);
    }
    Colour* row(int y) { return m_pixels.data() + index(0, y); }
    const Colour* row(int y) const { return m_pixels.data() + index(0, y); }
    Colour* data() { return m_pixels.data(); }
    const Colour* data() const { return m_pixels.data(); }

    // Every pixel, or those of `rect` that lie inside.
    void fill(Colour colour);
    // The part `rect` (clipped) as a bitmap of its own.
    Bitmap copy(const DeviceRect& rect) const;

    PixelView view() { return {m_pixels.data(), m_width, m_height, m_width}; }
    ConstPixelView view() const { return {m_pixels.data(), m_width, m_height, m_width}; }

    bool operator==(const Bitmap&) const = default;

  private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0, m_height = 0;
    std::vector<Colour> m_pixels;
};

}  // namespace kilu
