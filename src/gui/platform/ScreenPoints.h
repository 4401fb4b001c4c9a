// Window corners as the settings file keeps them: 16-bit screen coordinates.
#pragma once

#include "model/GameState.h"

#include <QPoint>

#include <algorithm>
#include <cstdint>

namespace kilu {

// A 16-bit coordinate; a value past the range is held at its end.
constexpr std::int16_t ClampToInt16(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

inline ScreenPoint ToScreenPoint(QPoint point)
{
    return ScreenPoint{ClampToInt16(point.x()), ClampToInt16(point.y())};
}

}  // namespace kilu
