// Moving-piece sprite: masks built per drag, drawn by six rectangle copies per pointer step.
#include "draw/TMakeMovePice.h"

#include "draw/BoardPainter.h"
#include "model/Orientations.h"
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
    const OrientShape* shape =
        state.SelectedPiece < PieceX ? FindShape(state.SelectedPiece, state.SelectedOrientation) : nullptr;
    if (shape == nullptr) {
        // Nothing to carry: an empty box makes every later copy a no-op.
        m_spriteBox = {};
        m_offsetY = 0;
        m_width = m_height = 0;
        return;
    }

    // Cells relative to the anchor; the anchor is always in column 0, possibly below other rows.
    const auto [columns, rows, anchorRow] = BoxOf(*shape);

    const int left = (5 - columns) * Pitch / 2;
    const int top = (5 - rows) * Pitch / 2;
    m_width = Pitch * columns - 1;
    m_height = Pitch * rows - 1;
    m_spriteBox = {S16(left), S16(top), S16(left + m_width), S16(top + m_height)};
    m_offsetY = -Pitch * anchorRow;

    auto cellSquare = [&](int column, int row) {
        const int x = left + 1 + Pitch * column;
        const int y = top + 1 + Pitch * row;
        return PixelRect{S16(x), S16(y), S16(x + CellSide), S16(y + CellSide)};
    };

    const QColor color = PieceColors()[shape->piece];
    const PixelRect whole{0, 0, PictureSize, PictureSize};
    FillRect(m_moveXor, whole, Qt::black);
    FillRect(m_moveAnd, whole, Qt::white);
    const PixelRect anchor = cellSquare(0, anchorRow);
    FillRect(m_moveXor, anchor, Qt::white);
    FillRect(m_moveAnd, anchor, color);
    for (const CellStep& step : shape->cells) {
        const PixelRect square = cellSquare(step.dc, step.dr + anchorRow);
        FillRect(m_moveXor, square, Qt::white);
        FillRect(m_moveAnd, square, color);
    }
    FillRect(m_moveAnd, anchor, QColor(255, 255, 0));
}

void TMakeMovePice::DrawSprite(QImage& mainImg, int x, int y)
{
    // Saving under a sprite still on the picture would keep its ghost for good.
    EraseSprite(mainImg);
    const int left = x - 10;
    const int top = y + m_offsetY - 10;
    const PixelRect target{S16(left), S16(top), S16(left + m_width), S16(top + m_height)};

    CopyRect(m_moveOld, m_spriteBox, mainImg, target);  // save-under
    CopyRect(m_moveImg, m_spriteBox, mainImg, target);
    CopyRect(m_moveImg, m_spriteBox, m_moveXor, m_spriteBox, RasterOp::SourceOr);
    CopyRect(m_moveImg, m_spriteBox, m_moveAnd, m_spriteBox, RasterOp::SourceAnd);
    CopyRect(mainImg, target, m_moveImg, m_spriteBox);

    m_spriteRect = target;
    m_lastX = x;
    m_lastY = y;
    m_shown = true;
}

void TMakeMovePice::MoveSprite(QImage& mainImg, int x, int y)
{
    EraseSprite(mainImg);
    DrawSprite(mainImg, x, y);
}

void TMakeMovePice::EraseSprite(QImage& mainImg)
{
    // A second erase would paint stale pixels over a board repainted in between.
    if (!m_shown)
        return;
    CopyRect(mainImg, m_spriteRect, m_moveOld, m_spriteBox);
    m_shown = false;
}

}  // namespace kilu
