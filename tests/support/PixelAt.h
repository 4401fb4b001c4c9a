// Pieces of a picture for QCOMPARE with readable output: one pixel's colour, one rectangle's pixels.
#pragma once

#include "platform/Canvas.h"

#include <QColor>
#include <QImage>

inline QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// The pixels of `rect` in one format, so that pictures of different formats compare by colour.
inline QImage Region(const QImage& image, const kilu::PixelRect& rect)
{
    return image.copy(kilu::ToQRect(rect)).convertToFormat(QImage::Format_RGB32);
}
