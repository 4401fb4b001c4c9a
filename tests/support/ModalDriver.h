// Acts on the next modal dialog, and rejects one left open five seconds, so a broken test fails, not hangs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace kilutest {

// Construct it before the command that opens the dialog: a modal dialog runs its own event loop,
// and the driver's timers act inside it.
class ModalDriver {
  public:
    explicit ModalDriver(std::function<void(QDialog&)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                m_poll.stop();
                seen = true;
                m_act(*dialog);
            }
        });
        m_poll.start(5);
        m_guard.setSingleShot(true);
        QObject::connect(&m_guard, &QTimer::timeout, &m_guard, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                timedOut = true;
                dialog->reject();
            }
        });
        m_guard.start(5000);
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // A dialog was open and handed to the action.
    bool seen = false;
    // A dialog was still open after five seconds and was rejected.
    bool timedOut = false;

  private:
    std::function<void(QDialog&)> m_act;
    QTimer m_poll;
    QTimer m_guard;
};

}  // namespace kilutest
