// Bitmaps shown as QImage: over the bitmap's own pixels, a copy drawn on detached from them, and a
// picture's pixels taken back as a bitmap.
#include "platform/BitmapImage.h"

#include "support/TestRegistry.h"

#include <QtTest>

using namespace kilu;

class BitmapImageTest : public QObject {
    Q_OBJECT
  private slots:
    // The image reads the bitmap's pixels where they lie, in the format asked, as Qt reads colours.
    void sharesPixels();
    // Drawing on a copy of the image leaves the image and the bitmap under it as they were.
    void copyDetaches();
    // A picture's words come back as they are; another format is read as ARGB32.
    void bitmapOfImage();
};

void BitmapImageTest::sharesPixels()
{
    Bitmap bitmap(3, 2, Rgb(10, 20, 30));
    bitmap.setPixel(2, 1, 0x00FF0000u);  // transparent red
    const Colour* pixels = bitmap.data();
    const QImage image = ImageOf(std::move(bitmap), QImage::Format_ARGB32);
    QCOMPARE(image.constBits(), reinterpret_cast<const uchar*>(pixels));
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixelColor(0, 0), QColor(10, 20, 30));
    QCOMPARE(image.pixelColor(2, 1).alpha(), 0);

    const Bitmap kept(2, 2, Rgb(1, 2, 3));
    const QImage view = ImageView(kept);
    QCOMPARE(view.constBits(), reinterpret_cast<const uchar*>(kept.data()));
    QCOMPARE(view.pixelColor(1, 1), QColor(1, 2, 3));
    QVERIFY(ImageOf(Bitmap()).isNull());
}

void BitmapImageTest::copyDetaches()
{
    const QImage image = ImageOf(Bitmap(4, 4, Rgb(0, 0, 255)));
    const uchar* shown = image.constBits();
    QImage copy = image;
    copy.setPixel(1, 1, qRgb(255, 0, 0));
    QVERIFY(copy.constBits() != shown);
    QCOMPARE(image.constBits(), shown);
    QCOMPARE(image.pixelColor(1, 1), QColor(0, 0, 255));
    QCOMPARE(copy.pixelColor(1, 1), QColor(255, 0, 0));
}

void BitmapImageTest::bitmapOfImage()
{
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, 0x40102030u);
    argb.setPixel(1, 0, qRgb(1, 2, 3));
    const Bitmap words = BitmapOf(argb);
    QCOMPARE(words.pixel(0, 0), Colour(0x40102030u));
    QCOMPARE(words.pixel(1, 0), Rgb(1, 2, 3));

    QImage grey(1, 1, QImage::Format_Grayscale8);
    grey.fill(QColor(7, 7, 7));
    QCOMPARE(BitmapOf(grey).pixel(0, 0), Rgb(7, 7, 7));
}

KILU_TEST(BitmapImageTest);

#include "BitmapImageTest.moc"
