// Placing the browsers and the help beside the main window, at open and when it changes size.
#include "platform/BesideWindows.h"

#include "platform/VisiblePlacement.h"
#include "platform/WindowPlaces.h"

#include <algorithm>

namespace kilu {

// Places windows beside the main window and remembers for each the corner and size it was given.
// Comparing those with the present ones tells whether the player has touched the window since.
// place() puts one window at its remembered corner or hands it to putBeside(); follow() repeats
// putBeside() for the windows still untouched.
BesideWindows::BesideWindows(const QWidget& board, QList<const QWidget*> controls)
    : m_board(board), m_controls(std::move(controls))
{
}

void BesideWindows::place(QWidget& window, std::optional<ScreenPoint> remembered, QSize smallest)
{
    // Where the compositor places windows a move is ignored; its places are its own.
    if (!PlatformPlacesWindows())
        return;
    // Windows that have gone (a browser is built afresh at each opening) are forgotten.
    std::erase_if(m_entries, [](const Entry& entry) { return entry.window.isNull(); });
    auto known =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.window == &window; });
    if (known == m_entries.end()) {
        // The search result is taken anew afterwards, since push_back() may move the entries.
        m_entries.push_back(Entry{&window, window.size(), smallest, false, QPoint(), QSize()});
        known = std::prev(m_entries.end());
    } else if (asGiven(*known)) {
        // Shrunk for the room there was then, it may have more now.
        window.resize(known->own);
    } else {
        // The player has changed the window since, so its present size becomes the one to go back
        // to.
        known->own = window.size();
    }
    Entry& entry = *known;
    entry.smallest = smallest;

    SettleLayout(window);
    const QSize frame = FrameSize(window, m_board.window());
    const std::optional<QPoint> corner = remembered ? RememberedPlacement(QPoint(remembered->x, remembered->y), frame,
                                                                          AvailableScreens(), PrimaryScreen())
                                                    : std::nullopt;
    if (corner) {
        window.move(*corner);
        // A window at its own remembered corner is left alone by follow(), even if the player
        // never touches it.
        entry.beside = false;
        // Read back from the window rather than taken from the corner asked for, so that asGiven()
        // compares like with like.
        entry.givenCorner = window.pos();
        entry.givenSize = window.size();
        return;
    }
    putBeside(entry, openOthers(&window));
}

bool BesideWindows::movedByPlayer(const QWidget& window) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.window == &window && !asGiven(entry); });
}

void BesideWindows::follow()
{
    if (!PlatformPlacesWindows())
        return;
    // The loops below use the window pointers without a null test, so entries of destroyed windows
    // have to go first.
    std::erase_if(m_entries, [](const Entry& entry) { return entry.window.isNull(); });
    QList<const QWidget*> placed;
    // The windows that stay are collected before the others are moved. If A was dragged away and B
    // and C follow, B is placed clear of A, then C clear of A and B.
    for (const Entry& entry : m_entries) {
        if (entry.window->isVisible() && !followsNow(entry))
            placed.append(entry.window.data());
    }
    for (Entry& entry : m_entries) {
        if (!entry.window->isVisible() || !followsNow(entry))
            continue;
        // From here asGiven() may be false for this entry until putBeside() records the new corner
        // and size.
        entry.window->resize(entry.own);
        putBeside(entry, placed);
        placed.append(entry.window.data());
    }
}

bool BesideWindows::asGiven(const Entry& entry)
{
    return entry.window && entry.window->pos() == entry.givenCorner && entry.window->size() == entry.givenSize;
}

bool BesideWindows::followsNow(const Entry& entry)
{
    return entry.beside && asGiven(entry);
}

void BesideWindows::putBeside(Entry& entry, const QList<const QWidget*>& others)
{
    QWidget& window = *entry.window;
    const QSize frame = FrameSize(window, m_board.window());
    const QRect place = BesidePlacement(frame, entry.smallest, SurroundingsOf(m_board, m_controls, others));
    // The placement is in frame sizes and resize() takes the size without the frame, so only the
    // difference is taken off: a 400 by 300 window in a 416 by 339 frame, given 416 by 239,
    // becomes 400 by 200.
    if (place.size() != frame)
        window.resize(window.size() - (frame - place.size()));
    window.move(place.topLeft());
    entry.beside = true;
    entry.givenCorner = window.pos();
    entry.givenSize = window.size();
}

QList<const QWidget*> BesideWindows::openOthers(const QWidget* window) const
{
    QList<const QWidget*> others;
    for (const Entry& entry : m_entries) {
        if (entry.window && entry.window != window && entry.window->isVisible())
            others.append(entry.window.data());
    }
    return others;
}

}  // namespace kilu
