// Placing windows on the screens at hand.
#include "platform/VisiblePlacement.h"

#include "platform/WindowPlaces.h"

#include <QGuiApplication>
#include <QLayout>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kilu {
namespace {

// Touching or separate rectangles share nothing and give 0. The width is widened to 64 bits before
// the multiplication, so neither the product nor the sums built from it are held to the range of
// int.
std::int64_t Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// The screen `frame` covers most; -1 when it covers none.
int MostCovered(const QRect& frame, const QList<QRect>& screens)
{
    int best = -1;
    std::int64_t bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const std::int64_t area = Overlap(frame, screens[i]);
        // The strict comparison from 0 does two things: a screen the frame misses never replaces
        // -1, and of two screens covered equally the earlier in the list stays.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

// Edges that merely touch do not count as covering, and an empty obstacle list leaves every frame
// clear.
bool ClearOf(const QRect& frame, const QList<QRect>& obstacles)
{
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const QRect& obstacle) { return obstacle.intersects(frame); });
}

// The places beside the main window, at `size`, in the order they are tried.
QList<QRect> Places(QSize size, const Surroundings& around)
{
    const QRect& main = around.mainFrame;
    // QRect::right() is the last column inside, hence the + 1. A main window at x 100, 400 wide,
    // has right() 499; the place starts at 508 and leaves columns 500 to 507 free. bottom() works
    // the same way below.
    QList<QRect> places{QRect(QPoint(main.right() + 1 + BesideGap, main.top()), size)};
    for (const QRect& other : around.others)
        places.append(QRect(QPoint(other.left(), other.bottom() + 1 + BesideGap), size));
    places.append(QRect(QPoint(main.left(), main.bottom() + 1 + BesideGap), size));
    for (const QRect& other : around.others)
        places.append(QRect(QPoint(other.right() + 1 + BesideGap, other.top()), size));
    // No + 1 here, since left() is already the first column inside: with the main window at x 600
    // and a width of 200 the place covers 392 to 591, again 8 columns away.
    places.append(QRect(QPoint(main.left() - BesideGap - size.width(), main.top()), size));
    places.append(QRect(QPoint(main.left(), main.top() - BesideGap - size.height()), size));
    return places;
}

}  // namespace

QRect WholeOnScreen(const QRect& frame, const QList<QRect>& screens, const QRect& home)
{
    if (screens.isEmpty())
        return frame;
    const int covered = MostCovered(frame, screens);
    const QRect screen = covered >= 0 ? screens[covered] : home.isEmpty() ? screens.front() : home;
    // min pulls the far edge in, then max holds the near edge, and the order decides who wins. On
    // a screen from 0 to 1919 a frame at 1800, 300 wide, moves to 1620; one 2000 wide would get
    // -80 and ends at 0, its left edge in sight.
    const int x = std::max(std::min(frame.x(), screen.x() + screen.width() - frame.width()), screen.x());
    const int y = std::max(std::min(frame.y(), screen.y() + screen.height() - frame.height()), screen.y());
    return QRect(QPoint(x, y), frame.size());
}

QPoint VisiblePlacement(QPoint remembered, QSize frame, QPoint fallback, const QList<QRect>& screens,
                        const QRect& primary)
{
    // A window without a size yet still occupies its corner.
    const QRect wanted(remembered, frame.expandedTo(QSize(1, 1)));
    if (screens.isEmpty() || primary.isEmpty())
        return remembered;
    if (std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.intersects(wanted); })) {
        // Subtracting every screen lets a window that straddles two adjoining screens stay put: at
        // x 1800, 300 wide, over two screens of 1920 side by side, nothing is left over. Testing
        // the screens one by one would move it.
        QRegion offScreen(wanted);
        for (const QRect& screen : screens)
            offScreen -= QRegion(screen);
        return offScreen.isEmpty() ? remembered : WholeOnScreen(wanted, screens, primary).topLeft();
    }
    const QPoint start = primary.topLeft() + fallback;
    const int x = std::max(std::min(start.x(), primary.x() + primary.width() - wanted.width()), primary.x());
    const int y = std::max(std::min(start.y(), primary.y() + primary.height() - wanted.height()), primary.y());
    return QPoint(x, y);
}

std::optional<QPoint> RememberedPlacement(QPoint remembered, QSize frame, const QList<QRect>& screens,
                                          const QRect& primary)
{
    // The same enlargement as in VisiblePlacement, so both agree on whether a window without a
    // size touches a screen.
    const QRect wanted(remembered, frame.expandedTo(QSize(1, 1)));
    if (screens.isEmpty())
        return remembered;
    if (std::none_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.intersects(wanted); }))
        return std::nullopt;
    // The empty fallback is never used: the frame is known by now to touch a screen.
    return VisiblePlacement(remembered, frame, QPoint(), screens, primary);
}

QRect BesidePlacement(QSize frame, QSize smallest, const Surroundings& around)
{
    const QList<QRect>& screens = around.screens;
    const int mainScreen = MostCovered(around.mainFrame, screens);
    // Stays empty when the main window is off every screen; WholeOnScreen then takes the first
    // screen for a place that covers none.
    const QRect home = mainScreen >= 0 ? screens[mainScreen] : QRect();
    const bool shrinks = !smallest.isEmpty() && smallest.width() <= frame.width() &&
                         smallest.height() <= frame.height() && smallest != frame;
    // A window that may shrink is never larger than the main window's screen.
    const QSize size = shrinks && !home.isEmpty() ? frame.boundedTo(home.size()) : frame;
    const QList<QRect> places = Places(size, around);

    QList<QRect> whole;
    for (const QRect& place : places)
        whole.append(WholeOnScreen(place, screens, home));
    // A window that may shrink takes, where it does not fit, the part of the place on a screen.
    QList<QRect> shrunk;
    if (shrinks) {
        for (const QRect& place : places) {
            const int covered = MostCovered(place, screens);
            if (covered < 0)
                continue;
            // A place 400 wide with only 250 columns on its screen becomes 250 wide, and is kept
            // if `smallest` asks for no more than that in either direction.
            const QRect part = place.intersected(screens[covered]);
            if (part.width() >= smallest.width() && part.height() >= smallest.height())
                shrunk.append(part);
        }
    }

    // The palette and the tool bar are given up before the other windows: a window over them
    // leaves the board to play on, one over another window hides that window's own controls.
    const QList<QRect> withMain = around.others + QList<QRect>{around.mainFrame};
    const QList<QRect> withBoard = around.others + QList<QRect>{around.board};
    const QList<QRect> withControls = withBoard + around.controls;
    // The obstacles are the outer loop, so a shrunken place clear of the whole main window beats a
    // full-size one that covers part of it. Within one set of obstacles full size comes first.
    for (const QList<QRect>& obstacles : {withMain, withControls, withBoard}) {
        for (const QList<QRect>& candidates : {whole, shrunk}) {
            for (const QRect& candidate : candidates) {
                if (ClearOf(candidate, obstacles))
                    return candidate;
            }
        }
    }
    // Past that the board is kept clear first, and as much of the others as can be.
    const auto overOthers = [&](const QRect& candidate) {
        // Where two of the other windows overlap each other, the shared part counts twice.
        std::int64_t area = 0;
        for (const QRect& other : around.others)
            area += Overlap(candidate, other);
        return area;
    };
    std::optional<QRect> best;
    // Starting at the largest value lets the first candidate clear of the board in, whatever it
    // covers; the strict comparison below then keeps the earlier of equals, full size before
    // shrunk.
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (const QList<QRect>& candidates : {whole, shrunk}) {
        for (const QRect& candidate : candidates) {
            if (!candidate.intersects(around.board) && overOthers(candidate) < least) {
                best = candidate;
                least = overOthers(candidate);
            }
        }
    }
    if (best)
        return *best;
    // No screen has room beside the board: the place that covers the least of it and of the others.
    best = whole.front();
    // `least` is still at its starting value here, because it changes only together with `best`.
    // `whole` has at least the four places around the main window, so there is a first one to
    // start from.
    for (const QRect& candidate : whole) {
        if (const std::int64_t area = Overlap(candidate, around.board) + overOthers(candidate); area < least) {
            best = candidate;
            least = area;
        }
    }
    return *best;
}

QSize FrameSize(const QWidget& window, const QWidget* reference)
{
    const QSize frame = window.frameGeometry().size();
    // A frame no larger than the client area is taken as one not yet known. With a reference of
    // 816 x 639 around a client area of 800 x 600, a window of 300 x 200 is counted as 316 x 239.
    if (frame != window.size() || reference == nullptr)
        return frame;
    return frame + (reference->frameGeometry().size() - reference->geometry().size());
}

Surroundings SurroundingsOf(const QWidget& board, const QList<const QWidget*>& controls,
                            const QList<const QWidget*>& others)
{
    // The board and the controls may be child widgets, whose own geometry is relative to their
    // parent; mapping the corner makes it comparable with the window frames, which are global
    // already.
    const auto onScreen = [](const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); };
    Surroundings around;
    around.mainFrame = board.window()->frameGeometry();
    around.board = onScreen(board);
    for (const QWidget* control : controls) {
        // Null entries are skipped in both lists, so a caller may pass widgets that do not exist
        // at the moment; hidden windows among `others` take up no room either.
        if (control)
            around.controls.append(onScreen(*control));
    }
    for (const QWidget* other : others) {
        if (other && other->isVisible())
            around.others.append(other->frameGeometry());
    }
    around.screens = AvailableScreens();
    return around;
}

QList<QRect> AvailableScreens()
{
    QList<QRect> screens;
    // The available geometry leaves out panels and task bars where the platform reports them. The
    // order is Qt's, and it settles ties in MostCovered.
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

QRect PrimaryScreen()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The empty rectangle makes VisiblePlacement return the remembered corner unchanged.
    return primary ? primary->availableGeometry() : QRect();
}

void SettleLayout(QWidget& window)
{
    if (QLayout* layout = window.layout())
        layout->activate();
}

void MoveVisibly(QWidget& window, ScreenPoint remembered, ScreenPoint fallback)
{
    // Where the compositor places windows a move is ignored, and the screens' corners are its own.
    if (!PlatformPlacesWindows())
        return;
    // Has to come before FrameSize, which reads the window's current size.
    SettleLayout(window);
    // The parent may be a widget inside a window, so its top-level window is asked for the frame.
    // Without a parent FrameSize gets null and uses the window's own measure.
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    window.move(VisiblePlacement(QPoint(remembered.x, remembered.y), FrameSize(window, owner),
                                 QPoint(fallback.x, fallback.y), AvailableScreens(), PrimaryScreen()));
}

}  // namespace kilu
