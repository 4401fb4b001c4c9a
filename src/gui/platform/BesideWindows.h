// The windows that open beside the main window (the browsers, the help), and their following it
// when it changes size.
#pragma once

#include "model/GameState.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

namespace kilu {

class BesideWindows {
  public:
    // Beside the main window of `board` (its board picture), clear of `controls` (the palette and
    // the tool bar) where the screen has room. The widgets outlive this object.
    BesideWindows(const QWidget& board, QList<const QWidget*> controls);

    // Places `window`: at `remembered`, made whole on the screen, when it has a corner of its own
    // that lies on a screen; otherwise beside the main window by BesidePlacement, clear of the
    // other open windows placed here, shrunk no further than `smallest` (a fixed-size window passes
    // an empty size). A window placed again has the size it was first given back, unless the
    // player has moved or resized it since. Where the platform does not place windows
    // (PlatformPlacesWindows), nothing.
    void place(QWidget& window, std::optional<ScreenPoint> remembered, QSize smallest = QSize());

    // True when `window` was placed here and the player has moved or resized it since.
    bool movedByPlayer(const QWidget& window) const;

    // The main window has a new size: every open window that follows it is placed beside it anew,
    // at the size it was first given, in the order they were placed, each clear of the open windows
    // that stay where they are and of those placed before it. Where the platform does not place
    // windows, nothing.
    void follow();

  private:
    struct Entry {
        QPointer<QWidget> window;
        QSize own;       // its size before it was shrunk to the room there was
        QSize smallest;  // empty: it never shrinks
        bool beside = false;
        QPoint givenCorner;
        QSize givenSize;
    };

    // Untouched since it was placed.
    static bool asGiven(const Entry& entry);
    // Placed beside the main window and untouched since.
    static bool followsNow(const Entry& entry);
    // Beside the main window, clear of `others` (the window itself left out).
    void putBeside(Entry& entry, const QList<const QWidget*>& others);
    // The open windows placed here, but `window`.
    QList<const QWidget*> openOthers(const QWidget* window) const;

    const QWidget& m_board;
    QList<const QWidget*> m_controls;
    std::vector<Entry> m_entries;
};

}  // namespace kilu
