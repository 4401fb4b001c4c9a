// Canvas helper: fills, raster-op copies, inversion, stretching and clipping at every edge.
#include "platform/Canvas.h"

#include "support/PixelAt.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <cstring>

using namespace kilu;

Q_DECLARE_METATYPE(kilu::RasterOp)

namespace {

// Every pixel different, so a misplaced copy shows.
QImage Numbered(int width, int height, int salt)
{
    QImage image = NewPicture(width, height, Qt::black);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + salt) & 0xFF, (y * 11 + salt) & 0xFF, (x * y + salt) & 0xFF));
    return image;
}

// Identical stored words, alpha byte included (RGB32 keeps it 0xFF).
bool SameBits(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

bool AllOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0xFF)
                return false;
    }
    return true;
}

PixelRect Rect(int l, int t, int r, int b)
{
    return PixelRect{static_cast<std::int16_t>(l), static_cast<std::int16_t>(t), static_cast<std::int16_t>(r),
                     static_cast<std::int16_t>(b)};
}

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT
  private slots:
    // Each raster operation combines source and destination inside the rectangle only, right and
    // bottom edges exclusive, and leaves stored pixels opaque.
    void rasterOps_data();
    void rasterOps();
    // Inverting gives the complement; inverting again restores every stored bit.
    void invertTwiceRestores();
    // A copy between different sizes picks the nearest source pixel, without blending.
    void stretch_data();
    void stretch();
    // Target or source rectangles reaching outside a picture write only the visible part, and a
    // save-under copied back restores exactly what was there.
    void clipping_data();
    void clipping();
    // Empty and inverted rectangles draw nothing.
    void emptyRectangles();
    // Fills through one painter come out bit for bit as the same fills one at a time: overlaps in
    // order, each clipped, empty ones skipped; a null picture stays null.
    void manyFills();
    // On pictures drawn for a scale, a copy between lined-up mappings moves device pixels one for
    // one with each raster operation, clipped at the edges; inverting a mapped rectangle twice
    // restores it.
    void scaledCopies_data();
    void scaledCopies();
};

void CanvasTest::rasterOps_data()
{
    QTest::addColumn<RasterOp>("op");
    QTest::addColumn<QColor>("expected");
    // Destination (0x12, 0x34, 0x56), source (0xF0, 0x0F, 0x81).
    QTest::newRow("copy") << RasterOp::Copy << QColor(0xF0, 0x0F, 0x81);
    QTest::newRow("or") << RasterOp::SourceOr << QColor(0xF2, 0x3F, 0xD7);
    QTest::newRow("and") << RasterOp::SourceAnd << QColor(0x10, 0x04, 0x00);
    QTest::newRow("invert") << RasterOp::DestInvert << QColor(0xED, 0xCB, 0xA9);
}

void CanvasTest::rasterOps()
{
    QFETCH(RasterOp, op);
    QFETCH(QColor, expected);
    QImage target = NewPicture(10, 10, QColor(0x12, 0x34, 0x56));
    const QImage source = NewPicture(6, 6, QColor(0xF0, 0x0F, 0x81));
    CopyRect(target, Rect(2, 3, 5, 7), source, Rect(1, 1, 4, 5), op);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 7;
            QCOMPARE(At(target, x, y), inside ? expected : QColor(0x12, 0x34, 0x56));
        }
    }
    QVERIFY(AllOpaque(target));

    QImage filled = NewPicture(4, 4, Qt::white);
    FillRect(filled, Rect(1, 1, 3, 2), Qt::red);
    QCOMPARE(At(filled, 1, 1), QColor(Qt::red));
    QCOMPARE(At(filled, 2, 1), QColor(Qt::red));
    QCOMPARE(At(filled, 3, 1), QColor(Qt::white));
    QCOMPARE(At(filled, 1, 2), QColor(Qt::white));
}

void CanvasTest::invertTwiceRestores()
{
    const QImage before = Numbered(20, 15, 3);
    QImage image = before;
    InvertRect(image, Rect(-2, 4, 12, 40));
    QCOMPARE(image.pixel(5, 6), before.pixel(5, 6) ^ 0x00FFFFFFu);
    QCOMPARE(image.pixel(12, 6), before.pixel(12, 6));
    QCOMPARE(image.pixel(5, 3), before.pixel(5, 3));
    QVERIFY(AllOpaque(image));
    InvertRect(image, Rect(-2, 4, 12, 40));
    QVERIFY(SameBits(image, before));
}

void CanvasTest::stretch_data()
{
    QTest::addColumn<int>("sourceLength");
    QTest::addColumn<int>("targetLength");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<int>>("picked");  // source index shown at each target index

    QTest::newRow("3 to 4 columns") << 3 << 4 << false << QList<int>{0, 1, 1, 2};
    QTest::newRow("4 to 3 columns") << 4 << 3 << false << QList<int>{0, 2, 3};
    QTest::newRow("2 to 5 rows") << 2 << 5 << true << QList<int>{0, 0, 1, 1, 1};
    QList<int> panel;  // the chooser panel: 169 columns over 170, one of them shown twice
    for (int i = 0; i < 170; ++i)
        panel << (i <= 84 ? i : i - 1);
    QTest::newRow("169 to 170 columns") << 169 << 170 << false << panel;
}

void CanvasTest::stretch()
{
    QFETCH(int, sourceLength);
    QFETCH(int, targetLength);
    QFETCH(bool, vertical);
    QFETCH(QList<int>, picked);

    const QImage source = vertical ? Numbered(3, sourceLength, 1) : Numbered(sourceLength, 3, 1);
    QImage target = NewPicture(vertical ? 3 : targetLength + 2, vertical ? targetLength + 2 : 3, Qt::white);
    if (vertical)
        CopyRect(target, Rect(0, 1, 3, targetLength + 1), source, Rect(0, 0, 3, sourceLength));
    else
        CopyRect(target, Rect(1, 0, targetLength + 1, 3), source, Rect(0, 0, sourceLength, 3));

    for (int i = 0; i < targetLength; ++i) {
        for (int across = 0; across < 3; ++across) {
            const QColor shown = vertical ? At(target, across, i + 1) : At(target, i + 1, across);
            const QColor wanted = vertical ? At(source, across, picked[i]) : At(source, picked[i], across);
            QCOMPARE(shown, wanted);
        }
    }
    // Nothing spills past either end.
    QCOMPARE(vertical ? At(target, 1, 0) : At(target, 0, 1), QColor(Qt::white));
    QCOMPARE(vertical ? At(target, 1, targetLength + 1) : At(target, targetLength + 1, 1), QColor(Qt::white));
}

void CanvasTest::clipping_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // A 10 x 10 rectangle at (left, top) on a 20 x 16 picture.
    QTest::newRow("inside") << 5 << 3;
    QTest::newRow("negative left") << -4 << 3;
    QTest::newRow("negative top") << 5 << -7;
    QTest::newRow("past right") << 15 << 3;
    QTest::newRow("past bottom") << 5 << 12;
    QTest::newRow("top-left corner") << -6 << -3;
    QTest::newRow("top-right corner") << 17 << -9;
    QTest::newRow("bottom-left corner") << -1 << 15;
    QTest::newRow("bottom-right corner") << 19 << 15;
    QTest::newRow("wholly outside") << -30 << 2;
}

void CanvasTest::clipping()
{
    QFETCH(int, left);
    QFETCH(int, top);
    const PixelRect onPicture = Rect(left, top, left + 10, top + 10);
    const PixelRect box = Rect(2, 2, 12, 12);
    const QImage before = Numbered(20, 16, 5);
    QImage picture = before;

    // Target outside: only the visible part of the source lands.
    const QImage sprite = Numbered(14, 14, 99);
    CopyRect(picture, onPicture, sprite, box);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool covered = onPicture.contains(x, y);
            QCOMPARE(At(picture, x, y), covered ? At(sprite, x - left + 2, y - top + 2) : At(before, x, y));
        }
    }

    // Source outside: the save-under holds the visible part; the rest of it stays as it was.
    picture = before;
    QImage saved = NewPicture(14, 14, Qt::magenta);
    CopyRect(saved, box, picture, onPicture);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 14; ++x) {
            const int px = x - 2 + left, py = y - 2 + top;
            const bool fromPicture = box.contains(x, y) && picture.rect().contains(px, py);
            QCOMPARE(At(saved, x, y), fromPicture ? At(before, px, py) : QColor(Qt::magenta));
        }
    }
    CopyRect(picture, onPicture, sprite, box, RasterOp::SourceOr);
    CopyRect(picture, onPicture, saved, box);
    QVERIFY(SameBits(picture, before));
}

void CanvasTest::emptyRectangles()
{
    const QImage before = Numbered(8, 8, 2);
    QImage image = before;
    const QImage source = NewPicture(8, 8, Qt::red);
    FillRect(image, Rect(3, 3, 3, 6), Qt::red);
    FillRect(image, Rect(5, 5, 2, 2), Qt::red);
    CopyRect(image, Rect(2, 2, 2, 5), source, Rect(0, 0, 4, 4));
    CopyRect(image, Rect(2, 2, 5, 5), source, Rect(4, 4, 1, 1));
    InvertRect(image, Rect(6, 1, 4, 3));
    QVERIFY(SameBits(image, before));
}

void CanvasTest::manyFills()
{
    const DeviceFill fills[] = {
        {ToDeviceRect(QRect(2, 2, 9, 6)), QColor(Qt::red).rgba()},
        {ToDeviceRect(QRect(5, 4, 9, 6)), QColor(0, 128, 255).rgba()},
        {ToDeviceRect(QRect(-3, 9, 6, 20)), QColor(Qt::green).rgba()},
        {ToDeviceRect(QRect(16, -2, 8, 5)), QColor(10, 20, 30, 128).rgba()},
        {ToDeviceRect(QRect(30, 30, 4, 4)), QColor(Qt::yellow).rgba()},
        {ToDeviceRect(QRect(7, 7, 0, 3)), QColor(Qt::magenta).rgba()},
        {ToDeviceRect(QRect(1, 1, 1, 1)), QColor(1, 2, 3).rgba()},
    };
    QImage oneByOne = Numbered(20, 16, 3);
    QImage together = oneByOne;
    for (const DeviceFill& fill : fills)
        FillDeviceRect(oneByOne, ToQRect(fill.rect), QColor::fromRgba(fill.colour));
    FillDeviceRects(together, fills);
    QVERIFY(SameBits(together, oneByOne));

    QImage none;
    FillDeviceRects(none, fills);
    QVERIFY(none.isNull());
}

void CanvasTest::scaledCopies_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<RasterOp>("op");
    QTest::addColumn<QPoint>("at");  // design corner of the target rectangle
    for (const double factor : {1.5, 2.0}) {
        for (const RasterOp op : {RasterOp::Copy, RasterOp::SourceOr, RasterOp::SourceAnd}) {
            for (const QPoint at : {QPoint(37, 41), QPoint(-9, 120), QPoint(150, 5)}) {
                QTest::addRow("%g op %d at (%d, %d)", factor, static_cast<int>(op), at.x(), at.y())
                    << factor << op << at;
            }
        }
    }
}

void CanvasTest::scaledCopies()
{
    QFETCH(double, factor);
    QFETCH(RasterOp, op);
    QFETCH(QPoint, at);
    const PixelScale board = PixelScale::board(factor);
    const PixelRect from = Rect(12, 37, 111, 86);  // a sprite box
    const PixelRect to = Rect(at.x(), at.y(), at.x() + 99, at.y() + 49);
    const PixelScale sourceScale = board.shifted(to.left - from.left, to.top - from.top);
    const QSize sourceSize = ToQSize(sourceScale.size(125, 125)), targetSize = ToQSize(board.size(180, 140));
    const ScaledPicture source{Numbered(sourceSize.width(), sourceSize.height(), 5), sourceScale};
    ScaledPicture target{Numbered(targetSize.width(), targetSize.height(), 9), board};
    const QImage before = target.image;

    CopyRect(target, to, source, from, op);
    const QRect device = ToQRect(board.rect(to));
    const QRect read = ToQRect(sourceScale.rect(from));
    QCOMPARE(read.size(), device.size());
    for (int y = 0; y < targetSize.height(); ++y) {
        for (int x = 0; x < targetSize.width(); ++x) {
            const QRgb old = before.pixel(x, y);
            QRgb expected = old;
            if (device.contains(x, y)) {
                const QRgb in = source.image.pixel(read.left() + x - device.left(), read.top() + y - device.top());
                expected = op == RasterOp::Copy ? in : op == RasterOp::SourceOr ? (in | old) : (in & old);
            }
            QCOMPARE(target.image.pixel(x, y), expected | 0xFF000000u);
        }
    }

    InvertRect(target, to);
    InvertRect(target, to);
    CopyRect(target, to, ScaledPicture{before, board}, to);
    QVERIFY(SameBits(target.image, before));
}

KILU_TEST(CanvasTest);

#include "CanvasTest.moc"
