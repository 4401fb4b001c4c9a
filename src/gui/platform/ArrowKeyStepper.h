// Makes a horizontal scroll bar step back with the left arrow key and forward with the right one.
#pragma once

#include <QObject>

class QScrollBar;

namespace kilu {

// Qt's horizontal QScrollBar inverts its controls so the wheel runs forward, which also turns the
// arrow keys around; browsing records needs left to go back a record and right forward.
class ArrowKeyStepper : public QObject {
  public:
    explicit ArrowKeyStepper(QScrollBar* scrollBar);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QScrollBar* m_scrollBar;
};

}  // namespace kilu
