// Where a window opens so that the player can see it, when its remembered corner lies off every screen.
#pragma once

#include "model/GameState.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kilu {

// The top-left corner for a window whose frame is `frame` large and whose remembered corner is
// `remembered`. The remembered corner itself whenever any part of the frame lies on one of
// `screens` (their available areas), so a window moved partly off an edge stays where the player
// put it. Otherwise (a monitor since unplugged, a smaller screen) `fallback`, taken from the top-left
// corner of `primary`, moved just far enough for the frame to lie on `primary`; a frame larger than
// `primary` gets its top-left corner there. With no screens at all, `remembered`.
QPoint VisiblePlacement(QPoint remembered, QSize frame, QPoint fallback, const QList<QRect>& screens,
                        const QRect& primary);

// Moves a top-level window to `remembered`, or where VisiblePlacement puts it on the screens the
// platform reports; `fallback` is the window's default corner.
void MoveVisibly(QWidget& window, ScreenPoint remembered, ScreenPoint fallback);

}  // namespace kilu
