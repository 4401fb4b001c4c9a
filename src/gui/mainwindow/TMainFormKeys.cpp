// Keyboard play: the keys of play are handed to the game, which makes each the press the mouse
// would make. The commands' keys are their actions' (TMainFormCommands.cpp).
#include "mainwindow/TMainForm.h"

#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "mainwindow/MainFormLayout.h"
#include "platform/Picture.h"

#include <QKeyEvent>

namespace kilu {
namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// The frame of the keys' cell and the hint's mark, over the board picture.
void TMainForm::bindKeys()
{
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
