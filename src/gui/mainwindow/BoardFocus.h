// Keeps the main window's keys on the board after its menus and the other windows close.
#pragma once

#include <QObject>

class QEvent;
class QMainWindow;
class QWidget;

namespace kilu {

// The board takes the keyboard focus as the window is made, again whenever a menu of the window's
// menu bar closes with no other menu left open, and whenever the window becomes active again. The
// window itself is activated again whenever another window of the program (a dialog, browser,
// help window or message box) is hidden or closed while the window shows and no modal window is
// left open: a compositor that does not hand the keyboard back on its own (Wayland) would leave
// the keys with no window. The keys the board does not use go on to the window as before. The
// menus hooked are those the menu bar holds when this is made. It belongs to the board and goes
// with it.
class BoardFocus : public QObject {
    Q_OBJECT
  public:
    BoardFocus(QMainWindow& window, QWidget& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeKeys();
    void activateWindow();

    QMainWindow& m_window;
    QWidget& m_board;
};

}  // namespace kilu
