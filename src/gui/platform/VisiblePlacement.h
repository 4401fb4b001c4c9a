// Where a window opens so that the player can see it: whole on a screen, and beside the main window
// when it has no place of its own.
#pragma once

#include "model/GameState.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace kilu {

// The space between a window placed beside another and that other window.
inline constexpr int BesideGap = 8;

// `frame` moved as little as it takes to lie wholly on one of `screens`: the one it covers most,
// or `home` when it covers none. On an axis where the frame is larger than that screen its
// left or top edge goes to the screen's. With no screens, `frame` as it is.
QRect WholeOnScreen(const QRect& frame, const QList<QRect>& screens, const QRect& home);

// The top-left corner for a window whose frame is `frame` large and whose remembered corner is
// `remembered`. The remembered corner itself when the frame lies wholly on `screens` (their
// available areas, side by side or apart); partly on them, moved just far enough to be whole on
// the screen it covers most (WholeOnScreen). Wholly off them (a monitor since unplugged, a smaller
// screen) `fallback`, taken from the top-left corner of `primary`, moved just far enough for the
// frame to lie on `primary`; a frame larger than `primary` gets its top-left corner there. With no
// screens at all, `remembered`.
QPoint VisiblePlacement(QPoint remembered, QSize frame, QPoint fallback, const QList<QRect>& screens,
                        const QRect& primary);

// Where a window of `frame` size goes that opens beside the main window unless it has a corner of
// its own: at `remembered`, moved as VisiblePlacement moves it, when the frame lies at least partly
// on `screens` (or there are no screens to tell); none when it lies wholly off them, a corner as
// good as none.
std::optional<QPoint> RememberedPlacement(QPoint remembered, QSize frame, const QList<QRect>& screens,
                                          const QRect& primary);

// What a window that opens beside the main window keeps clear of; all in global coordinates, the
// windows with their frames.
struct Surroundings {
    QRect mainFrame;
    QRect board;            // the board picture of the main window
    QList<QRect> controls;  // the controls beside the board: the palette and the tool bar
    QList<QRect> others;    // the other windows already open beside it
    QList<QRect> screens;
};

// Where a window of `frame` size opens beside the main window. The places tried, in order: right
// of the main window, below each of the others, below the main window, right of each of the
// others, left of and above the main window, each made whole on the screen it covers most (the
// main window's screen when it covers none); then, for a window that may shrink to `smallest` (an
// empty size for one that may not), the same places cut to their part on a screen, where that
// part is no smaller than `smallest`. The first that covers neither the main window nor the
// others is taken; failing that the first that leaves the board, the controls and the others
// clear, then the first that leaves the board and the others clear, then the one that leaves the
// board clear and covers the least of the others (the first of equals); failing all, the
// whole-size place that covers the least of the board and the others together. A window that may
// shrink is first made no larger than the main window's screen.
QRect BesidePlacement(QSize frame, QSize smallest, const Surroundings& around);

// The size a top-level window will take with its frame. Before it is first shown the platform
// knows only its client size; the frame of `reference` (an open window) stands in for its own.
QSize FrameSize(const QWidget& window, const QWidget* reference);

// The main window's surroundings on the screens the platform reports, with the board picture
// `board`, the controls beside it among `controls` and the open windows among `others` (the window
// being placed is left out by the caller).
Surroundings SurroundingsOf(const QWidget& board, const QList<const QWidget*>& controls,
                            const QList<const QWidget*>& others);

// The available areas of the screens the platform reports, and of its primary screen (empty when
// it reports none).
QList<QRect> AvailableScreens();
QRect PrimaryScreen();

// A fixed-size layout takes its size only when activated; without that a window not yet shown
// would be measured at the platform's default size.
void SettleLayout(QWidget& window);

// Moves a top-level window to `remembered`, or where VisiblePlacement puts it on the screens the
// platform reports; `fallback` is the window's default corner. Where the platform does not place
// windows (PlatformPlacesWindows), nothing: the compositor places it.
void MoveVisibly(QWidget& window, ScreenPoint remembered, ScreenPoint fallback);

}  // namespace kilu
