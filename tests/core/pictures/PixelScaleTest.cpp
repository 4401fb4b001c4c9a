// The design-to-device mapping: whole cell pitches, equal borders, shifted sheets that line up,
// and device pixels read back as the design pixel that holds them.
#include "pictures/PixelScale.h"

#include "support/TestRegistry.h"

#include <QtTest>

#include <algorithm>
#include <functional>

using namespace kilu;

class PixelScaleTest : public QObject {
    Q_OBJECT
  private slots:
    // At 1 every design pixel is its own device pixel, and so are rectangles and middles.
    void identity();
    // Along a board of 20 cells from the border at 30: every square one size, every grid line
    // one width, both borders equal, the pitch round(25 * scale); the same down the rows.
    void boardGrid_data();
    void boardGrid();
    // A picture drawn with shifted(dx, dy) lands pixel for pixel dx, dy further on, whatever the
    // shift and the scale.
    void shiftedLinesUp_data();
    void shiftedLinesUp();
    // Each device pixel reads back as the design pixel whose device pixels hold it.
    void readsBack_data();
    void readsBack();
    // A plain mapping keeps every multiple of its unit on a multiple of its pitch.
    void even();
};

void PixelScaleTest::identity()
{
    for (const PixelScale& scale : {PixelScale(), PixelScale::board(1.0), PixelScale::even(30, 30)}) {
        QVERIFY(scale.isIdentity());
        QVERIFY(scale == PixelScale());
        for (int v = -60; v <= 700; ++v) {
            QCOMPARE(scale.x(v), v);
            QCOMPARE(scale.y(v), v);
            QCOMPARE(scale.designX(v), v);
            QCOMPARE(scale.designCentreX(v), v + 0.5);
            QCOMPARE(scale.designCentreY(v), v + 0.5);
        }
        QVERIFY(scale.rect(PixelRect{395, 189, 565, 304}) == (DeviceRect{395, 189, 170, 115}));
        QVERIFY(scale.rect(PixelRect{10, 10, 10, 20}).isEmpty());
        QVERIFY(scale.shifted(7, 13) == scale);
    }
}

void PixelScaleTest::boardGrid_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("half");  // border, half a grid line
    QTest::newRow("1.25") << 1.25 << 31 << 1;
    QTest::newRow("1.5") << 1.5 << 38 << 2;
    QTest::newRow("1.75") << 1.75 << 44 << 2;
    QTest::newRow("2") << 2.0 << 50 << 2;
    QTest::newRow("2.25 (1.5 x 150 %)") << 2.25 << 56 << 2;
    QTest::newRow("3") << 3.0 << 75 << 3;
    QTest::newRow("4.5") << 4.5 << 113 << 5;
}

void PixelScaleTest::boardGrid()
{
    QFETCH(double, factor);
    QFETCH(int, pitch);
    QFETCH(int, half);
    const PixelScale scale = PixelScale::board(factor);
    QCOMPARE(scale.pitch(), pitch);
    const int square = pitch - 2 * half;
    for (int c = 0; c < 20; ++c) {
        for (const auto& map : {std::function<int(int)>([&](int v) { return scale.x(v); }),
                                std::function<int(int)>([&](int v) { return scale.y(v); })}) {
            QCOMPARE(map(31 + 25 * c) - map(30 + 25 * c), half);    // the border, or a line's second half
            QCOMPARE(map(54 + 25 * c) - map(31 + 25 * c), square);  // the cell's square
            QCOMPARE(map(55 + 25 * c) - map(54 + 25 * c), half);    // a line's first half, or the border
            QCOMPARE(map(30 + 25 * (c + 1)) - map(30 + 25 * c), pitch);
        }
    }
    const DeviceRect cell = scale.rect(PixelRect{31, 31, 54, 54});
    QCOMPARE(cell.width, square);
    QCOMPARE(cell.height, square);
}

void PixelScaleTest::shiftedLinesUp_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    for (const double factor : {1.5, 2.0, 1.75, 3.0}) {
        // The start pictures, the chooser panel, two blocks of the icon sheet, a sprite's place.
        for (const QPoint shift :
             {QPoint(30, 30), QPoint(30, -270), QPoint(395, 189), QPoint(240, 180), QPoint(400, -60), QPoint(-7, 13)}) {
            QTest::addRow("%g by (%d, %d)", factor, shift.x(), shift.y()) << factor << shift.x() << shift.y();
        }
    }
}

void PixelScaleTest::shiftedLinesUp()
{
    QFETCH(double, factor);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const PixelScale board = PixelScale::board(factor);
    const PixelScale sheet = board.shifted(dx, dy);
    QCOMPARE(sheet.x(0), 0);
    for (int u = -50; u <= 520; ++u) {
        QCOMPARE(board.x(u + dx) - sheet.x(u), board.x(dx));
        QCOMPARE(board.y(u + dy) - sheet.y(u), board.y(dy));
    }
    // Any rectangle of the sheet has the device size of the rectangle it is copied to.
    const PixelRect from{0, 300, 249, 449};
    const PixelRect to{static_cast<std::int16_t>(dx), static_cast<std::int16_t>(300 + dy),
                       static_cast<std::int16_t>(249 + dx), static_cast<std::int16_t>(449 + dy)};
    QCOMPARE(sheet.rect(from).width, board.rect(to).width);
    QCOMPARE(sheet.rect(from).height, board.rect(to).height);
}

void PixelScaleTest::readsBack_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("dx");
    for (const double factor : {1.25, 1.5, 2.0, 3.0})
        for (const int dx : {0, 17})
            QTest::addRow("%g shifted %d", factor, dx) << factor << dx;
}

void PixelScaleTest::readsBack()
{
    QFETCH(double, factor);
    QFETCH(int, dx);
    const PixelScale scale = PixelScale::board(factor).shifted(dx, dx);
    for (int d = -80; d < 1500; ++d) {
        const int design = scale.designX(d);
        QVERIFY2(scale.x(design) <= d && d < scale.x(design + 1), qPrintable(QStringLiteral("device %1").arg(d)));
        QCOMPARE(scale.designY(d), design);
        // The middle of the device pixel lies inside the design pixel that holds it.
        const double middle = scale.designCentreX(d);
        QVERIFY(design <= middle && middle < design + 1);
        QCOMPARE(scale.designCentreY(d), middle);
    }
    for (int v = -20; v < 700; ++v)
        QCOMPARE(scale.designX(scale.x(v)), v);
}

void PixelScaleTest::even()
{
    const PixelScale palette = PixelScale::even(30, 45);
    QCOMPARE(palette.factor(), 1.5);
    for (int k = -2; k <= 11; ++k)
        QCOMPARE(palette.x(30 * k), 45 * k);
    QVERIFY(palette.rect(PixelRect{30, 60, 59, 89}) == (DeviceRect{45, 90, 44, 44}));
    QVERIFY(palette.size(30, 330) == (DeviceSize{45, 495}));
    QCOMPARE(palette.length(5), 8);
    QVERIFY(palette.shifted(30, -60) == palette);
}

KILU_TEST(PixelScaleTest);

#include "PixelScaleTest.moc"
