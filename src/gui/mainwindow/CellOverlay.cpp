// An overlay's place over a cell of the board picture, at the picture's zoom and pixel ratio.
#include "mainwindow/CellOverlay.h"

#include "platform/Canvas.h"

#include <QRectF>

namespace kilu {

CellOverlay::CellOverlay(QWidget* board, const QString& name) : QWidget(board)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CellOverlay::moveTo(int column, int row)
{
    m_column = column;
    m_row = row;
    const QRect device = ToQRect(m_scale.rect(area(column, row)));
    setGeometry(QRectF(QPointF(device.topLeft()) / m_ratio, QSizeF(device.size()) / m_ratio).toAlignedRect());
}

void CellOverlay::setScale(const PixelScale& scale, double devicePixelRatio)
{
    m_scale = scale;
    m_ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    moveTo(m_column, m_row);
}

}  // namespace kilu
