// Clicks on the board picture: the X start cell, placing, carrying and dropping, removing pieces.
#include "mainwindow/TMainForm.h"

#include "model/BoardOps.h"
#include "model/StartCells.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "game/Quips.h"

#include <QPushButton>

namespace kilu {

// Turns pointer input on the board picture into moves of the game, with PlayPhase deciding what a
// press means. A left press becomes a cell index, or -1 off the board, and then by phase picks the
// start cell, removes a piece, goes to the chooser or places the selection. PlaceSelected updates
// the board, the piece state and the placement order together, and UndoLastPiece reads that order
// backwards. A carried piece is a sprite drawn into the board's own image, so it is erased before
// the board is repainted or the carry ends.
int TMainForm::CellAt(int x, int y) const
{
    if (!m_state.BoardRect.contains(x, y))
        return -1;
    // Cells are 25 pixels square from (30, 30): x = 85 gives column (85 - 30) / 25 = 2. The
    // rectangle test must come first, since integer division truncates towards zero and x = 10
    // would also give column 0.
    return CellIndex(m_state, (x - 30) / 25, (y - 30) / 25);
}

void TMainForm::MainImgMouseDown(Qt::MouseButton button, QPoint position)
{
    // A palette press whose release went elsewhere ends before the board acts.
    if (m_palettePress != Qt::NoButton)
        ImgPiceMouseUp(m_palettePress, QPoint());

    SetPanelText(QString());
    const int x = position.x();
    const int y = position.y();
    const Phase phase = m_state.PlayPhase;

    if (button == Qt::RightButton) {
        if (phase == Phase::PickOrient || phase == Phase::OrientChosen) {
            DropSelection();
        } else if (phase == Phase::Moving) {
            // Cancelling a carry goes back one step only: the piece and its orientation stay
            // selected, and a second right press drops them.
            m_sprite.EraseSprite(MainImg->image());
            RefreshMainImg(m_sprite.spriteRect());
            m_state.PlayPhase = Phase::OrientChosen;
        }
        return;
    }

    const int anchor = CellAt(x, y);
    switch (phase) {
    case Phase::StartCell:
        if (anchor >= 0 && StartCellAt(m_state, (x - 30) / 25, (y - 30) / 25)) {
            PaintMainBoard();
            m_state.PlayPhase = Phase::PickPiece;
            ShowMirrorButton();
        }
        break;
    case Phase::PickPiece:
        if (anchor >= 0 && m_state.PlacedCount > 0) {
            const std::uint8_t k = PieceOfLetter(m_state.Board[anchor]);
            // A piece number of PaletteCount or above has no palette cell, so a press on such a
            // cell, or on an empty one, removes nothing.
            if (k < PaletteCount) {
                m_state.SelectedPiece = k;
                RemoveSelected();
                m_state.SelectedPiece = NoPiece;
            }
        }
        break;
    case Phase::PickOrient:
        ChooserClick(x, y);
        break;
    case Phase::OrientChosen:
        if (anchor >= 0)
            PlaceAtCell(anchor);
        else
            ChooserClick(x, y);
        break;
    // Unlike OrientChosen, a press off the board is ignored here and the piece stays in hand.
    case Phase::Moving:
        if (anchor >= 0)
            PlaceAtCell(anchor);
        break;
    }
}

void TMainForm::MainImgMouseMove(QPoint position)
{
    if (m_state.PlayPhase != Phase::Moving)
        return;
    // Copied before the move, because both the area the sprite leaves and the one it enters must
    // be refreshed; otherwise a trail would stay on screen.
    const PixelRect before = m_sprite.spriteRect();
    m_sprite.MoveSprite(MainImg->image(), position.x(), position.y());
    m_lastPointer = position;
    RefreshMainImg(before);
    RefreshMainImg(m_sprite.spriteRect());
}

void TMainForm::ShowMirrorButton()
{
    // Left-right wins when both flips are possible, the same order MirrBtnClick tests, so the
    // caption matches what the button does.
    if (m_state.CanFlipLeftRight) {
        MirrBtn->setText(QStringLiteral("左右反転"));
        MirrBtn->show();
    } else if (m_state.CanFlipTopBottom) {
        MirrBtn->setText(QStringLiteral("前後反転"));
        MirrBtn->show();
    }
}

// Placing by a click in OrientChosen and dropping the carried piece in Moving.
void TMainForm::PlaceAtCell(int anchor)
{
    const bool moving = m_state.PlayPhase == Phase::Moving;
    if (PlaceSelected(anchor)) {
        // The palette cell is drawn while SelectedPiece still names the piece; the resets below
        // must stay after it.
        DrawPaletteCell(m_state.SelectedPiece, PaletteLook::Placed);
        m_state.PlayPhase = Phase::PickPiece;
        m_state.PieceState[m_state.SelectedPiece] = PieceUsed;
        m_state.ChooserPiece = NoPiece;
        m_state.SelectedPiece = NoPiece;
        m_state.SelectedOrientation = NoPiece;
        ShowRemark();
        return;
    }
    if (moving) {
        m_sprite.EraseSprite(MainImg->image());
        RefreshMainImg(m_sprite.spriteRect());
        // A refused drop keeps the selection, so the player can try another cell at once.
        m_state.PlayPhase = Phase::OrientChosen;
    }
    SetPanelText(QStringLiteral("置けませんよ！"));
}

bool TMainForm::PlaceSelected(int anchor)
{
    const int k = m_state.SelectedPiece;
    const int o = m_state.SelectedOrientation;
    // The order matters: k is checked before it indexes OrientMax. OrientMax holds the highest
    // orientation index, not a count, so a value of 3 allows 0 to 3. Nothing has changed yet when
    // this or the fit test refuses.
    if (k >= PaletteCount || o > m_state.OrientMax[k] || m_state.PlacedCount >= PaletteCount)
        return false;
    if (!FitsAt(m_state, k, o, anchor))
        return false;
    PutPiece(m_state, k, o, anchor);
    m_state.PieceState[k] = PieceUsed;
    // Stored at the old count, then counted: the third piece goes into slot 2 and PlacedCount
    // becomes 3. UndoLastPiece decrements first to reach the same slot.
    m_state.PlacementOrder[m_state.PlacedCount] = static_cast<std::uint8_t>(k);
    ++m_state.PlacedCount;
    if (m_state.PlayPhase == Phase::Moving) {
        m_sprite.EraseSprite(MainImg->image());
        RefreshMainImg(m_sprite.spriteRect());
    }
    PaintMainBoard();
    ClearChooser();
    m_state.PlayPhase = Phase::PickPiece;
    return true;
}

void TMainForm::ShowRemark()
{
    // PlaceSelected has already counted the new piece, so the last one gets a finishing remark.
    if (m_state.PlacedCount >= PaletteCount) {
        const auto& table = FinishQuipTable();
        SetPanelText(QString::fromUtf8(table[m_random.below(FinishQuipCount)]));
    } else {
        const auto& table = QuipTable();
        SetPanelText(QString::fromUtf8(table[m_random.below(QuipCount)]));
    }
}

void TMainForm::UndoLastPiece()
{
    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::StartCell || phase == Phase::Moving)
        return;
    SetPanelText(QString());
    if (m_state.PlacedCount == 0) {
        m_prompter->beep();
        SetPanelText(QStringLiteral("いやーん！ 裸になっちゃう！"));
        return;
    }
    // A piece chosen but not yet placed goes back to the palette first; the same command then
    // still takes the last placed piece off the board.
    if (phase == Phase::PickOrient || phase == Phase::OrientChosen) {
        DrawPaletteCell(m_state.SelectedPiece, PaletteLook::Free);
        m_state.ChooserPiece = NoPiece;
        m_state.SelectedPiece = NoPiece;
        m_state.SelectedOrientation = NoPiece;
        ClearChooser();
        m_state.PlayPhase = Phase::PickPiece;
    }
    --m_state.PlacedCount;
    const std::uint8_t k = m_state.PlacementOrder[m_state.PlacedCount];
    m_state.PlacementOrder[m_state.PlacedCount] = NoPiece;
    m_state.SelectedPiece = k;
    if (k >= PaletteCount)
        return;
    m_state.PieceState[k] = PieceFree;
    TakePiece(m_state, k);
    PaintMainBoard();
    ShowPieceFree();
}

}  // namespace kilu
