// What the pictures Qt still draws on are drawn with: the 16-colour palette as QColor, and the
// mapping of a square glyph, for the board sheets' title.
#pragma once

#include "pictures/Colour.h"
#include "pictures/GlyphScale.h"
#include "platform/Canvas.h"

#include <QColor>

namespace kilu::pictures {

// The drawing library's colours (pictures/Colour.h), for Qt's painter.
inline const QColor Black = QColor::fromRgb(colours::Black);
inline const QColor White = QColor::fromRgb(colours::White);
inline const QColor DarkGrey = QColor::fromRgb(colours::DarkGrey);
inline const QColor Red = QColor::fromRgb(colours::Red);
inline const QColor Yellow = QColor::fromRgb(colours::Yellow);
inline const QColor Navy = QColor::fromRgb(colours::Navy);
inline const QColor Teal = QColor::fromRgb(colours::Teal);
inline const QColor Purple = QColor::fromRgb(colours::Purple);
inline const QColor Blue = QColor::fromRgb(colours::Blue);
inline const QColor Olive = QColor::fromRgb(colours::Olive);
inline const QColor Lime = QColor::fromRgb(colours::Lime);
inline const QColor Maroon = QColor::fromRgb(colours::Maroon);
inline const QColor Aqua = QColor::fromRgb(colours::Aqua);
inline const QColor Green = QColor::fromRgb(colours::Green);
inline const QColor Magenta = QColor::fromRgb(colours::Magenta);

// The mapping of a glyph `size` design pixels square at `scale` (pictures/GlyphScale.h).
using kilu::GlyphScale;

}  // namespace kilu::pictures
