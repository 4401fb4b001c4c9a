// Drawing on a bitmap in design pixels, put through a mapping: fills, lines, and shapes given by
// which pixel middles they hold.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"
#include "pictures/RasterOps.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kilu {

struct Drawing {
    Bitmap& bitmap;
    const PixelScale& scale;

    // Fills columns left..right-1 and rows top..bottom-1.
    void fill(int left, int top, int right, int bottom, Colour colour) const
    {
        FillRect(bitmap.view(), scale.rect(left, top, right, bottom), colour);
    }
    // Inclusive lines, as the pictures' descriptions give them.
    void hline(int x0, int x1, int y, Colour colour) const { fill(x0, y, x1 + 1, y + 1, colour); }
    void vline(int x, int y0, int y1, Colour colour) const { fill(x, y0, x + 1, y1 + 1, colour); }
    // Every device pixel of the design rectangle whose middle, in design coordinates (x, y), passes
    // `inside(x, y)`.
    template <typename Inside> void plot(int left, int top, int right, int bottom, Colour colour, Inside inside) const
    {
        const DeviceRect area = scale.rect(left, top, right, bottom).intersected(bitmap.rect());
        // A pixel's middle is its column's and its row's: each worked out once.
        std::vector<double> columns(static_cast<std::size_t>(std::max(0, area.width)));
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] = scale.designCentreX(area.x + static_cast<int>(i));
        for (int y = area.y; y < area.bottom(); ++y) {
            const double row = scale.designCentreY(y);
            Colour* out = bitmap.row(y) + area.x;
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (inside(columns[i], row))
                    out[i] = colour;
        }
    }
};

}  // namespace kilu
