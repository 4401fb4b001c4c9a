// Tells when a window comes to another screen, and to one of another device pixel ratio.
#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>

class QWidget;

namespace kilu {

// Watches `window` (a top-level widget) and emits ratioChanged() when it is shown on, or moved to,
// a screen whose device pixel ratio differs from the one last seen (at first, the one the window
// had when the watcher was made); screenChanged() likewise for any screen other than the one last
// seen, after ratioChanged() where both change.
class RatioWatcher : public QObject {
    Q_OBJECT
  public:
    explicit RatioWatcher(QWidget& window);

  signals:
    void ratioChanged(qreal ratio);
    void screenChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& m_window;
    qreal m_ratio;
    QPointer<QScreen> m_screen;
};

}  // namespace kilu
