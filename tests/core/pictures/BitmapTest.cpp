// The bitmap's own operations: a part copied out, clipped to the bitmap, and the pixels given as a
// canvas's bytes, from a bitmap or from a view into a wider picture.
#include "pictures/Bitmap.h"

#include "pictures/RgbaBytes.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <vector>

using namespace kilu;

Q_DECLARE_METATYPE(DeviceRect)

namespace {

// A 4 x 3 bitmap whose every pixel tells its place: red is x, green y.
Bitmap Numbered()
{
    Bitmap out(4, 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            out.setPixel(x, y, Rgb(x, y, 0));
    return out;
}

}  // namespace

class BitmapTest : public QObject {
    Q_OBJECT
  private slots:
    // A part of the bitmap as one of its own: the part of the rectangle that lies inside.
    void copy_data();
    void copy();
    // Red, green, blue, alpha for every pixel, rows one after another whatever the view's stride.
    void rgbaBytes();
};

void BitmapTest::copy_data()
{
    QTest::addColumn<DeviceRect>("rect");
    QTest::addColumn<DeviceRect>("inside");
    QTest::newRow("inside") << DeviceRect{1, 1, 2, 2} << DeviceRect{1, 1, 2, 2};
    QTest::newRow("over the right and bottom") << DeviceRect{2, 1, 5, 5} << DeviceRect{2, 1, 2, 2};
    QTest::newRow("over the top left") << DeviceRect{-2, -1, 3, 2} << DeviceRect{0, 0, 1, 1};
    QTest::newRow("outside") << DeviceRect{4, 0, 2, 2} << DeviceRect{};
    QTest::newRow("without area") << DeviceRect{1, 1, 0, 2} << DeviceRect{};
}

void BitmapTest::copy()
{
    QFETCH(DeviceRect, rect);
    QFETCH(DeviceRect, inside);
    const Bitmap part = Numbered().copy(rect);
    QCOMPARE(part.width(), inside.width);
    QCOMPARE(part.height(), inside.height);
    QCOMPARE(part.isNull(), inside.isEmpty());
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            QCOMPARE(part.pixel(x, y), Rgb(inside.x + x, inside.y + y, 0));
}

void BitmapTest::rgbaBytes()
{
    Bitmap picture(3, 2, Rgb(9, 9, 9));
    picture.setPixel(0, 0, Rgb(1, 2, 3));
    picture.setPixel(1, 0, 0x80FF0010u);  // half transparent
    picture.setPixel(1, 1, Rgb(4, 5, 6));
    const std::vector<std::uint8_t> whole{1, 2, 3, 255, 255, 0, 16, 128, 9, 9, 9, 255,
                                          9, 9, 9, 255, 4,   5, 6,  255, 9, 9, 9, 255};
    QVERIFY(RgbaBytesOf(picture.view()) == whole);
    // The left two columns as a view: each row starts a whole row of the picture further on.
    const ConstPixelView left(picture.data(), 2, 2, picture.width());
    const std::vector<std::uint8_t> part{1, 2, 3, 255, 255, 0, 16, 128, 9, 9, 9, 255, 4, 5, 6, 255};
    QVERIFY(RgbaBytesOf(left) == part);
    QVERIFY(RgbaBytesOf(Bitmap().view()).empty());
}

KILU_TEST(BitmapTest);

#include "BitmapTest.moc"
