// Turns the signals a desktop sends at logout (SIGTERM, SIGHUP) into a Qt signal of the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace kilu {

// While one exists, SIGTERM and SIGHUP no longer end the program: the handler only writes a byte to
// a pipe, and the event loop (whichever runs, a dialog's too) emits arrived() once per signal. One
// at a time; a signal that comes before the event loop runs is kept and told when it does.
class LogoutSignals : public QObject {
    Q_OBJECT
  public:
    explicit LogoutSignals(QObject* parent = nullptr);
    ~LogoutSignals() override;
    LogoutSignals(const LogoutSignals&) = delete;
    LogoutSignals& operator=(const LogoutSignals&) = delete;

  signals:
    void arrived();

  private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kilu
