// The test classes of the drawing layer, run one after another by one executable.
#pragma once

#include <QColor>
#include <QImage>

int RunCanvasTest(int argc, char** argv);
int RunBoardPainterTest(int argc, char** argv);
int RunBuiltinPicturesTest(int argc, char** argv);
int RunSpriteTest(int argc, char** argv);

// The colour of one pixel, for QCOMPARE with readable output.
inline QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}
