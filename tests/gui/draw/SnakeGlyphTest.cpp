// The snake glyph the drawing library draws equals, pixel for pixel, the one Qt's painter drew
// before it: the chequerboard, the coil's two round-capped pens, the head's disc and ring and the
// eye, drawn here with QPainter at every factor the window's zooms and screen ratios give.
#include "pictures/ButtonGlyphPictures.h"
#include "pictures/GlyphPictures.h"
#include "pictures/GlyphScale.h"
#include "platform/BitmapImage.h"
#include "support/TestRegistry.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace kilu;

namespace {

const QColor Black(0, 0, 0), White(255, 255, 255), Yellow(255, 255, 0), Blue(0, 0, 255);

// The glyph as the painter drew it: the ground in device rectangles of the glyph's mapping, the
// coil and head as paths and an ellipse under the painter's scale.
QImage PainterSnake(double factor)
{
    const PixelScale scale = GlyphScale(SnakeGlyphSize, factor);
    const DeviceSize size = scale.size(SnakeGlyphSize, SnakeGlyphSize);
    QImage img(size.width, size.height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    for (int y = 0; y < SnakeGlyphSize; y += 4) {
        for (int x = 0; x < SnakeGlyphSize; x += 4) {
            const DeviceRect r = scale.rect(x, y, x + 4, y + 4);
            painter.fillRect(QRect(r.x, r.y, r.width, r.height), (x / 4 + y / 4) % 2 == 0 ? Blue : White);
        }
    }
    QPainterPath body;
    const double end = 1.85 * 2 * std::numbers::pi;
    QPointF head;
    for (int k = 0; k <= 120; ++k) {
        const double t = end * k / 120.0;
        const double radius = 1.0 + 4.7 * t / (2 * std::numbers::pi);
        const QPointF p(13.5 + radius * std::cos(t), 13.5 - radius * std::sin(t));
        if (k == 0)
            body.moveTo(p);
        else
            body.lineTo(p);
        head = p;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!scale.isIdentity())
        painter.scale(scale.factor(), scale.factor());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    painter.setPen(QPen(Yellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    painter.setPen(QPen(Black, 1));
    painter.setBrush(Yellow);
    painter.drawEllipse(QRectF(head.x() - 3, head.y() - 3, 6, 6));
    painter.resetTransform();
    const int eyeX = static_cast<int>(head.x()) + 1, eyeY = static_cast<int>(head.y()) - 1;
    const DeviceRect eye = scale.rect(eyeX, eyeY, eyeX + 1, eyeY + 1);
    painter.fillRect(QRect(eye.x, eye.y, eye.width, eye.height), Black);
    painter.end();
    return img;
}

}  // namespace

class SnakeGlyphTest : public QObject {
    Q_OBJECT
  private slots:
    void sameAsPainter_data();
    void sameAsPainter();
};

void SnakeGlyphTest::sameAsPainter_data()
{
    QTest::addColumn<double>("factor");
    // Zoom times screen ratio: 100, 150, 200 and 300 % at ratios 1, 1.5 and 2 (each product once),
    // and the factors of screens at 1.25 and 1.75.
    QTest::newRow("100 % at 1") << 1.0;
    QTest::newRow("150 % at 1, 100 % at 1.5") << 1.5;
    QTest::newRow("200 % at 1, 100 % at 2") << 2.0;
    QTest::newRow("150 % at 1.5") << 2.25;
    QTest::newRow("300 % at 1, 200 % at 1.5, 150 % at 2") << 3.0;
    QTest::newRow("200 % at 2") << 4.0;
    QTest::newRow("300 % at 1.5") << 4.5;
    QTest::newRow("300 % at 2") << 6.0;
    QTest::newRow("100 % at 1.25") << 1.25;
    QTest::newRow("100 % at 1.75") << 1.75;
    QTest::newRow("150 % at 1.25") << 1.875;
    QTest::newRow("200 % at 1.25") << 2.5;
}

void SnakeGlyphTest::sameAsPainter()
{
    QFETCH(double, factor);
    const QImage drawn = ImageOf(DrawButtonGlyph(ButtonGlyph::Hebi, factor), QImage::Format_ARGB32);
    const QImage expected = PainterSnake(factor);
    QCOMPARE(drawn.size(), expected.size());
    int differ = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y) && differ++ == 0)
                first = QPoint(x, y);
    QVERIFY2(
        differ == 0,
        qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3").arg(differ).arg(first.x()).arg(first.y())));
}

KILU_TEST(SnakeGlyphTest);
#include "SnakeGlyphTest.moc"
