// Rectangles and sizes in a bitmap's own pixels, as the design mapping gives them.
#pragma once

#include <algorithm>

namespace kilu {

// Left and top inclusive, `width` x `height` pixels; a rectangle without area is empty whatever
// its corner.
struct DeviceRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }  // exclusive
    int bottom() const { return y + height; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    DeviceRect intersected(const DeviceRect& other) const
    {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const int r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
        if (isEmpty() || other.isEmpty() || r <= left || b <= top)
            return {};
        return {left, top, r - left, b - top};
    }
    // Every empty rectangle is the same nothing.
    bool operator==(const DeviceRect& other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() && other.isEmpty();
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

struct DeviceSize {
    int width = 0, height = 0;
    bool operator==(const DeviceSize&) const = default;
};

}  // namespace kilu
