// Keyboard play and the tool buttons' shortcuts: every key stands for a press the mouse could make
// and reaches the game by the same call.
#include "mainwindow/TMainForm.h"

#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "mainwindow/MainFormLayout.h"
#include "platform/Picture.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace kilu {
namespace {

// A button's own shortcut holds the button down for a tenth of a second and counts the presses
// in that time as one; a shortcut that clicks it at once makes three quick taps of the take-back
// key take back three pieces. Like the button's own, it acts only while the button is shown and
// enabled in the active window. Its key follows the button's hint in the tool tip
// (TMainFormTexts.cpp); the mirror button has no hint and gets no tool tip.
void GiveShortcut(QAbstractButton* button, const QKeySequence& key, bool repeats)
{
    auto* shortcut = new QShortcut(key, button);
    shortcut->setObjectName(button->objectName() + QStringLiteral("Key"));
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(repeats);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// The plain keys play (piece letters, 1-8, arrows, Enter, Space, Escape), so the buttons take Ctrl
// and function keys; Alt stays with the menus. Backspace is the take-back button's own key.
void TMainForm::bindKeys()
{
    const struct {
        QAbstractButton* button;
        QKeySequence key;
    } keys[] = {
        {BtnHebi, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {BtnAbort, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {BtnHelp, QKeySequence(Qt::Key_F1)},
        {BtnAuto, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {BtnUty, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {BtnSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {BtnLoad, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {BtnNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {BtnBack, QKeySequence(Qt::Key_Backspace)},
        {BtnQuit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {BtnEturan, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MirrBtn, QKeySequence(Qt::CTRL | Qt::Key_M)},
    };
    for (const auto& [button, key] : keys)
        GiveShortcut(button, key, button == BtnBack);
    // The hint's key is a plain letter as the pieces' are: no piece is called H, so no phase of
    // keyboard play wants it. The menu shows it beside the item, and the tool tip names it as the
    // buttons' do (TMainFormTexts.cpp).
    const QKeySequence hintKey(Qt::Key_H);
    mnuHint->setShortcut(hintKey);
    mnuHint->setShortcutContext(Qt::WindowShortcut);
    mnuHint->setAutoRepeat(false);

    m_cursor = new BoardCursor(MainImg);
    m_hintMark = new HintMark(MainImg);
    // The keys go on from the cell the mouse last pressed.
    connect(MainImg, &Picture::mousePressed, m_cursor, [this](Qt::MouseButton, QPoint position) {
        if (m_game.state().BoardRect.contains(position.x(), position.y()))
            m_cursor->moveTo(layout::CellColumnAt(position.x()), layout::CellRowAt(position.y()));
    });
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // Shift and the keypad change nothing; with Ctrl or Alt a key belongs to the shortcuts and menus.
    const Qt::KeyboardModifiers other = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (other != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A held arrow key runs on; any other held key is one press.
    if (event->isAutoRepeat() && !IsArrow(event->key())) {
        event->accept();
        return;
    }
    if (!playKey(event->key()))
        QMainWindow::keyPressEvent(event);
}

bool TMainForm::playKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        moveCursor(-1, 0);
        return true;
    case Qt::Key_Right:
        moveCursor(1, 0);
        return true;
    case Qt::Key_Up:
        moveCursor(0, -1);
        return true;
    case Qt::Key_Down:
        moveCursor(0, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressAtCursor();
        return true;
    case Qt::Key_Escape:
        // The right button on the board.
        endPalettePress();
        m_game.boardCancelled();
        return true;
    default:
        break;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        chooseOrientationByKey(key - Qt::Key_1);
        return true;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const std::uint8_t k = PieceOfLetter(static_cast<std::uint8_t>(key));
        if (k < PaletteCount) {
            takeFromPaletteByKey(k);
            return true;
        }
    }
    return false;
}

void TMainForm::endPalettePress()
{
    if (m_palettePress != Qt::NoButton)
        ImgPiceMouseUp(m_palettePress, QPoint());
}

// A press and release on the piece's palette cell.
void TMainForm::takeFromPaletteByKey(int k)
{
    endPalettePress();
    if (m_game.palettePressed(k))
        m_game.paletteReleased();
}

// A click on the centre of orientation o's icon, which is also where a piece picked up appears.
void TMainForm::chooseOrientationByKey(int o)
{
    endPalettePress();
    m_pressPoint = QPoint(layout::IconCentreX(o), layout::IconCentreY(o));
    m_game.boardPressed(pressAt(m_pressPoint.x(), m_pressPoint.y()));
}

// A click on the framed cell. Until an arrow key or this one has shown the frame, the keys have
// no cell to act on.
void TMainForm::pressAtCursor()
{
    if (m_cursor->isHidden()) {
        m_cursor->show();
        return;
    }
    endPalettePress();
    BoardPress press;
    press.column = m_cursor->column();
    press.row = m_cursor->row();
    m_game.boardPressed(press);
}

// The first arrow key shows the frame where it is; the next ones move it, never off the rectangle.
void TMainForm::moveCursor(int columns, int rows)
{
    if (m_cursor->isHidden()) {
        m_cursor->show();
    } else {
        const GameState& state = m_game.state();
        m_cursor->moveTo(std::clamp(m_cursor->column() + columns, 0, state.BoardWidth - 1),
                         std::clamp(m_cursor->row() + rows, 0, state.BoardHeight - 1));
    }
    // The board's description follows the keyboard's cell as it follows the pointer's.
    setDescribedCell(m_cursor->column(), m_cursor->row());
}

}  // namespace kilu
