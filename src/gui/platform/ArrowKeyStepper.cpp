// Arrow keys on a browser's scroll bar step one record in the direction they point.
#include "platform/ArrowKeyStepper.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace kilu {

ArrowKeyStepper::ArrowKeyStepper(QScrollBar* scrollBar) : QObject(scrollBar), m_scrollBar(scrollBar)
{
    scrollBar->installEventFilter(this);
}

bool ArrowKeyStepper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollBar && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            m_scrollBar->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                           : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kilu
