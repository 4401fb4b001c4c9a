// The window system's say over where windows go.
#include "platform/WindowPlaces.h"

#include "platform/ScreenPoints.h"

#include <QGuiApplication>

namespace kilu {

// Qt offers no public question for this: its platform plugins' capabilities are private. The
// Wayland plugins (wayland, wayland-egl, wayland-xcomposite-*) all begin with the protocol's name.
bool PlatformPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void NotePlace(ScreenPoint& remembered, QPoint corner)
{
    if (PlatformPlacesWindows())
        remembered = ToScreenPoint(corner);
}

void NotePlace(std::optional<ScreenPoint>& remembered, QPoint corner)
{
    if (PlatformPlacesWindows())
        remembered = ToScreenPoint(corner);
}

}  // namespace kilu
