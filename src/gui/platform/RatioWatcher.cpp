// Window ratio watcher: compares the screen and its device pixel ratio whenever the window is shown or changes screen.
#include "platform/RatioWatcher.h"

#include <QEvent>
#include <QWidget>

namespace kilu {

RatioWatcher::RatioWatcher(QWidget& window)
    : QObject(&window), m_window(window), m_ratio(window.devicePixelRatioF()), m_screen(window.screen())
{
    window.installEventFilter(this);
}

bool RatioWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ScreenChangeInternal to every widget of a window that moved to another screen.
    if (watched == &m_window && (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)) {
        const qreal ratio = m_window.devicePixelRatioF();
        if (ratio != m_ratio) {
            m_ratio = ratio;
            emit ratioChanged(ratio);
        }
        if (QScreen* screen = m_window.screen(); screen != m_screen) {
            m_screen = screen;
            emit screenChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kilu
