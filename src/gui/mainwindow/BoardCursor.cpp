// The keyboard's cursor frame: its place over a cell and its two rings.
#include "mainwindow/BoardCursor.h"

#include "mainwindow/MainFormLayout.h"
#include "platform/Canvas.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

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
    const QRect device = m_scale.rect(layout::CursorFrame(column, row));
    setGeometry(QRectF(QPointF(device.topLeft()) / m_ratio, QSizeF(device.size()) / m_ratio).toAlignedRect());
}

void BoardCursor::setScale(const PixelScale& scale, double devicePixelRatio)
{
    m_scale = scale;
    m_ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    moveTo(m_column, m_row);
}

// Only the rings are painted; inside them the board picture shows through.
void BoardCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    // The rings widen with the zoom: one design pixel of ring is as wide as a grid line's half.
    const int unit = std::max(1, qRound(m_scale.length(1) / m_ratio));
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
