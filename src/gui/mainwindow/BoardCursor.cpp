// The keyboard's cursor frame: its place over a cell and its two rings.
#include "mainwindow/BoardCursor.h"

#include "mainwindow/MainFormLayout.h"
#include "platform/Canvas.h"

#include <QPainter>

namespace kilu {

BoardCursor::BoardCursor(QWidget* board) : QWidget(board)
{
    setObjectName(QStringLiteral("BoardCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    moveTo(0, 0);
}

void BoardCursor::moveTo(int column, int row)
{
    m_column = column;
    m_row = row;
    setGeometry(ToQRect(layout::CursorFrame(column, row)));
}

// Only the rings are painted; inside them the board picture shows through.
void BoardCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    for (int i = 0; i < OuterWidth; ++i) {
        painter.setPen(OuterColor);
        painter.drawRect(all.adjusted(i, i, -i - 1, -i - 1));
    }
    painter.setPen(InnerColor);
    painter.drawRect(all.adjusted(OuterWidth, OuterWidth, -OuterWidth - 1, -OuterWidth - 1));
}

}  // namespace kilu
