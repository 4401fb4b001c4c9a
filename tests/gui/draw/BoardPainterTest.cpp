// Piece colours, the cell colour rule and the main board's painters.
#include "draw/BoardPainter.h"

#include "draw/BoardSheets.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "platform/Canvas.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QtTest>

using namespace kilu;
using kilutest::RectangleState;

namespace {

bool InInterior(const GameState& state, int x, int y)
{
    const int dx = x - 31, dy = y - 31;
    if (dx < 0 || dy < 0 || dx / 25 >= state.BoardWidth || dy / 25 >= state.BoardHeight)
        return false;
    return dx % 25 < 23 && dy % 25 < 23;
}

// The main picture as it looks after a rectangle change: cleared, then its start picture.
QImage ShownEmpty(int kind)
{
    static const PixelRect source[] = {{0, 0, 499, 74}, {0, 75, 374, 174}, {0, 175, 299, 299}, {0, 300, 249, 449}};
    QImage mainImg = MakeMainImg();
    FillRect(mainImg, ClearRect, Qt::white);
    CopyRect(mainImg, FindRectConfig(kind)->BoardRect, MakeStartPictures(), source[kind - 3]);
    return mainImg;
}

}  // namespace

class BoardPainterTest : public QObject {
    Q_OBJECT
  private slots:
    // Each letter paints in its table colour, the empty cell black, anything else a fixed grey.
    void cellColors_data();
    void cellColors();
    // An empty board paints every interior black (stars gone) and leaves every other pixel,
    // grid lines and border lines included, as the picture had it.
    void emptyBoardTouchesOnlyInteriors_data();
    void emptyBoardTouchesOnlyInteriors();
    // Placed pieces show in their colours; X is the red of the stars.
    void piecesInTheirColors();
};

void BoardPainterTest::cellColors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("color");
    QTest::newRow("N navy") << int('N') << QColor(0, 0, 128);
    QTest::newRow("Y teal") << int('Y') << QColor(0, 128, 128);
    QTest::newRow("V light purple") << int('V') << QColor(192, 0, 192);
    QTest::newRow("L blue") << int('L') << QColor(0, 0, 255);
    QTest::newRow("U orange") << int('U') << QColor(255, 128, 0);
    QTest::newRow("W lime") << int('W') << QColor(0, 255, 0);
    QTest::newRow("F dark red") << int('F') << QColor(192, 0, 0);
    QTest::newRow("Z aqua") << int('Z') << QColor(0, 255, 255);
    QTest::newRow("T green") << int('T') << QColor(0, 128, 0);
    QTest::newRow("P magenta") << int('P') << QColor(255, 0, 255);
    QTest::newRow("I grey") << int('I') << QColor(128, 128, 128);
    QTest::newRow("X red") << int('X') << QColor(255, 0, 0);
    QTest::newRow("empty black") << int(EmptyCell) << QColor(0, 0, 0);
    QTest::newRow("wall") << int(WallCell) << QColor(64, 64, 64);
    QTest::newRow("lower-case n") << int('n') << QColor(64, 64, 64);
}

void BoardPainterTest::cellColors()
{
    QFETCH(int, code);
    QFETCH(QColor, color);
    QCOMPARE(CellColor(static_cast<std::uint8_t>(code)), color);
    const std::uint8_t piece = PieceOfLetter(static_cast<std::uint8_t>(code));
    if (piece != NoPiece)
        QCOMPARE(PieceColors()[piece], color);
}

void BoardPainterTest::emptyBoardTouchesOnlyInteriors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lastLeft");   // first x of the last column's interior
    QTest::addColumn<int>("lastRight");  // last x of it
    QTest::newRow("3x20") << 3 << 506 << 528;
    QTest::newRow("4x15") << 4 << 381 << 403;
    QTest::newRow("5x12") << 5 << 306 << 328;
    QTest::newRow("6x10") << 6 << 256 << 278;
}

void BoardPainterTest::emptyBoardTouchesOnlyInteriors()
{
    QFETCH(int, kind);
    QFETCH(int, lastLeft);
    QFETCH(int, lastRight);
    const GameState state = RectangleState(kind);
    const QImage before = ShownEmpty(kind);
    QImage mainImg = before;
    PaintBoard(mainImg, state);
    for (int y = 0; y < mainImg.height(); ++y)
        for (int x = 0; x < mainImg.width(); ++x)
            if (InInterior(state, x, y))
                QCOMPARE(At(mainImg, x, y), QColor(Qt::black));
            else if (mainImg.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) outside the interiors changed").arg(x).arg(y)));
    QVERIFY(InInterior(state, lastLeft, 31) && InInterior(state, lastRight, 31));
    QVERIFY(!InInterior(state, lastRight + 1, 31));
}

void BoardPainterTest::piecesInTheirColors()
{
    GameState state = RectangleState(6);
    PlaceStartX(state, 5);  // X centred on (3, 2)
    state.Board[static_cast<std::size_t>(9 * state.BoardStride + 5)] = 'P';
    QImage mainImg = MakeMainImg();
    PaintBoard(mainImg, state);
    QCOMPARE(At(mainImg, 31 + 25 * 3, 31 + 25 * 2), QColor(255, 0, 0));
    QCOMPARE(At(mainImg, 53 + 25 * 2, 53 + 25 * 2), QColor(255, 0, 0));  // the left arm
    QCOMPARE(At(mainImg, 31 + 25 * 9, 31 + 25 * 5), QColor(255, 0, 255));
    QCOMPARE(At(mainImg, 53 + 25 * 9, 53 + 25 * 5), QColor(255, 0, 255));
    QCOMPARE(At(mainImg, 54 + 25 * 9, 53 + 25 * 5), QColor(192, 192, 192));  // border line
    QCOMPARE(At(mainImg, 31 + 25 * 2, 31 + 25 * 1), QColor(Qt::black));      // a start cell, star gone
}

KILU_TEST(BoardPainterTest);

#include "BoardPainterTest.moc"
