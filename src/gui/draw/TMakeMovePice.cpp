// Moving-piece sprite: masks built per drag, drawn by six rectangle copies per pointer step.
#include "draw/TMakeMovePice.h"

#include "draw/BoardGeometry.h"
#include "draw/BoardPainter.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace kilu {
namespace {

constexpr int PictureSize = 125;
constexpr int Pitch = 25;
constexpr int CellSide = 22;

std::int16_t S16(int value)
{
    return static_cast<std::int16_t>(value);
}

}  // namespace

TMakeMovePice::TMakeMovePice()
    : m_moveXor(NewPicture(PictureSize, PictureSize, Qt::black)),
      m_moveAnd(NewPicture(PictureSize, PictureSize, Qt::white)),
      m_moveOld(NewPicture(PictureSize, PictureSize, Qt::white)),
      m_moveImg(NewPicture(PictureSize, PictureSize, Qt::white))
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
    const QSize size = ToQSize(scale.size(PictureSize, PictureSize));
    if (m_moveXor.size() != size) {
        m_moveXor = NewPicture(size.width(), size.height(), Qt::black);
        m_moveAnd = NewPicture(size.width(), size.height(), Qt::white);
        m_moveOld = NewPicture(size.width(), size.height(), Qt::white);
        m_moveImg = NewPicture(size.width(), size.height(), Qt::white);
    }
    if (m_shape == nullptr)
        return;

    const int left = m_spriteBox.left;
    const int top = m_spriteBox.top;
    auto cellSquare = [&](int column, int row) {
        const int x = left + 1 + Pitch * column;
        const int y = top + 1 + Pitch * row;
        return ToQRect(scale.rect(x, y, x + CellSide, y + CellSide));
    };

    const QColor color = PieceColors()[m_shape->piece];
    FillDeviceRect(m_moveXor, m_moveXor.rect(), Qt::black);
    FillDeviceRect(m_moveAnd, m_moveAnd.rect(), Qt::white);
    const QRect anchor = cellSquare(0, m_anchorRow);
    FillDeviceRect(m_moveXor, anchor, Qt::white);
    FillDeviceRect(m_moveAnd, anchor, color);
    for (const CellStep& step : m_shape->cells) {
        const QRect square = cellSquare(step.dc, step.dr + m_anchorRow);
        FillDeviceRect(m_moveXor, square, Qt::white);
        FillDeviceRect(m_moveAnd, square, color);
    }
    FillDeviceRect(m_moveAnd, anchor, QColor(255, 255, 0));
}

void TMakeMovePice::draw(QImage& mainImg, const PixelScale& scale, int x, int y)
{
    // Saving under a sprite still on the picture would keep its ghost for good.
    erase(mainImg);
    const int left = x - 10;
    const int top = y + m_offsetY - 10;
    const PixelRect target{S16(left), S16(top), S16(left + m_width), S16(top + m_height)};

    // The sprite's pictures are drawn as if the box's corner lay on a corner of the board's grid,
    // so its squares come out square and alike wherever the pointer is; the target is the box's
    // device size from the device pixel of its design corner.
    const PixelScale masks =
        scale.shifted(geometry::BoardOrigin - m_spriteBox.left, geometry::BoardOrigin - m_spriteBox.top);
    if (!(masks == m_maskScale))
        paintMasks(masks);
    const QRect box = ToQRect(m_maskScale.rect(m_spriteBox));
    const QRect to(scale.x(left), scale.y(top), box.width(), box.height());

    CopyDeviceRect(m_moveOld, box, mainImg, to);  // save-under
    CopyDeviceRect(m_moveImg, box, mainImg, to);
    CopyDeviceRect(m_moveImg, box, m_moveXor, box, RasterOp::SourceOr);
    CopyDeviceRect(m_moveImg, box, m_moveAnd, box, RasterOp::SourceAnd);
    CopyDeviceRect(mainImg, to, m_moveImg, box);

    m_spriteRect = target;
    m_deviceRect = to;
    m_deviceBox = box;
    m_lastX = x;
    m_lastY = y;
    m_shown = true;
}

void TMakeMovePice::erase(QImage& mainImg)
{
    // A second erase would paint stale pixels over a board repainted in between.
    if (!m_shown)
        return;
    CopyDeviceRect(mainImg, m_deviceRect, m_moveOld, m_deviceBox);
    m_shown = false;
}

void TMakeMovePice::DrawSprite(QImage& mainImg, int x, int y)
{
    draw(mainImg, PixelScale(), x, y);
}

void TMakeMovePice::MoveSprite(QImage& mainImg, int x, int y)
{
    erase(mainImg);
    draw(mainImg, PixelScale(), x, y);
}

void TMakeMovePice::EraseSprite(QImage& mainImg)
{
    erase(mainImg);
}

void TMakeMovePice::DrawSprite(ScaledPicture& mainImg, int x, int y)
{
    draw(mainImg.image, mainImg.scale, x, y);
}

void TMakeMovePice::MoveSprite(ScaledPicture& mainImg, int x, int y)
{
    erase(mainImg.image);
    draw(mainImg.image, mainImg.scale, x, y);
}

void TMakeMovePice::EraseSprite(ScaledPicture& mainImg)
{
    erase(mainImg.image);
}

}  // namespace kilu
