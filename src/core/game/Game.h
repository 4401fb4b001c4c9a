// The rules of play on the game in progress: phases, the X start cell, choosing, placing, carrying,
// removing, taking back and putting down again, the mirror, the commands' guards, saving, the
// analysis and the remarks;
// the player's presses and keys paired and routed to them, and what the player sees as a Scene.
#pragma once

#include "files/Folders.h"
#include "files/LocalDateTime.h"
#include "files/SettingsFile.h"
#include "files/ShapeFile.h"
#include "game/Command.h"
#include "game/GameView.h"
#include "game/PlayInput.h"
#include "game/RandomSource.h"
#include "game/SaveFolder.h"
#include "game/Scene.h"
#include "model/GameState.h"
#include "solver/SteppedSearch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kilu {

class Game {
  public:
    // `clock` stamps saved boards; `randomSeed` fixes the remarks (tests), else the clock seeds them.
    Game(GameView& view, std::function<LocalDateTime()> clock, std::optional<std::uint32_t> randomSeed);

    // The game in progress, to read: the browsers show the rectangle's files and captions from it.
    const GameState& state() const { return m_state; }
    // The windows' remembered corners, which the settings file keeps: a window that closes through
    // its own OK or close button notes its corner here.
    DialogPositions& positions() { return m_state.Positions; }
    void setClock(std::function<LocalDateTime()> clock) { m_clock = std::move(clock); }

    // Start-up (the game's part of FormCreate): the folders, what the settings file holds, the 6x10
    // rectangle, and the question for the X start cell. ProgramDir becomes the saved boards' folder.
    // The first scene is reported.
    void start(const GameFolders& folders, const Settings& settings);
    const GameFolders& folders() const { return m_folders; }
    // What the settings file keeps of the game at the end.
    Settings settingsToKeep() const;

    // What the player sees now; GameView::sceneChanged reports each change of it.
    Scene scene() const;

    // The player's presses, releases and keys (GameInput.cpp). A press is paired with the release
    // of its button on the same picture; the second press of a double click and a release without
    // its press do nothing.
    // On the board picture. Of a press on a palette cell whose release did not come, the release is
    // taken as given first.
    void boardPress(PointerButton button, const BoardPress& at, bool secondOfDoubleClick = false);
    // When the press picked the piece up from its marked icon and the release lands on a board
    // cell (the piece was dragged there), the piece goes down as a click there would put it;
    // anywhere else it keeps following the pointer until the next click.
    void boardRelease(PointerButton button, const BoardPress& at);
    // The pointer moved over the board picture: a carried piece follows it.
    void boardMove(const BoardPress& at);
    // On palette cell `piece` (any number: outside 0..10 is no cell). A press while another button
    // is held over the palette belongs to the press under way.
    void palettePress(PointerButton button, int piece, bool otherButtonsHeld = false, bool secondOfDoubleClick = false);
    void paletteRelease(PointerButton button);
    // A key of keyboard play. Each key is the press the mouse would make: the cursor's cell, a
    // palette cell, an icon, the right button; a held key is one press, a held arrow runs on. The
    // first arrow shows the cursor's frame, the next ones move it within the rectangle and take a
    // carried piece with it. Press acts on the cursor's cell once the frame shows, or at once after
    // a hint, whose cell the cursor is on; before that it only shows the frame.
    void keyPress(const KeyPress& key);
    bool carrying() const { return m_state.PlayPhase == Phase::Moving; }

    // Whether `command` acts in the game as it stands; a command that does not act does nothing
    // at all. The scene carries every command's answer.
    bool commandAvailable(Command command) const;
    // Carries out the game's part of `command` and says what the window does then.
    CommandStep run(Command command);

    // The rectangle dialog's OK: a new game on `rectKind` (3..6; any other keeps the rectangle).
    void applyRectangle(int rectKind);
    // The rectangle dialog closed by either button.
    void rectangleDialogClosed();
    // The creator-name dialog's OK with the typed name in code page 932.
    void setUserName(std::string_view cp932Name);
    // The language the window speaks, at start and at each switch: the analysis saves under its
    // name, and the creator name follows it while it is some language's default (IsDefaultUserName),
    // the one the player never chose; a name the player chose stays as it is.
    void useLanguage(Language language);
    // The player closed a browser by its own button or frame; its command opens it afresh.
    void browserClosed(Browser browser);
    // The answer browser shows a record: each of its steps empties the message panel.
    void answerShown();

    // The question that waits for the player's answer, the view having left it open
    // (GameView::askOrLeaveOpen gave no answer); none while nothing waits. While one waits, the
    // window gives the game nothing but the answer, as it would with a modal box.
    std::optional<Question> openQuestion() const { return m_openQuestion; }
    // The player's answer to the open question: the game goes on from where it asked, as it would
    // have with the answer given at once (the board cleared, the board saved, the analysis on to
    // its next question or its end), and says what the window does then: the quit's Yes closes
    // it. Without an open question it does nothing.
    CommandStep answer(bool yes);

    // For tests: the message panel shows `text`, as if a rule had said it.
    void sayForTest(GameText text)
    {
        say(std::move(text));
        report();
    }

  private:
    // What a board press means in the phase.
    void boardPressed(const BoardPress& press);
    void boardReleased(const BoardPress& release);
    // The right button on the board picture: the piece in hand goes back.
    void boardCancelled();
    // A press on palette cell `piece`; false when it does nothing (then no release is expected).
    bool palettePressed(int piece);
    void paletteReleased();
    void placeStartX(int column, int row);
    void takeFromBoard(int column, int row);
    void placeAtCell(int anchor);
    // The piece in hand put down with its anchor on `anchor` as the player puts it: its palette
    // look, the selection given up and the remark. False, changing nothing, where it does not fit.
    bool putDown(int anchor);
    void chooserClick(int orientation, ScreenPoint point);
    void dropSelection();
    bool PlaceSelected(int anchor);
    void RemoveSelected();
    void ShowPieceFree();
    void ResetPalette();
    void showRemark();

    // The palette press whose release never came ends as if released.
    void endPalettePress();
    void moveCursor(int columns, int rows);
    void pressAtCursor();

    void NewSet();
    // The clear-board question's Yes.
    void clearBoard();
    CommandStep chooseRectangle();
    void newGame();
    void closeBrowsers();
    void mirror();
    CommandStep quit();
    void UndoLastPiece();
    // The piece taken back last goes down again where it came from.
    void redo();
    // Whether the start X is on owns answers in the archive; the 3x20 starts but the first do not,
    // and their range would only point at another start's answers.
    bool startHasAnswers() const;
    // The message after a board reached the shape file: with the start's answers found now.
    GameText savedText() const;
    void analyse();
    void runAnalysis();
    // The analysis's steps (GameAnalysis.cpp): on to the search's next completion, or the end;
    // the questions put to the view while it answers them at once; one answer taken; what became
    // of a save; the player's game given back.
    void nextCompletion();
    void putQuestions();
    void answerQuestion(bool yes);
    void analysisSaved(SaveOutcome outcome);
    // A save that did not reach the file (Failed, Busy, NotOurs, TooLarge): the failed text, the
    // report, and the message naming the folder or file; any other outcome is left to the caller.
    void sayFailedSave(SaveOutcome outcome, SaveFolder& folder);
    void endAnalysis();
    void hint();
    // The hint's mark goes from the board at the player's next move.
    void endHint();
    void saveBoard();
    // The save question's Yes: the board stored, checked again against the file as it is now.
    void storeBoard();
    // What the save command tells of `outcome`.
    void saved(SaveOutcome outcome, SaveFolder& folder);
    CommandStep browseShapes();
    CommandStep browseAnswers();
    // The creator-name and About commands: the dialog opens after the message panel is emptied.
    CommandStep dialogCommand(WindowStep dialog);

    void setPhase(Phase phase) { m_state.PlayPhase = phase; }
    void say(GameText text) { m_message = std::move(text); }
    // Reports the scene when it differs from the one reported last.
    void report();
    // A question and the beep come after the screen shows what led to them. No answer when the
    // view left the question open: then it waits in m_openQuestion for Game::answer.
    std::optional<bool> ask(Question question);
    void beep();
    void showNow();

    GameState m_state;
    GameView& m_view;
    std::function<LocalDateTime()> m_clock;
    RandomSource m_random;
    GameFolders m_folders;
    bool m_mirrorOffered = false;
    bool m_areaCleared = false;
    std::array<PaletteLook, PaletteCount> m_paletteLooks{};
    GameText m_message;
    // Where the carried piece shows: its scene entry but for the piece and orientation.
    CarriedPiece m_carried;
    // The press that picked the carried piece up is still held.
    bool m_pickUpHeld = false;
    // The hint's anchor cell while it is marked.
    BoardCell m_hint;
    BoardCell m_cursor{0, 0};
    bool m_cursorShown = false;
    // The buttons of the presses on the board picture and the palette whose releases are to come.
    std::optional<PointerButton> m_boardPress;
    std::optional<PointerButton> m_palettePress;
    // A piece taken back, to be put down again: the cells it left, as orientation and anchor.
    struct TakenBack {
        std::uint8_t piece;
        std::uint8_t orientation;
        int anchor;
    };
    // The pieces taken back since the last other move on the board, the last one taken back last.
    std::vector<TakenBack> m_redo;
    bool m_shapeBrowserOpen = false;
    bool m_answerBrowserOpen = false;
    std::optional<Scene> m_reported;
    std::optional<Question> m_openQuestion;

    // The analysis under way, its search stopped at a completion while the questions are put.
    struct Analysis {
        SteppedSearch search{0, 0};
        SaveFolder folder;
        // The player's game, which the search's completions stand in for until the end.
        std::uint8_t placed = 0;
        std::array<std::uint8_t, BoardSize> board{};
        std::array<std::uint8_t, PieceCount> pieces{};
        // The question put next, or open (m_openQuestion) until its answer comes.
        Question question = Question::SaveCompletion;
    };
    std::optional<Analysis> m_analysis;
};

}  // namespace kilu
