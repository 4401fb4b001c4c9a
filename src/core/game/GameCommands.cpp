// Start-up, the commands of the tool bar and menus with their phase guards, and the mirror.
#include "game/Game.h"

#include "files/AnswerFile.h"
#include "files/AnswerProgress.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "game/RuleTexts.h"
#include "game/SaveFolder.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kilu {
namespace {

// The start cell X is on, by the key its placing set.
const StartCell* StartOf(const GameState& state)
{
    const int position = (state.AnswerKey[2] - '0') * 10 + (state.AnswerKey[3] - '0');
    return FindStartCell(state.RectKind, position);
}

}  // namespace

Game::Game(GameView& view, std::function<LocalDateTime()> clock, std::optional<std::uint32_t> randomSeed)
    : m_view(view), m_clock(std::move(clock)), m_random(randomSeed ? RandomSource(*randomSeed) : RandomSource())
{
}

void Game::start(const GameFolders& folders, const Settings& settings)
{
    m_folders = folders;
    m_state.ProgramDir.assign(folders.data.native());
    m_state.Positions = settings.positions;
    m_state.UserName = settings.userName;
    m_state.SelectedPiece = NoPiece;
    m_state.SelectedOrientation = NoPiece;
    m_state.ChooserPiece = NoPiece;
    m_state.RectKind = 6;
    SetUpRectangle(m_state);
    m_state.CanFlipLeftRight = false;
    m_state.CanFlipTopBottom = false;
    m_mirrorOffered = false;
    m_paletteLooks.fill(PaletteLook::Free);
    setPhase(Phase::StartCell);
    say(texts::Say(texts::ChooseStartFirst));
    report();
}

Settings Game::settingsToKeep() const
{
    Settings settings;
    settings.positions = m_state.Positions;
    settings.userName = m_state.UserName;
    return settings;
}

Scene Game::scene() const
{
    Scene scene;
    scene.rectKind = m_state.RectKind;
    scene.width = m_state.BoardWidth;
    scene.height = m_state.BoardHeight;
    scene.areaCleared = m_areaCleared;
    const Phase phase = m_state.PlayPhase;
    // Until X is down the board is the rectangle's empty start picture.
    scene.starsShown = phase == Phase::StartCell;
    scene.board = m_state.Board;
    scene.palette = m_paletteLooks;
    if (m_state.ChooserPiece < PaletteCount)
        scene.chooserPiece = m_state.ChooserPiece;
    // A mark is on the chooser exactly while an orientation is chosen or its piece carried.
    const bool chosen = phase == Phase::OrientChosen || phase == Phase::Moving;
    if (chosen && m_state.SelectedOrientation < OrientSlots)
        scene.markedOrientation = m_state.SelectedOrientation;
    if (phase == Phase::Moving && m_state.SelectedPiece < PaletteCount) {
        scene.carried = m_carried;
        scene.carried.piece = m_state.SelectedPiece;
        scene.carried.orientation = m_state.SelectedOrientation;
    }
    scene.hint = m_hint;
    scene.cursor = m_cursor;
    scene.cursorShown = m_cursorShown;
    if (m_mirrorOffered)
        scene.mirror = m_state.CanFlipLeftRight ? MirrorKind::LeftRight : MirrorKind::TopBottom;
    scene.message = m_message;
    for (int k = 0; k < CommandCount; ++k)
        scene.acting[static_cast<std::size_t>(k)] = commandAvailable(static_cast<Command>(k));
    return scene;
}

void Game::report()
{
    Scene now = scene();
    if (m_reported == now)
        return;
    m_reported = std::move(now);
    m_view.sceneChanged(*m_reported);
}

std::optional<bool> Game::ask(Question question)
{
    report();
    const std::optional<bool> yes = m_view.askOrLeaveOpen(question);
    if (!yes)
        m_openQuestion = question;
    return yes;
}

CommandStep Game::answer(bool yes)
{
    if (!m_openQuestion)
        return {};
    const Question question = *m_openQuestion;
    m_openQuestion.reset();
    CommandStep step;
    switch (question) {
    case Question::ClearBoard:
        if (yes)
            clearBoard();
        break;
    case Question::Quit:
        if (yes)
            step.step = WindowStep::CloseWindow;
        break;
    case Question::SaveBoard:
        if (yes)
            storeBoard();
        break;
    case Question::SaveCompletion:
    case Question::GoOn:
        answerQuestion(yes);
        putQuestions();
        break;
    }
    report();
    return step;
}

void Game::beep()
{
    report();
    m_view.beep();
}

void Game::showNow()
{
    report();
    m_view.showNow();
}

// The guards of all commands in one place: the commands ask it before they act, and the window
// shows what it answers.
bool Game::commandAvailable(Command command) const
{
    const Phase phase = m_state.PlayPhase;
    switch (command) {
    case Command::ChooseRectangle:
        return phase == Phase::StartCell || phase == Phase::PickPiece;
    case Command::ClearBoard:
    case Command::Analyse:
    case Command::Hint:
        return phase == Phase::PickPiece;
    case Command::Mirror:
        return m_mirrorOffered;
    case Command::Redo:
        return phase != Phase::StartCell && phase != Phase::Moving && !m_redo.empty();
    case Command::TakeBack:
    case Command::Undo:
    case Command::Save:
    case Command::BrowseShapes:
    case Command::BrowseAnswers:
    case Command::CreatorName:
    case Command::About:
        // The game is under way and no piece is carried.
        return phase != Phase::StartCell && phase != Phase::Moving;
    case Command::Help:
    case Command::Keys:
    case Command::Quit:
        return true;
    }
    return false;
}

CommandStep Game::run(Command command)
{
    if (!commandAvailable(command))
        return {};
    CommandStep step;
    switch (command) {
    case Command::ChooseRectangle:
        step = chooseRectangle();
        break;
    case Command::ClearBoard:
        NewSet();
        break;
    case Command::Mirror:
        mirror();
        break;
    case Command::TakeBack:
    case Command::Undo:
        UndoLastPiece();
        break;
    case Command::Redo:
        redo();
        break;
    case Command::Save:
        saveBoard();
        break;
    case Command::BrowseShapes:
        step = browseShapes();
        break;
    case Command::BrowseAnswers:
        step = browseAnswers();
        break;
    case Command::Analyse:
        analyse();
        break;
    case Command::Hint:
        hint();
        break;
    case Command::CreatorName:
        step = dialogCommand(WindowStep::OpenCreatorNameDialog);
        break;
    case Command::About:
        step = dialogCommand(WindowStep::OpenAboutBox);
        break;
    case Command::Help:
        // The help window is the window's own; the game has no part in it.
        step.step = WindowStep::OpenHelp;
        break;
    case Command::Keys:
        step.step = WindowStep::OpenHelpKeys;
        break;
    case Command::Quit:
        step = quit();
        break;
    }
    report();
    return step;
}

// A fresh game on the current rectangle, waiting for the X start cell; the keys start afresh, as
// at start-up: no frame, the first cell.
void Game::newGame()
{
    endHint();
    m_redo.clear();
    SetUpRectangle(m_state);
    ResetPalette();
    m_cursor = {0, 0};
    m_cursorShown = false;
    setPhase(Phase::StartCell);
    say(texts::Say(texts::ChooseStart));
}

void Game::closeBrowsers()
{
    m_shapeBrowserOpen = false;
    m_answerBrowserOpen = false;
    m_view.browsersClosed();
}

void Game::NewSet()
{
    if (ask(Question::ClearBoard).value_or(false))
        clearBoard();
}

void Game::clearBoard()
{
    closeBrowsers();
    m_mirrorOffered = false;
    newGame();
}

CommandStep Game::chooseRectangle()
{
    closeBrowsers();
    return {WindowStep::OpenRectangleDialog};
}

// A confirmed rectangle starts a new game at once, also on the same rectangle and with pieces on
// the board.
void Game::applyRectangle(int rectKind)
{
    if (FindRectConfig(rectKind))
        m_state.RectKind = static_cast<std::int16_t>(rectKind);
    // Remains of a longer board must not show beside a shorter one.
    m_areaCleared = true;
    newGame();
    report();
}

void Game::rectangleDialogClosed()
{
    m_mirrorOffered = false;
    report();
}

// Mirrors the rectangle's cells through ScratchBoard, so every cell reads the old board.
void Game::mirror()
{
    const bool leftRight = m_state.CanFlipLeftRight;
    if (!leftRight && !m_state.CanFlipTopBottom)
        return;
    endHint();
    // The pieces taken back left cells that the mirror has moved.
    m_redo.clear();
    MirrorBoard(m_state, leftRight ? BoardMirror::LeftRight : BoardMirror::TopBottom);
}

CommandStep Game::quit()
{
    if (!ask(Question::Quit).value_or(false))
        return {};
    return {WindowStep::CloseWindow};
}

void Game::saveBoard()
{
    beep();
    if (m_state.PlacedCount < PaletteCount) {
        beep();
        say(texts::Say(texts::NotComplete));
        return;
    }
    // The folder is made on the first save, once the player has said Yes.
    SaveFolder folder(m_folders.data);
    const SaveOutcome outcome = SaveIfNew(m_state, m_clock, [&] {
        if (!ask(Question::SaveBoard).value_or(false))
            return false;
        folder.prepare();
        return true;
    });
    // A question left open declined for now; its Yes stores the board later.
    if (!m_openQuestion)
        saved(outcome, folder);
}

void Game::storeBoard()
{
    // The file may have changed while the player was asked: the save checks it again, as it does
    // under the lock after an answer given at once.
    SaveFolder folder(m_folders.data);
    folder.prepare();
    saved(SaveIfNew(m_state, m_clock), folder);
}

void Game::saved(SaveOutcome outcome, SaveFolder& folder)
{
    if (outcome == SaveOutcome::Saved) {
        say(savedText());
        m_view.shapeStored();
    } else if (outcome == SaveOutcome::AlreadyStored) {
        say(texts::Say(texts::BoardStoredAlready));
    } else {
        // A read error leaves a duplicate possible, so nothing was written; a board the player asked
        // to keep and that did not reach the file must not pass for saved either. Declined says nothing.
        sayFailedSave(outcome, folder);
    }
}

void Game::sayFailedSave(SaveOutcome outcome, SaveFolder& folder)
{
    if (outcome == SaveOutcome::Failed) {
        say(texts::Say(texts::SaveFailed));
        report();
        folder.reportFailure(m_view);
    } else if (outcome == SaveOutcome::Busy) {
        say(texts::Say(texts::SaveFailed));
        report();
        m_view.fileInUse(ShapeFilePath(m_state).native());
    } else if (outcome == SaveOutcome::NotOurs) {
        say(texts::Say(texts::SaveFailed));
        report();
        m_view.fileNotOurs(ShapeFilePath(m_state).native());
    } else if (outcome == SaveOutcome::TooLarge) {
        say(texts::Say(texts::SaveFailed));
        report();
        m_view.fileTooLarge(ShapeFilePath(m_state).native());
    }
}

// A second use closes the open browser.
CommandStep Game::browseShapes()
{
    say({});
    if (m_shapeBrowserOpen) {
        m_shapeBrowserOpen = false;
        return {WindowStep::CloseShapeBrowser};
    }
    // An empty file has no board to show, so it counts as nothing saved.
    const std::optional<long long> count = CountShapeRecords(ShapeFilePath(m_state));
    if (!count || *count <= 0) {
        say(texts::Say(texts::NothingSaved));
        return {};
    }
    if (*count > MaxShapeRecords) {
        m_view.fileTooLarge(ShapeFilePath(m_state).native());
        return {};
    }
    m_shapeBrowserOpen = true;
    return {WindowStep::OpenShapeBrowser, *count};
}

CommandStep Game::browseAnswers()
{
    say({});
    if (m_answerBrowserOpen) {
        m_answerBrowserOpen = false;
        return {WindowStep::CloseAnswerBrowser};
    }
    const std::filesystem::path file = FindSharedFile(m_folders.shared, m_state.AnswerFileName.view());
    if (file.empty()) {
        beep();
        say(texts::Say(texts::NoAnswerFile));
        return {};
    }
    m_answerBrowserOpen = true;
    return {WindowStep::OpenAnswerBrowser, 0, startHasAnswers(), file};
}

bool Game::startHasAnswers() const
{
    const StartCell* start = StartOf(m_state);
    return start && HasOwnAnswers(*start);
}

// Counted as the all-answers browser counts them, so that the two agree. Where the count cannot be
// had the save is still told: the board is in the file all the same.
GameText Game::savedText() const
{
    const StartCell* start = StartOf(m_state);
    const std::filesystem::path archive = FindSharedFile(m_folders.shared, m_state.AnswerFileName.view());
    if (!start || !HasOwnAnswers(*start) || archive.empty())
        return texts::Say(texts::Saved);
    const AnswerProgress progress = ReadAnswerProgress(*start, ShapeFilePath(m_state), archive);
    if (progress.shapeFileUnreadable || progress.archiveUnreadable)
        return texts::Say(texts::Saved);
    return texts::SavedFound(progress.foundCount, progress.answerCount());
}

void Game::browserClosed(Browser browser)
{
    (browser == Browser::Shapes ? m_shapeBrowserOpen : m_answerBrowserOpen) = false;
}

void Game::answerShown()
{
    say({});
    report();
}

CommandStep Game::dialogCommand(WindowStep dialog)
{
    say({});
    return {dialog};
}

void Game::setUserName(std::string_view cp932Name)
{
    m_state.UserName = MakeUserName(cp932Name);
}

void Game::useLanguage(Language language)
{
    std::copy_n(ComputerName(language).begin(), UserNameBytes, m_state.ComputerName.begin());
    m_state.ComputerName[UserNameBytes] = '\0';
    if (IsDefaultUserName(m_state.userNameBytes()))
        m_state.UserName = MakeUserName(DefaultUserName(language));
}

}  // namespace kilu
