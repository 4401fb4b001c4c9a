// The grey of panels, button faces and the browsers' board ground, shared by every window.
#pragma once

#include <QColor>

namespace kilu {

inline const QColor LightGrey(192, 192, 192);

}  // namespace kilu
