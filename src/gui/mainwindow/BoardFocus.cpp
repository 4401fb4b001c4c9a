// The board as the main window's focus widget, taken back when a menu or another window closes.
#include "mainwindow/BoardFocus.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kilu {

// Every other control of the window refuses the focus. Without a focus widget the keys would go to
// the window itself, and the menu bar, which takes the focus in its keyboard mode (after Alt alone,
// and after Escape out of an open menu, which leaves the bar's title selected), would keep it on
// leaving that mode, having no widget to hand it back to: Escape and the arrows would go to the
// bar for the rest of the session, and so would every letter that is a menu title's mnemonic (F,
// V, O, H), opening that menu. With the board as the focus widget the bar hands the focus back to
// it.
BoardFocus::BoardFocus(QMainWindow& window, QWidget& board) : QObject(&board), m_window(window), m_board(board)
{
    m_board.setFocusPolicy(Qt::StrongFocus);
    m_board.setFocus(Qt::OtherFocusReason);
    // Escape in an open menu hides the menu and then puts the bar in its keyboard mode, where a
    // second Escape would be needed before the keys play again: the board takes the focus once the
    // menu has closed, which ends that mode. A menu that closes as another opens (the arrows along
    // the bar, a submenu going back to its menu) leaves the keys with the open one.
    for (QMenu* menu : m_window.menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, &BoardFocus::takeKeys, Qt::QueuedConnection);
    // The bar leaves its keyboard mode also when the window stops being active (after Alt alone,
    // F1 opens the help), but with no focus to hand back at that moment it stays the window's
    // focus widget and would take the keys again on the window's return.
    m_window.installEventFilter(this);
    // The other windows are not known here (they come and go), so their hiding is watched for on
    // the whole program.
    qApp->installEventFilter(this);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::WindowActivate)
        takeKeys();
    else if (event->type() == QEvent::Hide && watched != &m_window && watched->isWidgetType()) {
        const QWidget* widget = static_cast<const QWidget*>(watched);
        // Menus, tool tips and the like are popups, which give the keys back by themselves.
        if (widget->isWindow() && !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip))
            QMetaObject::invokeMethod(this, &BoardFocus::activateWindow, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Queued: a dialog's exec() returns, and a modal window under it becomes the modal one again, only
// after its hiding has been handled.
void BoardFocus::activateWindow()
{
    if (m_window.isVisible() && QApplication::activeModalWidget() == nullptr)
        m_window.activateWindow();
}

void BoardFocus::takeKeys()
{
    if (QApplication::activePopupWidget() == nullptr)
        m_board.setFocus(Qt::OtherFocusReason);
}

}  // namespace kilu
