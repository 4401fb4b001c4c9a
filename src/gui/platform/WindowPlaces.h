// Whether the window system lets the game place its windows, and the corners it keeps from them.
#pragma once

#include "model/GameState.h"

#include <QPoint>

#include <optional>

namespace kilu {

// True where the window system lets a program put its windows where it wants and tells it where
// they lie (X11, the offscreen platform); false under Wayland, where the compositor places every
// window and Qt reports a made-up corner for it. Asked of the running QGuiApplication.
bool PlatformPlacesWindows();

// `remembered` becomes `corner`, a window's top-left corner as Qt reports it, where the platform
// places windows (PlatformPlacesWindows); elsewhere the corner was never the window's, and
// `remembered` stays as it was read, so the settings file keeps it.
void NotePlace(ScreenPoint& remembered, QPoint corner);
void NotePlace(std::optional<ScreenPoint>& remembered, QPoint corner);

}  // namespace kilu
