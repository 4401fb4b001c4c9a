// The chooser panel's title in English: one line within the title band, and the Japanese title
// again, pixel for pixel, once the translation goes.
#include "draw/BoardSheets.h"
#include "support/EnglishTranslation.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace kilu;
using kilutest::English;

namespace {

const QColor Black(0, 0, 0), LightGrey(192, 192, 192);

}  // namespace

class ChooserTitleTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(English().loaded()); }

    // At 1:1 and at twice the size: in English only the band's rows 10..22 change, the title's ink
    // stays clear of the engraved frame and centres on the band's middle, and the board picture
    // changes in the title alone; without the translation both pictures are as before.
    void english_data();
    void english();
};

void ChooserTitleTest::english_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1:1") << 1.0;
    QTest::newRow("2:1") << 2.0;
}

void ChooserTitleTest::english()
{
    QFETCH(double, factor);
    const PixelScale main = factor == 1.0 ? PixelScale() : PixelScale::board(factor);
    const PixelScale scale = main.shifted(395, 189);
    const QImage japanese = MakeChooserPanel(scale);
    const QImage japaneseMain = MakeMainImg(main);
    {
        const English english;
        QCOMPARE(ChooserTitle(), QStringLiteral("Orientation"));
        const QImage panel = MakeChooserPanel(scale);
        QCOMPARE(panel.size(), japanese.size());
        const QRect band = ToQRect(scale.rect(5, 10, 165, 23));
        QRect ink;
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                if (!band.contains(x, y)) {
                    QCOMPARE(At(panel, x, y), At(japanese, x, y));
                } else if (At(panel, x, y) == Black) {
                    ink |= QRect(x, y, 1, 1);
                } else {
                    QCOMPARE(At(panel, x, y), LightGrey);
                }
            }
        }
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() > band.left() && ink.right() < band.right(),
                 qPrintable(QStringLiteral("ink %1..%2").arg(ink.left()).arg(ink.right())));
        QVERIFY(std::abs(scale.designX(ink.center().x()) - 85) <= 3);

        const QImage board = MakeMainImg(main);
        const QRect title = ToQRect(main.rect(395 + 5, 189 + 10, 395 + 165, 189 + 23));
        QVERIFY(board != japaneseMain);
        for (int y = 0; y < board.height(); y += 1)
            for (int x = 0; x < board.width(); x += title.contains(x, y) ? title.width() : 1)
                QCOMPARE(At(board, x, y), At(japaneseMain, x, y));
    }
    QCOMPARE(ChooserTitle(), QStringLiteral("駒方向選択"));
    QCOMPARE(MakeChooserPanel(scale), japanese);
    QCOMPARE(MakeMainImg(main), japaneseMain);
}

KILU_TEST(ChooserTitleTest);
#include "ChooserTitleTest.moc"
