// Where a window with a remembered corner opens, for screens laid out in different ways.
#include "platform/VisiblePlacement.h"

#include "support/TestRegistry.h"

#include <QtTest>

using namespace kilu;

class VisiblePlacementTest : public QObject {
    Q_OBJECT
  private slots:
    // Any part of the frame on any screen keeps the corner; none moves the window onto the primary
    // screen at its default corner, pushed in as far as needed.
    void placement_data();
    void placement();
};

void VisiblePlacementTest::placement_data()
{
    QTest::addColumn<QPoint>("remembered");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("fallback");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QPoint>("expected");
    const QRect one(0, 0, 800, 600);
    const QSize frame(340, 260);
    const QPoint home(10, 10);
    const auto row = [&](const char* name, QPoint at, QPoint expected) {
        QTest::newRow(name) << at << frame << home << QList<QRect>{one} << one << expected;
    };
    row("on the screen", QPoint(100, 100), QPoint(100, 100));
    row("wholly right", QPoint(5000, 5000), home);
    row("wholly left", QPoint(-341, 100), home);
    row("wholly above", QPoint(100, -261), home);
    row("wholly below", QPoint(100, 600), home);
    row("just past the right edge", QPoint(800, 100), home);
    row("partly off the left", QPoint(-339, 100), QPoint(-339, 100));
    row("partly off the right", QPoint(799, 100), QPoint(799, 100));
    row("partly off the top", QPoint(100, -259), QPoint(100, -259));
    row("partly off the bottom", QPoint(100, 599), QPoint(100, 599));
    row("negative corner, partly on", QPoint(-100, -100), QPoint(-100, -100));
    row("16-bit extremes", QPoint(-32768, 32767), home);

    // Two screens side by side, the second taller; the primary one on the left.
    const QRect wide(800, 0, 1024, 768);
    const auto pair = [&](const char* name, QPoint at, QPoint expected) {
        QTest::newRow(name) << at << frame << home << QList<QRect>{one, wide} << one << expected;
    };
    pair("wholly on the second screen", QPoint(1200, 300), QPoint(1200, 300));
    pair("across both screens", QPoint(700, 100), QPoint(700, 100));
    pair("below the first, on the second", QPoint(700, 650), QPoint(700, 650));
    pair("below the first, beside the second", QPoint(100, 650), home);
    pair("right of the second", QPoint(1824, 0), home);

    // A gap between two screens of a virtual desktop.
    const QRect apart(1000, 0, 800, 600);
    QTest::newRow("in the gap between screens")
        << QPoint(820, 100) << QSize(150, 100) << home << QList<QRect>{one, apart} << one << home;
    QTest::newRow("over the gap onto the far screen")
        << QPoint(900, 100) << QSize(150, 100) << home << QList<QRect>{one, apart} << one << QPoint(900, 100);

    // A screen left of the primary one, at negative coordinates.
    const QRect left(-1280, 0, 1280, 1024);
    QTest::newRow("on a screen at negative coordinates")
        << QPoint(-900, 500) << frame << home << QList<QRect>{left, one} << one << QPoint(-900, 500);
    QTest::newRow("below the screen at negative coordinates")
        << QPoint(-900, 1100) << frame << home << QList<QRect>{left, one} << one << home;

    // The default corner counts from the primary screen, wherever that lies.
    const QRect second(1920, 0, 1280, 1024);
    QTest::newRow("primary screen not at the origin")
        << QPoint(5000, 5000) << frame << home << QList<QRect>{QRect(0, 0, 1920, 1080), second} << second
        << QPoint(1930, 10);
    QTest::newRow("default corner pushed in")
        << QPoint(5000, 5000) << frame << QPoint(700, 550) << QList<QRect>{one} << one << QPoint(460, 340);
    QTest::newRow("frame larger than the screen")
        << QPoint(5000, 5000) << QSize(1000, 700) << home << QList<QRect>{one} << one << QPoint(0, 0);
    QTest::newRow("available area below a top panel")
        << QPoint(100, -300) << frame << QPoint(0, 0) << QList<QRect>{QRect(0, 28, 800, 572)} << QRect(0, 28, 800, 572)
        << QPoint(0, 28);

    // A window not yet sized still occupies its corner.
    QTest::newRow("no size, corner on the screen")
        << QPoint(799, 599) << QSize() << home << QList<QRect>{one} << one << QPoint(799, 599);
    QTest::newRow("no size, corner off the screen")
        << QPoint(800, 599) << QSize() << home << QList<QRect>{one} << one << home;
    QTest::newRow("no screens reported") << QPoint(5000, 5000) << frame << home << QList<QRect>{} << QRect()
                                         << QPoint(5000, 5000);
}

void VisiblePlacementTest::placement()
{
    QFETCH(QPoint, remembered);
    QFETCH(QSize, frame);
    QFETCH(QPoint, fallback);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, primary);
    QFETCH(QPoint, expected);
    QCOMPARE(VisiblePlacement(remembered, frame, fallback, screens, primary), expected);
}

KILU_TEST(VisiblePlacementTest);
#include "VisiblePlacementTest.moc"
