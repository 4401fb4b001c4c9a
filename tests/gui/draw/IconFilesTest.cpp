// The program's icon files as the installation and the page carry them: the drawing library's PNG
// bytes decode to the pixels the desktop shows, the mosaic at every size and pictures that take
// each part of the encoder (literals of both code lengths, runs past the longest match, rows
// repeated, a single pixel).
#include "draw/ProgramIcons.h"
#include "pictures/Mosaic.h"
#include "pictures/PngFile.h"
#include "platform/BitmapImage.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <functional>

using namespace kilu;

Q_DECLARE_METATYPE(std::function<Bitmap()>)

namespace {

QImage Decoded(const Bitmap& bitmap)
{
    const std::vector<std::uint8_t> bytes = PngBytesOf(bitmap.view());
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

Bitmap Filled(int width, int height, const std::function<Colour(int, int)>& colour)
{
    Bitmap out(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.setPixel(x, y, colour(x, y));
    return out;
}

}  // namespace

class IconFilesTest : public QObject {
    Q_OBJECT
  private slots:
    // The mosaic's PNG at each size of the desktop's icons and the page's is the desktop's icon.
    void mosaicPng_data();
    void mosaicPng();
    // Any picture comes back pixel for pixel, alpha left out.
    void anyPicture_data();
    void anyPicture();
};

void IconFilesTest::mosaicPng_data()
{
    QTest::addColumn<int>("size");
    for (const int size : AppIconSizes)
        QTest::addRow("%d", size) << size;
    QTest::newRow("192, the page's") << 192;
    QTest::newRow("512, the page's") << 512;
}

void IconFilesTest::mosaicPng()
{
    QFETCH(int, size);
    const QImage decoded = Decoded(DrawMosaic(size, 1.0));
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded, MakeAppIcon(size).convertToFormat(QImage::Format_RGB32));
}

void IconFilesTest::anyPicture_data()
{
    QTest::addColumn<std::function<Bitmap()>>("picture");
    QTest::newRow("one pixel") << std::function<Bitmap()>([] { return Bitmap(1, 1, Rgb(1, 2, 3)); });
    // Every byte another: literals only, above and below 144.
    QTest::newRow("pseudo-random 37 x 23") << std::function<Bitmap()>([] {
        return Filled(37, 23, [](int x, int y) {
            const unsigned v = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
            return Rgb(static_cast<int>(v >> 8), static_cast<int>(v >> 16), static_cast<int>(v >> 24));
        });
    });
    // Runs much longer than one match can be, the same row again and again.
    QTest::newRow("long runs 1000 x 4") << std::function<Bitmap()>(
        [] { return Filled(1000, 4, [](int x, int) { return x < 600 ? Rgb(255, 0, 0) : Rgb(0, 128, 128); }); });
    // Rows that repeat only every other row, and a smooth ramp.
    QTest::newRow("stripes and ramps 300 x 40") << std::function<Bitmap()>(
        [] { return Filled(300, 40, [](int x, int y) { return y % 2 ? Rgb(x, 255 - x, y) : Rgb(y * 6, x / 2, 7); }); });
    // Transparent pixels keep their colour; the file has no alpha.
    QTest::newRow("transparent") << std::function<Bitmap()>(
        [] { return Filled(5, 5, [](int x, int y) { return static_cast<Colour>((x * 40) << 16 | (y * 40)); }); });
}

void IconFilesTest::anyPicture()
{
    QFETCH(std::function<Bitmap()>, picture);
    const Bitmap bitmap = picture();
    const QImage decoded = Decoded(bitmap);
    QCOMPARE(decoded.size(), QSize(bitmap.width(), bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (decoded.pixel(x, y) != (bitmap.pixel(x, y) | 0xFF000000u))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
}

KILU_TEST(IconFilesTest);

#include "IconFilesTest.moc"
