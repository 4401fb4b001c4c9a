// Solid fills and rectangle copies with raster operations on pictures held as QImage (RGB32): the
// bitmaps' raster operations on a QImage's own pixels.
#pragma once

#include "model/GameState.h"
#include "pictures/Bitmap.h"
#include "pictures/RasterOps.h"
#include "platform/ScaledPicture.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <span>

namespace kilu {

// Rectangles are (left, top)-(right, bottom) with right and bottom exclusive, as PixelRect;
// one whose right <= left or bottom <= top is empty (a null QRect).
QRect ToQRect(const PixelRect& rect);
inline QRect ToQRect(const DeviceRect& rect)
{
    return rect.isEmpty() ? QRect() : QRect(rect.x, rect.y, rect.width, rect.height);
}
inline DeviceRect ToDeviceRect(const QRect& rect)
{
    return rect.isEmpty() ? DeviceRect{} : DeviceRect{rect.x(), rect.y(), rect.width(), rect.height()};
}
inline QSize ToQSize(const DeviceSize& size)
{
    return QSize(size.width, size.height);
}

// The pixels of a 32-bit picture (RGB32 or ARGB32, plain or premultiplied) to draw on in place;
// no pixels for any other format.
PixelView PixelsOf(QImage& picture);
ConstPixelView PixelsOf(const QImage& picture);

// A new picture of the given size filled with `ground`, in the format every picture uses.
QImage NewPicture(int width, int height, QColor ground);

// Fills `rect` (clipped to the picture).
void FillRect(QImage& picture, const PixelRect& rect, QColor color);

// Copies `source[sourceRect]` onto `target[targetRect]`, stretching when the sizes differ,
// combining by `op` and clipping to the target (RasterOps.h). DestInvert ignores the source. The
// target is a 32-bit picture (nothing is drawn on another); a source of another format is read as
// RGB32.
void CopyRect(QImage& target, const PixelRect& targetRect, const QImage& source, const PixelRect& sourceRect,
              RasterOp op = RasterOp::Copy);

// Inverts every pixel of `rect` (clipped); doing it twice restores the picture.
void InvertRect(QImage& picture, const PixelRect& rect);

// The same on device pixels: rectangles already in the picture's own pixels.
void FillDeviceRect(QImage& picture, const QRect& rect, QColor color);
void CopyDeviceRect(QImage& target, const QRect& targetRect, const QImage& source, const QRect& sourceRect,
                    RasterOp op = RasterOp::Copy);
void InvertDeviceRect(QImage& picture, const QRect& rect);

// Many fills at once, as FillDeviceRect one after another.
void FillDeviceRects(QImage& picture, std::span<const DeviceFill> fills);

// The same on pictures drawn for a scale: the design rectangles are mapped by each picture's own
// mapping, so a copy between pictures whose mappings line up (PixelScale::shifted) is pixel for
// pixel, and one that stretches in design pixels stretches in device pixels too.
void FillRect(ScaledPicture& picture, const PixelRect& rect, QColor color);
void CopyRect(ScaledPicture& target, const PixelRect& targetRect, const ScaledPicture& source,
              const PixelRect& sourceRect, RasterOp op = RasterOp::Copy);
void InvertRect(ScaledPicture& picture, const PixelRect& rect);

}  // namespace kilu
