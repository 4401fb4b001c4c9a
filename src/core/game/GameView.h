// What the rules of play report to the window that shows the game: repaints, texts, questions.
#pragma once

#include "game/GameText.h"

#include <cstdint>
#include <string_view>

namespace kilu {

// Which of the three palette looks a cell shows.
enum class PaletteLook : std::uint8_t { Free, Selected, Placed };

// The mirror the start cell allows; the mirror button's caption says which.
enum class MirrorKind : std::uint8_t { LeftRight, TopBottom };

// Why the folder of the saved boards could not take a board.
enum class FolderProblem : std::uint8_t { CannotCreate, CannotWrite };

// The Yes/No questions of the game; RuleTexts.h has their texts.
enum class Question : std::uint8_t { ClearBoard, Quit, SaveBoard, SaveCompletion, GoOn };

// The window side of the game. Each call says what changed; the window draws it. Calls come in the
// order the changes happen, so a window that draws each at once shows every step as it should.
class GameView {
  public:
    virtual ~GameView() = default;

    // Every cell of the rectangle is to be painted again from Board.
    virtual void boardChanged() = 0;
    // The whole area any rectangle covers turns white, before a rectangle is drawn anew.
    virtual void boardAreaCleared() = 0;
    // The empty board of the current rectangle with its starred cells, and the chooser emptied.
    virtual void emptyBoardShown() = 0;

    virtual void paletteCellChanged(int piece, PaletteLook look) = 0;
    // Every palette cell shows its free look.
    virtual void paletteReset() = 0;

    // The chooser shows the orientation icons of `piece`.
    virtual void chooserShown(int piece) = 0;
    // The chooser is empty again: no icons, no mark.
    virtual void chooserCleared() = 0;
    // The mark over orientation `orientation` of the chooser goes on or off (it is drawn by
    // inverting, so one call does either).
    virtual void orientationMarkToggled(int orientation) = 0;

    // The chosen piece starts following the pointer over the board, or stops doing so.
    virtual void carryStarted() = 0;
    virtual void carryEnded() = 0;

    // The hint's anchor: a click on board cell (column, row) puts the chosen piece down there.
    // The mark is drawn over the board and stays until hintUnmarked.
    virtual void hintMarked(int column, int row) = 0;
    virtual void hintUnmarked() = 0;

    virtual void mirrorOffered(MirrorKind kind) = 0;
    virtual void mirrorWithdrawn() = 0;

    // The commands that act (Game::commandAvailable) are no longer those of the last report; the
    // first report comes at start-up.
    virtual void commandsChanged() = 0;

    // Both browsers close if they are open.
    virtual void browsersClosed() = 0;
    // A board was added to the start cell's shape file, by the save command or the analysis; what
    // shows the player's finds counts again.
    virtual void shapeStored() = 0;

    // The one-line message panel: the text in the player's language, an empty one to clear it.
    virtual void message(const GameText& text) = 0;
    // A modal Yes/No question; true for Yes.
    virtual bool ask(Question question) = 0;
    virtual void beep() = 0;
    // A board could not be saved because of its folder (path in the file system's bytes).
    virtual void folderUnusable(std::string_view folder, FolderProblem problem) = 0;
    // The search is about to hold the event loop: what changed must reach the screen now.
    virtual void showNow() = 0;
};

}  // namespace kilu
