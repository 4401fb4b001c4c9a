// Placing windows on the screens at hand.
#include "platform/VisiblePlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kilu {

QPoint VisiblePlacement(QPoint remembered, QSize frame, QPoint fallback, const QList<QRect>& screens,
                        const QRect& primary)
{
    // A window without a size yet still occupies its corner.
    const QRect wanted(remembered, frame.expandedTo(QSize(1, 1)));
    if (screens.isEmpty() || primary.isEmpty() ||
        std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.intersects(wanted); }))
        return remembered;
    const QPoint start = primary.topLeft() + fallback;
    const int x = std::max(std::min(start.x(), primary.x() + primary.width() - wanted.width()), primary.x());
    const int y = std::max(std::min(start.y(), primary.y() + primary.height() - wanted.height()), primary.y());
    return QPoint(x, y);
}

void MoveVisibly(QWidget& window, ScreenPoint remembered, ScreenPoint fallback)
{
    // A fixed-size layout takes its size only when activated; without that a window not yet shown
    // would be measured at the platform's default size.
    if (QLayout* layout = window.layout())
        layout->activate();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    window.move(VisiblePlacement(QPoint(remembered.x, remembered.y), window.frameGeometry().size(),
                                 QPoint(fallback.x, fallback.y), screens,
                                 primary ? primary->availableGeometry() : QRect()));
}

}  // namespace kilu
