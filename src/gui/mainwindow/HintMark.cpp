// The hint's disc: its place in a cell of the board picture and its look.
#include "mainwindow/HintMark.h"

#include "draw/BoardGeometry.h"

#include <QPainter>
#include <QRectF>

namespace kilu {

HintMark::HintMark(QWidget* board) : CellOverlay(board, QStringLiteral("HintMark"))
{
    moveTo(0, 0);
}

// The disc's square of design pixels, in the middle of the cell's square.
PixelRect HintMark::area(int column, int row) const
{
    const PixelRect square = geometry::BoardSquare(column, row);
    const int margin = (geometry::SquareSize - DiscSize) / 2;
    return MakePixelRect(square.left + margin, square.top + margin, square.left + margin + DiscSize,
                         square.top + margin + DiscSize);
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
