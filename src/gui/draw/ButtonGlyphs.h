// The glyphs of the tool buttons, in their normal and disabled looks, at any scale, as QImage and
// QIcon; the pictures themselves are the drawing library's (pictures/ButtonGlyphPictures.h).
#pragma once

#include "pictures/ButtonGlyphPictures.h"

#include <QIcon>
#include <QImage>

namespace kilu {

// Each glyph at 1:1 is built on first use and cached; the QIcon makers need a QGuiApplication for
// their pixmaps.

// The normal look of a tool button's glyph (the left half of a pair).
QImage MakeGlyph(ButtonGlyph glyph);
// The disabled look: the right half of a pair, white-embossed lettering for the words; for the
// picture glyphs their main lines embossed the same way.
QImage MakeDisabledGlyph(ButtonGlyph glyph);
// Both looks as one icon (normal and disabled modes) for a tool button.
QIcon MakeGlyphIcon(ButtonGlyph glyph);
// The same drawn for `scale` device pixels per design pixel: each glyph a whole number of device
// pixels square (round(size * scale)); the icon's pixmaps are marked for screens of `ratio`. The
// icon is drawn once for each glyph, scale and ratio and kept.
QImage MakeGlyph(ButtonGlyph glyph, double scale);
QImage MakeDisabledGlyph(ButtonGlyph glyph, double scale);
QIcon MakeGlyphIcon(ButtonGlyph glyph, double scale, qreal ratio);

}  // namespace kilu
