// Picture control: paints its bitmap 1:1 in device pixels and forwards mouse events with the button.
#include "platform/Picture.h"

#include "platform/Canvas.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kilu {
namespace {

// To assistive technology a picture is an image, not an unnamed filler; the window that shows it
// gives it its name and description.
QAccessibleInterface* PictureAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String(Picture::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

Picture::Picture(const QImage& image, QWidget* parent) : QWidget(parent), m_picture{image, PixelScale()}
{
    setFixedSize(m_picture.image.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The carried piece follows the pointer with no button held.
    setMouseTracking(true);
    // Before anything asks for this picture's accessible interface, which is then kept.
    QAccessible::installFactory(PictureAccessible);
}

void Picture::setPicture(QImage image, const PixelScale& scale, qreal ratio, QColor ground)
{
    m_picture = ScaledPicture{std::move(image), scale};
    m_ratio = ratio;
    m_ground = ground;
    update();
}

void Picture::refresh(const PixelRect& area)
{
    const QRect device = ToQRect(m_picture.scale.rect(area));
    const qreal r = ratio();
    if (r == 1.0) {
        update(device);
        return;
    }
    // Logical pixels that hold any of the device pixels; a fractional ratio may share an edge.
    const QRectF logical(device.x() / r, device.y() / r, device.width() / r, device.height() / r);
    update(logical.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Picture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = m_picture.image;
    if (m_ratio == 1.0 && image.size() == size()) {
        painter.drawImage(event->rect(), image, event->rect());
        return;
    }
    painter.setClipRect(event->rect());
    // The bitmap over as many logical pixels as it has device pixels at the screen's ratio, so one
    // bitmap pixel lies on one device pixel; the ground first where it may fall short.
    const QRectF covered(0, 0, image.width() / m_ratio, image.height() / m_ratio);
    const QRegion rest =
        QRegion(rect()) - QRect(0, 0, static_cast<int>(covered.width()), static_cast<int>(covered.height()));
    for (const QRect& part : rest)
        painter.fillRect(part, m_ground);
    painter.drawImage(covered, image, QRectF(image.rect()));
}

QPoint Picture::designPoint(QPointF logical) const
{
    const qreal r = ratio();
    const auto device = [r](qreal v) { return static_cast<int>(std::lround(v * r)); };
    return QPoint(m_picture.scale.designX(device(logical.x())), m_picture.scale.designY(device(logical.y())));
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    m_buttonsAtPress = event->buttons();
    emit mousePressed(event->button(), designPoint(event->position()));
}

// QWidget would turn the second press into another mousePressEvent; it is told apart, and whoever
// listens decides what it means. Its release comes as any other.
void Picture::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_buttonsAtPress = event->buttons();
    event->accept();
    emit mouseDoubleClicked(event->button(), designPoint(event->position()));
}

// Qt delivers the release to the widget that saw the press (implicit grab).
void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), designPoint(event->position()));
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(designPoint(event->position()));
}

}  // namespace kilu
