// The rules of play on the game in progress: phases, the X start cell, choosing, placing, carrying,
// removing, taking back, the mirror, the commands' guards, saving, the analysis and the remarks.
#pragma once

#include "files/Folders.h"
#include "files/LocalDateTime.h"
#include "files/SettingsFile.h"
#include "game/GameView.h"
#include "game/RandomSource.h"
#include "model/GameState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace kilu {

// Where a press on the board picture landed, as the window's layout maps it.
struct BoardPress {
    int column = -1, row = -1;  // the board cell under the press; -1 outside the board
    int orientation = -1;       // the chooser icon under the press; -1 outside the icons shown
};

// What the window is to do with a browser after its command.
enum class BrowserStep : std::uint8_t { Nothing, Open, Close };

struct BrowseDecision {
    BrowserStep step = BrowserStep::Nothing;
    long long records = 0;            // Open of the shape browser: the records in the shape file
    bool hasAnswers = false;          // Open of the answer browser: the start cell owns answers
    std::filesystem::path archive{};  // Open of the answer browser: the rectangle's answer archive
};

// The commands of the tool bar, the menus and the mirror button.
enum class Command : std::uint8_t {
    ChooseRectangle,
    ClearBoard,
    Mirror,
    TakeBack,
    Save,
    BrowseShapes,
    BrowseAnswers,
    Analyse,
    Hint,
    CreatorName,
    About,
    Help,
    Quit,  // with the question and without
};
constexpr int CommandCount = static_cast<int>(Command::Quit) + 1;

class Game {
  public:
    // `clock` stamps saved boards; `randomSeed` fixes the remarks (tests), else the clock seeds them.
    Game(GameView& view, std::function<LocalDateTime()> clock, std::optional<std::uint32_t> randomSeed);

    const GameState& state() const { return m_state; }
    // For the window's own fields of the record (dialog positions) and for tests that set up a game.
    GameState& state() { return m_state; }
    void setClock(std::function<LocalDateTime()> clock) { m_clock = std::move(clock); }

    // Start-up (the game's part of FormCreate): the folders, what the settings file holds, the 6x10
    // rectangle, and the question for the X start cell. ProgramDir becomes the saved boards' folder.
    void start(const GameFolders& folders, const Settings& settings);
    const GameFolders& folders() const { return m_folders; }
    // What the settings file keeps of the game at the end.
    Settings settingsToKeep() const;

    // The board picture and the palette.
    void boardPressed(const BoardPress& press);
    // The release of the button whose press boardPressed saw last. When that press picked the piece
    // up from its marked icon and the release lands on a board cell (the piece was dragged there),
    // the piece goes down as a click there would put it; anywhere else it keeps following the
    // pointer until the next click.
    void boardReleased(const BoardPress& release);
    // The right button on the board picture: the piece in hand goes back.
    void boardCancelled();
    bool carrying() const { return m_state.PlayPhase == Phase::Moving; }
    // A press on palette cell `piece`; false when it does nothing (then no release is expected).
    bool palettePressed(int piece);
    void paletteReleased();

    // Whether `command` acts in the game as it stands; used, a command that does not act does
    // nothing at all. The commands below guard themselves by this, and GameView::commandsChanged
    // reports each change of its answers.
    bool commandAvailable(Command command) const;

    // Commands of the tool bar and menus.
    void NewSet();
    // The rectangle command: true when the dialog is to open (both browsers are closed first).
    bool beginChooseRectangle();
    // The rectangle dialog's OK: a new game on `rectKind` (3..6; any other keeps the rectangle).
    void applyRectangle(int rectKind);
    // The rectangle dialog closed by either button.
    void rectangleDialogClosed();
    void mirror();
    bool mirrorOffered() const { return m_mirrorOffered; }
    // The quit button's question; true when the window is to close.
    bool confirmQuit();
    void UndoLastPiece();
    // The analysis command (BtnAuto).
    void analyse();
    // The hint command: the message panel says how many completions the board still has, and the
    // first completion's piece on the board's first empty cell is chosen as the player would choose
    // it, its orientation marked and its anchor cell marked on the board, so that one click there
    // puts it down. With no completion it beeps and says so. The board, the pieces, the take-back
    // order and the shape file stay as they were; only the selection and the phase change.
    void hint();
    // The save command (BtnSave).
    void saveBoard();
    BrowseDecision browseShapes(bool browserOpen);
    BrowseDecision browseAnswers(bool browserOpen);
    // The creator-name and About commands (`dialog` says which): true when the phase lets their
    // dialog open, after emptying the message panel.
    bool beginDialogCommand(Command dialog);
    // The creator-name dialog's OK with the typed name in code page 932.
    void setUserName(std::string_view cp932Name);

    // The rule steps the commands above are made of.
    bool PlaceSelected(int anchor);
    void RemoveSelected();
    void ShowPieceFree();
    void ResetPalette();

  private:
    // The game sets the phase only through here, so that a change of the commands that act is
    // reported.
    void setPhase(Phase phase);
    // Reports commandsChanged when the commands that act differ from those last reported.
    void noteCommands();
    void placeStartX(int column, int row);
    void takeFromBoard(int column, int row);
    void placeAtCell(int anchor);
    void chooserClick(int orientation);
    void dropSelection();
    void showRemark();
    void newGame();
    void runAnalysis();
    // The hint's mark goes from the board at the player's next move.
    void endHint();

    GameState m_state;
    GameView& m_view;
    std::function<LocalDateTime()> m_clock;
    RandomSource m_random;
    GameFolders m_folders;
    bool m_mirrorOffered = false;
    // The press that picked the carried piece up is still held.
    bool m_pickUpHeld = false;
    // The hint's anchor cell is marked on the board.
    bool m_hintShown = false;
    // One bit per Command that acted at the last report; none reported yet.
    std::optional<std::uint32_t> m_commandsReported;
};

}  // namespace kilu
