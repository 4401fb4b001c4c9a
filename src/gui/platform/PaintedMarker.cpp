/*
 * An event filter owned by the widget waits for its first paint event, queues the output line and
 * then deletes itself.
 */
#include "platform/PaintedMarker.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>

namespace kilu {
namespace {

class FirstPaintWatcher : public QObject {
  public:
    explicit FirstPaintWatcher(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Unhooked at once, so a second paint before the queued call runs cannot print twice.
            watched->removeEventFilter(this);
            // The watcher is the call's context: if the widget dies first, nothing is printed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // Lets the widget still receive the paint event.
        return false;
    }
};

}  // namespace

void MarkFirstPaint(QWidget* widget)
{
    if (widget != nullptr)
        new FirstPaintWatcher(widget);
}

}  // namespace kilu
