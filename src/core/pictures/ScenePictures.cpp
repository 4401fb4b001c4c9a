// The scene's pictures put together from the sheets, step by step as the scene changes.
#include "pictures/ScenePictures.h"

#include "model/RectConfig.h"
#include "pictures/BoardCells.h"
#include "pictures/ChooserSheets.h"
#include "pictures/PaletteIcons.h"
#include "pictures/SceneLayout.h"
#include "pictures/StartSheets.h"

#include <cmath>
#include <utility>

namespace kilu {
namespace {

// A null list means the caller wants no report, so each drawing step can call this
// unconditionally.
void Changed(std::vector<PixelRect>* changed, const PixelRect& rect)
{
    if (changed != nullptr)
        changed->push_back(rect);
}

}  // namespace

// Only compares the two scenes and draws nothing. Later steps build on earlier ones, because a
// step that repaints an area also wipes what lay on it, which then has to be drawn again.
BoardSteps StepsBetween(const Scene& from, const Scene& to)
{
    BoardSteps steps;
    const bool newRectangle = from.rectKind != to.rectKind;
    // IntVect: the rectangle's empty board with its stars; the area any rectangle covers turns white
    // first, so that remains of a longer board do not show beside a shorter one.
    steps.clearArea = to.areaCleared && (newRectangle || !from.areaCleared);
    steps.startPicture = steps.clearArea || newRectangle || (to.starsShown && !from.starsShown);
    // Cells must all be coloured when stars lay under them or the start picture has just been
    // laid, since comparing the two boards would miss those squares.
    steps.everyCell = !to.starsShown && (steps.startPicture || from.starsShown);
    steps.cells = steps.everyCell || (!to.starsShown && from.board != to.board);
    // A new rectangle redraws the icons even for the same piece, as their source is looked up from
    // the rectangle's configuration.
    steps.chooser = from.chooserPiece != to.chooserPiece || (to.chooserPiece >= 0 && newRectangle);
    // Emptying the panel takes the mark with it, so a chooser step always brings a mark step.
    steps.mark = steps.chooser || from.markedOrientation != to.markedOrientation;
    return steps;
}

ScenePictures::ScenePictures(PanelTitler titler) : m_titler(std::move(titler)) {}

PixelScale ScenePictures::BoardScale(double scale)
{
    return PixelScale::board(scale);
}

PixelScale ScenePictures::PaletteScale(double scale)
{
    // The small addend keeps a product that rounding left just short of a whole number from losing
    // a pixel: 42.9999999999 gives 43, while 42.7 still gives 42.
    return PixelScale::even(layout::PaletteStep, static_cast<int>(std::floor(layout::PaletteStep * scale + 1e-9)));
}

Bitmap ScenePictures::shippedBoard(const PixelScale& scale)
{
    Bitmap board = DrawMainBoard(scale);
    clearChooser(board.view(), scale);
    return board;
}

Bitmap ScenePictures::shippedPalette(const PixelScale& scale)
{
    return DrawPaletteIcons(scale).copy(scale.rect(0, 0, 30, 330));
}

// `from` must be the scene the picture now shows, since only differences are drawn. An unknown
// rectangle kind returns before anything is touched, the carried piece included.
void ScenePictures::drawBoard(PixelView board, const PixelScale& scale, const Scene& from, const Scene& to,
                              std::vector<PixelRect>* changed)
{
    const RectConfig* config = FindRectConfig(to.rectKind);
    if (config == nullptr)
        return;
    const BoardSteps steps = StepsBetween(from, to);
    // The piece comes off before anything below is painted. Lifted later, it would put back the
    // pixels saved under it and undo the new drawing.
    if (m_sprite.isShown() && (from.carried != to.carried || steps.underCarried())) {
        m_sprite.EraseSprite(board);
        // Erasing leaves the sprite's rectangle as it was, so this still names the place just
        // uncovered.
        Changed(changed, m_sprite.spriteRect());
    }
    if (steps.startPicture) {
        if (steps.clearArea) {
            FillRect(board, scale.rect(ClearRect), colours::White);
            Changed(changed, ClearRect);
        }
        const PixelRect source = layout::StartPictureSource(to.rectKind);
        const ScaledBitmap& sheet =
            this->sheet(m_startPictures, &ScenePictures::drawStartPictures, scale, config->BoardRect, source);
        CopyRect(board, scale.rect(config->BoardRect), sheet.bitmap.view(), sheet.scale.rect(source));
        Changed(changed, config->BoardRect);
    }
    if (steps.cells) {
        for (int c = 0; c < to.width; ++c)
            for (int r = 0; r < to.height; ++r)
                if (steps.everyCell || from.cell(c, r) != to.cell(c, r))
                    PaintBoardCell(board, scale, c, r, to.cell(c, r));
        Changed(changed, config->BoardRect);
    }
    if (steps.chooser) {
        // The panel is emptied first, and a negative piece leaves it that way.
        clearChooser(board, scale, changed);
        if (to.chooserPiece >= 0) {
            const PixelRect rect = layout::ChooserRectOf(to);
            const PixelRect source = ChooserSourceFor(*config, to.chooserPiece);
            const ScaledBitmap& sheet =
                this->sheet(m_orientIcons, &ScenePictures::drawOrientIcons, scale, rect, source);
            CopyRect(board, scale.rect(rect), sheet.bitmap.view(), sheet.scale.rect(source));
            Changed(changed, rect);
        }
    }
    if (steps.mark) {
        // The mark inverts the icon's square, so inverting it again takes it away.
        if (!steps.chooser && from.markedOrientation >= 0) {
            InvertRect(board, scale.rect(layout::OrientationMark(from.markedOrientation)));
            Changed(changed, layout::OrientationMark(from.markedOrientation));
        }
        if (to.markedOrientation >= 0) {
            InvertRect(board, scale.rect(layout::OrientationMark(to.markedOrientation)));
            Changed(changed, layout::OrientationMark(to.markedOrientation));
        }
    }
    // A sprite still shown here means neither it nor anything under it changed, so it stays as it
    // is.
    if (to.carried.shown() && !m_sprite.isShown()) {
        // The masks outlast an erase, so moving the same piece in the same orientation reuses
        // them.
        if (from.carried.piece != to.carried.piece || from.carried.orientation != to.carried.orientation)
            m_sprite.MakePice(to.carried.piece, to.carried.orientation);
        const ScreenPoint at =
            to.carried.onCell ? layout::CarryPoint(to.carried.cell.column, to.carried.cell.row) : to.carried.point;
        m_sprite.DrawSprite(board, scale, at.x, at.y);
        Changed(changed, m_sprite.spriteRect());
    }
}

void ScenePictures::drawPalette(PixelView palette, const PixelScale& scale, const Scene& from, const Scene& to,
                                std::vector<PixelRect>* changed)
{
    for (int k = 0; k < PaletteCount; ++k) {
        const PaletteLook look = to.palette[static_cast<std::size_t>(k)];
        if (from.palette[static_cast<std::size_t>(k)] == look)
            continue;
        // The free look's cell is also the place on the palette picture; the look only chooses
        // where on the sheet to copy from.
        const PixelRect cell = layout::PaletteCell(k, PaletteLook::Free);
        const PixelRect source = layout::PaletteCell(k, look);
        const ScaledBitmap& sheet = this->sheet(m_paletteIcons, &ScenePictures::drawPaletteIcons, scale, cell, source);
        CopyRect(palette, scale.rect(cell), sheet.bitmap.view(), sheet.scale.rect(source));
        Changed(changed, cell);
    }
}

// Does not lift a carried piece; `drawBoard` has done that before it calls this.
void ScenePictures::clearChooser(PixelView board, const PixelScale& scale, std::vector<PixelRect>* changed)
{
    const ScaledBitmap& sheet = this->sheet(m_chooserPanel, &ScenePictures::drawChooserPanel, scale,
                                            layout::ChooserPanelRect, layout::ChooserPanelSource);
    CopyRect(board, scale.rect(layout::ChooserPanelRect), sheet.bitmap.view(),
             sheet.scale.rect(layout::ChooserPanelSource));
    Changed(changed, layout::ChooserPanelRect);
}

// Keeps one drawing per sheet, for the last mapping asked for. The result refers to `kept` itself,
// so a later redraw of that sheet replaces its contents.
const ScaledBitmap& ScenePictures::sheet(ScaledBitmap& kept, Bitmap (ScenePictures::*draw)(const PixelScale&),
                                         const PixelScale& target, const PixelRect& to, const PixelRect& from)
{
    // With `to` at (30, 30) and `from` at (0, 300) the shift is (30, -270), so the sheet's (0,
    // 300) is scaled as the picture's (30, 30) and both rectangles round alike.
    const PixelScale scale = target.shifted(to.left - from.left, to.top - from.top);
    if (kept.bitmap.isNull() || !(kept.scale == scale))
        kept = ScaledBitmap{(this->*draw)(scale), scale};
    return kept;
}

// A member only so that it fits the pointer type `sheet` takes; the panel's drawer is the one that
// needs the object, for its titler.
Bitmap ScenePictures::drawStartPictures(const PixelScale& scale)
{
    return DrawStartPictures(scale);
}

Bitmap ScenePictures::drawChooserPanel(const PixelScale& scale)
{
    Bitmap panel = DrawChooserPanel(scale);
    // An empty titler is allowed and leaves the panel untitled. The title becomes part of the kept
    // sheet, so this runs when the panel is redrawn, not at every clearing.
    if (m_titler)
        m_titler(panel, scale);
    return panel;
}

Bitmap ScenePictures::drawOrientIcons(const PixelScale& scale)
{
    return DrawOrientIconSheet(scale);
}

Bitmap ScenePictures::drawPaletteIcons(const PixelScale& scale)
{
    return DrawPaletteIcons(scale);
}

}  // namespace kilu
