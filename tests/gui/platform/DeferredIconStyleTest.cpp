// The style that reads the menu bar's extension arrow only once drawn gives the same pictures as
// the style it stands in for, at every size, look and pixel ratio, and passes other icons through.
#include "platform/DeferredIconStyle.h"

#include "support/TestRegistry.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using namespace kilu;

namespace {

// Paints through QIcon::paint onto white, so the result also shows where the icon lands in an
// oblong box. The canvas leaves one logical pixel around that box: size 16 at ratio 1.5 gives a 22
// x 18 canvas, 33 x 27 device pixels, with the icon centred in 20 x 16.
QImage Painted(const QIcon& icon, int size, QIcon::Mode mode, qreal ratio)
{
    QPixmap canvas(QSize(size + 6, size + 2) * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(1, 1, size + 4, size), Qt::AlignCenter, mode);
    painter.end();
    return canvas.toImage();
}

}  // namespace

class DeferredIconStyleTest : public QObject {
    Q_OBJECT
  private slots:
    void givesTheStylesPictures_data()
    {
        // The enum travels as a plain int and is cast back in the test.
        QTest::addColumn<int>("which");
        QTest::newRow("extension arrow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical arrow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("question") << int(QStyle::SP_MessageBoxQuestion);
    }

    void givesTheStylesPictures()
    {
        QFETCH(int, which);
        const auto icon = static_cast<QStyle::StandardPixmap>(which);
        const QString name = QApplication::style()->name();
        // Two separate instances made from one name, so neither side of the comparison draws on
        // the other's object.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
        const DeferredIconStyle deferred(QStyleFactory::create(name));
        // The factory returns null for a name it does not know; stop before plain is dereferenced.
        QVERIFY(plain);
        const QIcon expected = plain->standardIcon(icon);
        const QIcon seen = deferred.standardIcon(icon);
        // Two null icons would agree in every comparison below.
        QVERIFY(!seen.isNull());
        QCOMPARE(seen.availableSizes(), expected.availableSizes());
        for (const int size : {8, 12, 16, 24, 32})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                for (const qreal ratio : {1.0, 1.5, 2.0}) {
                    const QSize box(size, size);
                    QCOMPARE(seen.actualSize(box, mode), expected.actualSize(box, mode));
                    const QPixmap seenPixmap = seen.pixmap(box, ratio, mode);
                    const QPixmap expectedPixmap = expected.pixmap(box, ratio, mode);
                    // Compared on its own because QImage equality ignores the device pixel ratio.
                    QCOMPARE(seenPixmap.devicePixelRatio(), expectedPixmap.devicePixelRatio());
                    QCOMPARE(seenPixmap.toImage(), expectedPixmap.toImage());
                    // Painting goes through the icon engine's paint, which the pixmap comparison
                    // above need not reach.
                    QCOMPARE(Painted(seen, size, mode, ratio), Painted(expected, size, mode, ratio));
                }
    }
};

KILU_TEST(DeferredIconStyleTest);
#include "DeferredIconStyleTest.moc"
