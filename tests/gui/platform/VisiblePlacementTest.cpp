// Where a window opens, for screens laid out in different ways: at a remembered corner made whole on
// the screen, and beside the main window.
#include "platform/VisiblePlacement.h"

#include "support/TestRegistry.h"

#include <QtTest>

using namespace kilu;

class VisiblePlacementTest : public QObject {
    Q_OBJECT
  private slots:
    // A frame wholly on the screens keeps its corner; one partly off is moved just far enough to be
    // whole on the screen it covers most; one wholly off goes onto the primary screen at its
    // default corner, pushed in as far as needed.
    void placement_data();
    void placement();
    // Beside the main window: the first place clear of it and of the others, then clear of the
    // board, the palette, the tool bar and the others, then of the board and the others, then of the
    // board, then the least over the board; a window that may shrink takes the room there is.
    void beside_data();
    void beside();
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
    row("partly off the left", QPoint(-339, 100), QPoint(0, 100));
    row("partly off the right", QPoint(799, 100), QPoint(460, 100));
    row("partly off the top", QPoint(100, -259), QPoint(100, 0));
    row("partly off the bottom", QPoint(100, 599), QPoint(100, 340));
    row("negative corner, partly on", QPoint(-100, -100), QPoint(0, 0));
    row("partly off the right and bottom", QPoint(700, 500), QPoint(460, 340));
    row("whole at the far corner", QPoint(460, 340), QPoint(460, 340));
    row("whole at the origin", QPoint(0, 0), QPoint(0, 0));
    row("16-bit extremes", QPoint(-32768, 32767), home);

    // Two screens side by side, the second taller; the primary one on the left.
    const QRect wide(800, 0, 1024, 768);
    const auto pair = [&](const char* name, QPoint at, QPoint expected) {
        QTest::newRow(name) << at << frame << home << QList<QRect>{one, wide} << one << expected;
    };
    pair("wholly on the second screen", QPoint(1200, 300), QPoint(1200, 300));
    pair("across both screens", QPoint(700, 100), QPoint(700, 100));
    pair("below the first, mostly on the second", QPoint(700, 650), QPoint(800, 508));
    pair("mostly on the first, below it", QPoint(100, 500), QPoint(100, 340));
    pair("off the second's right", QPoint(1700, 100), QPoint(1484, 100));
    pair("below the first, beside the second", QPoint(100, 650), home);
    pair("right of the second", QPoint(1824, 0), home);

    // A gap between two screens of a virtual desktop.
    const QRect apart(1000, 0, 800, 600);
    QTest::newRow("in the gap between screens")
        << QPoint(820, 100) << QSize(150, 100) << home << QList<QRect>{one, apart} << one << home;
    QTest::newRow("over the gap onto the far screen")
        << QPoint(900, 100) << QSize(150, 100) << home << QList<QRect>{one, apart} << one << QPoint(1000, 100);
    QTest::newRow("over the gap, mostly on the near screen")
        << QPoint(750, 100) << QSize(150, 100) << home << QList<QRect>{one, apart} << one << QPoint(650, 100);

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
    // Too wide to be whole: its left edge goes to the screen's, its top only as far as it must.
    QTest::newRow("frame wider than the screen, partly off")
        << QPoint(300, 500) << QSize(1000, 200) << home << QList<QRect>{one} << one << QPoint(0, 400);
    QTest::newRow("available area below a top panel")
        << QPoint(100, -300) << frame << QPoint(0, 0) << QList<QRect>{QRect(0, 28, 800, 572)} << QRect(0, 28, 800, 572)
        << QPoint(0, 28);
    QTest::newRow("partly under a top panel")
        << QPoint(100, 10) << frame << home << QList<QRect>{QRect(0, 28, 800, 572)} << QRect(0, 28, 800, 572)
        << QPoint(100, 28);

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

void VisiblePlacementTest::beside_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QList<QRect>>("controls");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("expected");
    const QSize browser(340, 260);
    const QSize fixed;
    // The main window with its menu bar, its board below it and the palette and panel beside it.
    const QRect main(10, 10, 632, 400);
    const QRect board(12, 40, 598, 332);
    const QList<QRect> none;
    const auto controlsOf = [](QRect boardPicture) {
        return QList<QRect>{QRect(boardPicture.right() + 1, boardPicture.top(), 30, boardPicture.height()),
                            QRect(boardPicture.left(), boardPicture.bottom() + 1, 628, 36)};
    };
    const QList<QRect> wide{QRect(0, 0, 1920, 1080)};
    const QList<QRect> square{QRect(0, 0, 800, 800)};
    const auto row = [&](const char* name, QRect mainFrame, QRect boardPicture, QList<QRect> others,
                         QList<QRect> screens, QRect expected) {
        QTest::newRow(name) << browser << fixed << mainFrame << boardPicture << controlsOf(boardPicture) << others
                            << screens << expected;
    };
    row("right of the main window", main, board, none, wide, QRect(650, 10, 340, 260));
    row("below the other, right of the main window", main, board, {QRect(650, 10, 340, 260)}, wide,
        QRect(650, 278, 340, 260));
    row("below the main window when the right has no room", main, board, none, square, QRect(10, 418, 340, 260));
    row("right of the other, below the main window", main, board, {QRect(10, 418, 340, 260)}, square,
        QRect(358, 418, 340, 260));
    row("left of the main window", QRect(380, 100, 632, 400), QRect(382, 130, 598, 332), none, {QRect(0, 0, 1024, 600)},
        QRect(32, 100, 340, 260));
    row("above the main window", QRect(10, 390, 632, 400), QRect(12, 420, 598, 332), none, square,
        QRect(10, 122, 340, 260));
    row("over the menu bar, clear of the board", QRect(10, 255, 632, 400), QRect(12, 285, 598, 332), none,
        {QRect(0, 0, 800, 700)}, QRect(10, 0, 340, 260));
    row("over another window, clear of the board", main, board, {QRect(10, 418, 340, 260), QRect(358, 418, 340, 260)},
        square, QRect(10, 540, 340, 260));
    // Every place covers some of the board: right 150 x 230 pixels of it, below 338 x 32, left
    // and above more.
    row("the least over the board", main, board, none, {QRect(0, 0, 800, 600)}, QRect(10, 340, 340, 260));
    // Right of the other window it would cover less of the board, and most of that window.
    row("the least over the board and the other", main, board, {QRect(358, 340, 340, 260)}, {QRect(0, 0, 800, 600)},
        QRect(10, 340, 340, 260));
    row("on the next screen", QRect(160, 10, 632, 400), QRect(162, 40, 598, 332), none,
        {QRect(0, 0, 800, 800), QRect(800, 0, 1280, 1024)}, QRect(800, 10, 340, 260));
    row("on the main window's screen rather than the larger one", QRect(1930, 10, 632, 400), QRect(1932, 40, 598, 332),
        none, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 800, 800)}, QRect(1930, 418, 340, 260));
    row("no screens reported", main, board, none, none, QRect(650, 10, 340, 260));
    // Right of the main window the screen's edge pushes the window over the palette; above it
    // there is room over the menu bar alone.
    row("over the menu bar rather than the palette", QRect(10, 255, 632, 400), QRect(12, 285, 598, 332), none,
        {QRect(0, 0, 955, 700)}, QRect(10, 0, 340, 260));
    row("over the palette when all else covers the board", main, board, none, {QRect(0, 0, 955, 600)},
        QRect(615, 10, 340, 260));
    // Right of the board there is room for one window only: the second covers as little of the
    // first as it can, rather than all of it.
    row("clear of the board, over the least of the other", main, board, {QRect(615, 10, 340, 260)},
        {QRect(0, 0, 955, 520)}, QRect(615, 260, 340, 260));

    // The help: 600 x 520, no smaller than `smallest`.
    const QSize help(600, 520);
    const QList<QRect> xga{QRect(0, 0, 1024, 768)};
    QTest::newRow("shrunk to the room right of the main window")
        << help << QSize(320, 240) << main << board << controlsOf(board) << none << xga << QRect(650, 10, 374, 520);
    QTest::newRow("shrunk below when the right is too narrow")
        << help << QSize(400, 240) << main << board << controlsOf(board) << none << xga << QRect(10, 418, 600, 350);
    QTest::newRow("at full size where it fits")
        << help << QSize(320, 240) << main << board << controlsOf(board) << none << wide << QRect(650, 10, 600, 520);
    // A screen of 1024 x 768 at scale 1.5.
    QTest::newRow("larger than the screen: as large as the screen")
        << help << QSize(320, 240) << main << board << controlsOf(board) << none << QList<QRect>{QRect(0, 0, 683, 512)}
        << QRect(83, 0, 600, 512);
    QTest::newRow("no room for the smallest: whole over the least of the board")
        << help << QSize(500, 400) << main << board << controlsOf(board) << none << xga << QRect(424, 10, 600, 520);
}

void VisiblePlacementTest::beside()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, smallest);
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, board);
    QFETCH(QList<QRect>, controls);
    QFETCH(QList<QRect>, others);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, expected);
    QCOMPARE(BesidePlacement(frame, smallest, Surroundings{mainFrame, board, controls, others, screens}), expected);
}

KILU_TEST(VisiblePlacementTest);
#include "VisiblePlacementTest.moc"
