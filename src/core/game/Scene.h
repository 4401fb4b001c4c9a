// What the player sees of the game, as one value: the board picture, the palette, the chooser, the
// carried piece, the hint, the keyboard's cursor, the mirror button, the message and the commands.
#pragma once

#include "game/Command.h"
#include "game/GameText.h"
#include "model/CellCodes.h"
#include "model/GameState.h"
#include "model/RectConfig.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kilu {

// Which of the three palette looks a cell shows.
enum class PaletteLook : std::uint8_t { Free, Selected, Placed };

// The mirror the start cell allows; the mirror button's caption says which.
enum class MirrorKind : std::uint8_t { LeftRight, TopBottom };

// A cell of the board by column and row, counted from 0; (-1, -1) is none.
struct BoardCell {
    int column = -1;
    int row = -1;

    bool valid() const { return column >= 0 && row >= 0; }
    bool operator==(const BoardCell&) const = default;
};

// The piece the player carries over the board picture and where it is drawn: at the pointer (a
// design pixel of the board picture, as the window reported it), or, once the keys have moved it,
// with its anchor on the keyboard cursor's cell.
struct CarriedPiece {
    int piece = -1;  // 0..10 while a piece is carried, -1 otherwise
    int orientation = -1;
    bool onCell = false;
    ScreenPoint point{};  // when not onCell
    BoardCell cell{};     // when onCell

    bool shown() const { return piece >= 0; }
    bool operator==(const CarriedPiece&) const = default;
};

// The cells of the empty 6x10 board, which the shipped board picture shows.
inline const std::array<std::uint8_t, BoardSize>& ShippedBoard()
{
    static const std::array<std::uint8_t, BoardSize> board = BoardTemplate(*FindRectConfig(6));
    return board;
}

// A Scene as made is what the pictures show as the program ships them: the empty 6x10 board with its
// stars, the empty chooser, every palette cell free.
struct Scene {
    // The board picture: the rectangle (RectKind, 3..6) and its size in cells; while starsShown
    // the empty board of the start with its starred cells, else every cell coloured from `board`
    // (Board's bytes: cell (column, row) at column * (height + 1) + row). Once a rectangle has been
    // confirmed, the area any rectangle covers has been cleared before its start picture: the
    // shipped board's outer grid lines are gone.
    std::int16_t rectKind = 6;
    std::int16_t width = 10;
    std::int16_t height = 6;
    bool areaCleared = false;
    bool starsShown = true;
    std::array<std::uint8_t, BoardSize> board = ShippedBoard();

    std::array<PaletteLook, PaletteCount> palette{};

    // The chooser: the piece whose orientation icons it shows and the orientation marked; -1 none.
    int chooserPiece = -1;
    int markedOrientation = -1;

    CarriedPiece carried;

    // The hint's anchor cell, marked until the player's next move; none without a hint.
    BoardCell hint;

    // The cell the keys act on, and whether its frame shows (from the first arrow key on).
    BoardCell cursor{0, 0};
    bool cursorShown = false;

    // The mirror button, shown with its kind while the start cell offers one.
    std::optional<MirrorKind> mirror;

    // The message panel's text; an empty one clears it.
    GameText message;

    // Which commands act now, by Command.
    std::array<bool, CommandCount> acting{};

    bool acts(Command command) const { return acting[static_cast<std::size_t>(command)]; }
    std::uint8_t cell(int column, int row) const
    {
        return board[static_cast<std::size_t>(column * (height + 1) + row)];
    }
    bool operator==(const Scene&) const = default;
};

}  // namespace kilu
