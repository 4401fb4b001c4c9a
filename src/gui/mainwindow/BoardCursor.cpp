// The keyboard's cursor frame: its place round a cell and its two rings.
#include "mainwindow/BoardCursor.h"

#include "mainwindow/MainFormLayout.h"

#include <QPainter>

#include <algorithm>

namespace kilu {

BoardCursor::BoardCursor(QWidget* board) : CellOverlay(board, QStringLiteral("BoardCursor"))
{
    moveTo(0, 0);
}

PixelRect BoardCursor::area(int column, int row) const
{
    return layout::CursorFrame(column, row);
}

// Only the rings are painted; inside them the board picture shows through.
void BoardCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    // The rings widen with the zoom: one design pixel of ring is as wide as a grid line's half.
    const int unit = std::max(1, qRound(scale().length(1) / ratio()));
    const int outer = OuterWidth * unit;
    for (int i = 0; i < outer; ++i) {
        painter.setPen(OuterColor);
        painter.drawRect(all.adjusted(i, i, -i - 1, -i - 1));
    }
    painter.setPen(InnerColor);
    for (int i = outer; i < outer + unit; ++i)
        painter.drawRect(all.adjusted(i, i, -i - 1, -i - 1));
}

}  // namespace kilu
