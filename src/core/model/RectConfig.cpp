// Rectangle configurations and the board set-up that starts every game.
#include "model/RectConfig.h"

#include "model/Orientations.h"

namespace kilu {
namespace {

// Entry k serves height k + 3, the order FindRectConfig relies on. Each stride is one more than
// the height, which leaves a wall cell under every column. The board rectangle follows from 25
// pixels per cell: for 3x20, right is 30 + 25 * 20 - 1 = 529 and bottom 30 + 25 * 3 - 1 = 104.
constexpr RectConfig Configs[4] = {
    {3, 20, 3, 4, {30, 30, 529, 104}, "BKILU320.DAT", "完成形閲覧 KILU3*20", "全解答閲覧 KILU3*20", 40, 560, 185, 145},
    {4, 15, 4, 5, {30, 30, 404, 129}, "BKILU415.DAT", "完成形閲覧 KILU4*15", "全解答閲覧 KILU4*15", 40, 435, 210, 170},
    {5, 12, 5, 6, {30, 30, 329, 154}, "BKILU512.DAT", "完成形閲覧 KILU5*12", "全解答閲覧 KILU5*12", 80, 360, 225, 185},
    {6, 10, 6, 7, {30, 30, 279, 179}, "BKILU610.DAT", "完成形閲覧 KILU6*10", "全解答閲覧 KILU6*10", 80, 340, 260, 220},
};

}  // namespace

const RectConfig* FindRectConfig(int rectKind)
{
    if (rectKind < 3 || rectKind > 6)
        return nullptr;
    return &Configs[rectKind - 3];
}

std::array<std::uint8_t, BoardSize> BoardTemplate(const RectConfig& config)
{
    std::array<std::uint8_t, BoardSize> board;
    board.fill(WallCell);
    // Cells run down each column: in 3x20, column 1 starts at index 4 and index 3 stays wall. A
    // step past the bottom or above the top of a later column therefore lands on a wall, not in
    // the neighbouring column.
    for (int c = 0; c < config.BoardWidth; ++c)
        for (int r = 0; r < config.BoardHeight; ++r)
            board[c * config.BoardStride + r] = EmptyCell;
    return board;
}

void ResetPieces(GameState& state)
{
    state.PieceState.fill(PieceFree);
    // Zero would not do as "none" here, since 0 is piece N.
    state.PlacementOrder.fill(NoPiece);
    state.PlacedCount = 0;
    state.SavedByAnalysis = false;
    state.SearchStop = false;
}

void SetUpRectangle(GameState& state)
{
    // RectKind is the input and must be set beforehand; the check comes before the first write.
    const RectConfig* config = FindRectConfig(state.RectKind);
    if (!config)
        return;
    state.Board = BoardTemplate(*config);
    state.BoardRect = config->BoardRect;
    state.BoardWidth = config->BoardWidth;
    state.BoardHeight = config->BoardHeight;
    state.BoardStride = config->BoardStride;
    ResetPieces(state);
    if (config->RectKind == 3)
        state.ShapeFileName.assign(ShapeFile320);
    state.AnswerFileName.assign(config->AnswerFileName);
    state.ShapeBrowserCaption.assign(config->ShapeBrowserCaption);
    state.AnswerBrowserCaption.assign(config->AnswerBrowserCaption);
    // Assigning takes a new stamp even when the same rectangle is set up again, so whatever was
    // kept under the old stamp no longer matches.
    state.OrientMax = OrientMaxFor(config->RectKind);
    state.ChooserRows = ChooserRowsFor(config->RectKind);
    state.Orient = BuildOrientTable(config->RectKind);
    state.IChooserWidth = config->IChooserWidth;
    state.BrowserClientWidth = config->BrowserClientWidth;
    state.BrowserClientHeight = config->BrowserClientHeight;
    state.BrowserButtonTop = config->BrowserButtonTop;
    for (int k = 0; k < PaletteCount; ++k)
        state.ChooserSource[k] = ChooserSourceFor(*config, k);
}

PixelRect ChooserSourceFor(const RectConfig& config, int piece)
{
    PixelRect source = ChooserSourceBase(piece);
    source.bottom = static_cast<std::int16_t>(source.top + 40 * ChooserRowsFor(config.RectKind)[piece]);
    if (piece == PieceI)
        source.right = static_cast<std::int16_t>(source.left + config.IChooserWidth);
    return source;
}

}  // namespace kilu
