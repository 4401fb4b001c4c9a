// What the player does on the board picture, the palette and the keyboard, as the window maps it
// for the game: the button, the board cell and chooser icon under the pointer, the key.
#pragma once

#include "model/GameState.h"

#include <cstdint>

namespace kilu {

// The right button cancels; every other button clicks.
enum class PointerButton : std::uint8_t { Left, Right, Middle, Other };

// Where the pointer is on the board picture, as the window's layout maps it.
struct BoardPress {
    int column = -1, row = -1;  // the board cell under the pointer; -1 outside the board
    int orientation = -1;       // the chooser icon under the pointer; -1 outside the icons shown
    ScreenPoint point{};        // the design pixel under the pointer: where a piece picked up shows
};

// The keys of keyboard play: the arrows move the cursor, Press (Return, Enter, Space) presses its
// cell, Cancel (Escape) is the right button, Piece takes piece `value` from the palette and
// Orientation presses the icon of orientation `value`.
enum class PlayKey : std::uint8_t { Left, Right, Up, Down, Press, Cancel, Piece, Orientation };

struct KeyPress {
    PlayKey key = PlayKey::Press;
    int value = 0;
    // The press is the key's own repeat while it is held.
    bool autoRepeat = false;
    // Orientation: the design pixel of the icon's centre, where the piece shows if the key picks
    // it up.
    ScreenPoint point{};
};

}  // namespace kilu
