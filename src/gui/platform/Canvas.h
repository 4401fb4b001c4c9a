// Solid fills and rectangle copies with raster operations on pictures held as QImage (RGB32).
#pragma once

#include "model/GameState.h"
#include "platform/ScaledPicture.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <span>

namespace kilu {

// Rectangles are (left, top)-(right, bottom) with right and bottom exclusive, as PixelRect;
// one whose right <= left or bottom <= top is empty (a null QRect).
QRect ToQRect(const PixelRect& rect);

enum class RasterOp { Copy, SourceOr, SourceAnd, DestInvert };

// A new picture of the given size filled with `ground`, in the format every picture uses.
QImage NewPicture(int width, int height, QColor ground);

// Fills `rect` (clipped to the picture).
void FillRect(QImage& picture, const PixelRect& rect, QColor color);

// Copies `source[sourceRect]` onto `target[targetRect]`, stretching when the sizes differ,
// combining by `op` and clipping to the target. DestInvert ignores the source.
void CopyRect(QImage& target, const PixelRect& targetRect, const QImage& source, const PixelRect& sourceRect,
              RasterOp op = RasterOp::Copy);

// Inverts every pixel of `rect` (clipped); doing it twice restores the picture.
void InvertRect(QImage& picture, const PixelRect& rect);

// The same on device pixels: rectangles already in the picture's own pixels.
void FillDeviceRect(QImage& picture, const QRect& rect, QColor color);
void CopyDeviceRect(QImage& target, const QRect& targetRect, const QImage& source, const QRect& sourceRect,
                    RasterOp op = RasterOp::Copy);
void InvertDeviceRect(QImage& picture, const QRect& rect);

// Many fills at once, as FillDeviceRect one after another, through one painter: a board of squares
// costs one painter rather than one per square.
struct DeviceFill {
    QRect rect;
    QColor color;
};
void FillDeviceRects(QImage& picture, std::span<const DeviceFill> fills);

// The same on pictures drawn for a scale: the design rectangles are mapped by each picture's own
// mapping, so a copy between pictures whose mappings line up (PixelScale::shifted) is pixel for
// pixel, and one that stretches in design pixels stretches in device pixels too.
void FillRect(ScaledPicture& picture, const PixelRect& rect, QColor color);
void CopyRect(ScaledPicture& target, const PixelRect& targetRect, const ScaledPicture& source,
              const PixelRect& sourceRect, RasterOp op = RasterOp::Copy);
void InvertRect(ScaledPicture& picture, const PixelRect& rect);

}  // namespace kilu
