// Moving-piece sprite: masks built per drag, drawn by six rectangle copies per pointer step.
#include "pictures/TMakeMovePice.h"

#include "pictures/BoardCells.h"
#include "pictures/RasterOps.h"

namespace kilu {
namespace {

constexpr int PictureSize = 125;
constexpr int Pitch = 25;
constexpr int CellSide = 22;
// The board's grid begins here; the masks are drawn as if the sprite's box did too.
constexpr int BoardOrigin = 30;

std::int16_t S16(int value)
{
    return static_cast<std::int16_t>(value);
}

}  // namespace

TMakeMovePice::TMakeMovePice()
    : m_moveXor(PictureSize, PictureSize, colours::Black), m_moveAnd(PictureSize, PictureSize, colours::White),
      m_moveOld(PictureSize, PictureSize, colours::White), m_moveImg(PictureSize, PictureSize, colours::White)
{
}

void TMakeMovePice::MakePice(const GameState& state)
{
    MakePice(state.SelectedPiece, state.SelectedOrientation);
}

void TMakeMovePice::MakePice(int piece, int orientation)
{
    m_shape = piece >= 0 && piece < PieceX ? FindShape(piece, orientation) : nullptr;
    if (m_shape == nullptr) {
        // Nothing to carry: an empty box makes every later copy a no-op.
        m_spriteBox = {};
        m_offsetY = 0;
        m_width = m_height = 0;
        return;
    }

    // Cells relative to the anchor; the anchor is always in column 0, possibly below other rows.
    const auto [columns, rows, anchorRow] = BoxOf(*m_shape);

    const int left = (5 - columns) * Pitch / 2;
    const int top = (5 - rows) * Pitch / 2;
    m_width = Pitch * columns - 1;
    m_height = Pitch * rows - 1;
    m_spriteBox = {S16(left), S16(top), S16(left + m_width), S16(top + m_height)};
    m_offsetY = -Pitch * anchorRow;
    m_anchorRow = anchorRow;
    paintMasks(m_maskScale);
}

void TMakeMovePice::paintMasks(const PixelScale& scale)
{
    m_maskScale = scale;
    const DeviceSize size = scale.size(PictureSize, PictureSize);
    if (m_moveXor.size() != size) {
        m_moveXor = Bitmap(size.width, size.height, colours::Black);
        m_moveAnd = Bitmap(size.width, size.height, colours::White);
        m_moveOld = Bitmap(size.width, size.height, colours::White);
        m_moveImg = Bitmap(size.width, size.height, colours::White);
    }
    if (m_shape == nullptr)
        return;

    const int left = m_spriteBox.left;
    const int top = m_spriteBox.top;
    auto cellSquare = [&](int column, int row) {
        const int x = left + 1 + Pitch * column;
        const int y = top + 1 + Pitch * row;
        return scale.rect(x, y, x + CellSide, y + CellSide);
    };

    const Colour colour = PieceColours()[m_shape->piece];
    m_moveXor.fill(colours::Black);
    m_moveAnd.fill(colours::White);
    const DeviceRect anchor = cellSquare(0, m_anchorRow);
    FillRect(m_moveXor.view(), anchor, colours::White);
    FillRect(m_moveAnd.view(), anchor, colour);
    for (const CellStep& step : m_shape->cells) {
        const DeviceRect square = cellSquare(step.dc, step.dr + m_anchorRow);
        FillRect(m_moveXor.view(), square, colours::White);
        FillRect(m_moveAnd.view(), square, colour);
    }
    FillRect(m_moveAnd.view(), anchor, colours::Yellow);
}

void TMakeMovePice::DrawSprite(PixelView mainImg, const PixelScale& scale, int x, int y)
{
    // Saving under a sprite still on the picture would keep its ghost for good.
    EraseSprite(mainImg);
    const int left = x - 10;
    const int top = y + m_offsetY - 10;
    const PixelRect target{S16(left), S16(top), S16(left + m_width), S16(top + m_height)};

    // The sprite's pictures are drawn as if the box's corner lay on a corner of the board's grid,
    // so its squares come out square and alike wherever the pointer is; the target is the box's
    // device size from the device pixel of its design corner.
    const PixelScale masks = scale.shifted(BoardOrigin - m_spriteBox.left, BoardOrigin - m_spriteBox.top);
    if (!(masks == m_maskScale))
        paintMasks(masks);
    const DeviceRect box = m_maskScale.rect(m_spriteBox);
    const DeviceRect to{scale.x(left), scale.y(top), box.width, box.height};

    CopyRect(m_moveOld.view(), box, mainImg, to);  // save-under
    CopyRect(m_moveImg.view(), box, mainImg, to);
    CopyRect(m_moveImg.view(), box, m_moveXor.view(), box, RasterOp::SourceOr);
    CopyRect(m_moveImg.view(), box, m_moveAnd.view(), box, RasterOp::SourceAnd);
    CopyRect(mainImg, to, m_moveImg.view(), box);

    m_spriteRect = target;
    m_deviceRect = to;
    m_deviceBox = box;
    m_lastPointer = {S16(x), S16(y)};
    m_shown = true;
}

void TMakeMovePice::MoveSprite(PixelView mainImg, const PixelScale& scale, int x, int y)
{
    EraseSprite(mainImg);
    DrawSprite(mainImg, scale, x, y);
}

void TMakeMovePice::EraseSprite(PixelView mainImg)
{
    // A second erase would paint stale pixels over a board repainted in between.
    if (!m_shown)
        return;
    CopyRect(mainImg, m_deviceRect, m_moveOld.view(), m_deviceBox);
    m_shown = false;
}

}  // namespace kilu
