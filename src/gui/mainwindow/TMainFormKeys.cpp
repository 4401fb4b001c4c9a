// Keyboard play and the tool buttons' shortcuts: the keys of play are handed to the game, which
// makes each the press the mouse would make.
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
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // Shift and the keypad change nothing; with Ctrl or Alt a key belongs to the shortcuts and menus.
    const Qt::KeyboardModifiers other = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (other != Qt::NoModifier || !playKey(event->key(), event->isAutoRepeat()))
        QMainWindow::keyPressEvent(event);
}

bool TMainForm::playKey(int key, bool autoRepeat)
{
    KeyPress press;
    press.autoRepeat = autoRepeat;
    switch (key) {
    case Qt::Key_Left:
        press.key = PlayKey::Left;
        break;
    case Qt::Key_Right:
        press.key = PlayKey::Right;
        break;
    case Qt::Key_Up:
        press.key = PlayKey::Up;
        break;
    case Qt::Key_Down:
        press.key = PlayKey::Down;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        press.key = PlayKey::Press;
        break;
    case Qt::Key_Escape:
        press.key = PlayKey::Cancel;
        break;
    default:
        if (key >= Qt::Key_1 && key <= Qt::Key_8) {
            // A press on the centre of the orientation's icon.
            press.key = PlayKey::Orientation;
            press.value = key - Qt::Key_1;
            press.point = {static_cast<std::int16_t>(layout::IconCentreX(press.value)),
                           static_cast<std::int16_t>(layout::IconCentreY(press.value))};
        } else if (const std::uint8_t k =
                       key >= Qt::Key_A && key <= Qt::Key_Z ? PieceOfLetter(static_cast<std::uint8_t>(key)) : NoPiece;
                   k < PaletteCount) {
            press.key = PlayKey::Piece;
            press.value = k;
        } else {
            return false;
        }
    }
    m_game.keyPress(press);
    // An arrow key describes the keyboard's cell, also when the frame stays at the rectangle's edge.
    if (IsArrow(key) && m_scene.cursorShown)
        setDescribedCell(m_scene.cursor.column, m_scene.cursor.row);
    return true;
}

}  // namespace kilu
