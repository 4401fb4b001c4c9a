// The colour of one pixel of a picture, for QCOMPARE with readable output.
#pragma once

#include <QColor>
#include <QImage>

inline QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}
