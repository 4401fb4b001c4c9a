// The hint's disc: its place in a cell of the board picture and its look.
#include "mainwindow/HintMark.h"

#include "draw/BoardGeometry.h"

#include <QPainter>
#include <QRectF>

namespace kilu {
namespace {

// The disc's square of design pixels, in the middle of the cell's square.
PixelRect DiscRect(int column, int row)
{
    const PixelRect square = geometry::BoardSquare(column, row);
    const int margin = (geometry::SquareSize - HintMark::DiscSize) / 2;
    return MakePixelRect(square.left + margin, square.top + margin, square.left + margin + HintMark::DiscSize,
                         square.top + margin + HintMark::DiscSize);
}

}  // namespace

HintMark::HintMark(QWidget* board) : QWidget(board)
{
    setObjectName(QStringLiteral("HintMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    moveTo(0, 0);
}

void HintMark::moveTo(int column, int row)
{
    m_column = column;
    m_row = row;
    const QRect device = m_scale.rect(DiscRect(column, row));
    setGeometry(QRectF(QPointF(device.topLeft()) / m_ratio, QSizeF(device.size()) / m_ratio).toAlignedRect());
}

void HintMark::setScale(const PixelScale& scale, double devicePixelRatio)
{
    m_scale = scale;
    m_ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    moveTo(m_column, m_row);
}

// Outside the disc the board picture shows through.
void HintMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DiscColor);
    painter.drawEllipse(QRectF(rect()));
}

}  // namespace kilu
