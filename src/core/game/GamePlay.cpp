// Presses on the board and the palette: the X start cell, choosing a piece and an orientation,
// placing, carrying and dropping, removing, taking back and putting down again.
#include "game/Game.h"

#include "game/Quips.h"
#include "game/RuleTexts.h"
#include "model/BoardOps.h"
#include "model/StartCells.h"

#include <optional>
#include <utility>

namespace kilu {
namespace {

// Where piece k lies on the board, as the orientation and anchor that put it there: the anchor is
// its first cell in board order, as the offsets all lead forward from it. Nothing for a piece off
// the board.
std::optional<std::pair<std::uint8_t, int>> PlacementOf(const GameState& state, std::uint8_t k)
{
    const auto letter = static_cast<std::uint8_t>(PieceLetters[k]);
    int anchor = 0;
    while (anchor < BoardSize && state.Board[anchor] != letter)
        ++anchor;
    if (anchor == BoardSize)
        return std::nullopt;
    for (int o = 0; o <= state.OrientMax[k]; ++o) {
        bool all = true;
        for (std::uint8_t offset : state.Orient[k][o])
            all = all && anchor + offset < BoardSize && state.Board[anchor + offset] == letter;
        if (all)
            return std::pair{static_cast<std::uint8_t>(o), anchor};
    }
    return std::nullopt;
}

}  // namespace

void Game::boardPressed(const BoardPress& press)
{
    // Any later press ends what the pick-up press began: its release is then an ordinary one.
    m_pickUpHeld = false;
    endHint();
    say({});
    const bool onBoard = press.column >= 0 && press.row >= 0;
    switch (m_state.PlayPhase) {
    case Phase::StartCell:
        if (onBoard)
            placeStartX(press.column, press.row);
        break;
    case Phase::PickPiece:
        if (onBoard)
            takeFromBoard(press.column, press.row);
        break;
    case Phase::PickOrient:
        chooserClick(press.orientation, press.point);
        break;
    case Phase::OrientChosen:
        if (onBoard)
            placeAtCell(CellIndex(m_state, press.column, press.row));
        else
            chooserClick(press.orientation, press.point);
        break;
    case Phase::Moving:
        if (onBoard)
            placeAtCell(CellIndex(m_state, press.column, press.row));
        break;
    }
}

void Game::boardReleased(const BoardPress& release)
{
    // The flag survives only from the pick-up press to its release. A release over a cell is
    // replayed as a press, which the Moving case treats as the drop.
    const bool dragged = m_pickUpHeld;
    m_pickUpHeld = false;
    // Released on the icon, the pick-up was a plain click and the piece follows the pointer.
    if (dragged && m_state.PlayPhase == Phase::Moving && release.column >= 0 && release.row >= 0)
        boardPressed(release);
}

void Game::boardCancelled()
{
    m_pickUpHeld = false;
    endHint();
    say({});
    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::PickOrient || phase == Phase::OrientChosen)
        dropSelection();
    else if (phase == Phase::Moving)
        setPhase(Phase::OrientChosen);
}

void Game::placeStartX(int column, int row)
{
    if (!StartCellAt(m_state, column, row))
        return;
    setPhase(Phase::PickPiece);
    m_mirrorOffered = m_state.CanFlipLeftRight || m_state.CanFlipTopBottom;
    // Rather than learn it from an empty browser or a hint, the player is told at once.
    if (!startHasAnswers())
        say(texts::Say(texts::NoAnswersHere));
}

// A press on a placed piece takes it off; X stays.
void Game::takeFromBoard(int column, int row)
{
    if (m_state.PlacedCount == 0)
        return;
    const std::uint8_t k = PieceOfLetter(m_state.cell(column, row));
    // PieceOfLetter gives 11 for X and 99 for an empty or wall cell, so this one test against 11
    // turns away both.
    if (k >= PaletteCount)
        return;
    // RemoveSelected works on SelectedPiece, so the piece is selected just for the call; the phase
    // stays PickPiece.
    m_state.SelectedPiece = k;
    RemoveSelected();
    m_state.SelectedPiece = NoPiece;
}

bool Game::palettePressed(int piece)
{
    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::StartCell || phase == Phase::Moving || piece < 0 || piece >= PaletteCount)
        return false;
    endHint();
    say({});
    if (phase != Phase::PickPiece) {
        if (m_state.ChooserPiece < PaletteCount)
            m_paletteLooks[m_state.ChooserPiece] = PaletteLook::Free;
        setPhase(Phase::PickOrient);
    }
    m_paletteLooks[static_cast<std::size_t>(piece)] = PaletteLook::Selected;
    m_state.SelectedPiece = static_cast<std::uint8_t>(piece);
    return true;
}

void Game::paletteReleased()
{
    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::StartCell || phase == Phase::Moving || m_state.SelectedPiece >= PaletteCount)
        return;
    // A placed piece taken from the palette comes off the board.
    if (m_state.PieceState[m_state.SelectedPiece] == PieceUsed)
        RemoveSelected();
    m_state.SelectedOrientation = NoPiece;
    if (phase != Phase::PickPiece && m_state.SelectedPiece == m_state.ChooserPiece) {
        // The shown piece pressed again goes back.
        m_paletteLooks[m_state.ChooserPiece] = PaletteLook::Free;
        m_state.ChooserPiece = NoPiece;
        m_state.SelectedPiece = NoPiece;
        setPhase(Phase::PickPiece);
        return;
    }
    m_state.ChooserPiece = m_state.SelectedPiece;
    setPhase(Phase::PickOrient);
}

void Game::chooserClick(int orientation, ScreenPoint point)
{
    const std::uint8_t k = m_state.SelectedPiece;
    if (k >= PaletteCount || orientation < 0 || orientation > m_state.OrientMax[k])
        return;
    // The marked icon pressed again picks the piece up where the press was.
    if (m_state.PlayPhase == Phase::OrientChosen && orientation == m_state.SelectedOrientation) {
        setPhase(Phase::Moving);
        m_pickUpHeld = true;
        m_carried = CarriedPiece{};
        m_carried.point = point;
        return;
    }
    m_state.SelectedOrientation = static_cast<std::uint8_t>(orientation);
    setPhase(Phase::OrientChosen);
}

void Game::dropSelection()
{
    if (m_state.SelectedPiece < PaletteCount)
        m_paletteLooks[m_state.SelectedPiece] = PaletteLook::Free;
    m_state.ChooserPiece = NoPiece;
    m_state.SelectedPiece = NoPiece;
    m_state.SelectedOrientation = NoPiece;
    setPhase(Phase::PickPiece);
}

// Placing by a click in OrientChosen and dropping the carried piece in Moving.
void Game::placeAtCell(int anchor)
{
    // A piece of the player's own: what was taken back would not go down on this board any more.
    if (putDown(anchor)) {
        m_redo.clear();
        return;
    }
    // A refused drop ends the move: the piece is back in the chooser with its orientation marked.
    if (m_state.PlayPhase == Phase::Moving)
        setPhase(Phase::OrientChosen);
    say(texts::Say(texts::DoesNotFit));
}

bool Game::putDown(int anchor)
{
    const std::uint8_t k = m_state.SelectedPiece;
    if (!PlaceSelected(anchor))
        return false;
    m_paletteLooks[k] = PaletteLook::Placed;
    m_state.ChooserPiece = NoPiece;
    m_state.SelectedPiece = NoPiece;
    m_state.SelectedOrientation = NoPiece;
    showRemark();
    return true;
}

bool Game::PlaceSelected(int anchor)
{
    const int k = m_state.SelectedPiece;
    const int o = m_state.SelectedOrientation;
    if (k >= PaletteCount || o > m_state.OrientMax[k] || m_state.PlacedCount >= PaletteCount)
        return false;
    if (!FitsAt(m_state, k, o, anchor))
        return false;
    PutPiece(m_state, k, o, anchor);
    m_state.PieceState[k] = PieceUsed;
    m_state.PlacementOrder[m_state.PlacedCount] = static_cast<std::uint8_t>(k);
    ++m_state.PlacedCount;
    m_state.ChooserPiece = NoPiece;
    setPhase(Phase::PickPiece);
    return true;
}

void Game::showRemark()
{
    if (m_state.PlacedCount >= PaletteCount)
        say({QuipContext, FinishQuipTable()[m_random.below(FinishQuipCount)], {}});
    else
        say({QuipContext, QuipTable()[m_random.below(QuipCount)], {}});
}

void Game::RemoveSelected()
{
    const std::uint8_t k = m_state.SelectedPiece;
    if (k >= PaletteCount)
        return;
    auto& order = m_state.PlacementOrder;
    int slot = 0;
    while (slot < m_state.PlacedCount && order[slot] != k)
        ++slot;
    if (slot == m_state.PlacedCount)
        return;
    m_redo.clear();
    for (int i = slot; i + 1 < m_state.PlacedCount; ++i)
        order[i] = order[i + 1];
    --m_state.PlacedCount;
    order[m_state.PlacedCount] = NoPiece;
    m_state.PieceState[k] = PieceFree;
    TakePiece(m_state, k);
    ShowPieceFree();
    say({});
}

void Game::ShowPieceFree()
{
    if (m_state.SelectedPiece >= PaletteCount)
        return;
    m_paletteLooks[m_state.SelectedPiece] = PaletteLook::Free;
    m_state.PieceState[m_state.SelectedPiece] = PieceFree;
}

void Game::UndoLastPiece()
{
    if (!commandAvailable(Command::TakeBack))
        return;
    const Phase phase = m_state.PlayPhase;
    endHint();
    say({});
    if (m_state.PlacedCount == 0) {
        beep();
        say(texts::Say(texts::NothingToTakeBack));
        return;
    }
    // The piece in hand is given up first.
    if (phase == Phase::PickOrient || phase == Phase::OrientChosen)
        dropSelection();
    --m_state.PlacedCount;
    const std::uint8_t k = m_state.PlacementOrder[m_state.PlacedCount];
    m_state.PlacementOrder[m_state.PlacedCount] = NoPiece;
    m_state.SelectedPiece = k;
    if (k >= PaletteCount)
        return;
    // Found on the board as it is now, a mirror since it was placed included.
    if (const auto placement = PlacementOf(m_state, k))
        m_redo.push_back({k, placement->first, placement->second});
    m_state.PieceState[k] = PieceFree;
    TakePiece(m_state, k);
    ShowPieceFree();
}

// Put down as the player's own placement would be, with its remark; the game is left in PickPiece
// as after that.
void Game::redo()
{
    endHint();
    say({});
    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::PickOrient || phase == Phase::OrientChosen)
        dropSelection();
    const TakenBack piece = m_redo.back();
    m_redo.pop_back();
    m_state.SelectedPiece = piece.piece;
    m_state.SelectedOrientation = piece.orientation;
    if (putDown(piece.anchor))
        return;
    // Every other move on the board empties the list, so the cells are free; should they not be,
    // the piece stays off and nothing more is put down again.
    m_state.SelectedPiece = NoPiece;
    m_state.SelectedOrientation = NoPiece;
    m_redo.clear();
}

void Game::ResetPalette()
{
    m_state.PieceState.fill(PieceFree);
    m_state.ChooserPiece = NoPiece;
    m_state.SelectedPiece = NoPiece;
    m_paletteLooks.fill(PaletteLook::Free);
}

}  // namespace kilu
