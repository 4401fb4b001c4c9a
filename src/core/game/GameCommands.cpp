// Start-up, the commands of the tool bar and menus with their phase guards, and the mirror.
#include "game/Game.h"

#include "files/AnswerFile.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "game/RuleTexts.h"
#include "game/SaveFolder.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"

#include <filesystem>
#include <system_error>

namespace kilu {
namespace {

// Whether the chosen start cell owns records in the archive; the 3x20 starts but the first do not,
// and their range would only point at another start's answers.
bool StartHasAnswers(const GameState& state)
{
    const int position = (state.AnswerKey[2] - '0') * 10 + (state.AnswerKey[3] - '0');
    const StartCell* start = FindStartCell(state.RectKind, position);
    return start && HasOwnAnswers(*start);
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
    setPhase(Phase::StartCell);
    // Nothing is drawn: the built-in pictures already show the empty 6x10 board, chooser and palette.
    m_view.message(texts::Say(texts::ChooseStartFirst));
}

Settings Game::settingsToKeep() const
{
    Settings settings;
    settings.positions = m_state.Positions;
    settings.userName = m_state.UserName;
    return settings;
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
    case Command::TakeBack:
    case Command::Save:
    case Command::BrowseShapes:
    case Command::BrowseAnswers:
    case Command::CreatorName:
    case Command::About:
        // The game is under way and no piece is carried.
        return phase != Phase::StartCell && phase != Phase::Moving;
    case Command::Help:
    case Command::Quit:
        return true;
    }
    return false;
}

void Game::setPhase(Phase phase)
{
    m_state.PlayPhase = phase;
    noteCommands();
}

void Game::noteCommands()
{
    std::uint32_t acting = 0;
    for (int k = 0; k < CommandCount; ++k)
        if (commandAvailable(static_cast<Command>(k)))
            acting |= std::uint32_t{1} << k;
    if (m_commandsReported == acting)
        return;
    m_commandsReported = acting;
    m_view.commandsChanged();
}

// A fresh game on the current rectangle, waiting for the X start cell.
void Game::newGame()
{
    endHint();
    SetUpRectangle(m_state);
    m_view.emptyBoardShown();
    ResetPalette();
    setPhase(Phase::StartCell);
    m_view.message(texts::Say(texts::ChooseStart));
}

void Game::NewSet()
{
    if (!commandAvailable(Command::ClearBoard))
        return;
    if (!m_view.ask(Question::ClearBoard))
        return;
    m_view.browsersClosed();
    m_mirrorOffered = false;
    m_view.mirrorWithdrawn();
    newGame();
}

bool Game::beginChooseRectangle()
{
    if (!commandAvailable(Command::ChooseRectangle))
        return false;
    m_view.browsersClosed();
    return true;
}

// A confirmed rectangle starts a new game at once, also on the same rectangle and with pieces on
// the board.
void Game::applyRectangle(int rectKind)
{
    if (FindRectConfig(rectKind))
        m_state.RectKind = static_cast<std::int16_t>(rectKind);
    // Remains of a longer board must not show beside a shorter one.
    m_view.boardAreaCleared();
    newGame();
}

void Game::rectangleDialogClosed()
{
    m_mirrorOffered = false;
    m_view.mirrorWithdrawn();
    noteCommands();
}

// Mirrors the rectangle's cells through ScratchBoard, so every cell reads the old board.
void Game::mirror()
{
    if (!commandAvailable(Command::Mirror))
        return;
    const bool leftRight = m_state.CanFlipLeftRight;
    if (!leftRight && !m_state.CanFlipTopBottom)
        return;
    endHint();
    MirrorBoard(m_state, leftRight ? BoardMirror::LeftRight : BoardMirror::TopBottom);
    m_view.boardChanged();
}

bool Game::confirmQuit()
{
    return m_view.ask(Question::Quit);
}

void Game::saveBoard()
{
    if (!commandAvailable(Command::Save))
        return;
    m_view.beep();
    if (m_state.PlacedCount < PaletteCount) {
        m_view.beep();
        m_view.message(texts::Say(texts::NotComplete));
        return;
    }
    // The folder is made on the first save, once the player has said Yes.
    SaveFolder folder(m_folders.data);
    const SaveOutcome outcome = SaveIfNew(m_state, m_clock, [&] {
        if (!m_view.ask(Question::SaveBoard))
            return false;
        folder.prepare();
        return true;
    });
    if (outcome == SaveOutcome::Saved) {
        m_view.shapeStored();
    } else if (outcome == SaveOutcome::AlreadyStored) {
        m_view.message(texts::Say(texts::BoardStoredAlready));
    } else if (outcome == SaveOutcome::Failed) {
        // A read error leaves a duplicate possible, so nothing was written; a board the player asked
        // to keep and that did not reach the file must not pass for saved either.
        m_view.message(texts::Say(texts::SaveFailed));
        folder.reportFailure(m_view);
    }
}

BrowseDecision Game::browseShapes(bool browserOpen)
{
    if (!commandAvailable(Command::BrowseShapes))
        return {};
    m_view.message({});
    if (browserOpen)
        return {BrowserStep::Close};
    // An empty file has no board to show, so it counts as nothing saved.
    const std::optional<long long> count = CountShapeRecords(ShapeFilePath(m_state));
    if (!count || *count <= 0) {
        m_view.message(texts::Say(texts::NothingSaved));
        return {};
    }
    return {BrowserStep::Open, *count};
}

BrowseDecision Game::browseAnswers(bool browserOpen)
{
    if (!commandAvailable(Command::BrowseAnswers))
        return {};
    m_view.message({});
    if (browserOpen)
        return {BrowserStep::Close};
    const std::filesystem::path file = FindSharedFile(m_folders.shared, m_state.AnswerFileName.view());
    if (file.empty()) {
        m_view.beep();
        m_view.message(texts::Say(texts::NoAnswerFile));
        return {};
    }
    return {BrowserStep::Open, 0, StartHasAnswers(m_state), file};
}

bool Game::beginDialogCommand(Command dialog)
{
    if ((dialog != Command::CreatorName && dialog != Command::About) || !commandAvailable(dialog))
        return false;
    m_view.message({});
    return true;
}

void Game::setUserName(std::string_view cp932Name)
{
    m_state.UserName = MakeUserName(cp932Name);
}

}  // namespace kilu
