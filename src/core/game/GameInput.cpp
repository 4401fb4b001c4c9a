// The player's presses, releases, pointer moves and keys: paired, filtered and routed to the rules,
// and the keyboard's cursor.
#include "game/Game.h"

#include <algorithm>

namespace kilu {

void Game::boardPress(PointerButton button, const BoardPress& at, bool secondOfDoubleClick)
{
    // One click, one action: a quick second click would undo the first (a piece placed and taken
    // off again). Its release still comes; the press it would end was ended by the first release.
    if (secondOfDoubleClick)
        return;
    endPalettePress();
    // The keys go on from the cell the mouse pressed last.
    if (at.column >= 0 && at.row >= 0)
        m_cursor = {at.column, at.row};
    if (button == PointerButton::Right) {
        boardCancelled();
    } else {
        m_boardPress = button;
        boardPressed(at);
    }
    report();
}

void Game::boardRelease(PointerButton button, const BoardPress& at)
{
    if (m_boardPress != button)
        return;
    m_boardPress.reset();
    boardReleased(at);
    report();
}

void Game::boardMove(const BoardPress& at)
{
    if (!carrying())
        return;
    m_carried.onCell = false;
    m_carried.point = at.point;
    report();
}

void Game::palettePress(PointerButton button, int piece, bool otherButtonsHeld, bool secondOfDoubleClick)
{
    if (otherButtonsHeld || secondOfDoubleClick)
        return;
    // A press whose release never reached the palette (a box opened meanwhile) ends first.
    endPalettePress();
    if (palettePressed(piece))
        m_palettePress = button;
    report();
}

void Game::paletteRelease(PointerButton button)
{
    if (m_palettePress != button)
        return;
    m_palettePress.reset();
    paletteReleased();
    report();
}

void Game::endPalettePress()
{
    if (!m_palettePress)
        return;
    m_palettePress.reset();
    paletteReleased();
}

void Game::keyPress(const KeyPress& key)
{
    const bool arrow =
        key.key == PlayKey::Left || key.key == PlayKey::Right || key.key == PlayKey::Up || key.key == PlayKey::Down;
    // A held arrow runs on; any other held key is one press.
    if (key.autoRepeat && !arrow)
        return;
    switch (key.key) {
    case PlayKey::Left:
        moveCursor(-1, 0);
        break;
    case PlayKey::Right:
        moveCursor(1, 0);
        break;
    case PlayKey::Up:
        moveCursor(0, -1);
        break;
    case PlayKey::Down:
        moveCursor(0, 1);
        break;
    case PlayKey::Press:
        pressAtCursor();
        break;
    case PlayKey::Cancel:
        endPalettePress();
        boardCancelled();
        break;
    case PlayKey::Piece:
        // A press and release on the piece's palette cell.
        endPalettePress();
        if (palettePressed(key.value))
            paletteReleased();
        break;
    case PlayKey::Orientation: {
        // A click on the centre of the orientation's icon, which is also where a piece picked up
        // shows. The icons shown are those of orientations 0 .. OrientMax.
        endPalettePress();
        BoardPress icon;
        icon.orientation = key.value;
        icon.point = key.point;
        boardPressed(icon);
        break;
    }
    }
    report();
}

// The first arrow key shows the frame where it is; the next ones move it, never off the rectangle.
// A carried piece goes with the frame, so that what the player sees is where a press puts it.
void Game::moveCursor(int columns, int rows)
{
    if (m_cursorShown) {
        m_cursor = {std::clamp(m_cursor.column + columns, 0, m_state.BoardWidth - 1),
                    std::clamp(m_cursor.row + rows, 0, m_state.BoardHeight - 1)};
    }
    m_cursorShown = true;
    if (carrying()) {
        m_carried.onCell = true;
        m_carried.cell = m_cursor;
    }
}

// A press on the framed cell. Until an arrow key or this one has shown the frame, the keys have
// no cell to act on; but after a hint the cursor is on the hint's cell, which the player sees, and
// one press puts the piece down there.
void Game::pressAtCursor()
{
    const bool act = m_cursorShown || m_hint.valid();
    m_cursorShown = true;
    if (!act)
        return;
    endPalettePress();
    BoardPress press;
    press.column = m_cursor.column;
    press.row = m_cursor.row;
    boardPressed(press);
}

}  // namespace kilu
