// The browsers' board picture: white, the rectangle's cells silver, a stored board's squares over
// it, read column by column, one size at every pixel ratio.
#include "pictures/RecordPictures.h"

#include "model/GameState.h"
#include "pictures/BoardCells.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <array>
#include <cstdint>

using namespace kilu;

namespace {

constexpr Colour White = Rgb(255, 255, 255);
constexpr Colour Silver = Rgb(192, 192, 192);

// Three columns of height 2 (a row taken for a column shows), a damaged byte among them.
constexpr int Width = 3, Height = 2;
constexpr std::array<std::uint8_t, Width*(Height + 1)> Board{'N', 'Y', 'B', EmptyCell, 'L', 'B', 'U', 'q', 'B'};

}  // namespace

class RecordPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // At 1:1 the squares are 23 pixels at a 25 pitch from the corner, silver between them up to the
    // last square's edge, white beyond.
    void plainPixels();
    // At every ratio each device pixel is its design place's: a square's mapped rectangle in its
    // cell's colour, silver elsewhere inside the rectangle, white outside; every square one size.
    void everyPixel_data();
    void everyPixel();
    // A picture drawn again for another record keeps no square of the one before.
    void nextRecordPaintsOver();
};

void RecordPicturesTest::plainPixels()
{
    const std::uint8_t board[] = {'N', EmptyCell, 'B', 'X', 'I', 'B'};  // 2 columns of height 2
    const Bitmap picture = RecordPicture(RecordPictureScale(1.0), 60, 60, board, 2, 2);
    QCOMPARE(picture.size(), (DeviceSize{60, 60}));
    QCOMPARE(picture.pixel(0, 0), Rgb(0, 0, 128));
    QCOMPARE(picture.pixel(22, 22), Rgb(0, 0, 128));
    QCOMPARE(picture.pixel(23, 10), Silver);
    QCOMPARE(picture.pixel(10, 24), Silver);
    QCOMPARE(picture.pixel(0, 25), Rgb(0, 0, 0));
    QCOMPARE(picture.pixel(25, 0), Rgb(255, 0, 0));
    QCOMPARE(picture.pixel(47, 47), Rgb(128, 128, 128));
    QCOMPARE(picture.pixel(48, 47), Silver);
    QCOMPARE(picture.pixel(47, 48), Silver);
    QCOMPARE(picture.pixel(49, 47), White);
    QCOMPARE(picture.pixel(47, 49), White);
    QCOMPARE(picture.pixel(59, 59), White);
}

void RecordPicturesTest::everyPixel_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("withBoard");
    QTest::newRow("1") << 1.0 << true;
    QTest::newRow("1.25") << 1.25 << true;
    QTest::newRow("1.5") << 1.5 << true;
    QTest::newRow("2") << 2.0 << true;
    QTest::newRow("3") << 3.0 << true;
    QTest::newRow("1.5, no record") << 1.5 << false;
    QTest::newRow("2, no record") << 2.0 << false;
}

void RecordPicturesTest::everyPixel()
{
    QFETCH(double, ratio);
    QFETCH(bool, withBoard);
    const PixelScale scale = RecordPictureScale(ratio);
    const Bitmap picture =
        RecordPicture(scale, Width * 25 + 10, Height * 25 + 10, withBoard ? Board.data() : nullptr, Width, Height);
    QCOMPARE(picture.size(), scale.size(Width * 25 + 10, Height * 25 + 10));
    const DeviceRect area = scale.rect(0, 0, Width * 25 - 1, Height * 25 - 1);
    const DeviceRect first = scale.rect(0, 0, 23, 23);
    QVERIFY(first.width > 0);
    QCOMPARE(first.height, first.width);
    for (int c = 0; c < Width; ++c) {
        for (int r = 0; r < Height; ++r) {
            const DeviceRect square = scale.rect(25 * c, 25 * r, 25 * c + 23, 25 * r + 23);
            QCOMPARE((DeviceSize{square.width, square.height}), (DeviceSize{first.width, first.height}));
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Colour expected = area.contains(x, y) ? Silver : White;
            for (int c = 0; withBoard && c < Width; ++c)
                for (int r = 0; r < Height; ++r)
                    if (scale.rect(25 * c, 25 * r, 25 * c + 23, 25 * r + 23).contains(x, y))
                        expected = CellColour(Board[static_cast<std::size_t>(c * (Height + 1) + r)]);
            if (picture.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(picture.pixel(x, y), 8, 16)));
        }
    }
}

void RecordPicturesTest::nextRecordPaintsOver()
{
    const PixelScale scale = RecordPictureScale(2.0);
    Bitmap picture = RecordPicture(scale, Width * 25, Height * 25, Board.data(), Width, Height);
    std::array<std::uint8_t, Board.size()> next{};
    next.fill('P');
    DrawRecordBoard(picture.view(), scale, next.data(), Width, Height);
    QCOMPARE(picture, RecordPicture(scale, Width * 25, Height * 25, next.data(), Width, Height));
}

KILU_TEST(RecordPicturesTest);

#include "RecordPicturesTest.moc"
