// The piece palette and the orientation chooser: taking a piece, turning it, picking it up.
#include "mainwindow/TMainForm.h"

#include "draw/BoardPainter.h"
#include "model/BoardOps.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace kilu {
namespace {

// Runs the choice of a piece from palette to pointer, as a small state machine on
// m_state.PlayPhase. A press on the palette marks a piece in ImgPiceMouseDown(); its release in
// ImgPiceMouseUp() takes that piece off the board if it was placed, then opens, changes or closes
// the orientation chooser. ChooserClick() marks an orientation on the first click, and a second
// click on the same icon goes to PickUp(), which starts the Moving phase. SelectedPiece,
// ChooserPiece and SelectedOrientation hold NoPiece while nothing is chosen, and drawing and phase
// have to change together.
constexpr int ChooserLeft = 400;
constexpr int ChooserTop = 220;
constexpr int IconSize = 40;

// Right and bottom belong to the rectangle: a 30-pixel cell runs from 0 to 29 and its neighbour
// starts at 30.
PixelRect Rect(int left, int top, int right, int bottom)
{
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
            static_cast<std::int16_t>(bottom)};
}

// The square marking orientation o: 2 pixels inside its icon.
PixelRect HighlightFor(int o)
{
    // Icons run four to a row: orientation 5 is column 1 of row 1, so its square starts at (442,
    // 262).
    const int left = 402 + IconSize * (o % 4);
    const int top = 222 + IconSize * (o / 4);
    return Rect(left, top, left + 36, top + 36);
}

}  // namespace

// The icon sheet has one row per piece and three columns, one per look; piece 2 lies at y 60 to
// 89. This first column also serves as the cell's place in the palette picture itself.
PixelRect TMainForm::GetUpRect(int k)
{
    return Rect(0, 30 * k, 29, 30 * k + 29);
}
PixelRect TMainForm::GetDownRect(int k)
{
    return Rect(30, 30 * k, 59, 30 * k + 29);
}
PixelRect TMainForm::GetNotRect(int k)
{
    return Rect(60, 30 * k, 89, 30 * k + 29);
}

void TMainForm::DrawPaletteCell(int k, PaletteLook look)
{
    // Callers may pass a piece number without testing it first, as DropSelection() does; one
    // outside the palette draws nothing.
    if (k < 0 || k >= PaletteCount)
        return;
    const PixelRect source = look == PaletteLook::Free       ? GetUpRect(k)
                             : look == PaletteLook::Selected ? GetDownRect(k)
                                                             : GetNotRect(k);
    CopyRect(ImgPice->image(), GetUpRect(k), m_paletteIcons, source);
    ImgPice->update(ToQRect(GetUpRect(k)));
}

bool TMainForm::HasPieceInHand() const
{
    return m_state.SelectedPiece < PaletteCount;
}

void TMainForm::ImgPiceMouseDown(Qt::MouseButton button, QPoint position)
{
    // A second button pressed while one is held belongs to the press under way.
    if (m_paletteButtons & ~Qt::MouseButtons(button))
        return;
    // A press whose release never reached the palette (a box opened meanwhile) ends first.
    if (m_palettePress != Qt::NoButton)
        ImgPiceMouseUp(m_palettePress, position);

    // The palette is closed in these phases. m_palettePress stays empty, so the release of a
    // refused press is ignored too.
    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::StartCell || phase == Phase::Moving)
        return;
    // Position 65 gives cell 2. Division rounds towards zero, so -5 would give cell 0; that is why
    // negative positions are tested separately.
    const int k = position.y() / 30;
    if (position.y() < 0 || k >= PaletteCount)
        return;
    m_palettePress = button;
    SetPanelText(QString());
    if (phase == Phase::PickPiece) {
        DrawPaletteCell(k, PaletteLook::Selected);
        m_state.SelectedPiece = static_cast<std::uint8_t>(k);
        return;
    }
    // The old cell is freed before the new one is marked: when both are the same piece, the other
    // order would wipe out the mark.
    DrawPaletteCell(m_state.ChooserPiece, PaletteLook::Free);
    DrawPaletteCell(k, PaletteLook::Selected);
    m_state.SelectedPiece = static_cast<std::uint8_t>(k);
    m_state.PlayPhase = Phase::PickOrient;
}

void TMainForm::ImgPiceMouseUp(Qt::MouseButton button, QPoint)
{
    if (button != m_palettePress)
        return;
    // Cleared before the phase is looked at, so that an early return does not leave a press under
    // way.
    m_palettePress = Qt::NoButton;

    const Phase phase = m_state.PlayPhase;
    if (phase == Phase::StartCell || phase == Phase::Moving || !HasPieceInHand())
        return;
    if (m_state.PieceState[m_state.SelectedPiece] == PieceUsed)
        RemoveSelected();
    if (phase == Phase::PickPiece) {
        ShowChooser(m_state.SelectedPiece);
        m_state.ChooserPiece = m_state.SelectedPiece;
        m_state.SelectedOrientation = NoPiece;
        m_state.PlayPhase = Phase::PickOrient;
        return;
    }
    // ShowChooser() draws just the new piece's rectangle, so going from two rows of icons to one
    // would otherwise leave the second row standing.
    ClearChooser();
    m_state.SelectedOrientation = NoPiece;
    if (m_state.SelectedPiece == m_state.ChooserPiece) {
        // The shown piece pressed again goes back.
        DrawPaletteCell(m_state.ChooserPiece, PaletteLook::Free);
        m_state.ChooserPiece = NoPiece;
        m_state.SelectedPiece = NoPiece;
        m_state.PlayPhase = Phase::PickPiece;
        return;
    }
    ShowChooser(m_state.SelectedPiece);
    m_state.ChooserPiece = m_state.SelectedPiece;
}

void TMainForm::ShowChooser(int k)
{
    if (k == PieceI)
        ChooserRect = Rect(ChooserLeft, ChooserTop, ChooserLeft + m_state.IChooserWidth, 260);
    else if (m_state.ChooserRows[k] == 2)
        ChooserRect = Rect(ChooserLeft, ChooserTop, 559, 300);
    else
        ChooserRect = Rect(ChooserLeft, ChooserTop, 559, 260);
    CopyRect(MainImg->image(), ChooserRect, m_orientIcons, m_state.ChooserSource[k]);
    RefreshMainImg(ChooserRect);
}

void TMainForm::ChooserClick(int x, int y)
{
    if (!HasPieceInHand() || !ChooserRect.contains(x, y))
        return;
    // A click at (485, 265) is row 45 / 40 = 1 and column 85 / 40 = 2, so orientation 6. The test
    // above keeps both offsets from being negative.
    const int o = 4 * ((y - ChooserTop) / IconSize) + (x - ChooserLeft) / IconSize;
    // OrientMax is the highest valid orientation, not a count; clicks on empty places beyond it do
    // nothing.
    if (o > m_state.OrientMax[m_state.SelectedPiece])
        return;
    if (m_state.PlayPhase == Phase::OrientChosen) {
        if (o == m_state.SelectedOrientation) {
            PickUp(x, y);
            return;
        }
        if (m_state.SelectedOrientation != NoPiece) {
            // Inverting again undoes the old mark, so this must come before HighlightRect is
            // replaced below.
            InvertRect(MainImg->image(), HighlightRect);
            RefreshMainImg(HighlightRect);
        }
    }
    m_state.SelectedOrientation = static_cast<std::uint8_t>(o);
    HighlightRect = HighlightFor(o);
    InvertRect(MainImg->image(), HighlightRect);
    RefreshMainImg(HighlightRect);
    m_state.PlayPhase = Phase::OrientChosen;
}

void TMainForm::DropSelection()
{
    // Drawn while SelectedPiece still names the piece; once it is NoPiece there is no cell to
    // free.
    DrawPaletteCell(m_state.SelectedPiece, PaletteLook::Free);
    m_state.ChooserPiece = NoPiece;
    m_state.SelectedPiece = NoPiece;
    m_state.SelectedOrientation = NoPiece;
    m_state.PlayPhase = Phase::PickPiece;
    ClearChooser();
}

void TMainForm::PickUp(int x, int y)
{
    m_state.PlayPhase = Phase::Moving;
    m_sprite.MakePice(m_state);
    m_sprite.DrawSprite(MainImg->image(), x, y);
    // Kept so that redrawPictures() can put the carried piece back in the same place after a
    // change of scale.
    m_lastPointer = QPoint(x, y);
    RefreshMainImg(m_sprite.spriteRect());
}

void TMainForm::RemoveSelected()
{
    if (!HasPieceInHand())
        return;
    const std::uint8_t k = m_state.SelectedPiece;
    auto& order = m_state.PlacementOrder;
    int slot = 0;
    while (slot < m_state.PlacedCount && order[slot] != k)
        ++slot;
    if (slot == m_state.PlacedCount)
        return;
    // Closes the gap and keeps the order of the others: 4, 7, 2 without 7 becomes 4, 2, and the
    // freed last slot gets NoPiece.
    for (int i = slot; i + 1 < m_state.PlacedCount; ++i)
        order[i] = order[i + 1];
    --m_state.PlacedCount;
    order[m_state.PlacedCount] = NoPiece;
    m_state.PieceState[k] = PieceFree;
    // The state gives up the piece before the board is painted from it; otherwise the piece would
    // still be drawn.
    TakePiece(m_state, k);
    PaintMainBoard();
    ShowPieceFree();
    SetPanelText(QString());
}

void TMainForm::ShowPieceFree()
{
    if (!HasPieceInHand())
        return;
    DrawPaletteCell(m_state.SelectedPiece, PaletteLook::Free);
    m_state.PieceState[m_state.SelectedPiece] = PieceFree;
}

}  // namespace kilu
