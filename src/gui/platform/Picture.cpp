// Picture control: paints its bitmap 1:1 and forwards mouse events with the button.
#include "platform/Picture.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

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

Picture::Picture(const QImage& image, QWidget* parent) : QWidget(parent), m_image(image)
{
    setFixedSize(m_image.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The carried piece follows the pointer with no button held.
    setMouseTracking(true);
    // Before anything asks for this picture's accessible interface, which is then kept.
    QAccessible::installFactory(PictureAccessible);
}

void Picture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

// QWidget would turn the second press into another mousePressEvent, so a quick second click would
// undo the first (a piece placed and taken off again). Its release still comes and is reported;
// the press it would end was already ended by the first release.
void Picture::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// Qt delivers the release to the widget that saw the press (implicit grab).
void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

}  // namespace kilu
