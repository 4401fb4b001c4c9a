// What the built-in pictures are drawn with: the 16-colour palette, design-pixel drawing through a
// picture's mapping, and the mapping of a square glyph. Shared by the board sheets, the tool-button
// glyphs and the program icons only.
#pragma once

#include "pictures/GlyphScale.h"
#include "pictures/PixelScale.h"
#include "platform/Canvas.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kilu::pictures {

// The 16-colour display palette, as far as the pictures use it.
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor DarkGrey(128, 128, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Teal(0, 128, 128);
inline const QColor Purple(128, 0, 128);
inline const QColor Blue(0, 0, 255);
inline const QColor Olive(128, 128, 0);
inline const QColor Lime(0, 255, 0);
inline const QColor Maroon(128, 0, 0);
inline const QColor Aqua(0, 255, 255);
inline const QColor Green(0, 128, 0);
inline const QColor Magenta(255, 0, 255);

// Sets one device pixel, where it lies inside the picture.
inline void Dot(QImage& img, int x, int y, QColor color)
{
    if (img.rect().contains(x, y))
        img.setPixel(x, y, color.rgb());
}

// The pixel at (x, y) of a 32-bit picture (RGB32 or ARGB32) as QImage::pixel gives it, read
// straight from its row.
inline QRgb Pixel32(const QImage& img, int x, int y)
{
    return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
}

// A picture being drawn: coordinates in design pixels, put through the picture's mapping.
struct Drawing {
    QImage& img;
    const PixelScale& scale;

    // Fills columns left..right-1 and rows top..bottom-1.
    void fill(int left, int top, int right, int bottom, QColor color) const
    {
        FillDeviceRect(img, ToQRect(scale.rect(left, top, right, bottom)), color);
    }
    // Inclusive lines, as the picture descriptions give them.
    void hline(int x0, int x1, int y, QColor color) const { fill(x0, y, x1 + 1, y + 1, color); }
    void vline(int x, int y0, int y1, QColor color) const { fill(x, y0, x + 1, y1 + 1, color); }
    // Every device pixel of the design rectangle whose middle, in design coordinates, passes `inside`.
    template <typename Inside> void plot(int left, int top, int right, int bottom, QColor color, Inside inside) const
    {
        const QRect area = ToQRect(scale.rect(left, top, right, bottom)).intersected(img.rect());
        // A pixel's middle is its column's and its row's: each worked out once.
        std::vector<double> columns(static_cast<std::size_t>(std::max(0, area.width())));
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] = scale.designCentreX(area.left() + static_cast<int>(i));
        const QRgb rgb = color.rgb();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const double row = scale.designCentreY(y);
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (inside(QPointF(columns[i], row)))
                    img.setPixel(area.left() + static_cast<int>(i), y, rgb);
        }
    }
};

// A new picture `width` x `height` design pixels large at `scale`, filled with `ground`.
inline QImage NewScaledPicture(const PixelScale& scale, int width, int height, QColor ground)
{
    const DeviceSize size = scale.size(width, height);
    return NewPicture(size.width, size.height, ground);
}

// The mapping of a glyph `size` design pixels square at `scale` (pictures/GlyphScale.h).
using kilu::GlyphScale;

}  // namespace kilu::pictures
