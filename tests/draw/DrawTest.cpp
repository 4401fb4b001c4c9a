// Runs the drawing layer's tests under one QGuiApplication (the pictures need its fonts).
#include "DrawTests.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int failed = 0;
    failed += RunCanvasTest(argc, argv);
    failed += RunBoardPainterTest(argc, argv);
    failed += RunBuiltinPicturesTest(argc, argv);
    failed += RunSpriteTest(argc, argv);
    return failed == 0 ? 0 : 1;
}
