// The moving-piece sprite: geometry of every orientation, masks, and drawing without a trace.
#include "draw/BoardPainter.h"
#include "draw/BoardSheets.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/TMakeMovePice.h"
#include "platform/BitmapImage.h"
#include "platform/Canvas.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QtTest>

#include <cstring>
#include <string_view>

using namespace kilu;

namespace {

const QColor Black(0, 0, 0), White(255, 255, 255), Yellow(255, 255, 0);

struct ShapeRow {
    const char* name;     // letter and orientation
    const char* pattern;  // rows top to bottom: A anchor, # cell, . empty
    int offset;
};

// The shapes as the sprite must show them.
const ShapeRow Shapes[] = {
    {"N0", "A##./..##", 0},     {"N1", ".###/A#..", -25},   {"N2", "..##/A##.", -25},   {"N3", "A#../.###", 0},
    {"N4", ".#/.#/A#/#.", -50}, {"N5", "A./##/.#/.#", 0},   {"N6", "A./#./##/.#", 0},   {"N7", ".#/A#/#./#.", -25},
    {"Y0", "A###/..#.", 0},     {"Y1", "A###/.#..", 0},     {"Y2", "..#./A###", -25},   {"Y3", ".#../A###", -25},
    {"Y4", ".#/.#/A#/.#", -50}, {"Y5", ".#/A#/.#/.#", -25}, {"Y6", "A./#./##/#.", 0},   {"Y7", "A./##/#./#.", 0},
    {"V0", "A##/..#/..#", 0},   {"V1", "..#/..#/A##", -50}, {"V2", "A../#../###", 0},   {"V3", "A##/#../#..", 0},
    {"L0", "A###/...#", 0},     {"L1", "A###/#...", 0},     {"L2", "...#/A###", -25},   {"L3", "A.../####", 0},
    {"L4", ".#/.#/.#/A#", -75}, {"L5", "A#/.#/.#/.#", 0},   {"L6", "A./#./#./##", 0},   {"L7", "A#/#./#./#.", 0},
    {"U0", "A##/#.#", 0},       {"U1", "A#/.#/##", 0},      {"U2", "A#/#./##", 0},      {"U3", "A.#/###", 0},
    {"W0", "A#./.##/..#", 0},   {"W1", "..#/.##/A#.", -50}, {"W2", "A../##./.##", 0},   {"W3", ".##/A#./#..", -25},
    {"F0", "A#./.##/.#.", 0},   {"F1", "..#/A##/.#.", -25}, {"F2", ".#./A#./.##", -25}, {"F3", ".#./A##/#..", -25},
    {"F4", ".##/A#./.#.", -25}, {"F5", "A../###/.#.", 0},   {"F6", ".#./.##/A#.", -50}, {"F7", ".#./A##/..#", -25},
    {"Z0", "A#./.#./.##", 0},   {"Z1", "..#/A##/#..", -25}, {"Z2", ".##/.#./A#.", -50}, {"Z3", "A../###/..#", 0},
    {"T0", "A##/.#./.#.", 0},   {"T1", "..#/A##/..#", -25}, {"T2", "A../###/#..", 0},   {"T3", ".#./.#./A##", -50},
    {"P0", "A##/##.", 0},       {"P1", ".#/A#/##", -25},    {"P2", "A./##/##", 0},      {"P3", ".##/A##", -25},
    {"P4", "A#./###", 0},       {"P5", "A#/##/#.", 0},      {"P6", "A#/##/.#", 0},      {"P7", "A##/.##", 0},
    {"I0", "A####", 0},         {"I1", "A/#/#/#/#", 0},
};

int PieceOf(const char* name)
{
    return static_cast<int>(std::string_view(PieceLetters).find(name[0]));
}

TMakeMovePice Built(int piece, int orientation)
{
    GameState state;
    state.SelectedPiece = static_cast<std::uint8_t>(piece);
    state.SelectedOrientation = static_cast<std::uint8_t>(orientation);
    TMakeMovePice sprite;
    sprite.MakePice(state);
    return sprite;
}

bool SquareIs(const QImage& image, int left, int top, int side, QColor color)
{
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x)
            if (At(image, x, y) != color)
                return false;
    return true;
}

// A board picture with something on it: the 6x10 start, X placed and two pieces painted.
QImage BusyBoard()
{
    GameState state = kilutest::RectangleState(6);
    PlaceStartX(state, 3);
    state.Board[0] = 'L';
    state.Board[static_cast<std::size_t>(9 * state.BoardStride + 5)] = 'P';
    QImage mainImg = MakeMainImg();
    PaintBoard(mainImg, state);
    return mainImg;
}

}  // namespace

class SpriteTest : public QObject {
    Q_OBJECT
  private slots:
    // The worked examples: box, cells, anchor and offset.
    void examples_data();
    void examples();
    // Every orientation of pieces N..I: the masks hold exactly the pattern's cells, 22 pixels
    // with 3-pixel gaps, the anchor yellow, centred, and the offset puts the anchor under the pointer.
    void everyOrientation_data();
    void everyOrientation();
    // X and orientations a piece lacks build nothing that could draw.
    void nothingToCarry();
    // Drawn, the anchor lies under the pointer and the board shows through gaps, margin and
    // the empty places of the box; only the box's rectangle is touched.
    void drawnSpriteShowsBoardBeneath();
    // Drawing, many moves and an erase leave the picture bit for bit as before, also near and
    // past every edge where the copies are clipped.
    void moveAndEraseLeaveNoTrace_data();
    void moveAndEraseLeaveNoTrace();
    // A second erase after the board was repainted, or a second draw, leaves no stale pixels.
    void repeatedEraseAndDraw();
};

void SpriteTest::examples_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRect>("box");  // left, top, right, bottom (exclusive) as a QRect of those four
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("offset");
    QTest::newRow("N0") << int(PieceN) << 0 << QRect(QPoint(12, 37), QPoint(111, 86))
                        << QList<QPoint>{{13, 38}, {38, 38}, {63, 38}, {63, 63}, {88, 63}} << QPoint(13, 38) << 0;
    QTest::newRow("I0") << int(PieceI) << 0 << QRect(QPoint(0, 50), QPoint(124, 74))
                        << QList<QPoint>{{1, 51}, {26, 51}, {51, 51}, {76, 51}, {101, 51}} << QPoint(1, 51) << 0;
    QTest::newRow("L4") << int(PieceL) << 4 << QRect(QPoint(37, 12), QPoint(86, 111))
                        << QList<QPoint>{{63, 13}, {63, 38}, {63, 63}, {63, 88}, {38, 88}} << QPoint(38, 88) << -75;
}

void SpriteTest::examples()
{
    QFETCH(int, piece);
    QFETCH(int, orientation);
    QFETCH(QRect, box);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QPoint, anchor);
    QFETCH(int, offset);
    const TMakeMovePice sprite = Built(piece, orientation);
    const PixelRect got = sprite.spriteBox();
    QCOMPARE(QRect(QPoint(got.left, got.top), QPoint(got.right, got.bottom)), box);
    QCOMPARE(sprite.offsetY(), offset);
    for (const QPoint& cell : cells) {
        QVERIFY(SquareIs(ImageView(sprite.moveXor()), cell.x(), cell.y(), 22, White));
        QVERIFY(SquareIs(ImageView(sprite.moveAnd()), cell.x(), cell.y(), 22,
                         cell == anchor ? Yellow : PieceColors()[piece]));
    }
}

void SpriteTest::everyOrientation_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("offset");
    for (const ShapeRow& row : Shapes)
        QTest::newRow(row.name) << PieceOf(row.name) << QByteArray(row.name + 1).toInt()
                                << QString::fromLatin1(row.pattern) << row.offset;
}

void SpriteTest::everyOrientation()
{
    QFETCH(int, piece);
    QFETCH(int, orientation);
    QFETCH(QString, pattern);
    QFETCH(int, offset);
    const QStringList rows = pattern.split(u'/');
    const int w = int(rows[0].size()), h = int(rows.size());
    const int left = (5 - w) * 25 / 2, top = (5 - h) * 25 / 2;

    const TMakeMovePice sprite = Built(piece, orientation);
    QCOMPARE(sprite.spriteBox(), (PixelRect{std::int16_t(left), std::int16_t(top), std::int16_t(left + 25 * w - 1),
                                            std::int16_t(top + 25 * h - 1)}));
    QCOMPARE(sprite.offsetY(), offset);

    const QImage& xorMask = ImageView(sprite.moveXor());
    const QImage& andMask = ImageView(sprite.moveAnd());
    int cells = 0;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const QChar mark = rows[r][c];
            const int x = left + 1 + 25 * c, y = top + 1 + 25 * r;
            const bool filled = mark != u'.';
            cells += filled ? 1 : 0;
            QVERIFY(SquareIs(xorMask, x, y, 22, filled ? White : Black));
            QVERIFY(SquareIs(andMask, x, y, 22, mark == u'A' ? Yellow : mark == u'#' ? PieceColors()[piece] : White));
            if (mark == u'A')
                QCOMPARE(offset, -25 * r);
            // The gap right of and below the cell and the box's margin stay see-through.
            for (const QPoint gap : {QPoint(x + 22, y), QPoint(x + 24, y + 21), QPoint(x, y + 22), QPoint(x, y - 1)}) {
                if (!xorMask.rect().contains(gap))
                    continue;
                QCOMPARE(At(xorMask, gap.x(), gap.y()), Black);
                QCOMPARE(At(andMask, gap.x(), gap.y()), White);
            }
        }
    }
    QCOMPARE(cells, 5);
    // Outside the cells both masks are plain ground: 5 white squares of 22 x 22 in all.
    int white = 0;
    for (int y = 0; y < 125; ++y)
        for (int x = 0; x < 125; ++x)
            white += At(xorMask, x, y) == White ? 1 : 0;
    QCOMPARE(white, 5 * 22 * 22);
}

void SpriteTest::nothingToCarry()
{
    const QImage before = BusyBoard();
    for (const QPoint& pick : {QPoint(PieceX, 0), QPoint(PieceI, 2), QPoint(PieceV, 4), QPoint(NoPiece, 0)}) {
        TMakeMovePice sprite = Built(pick.x(), pick.y());
        QImage mainImg = before;
        sprite.DrawSprite(PixelsOf(mainImg), 100, 100);
        sprite.MoveSprite(PixelsOf(mainImg), 120, 90);
        QCOMPARE(mainImg, before);
        sprite.EraseSprite(PixelsOf(mainImg));
        QCOMPARE(mainImg, before);
    }
}

void SpriteTest::drawnSpriteShowsBoardBeneath()
{
    const QImage before = BusyBoard();
    QImage mainImg = before;
    TMakeMovePice sprite = Built(PieceL, 4);  // anchor bottom-left, box reaching 85 above the pointer
    const int px = 150, py = 140;
    sprite.DrawSprite(PixelsOf(mainImg), px, py);

    const PixelRect r = sprite.spriteRect();
    QCOMPARE(r, (PixelRect{140, 55, 189, 154}));
    QVERIFY(sprite.lastPointer() == (ScreenPoint{px, py}));
    QVERIFY(SquareIs(mainImg, px - 9, py - 9, 22, Yellow));                           // anchor under the pointer
    QVERIFY(SquareIs(mainImg, px - 9 + 25, py - 9 - 75, 22, PieceColors()[PieceL]));  // top of the long column
    QCOMPARE(At(mainImg, px - 10, py - 9), At(before, px - 10, py - 9));              // margin
    QCOMPARE(At(mainImg, px + 13, py - 9), At(before, px + 13, py - 9));              // gap between the cells
    QCOMPARE(At(mainImg, px + 14, py - 9), At(before, px + 14, py - 9));
    QCOMPARE(At(mainImg, px + 15, py - 9), At(before, px + 15, py - 9));
    QCOMPARE(At(mainImg, px - 9, py - 84), At(before, px - 9, py - 84));  // empty place of the box
    for (int y = 0; y < mainImg.height(); ++y)
        for (int x = 0; x < mainImg.width(); ++x)
            if (!r.contains(x, y) && mainImg.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) outside the sprite changed").arg(x).arg(y)));
}

void SpriteTest::moveAndEraseLeaveNoTrace_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<QPoint>>("path");  // first point draws, the others move
    QTest::newRow("N0 over board and chooser")
        << int(PieceN) << 0 << QList<QPoint>{{60, 60}, {61, 60}, {61, 60}, {200, 150}, {450, 250}, {560, 300}};
    QTest::newRow("I0 along the top edge") << int(PieceI) << 0 << QList<QPoint>{{5, 3}, {0, 0}, {300, 1}, {597, 0}};
    QTest::newRow("L4 past the top") << int(PieceL) << 4 << QList<QPoint>{{40, 60}, {40, 20}, {300, 5}, {590, 80}};
    QTest::newRow("I1 past the bottom") << int(PieceI) << 1 << QList<QPoint>{{100, 300}, {100, 331}, {597, 331}};
    QTest::newRow("F6 at the corners") << int(PieceF) << 6
                                       << QList<QPoint>{{0, 0}, {597, 0}, {597, 331}, {0, 331}, {3, 170}};
    QTest::newRow("P1 outside the picture")
        << int(PieceP) << 1 << QList<QPoint>{{-30, -30}, {620, 350}, {-200, 100}, {300, 500}, {10, 10}};
}

void SpriteTest::moveAndEraseLeaveNoTrace()
{
    QFETCH(int, piece);
    QFETCH(int, orientation);
    QFETCH(QList<QPoint>, path);
    const QImage before = BusyBoard();
    QImage mainImg = before;
    TMakeMovePice sprite = Built(piece, orientation);
    sprite.DrawSprite(PixelsOf(mainImg), path[0].x(), path[0].y());
    for (qsizetype k = 1; k < path.size(); ++k) {
        sprite.MoveSprite(PixelsOf(mainImg), path[k].x(), path[k].y());
        QVERIFY(sprite.isShown());
    }
    sprite.EraseSprite(PixelsOf(mainImg));
    QVERIFY(!sprite.isShown());
    QCOMPARE(mainImg.format(), before.format());
    QVERIFY(std::memcmp(mainImg.constBits(), before.constBits(), std::size_t(before.sizeInBytes())) == 0);
}

void SpriteTest::repeatedEraseAndDraw()
{
    const QImage before = BusyBoard();
    QImage mainImg = before;
    TMakeMovePice sprite = Built(PieceT, 0);
    sprite.DrawSprite(PixelsOf(mainImg), 100, 80);
    sprite.DrawSprite(PixelsOf(mainImg), 110, 85);  // drawn again without an erase
    sprite.EraseSprite(PixelsOf(mainImg));
    QCOMPARE(mainImg, before);

    sprite.DrawSprite(PixelsOf(mainImg), 100, 80);
    sprite.EraseSprite(PixelsOf(mainImg));
    FillRect(mainImg, PixelRect{81, 56, 104, 79}, PieceColors()[PieceT]);  // the board repainted
    const QImage repainted = mainImg;
    sprite.EraseSprite(PixelsOf(mainImg));
    QCOMPARE(mainImg, repainted);
}

KILU_TEST(SpriteTest);

#include "SpriteTest.moc"
