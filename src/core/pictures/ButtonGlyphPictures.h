// The tool buttons' glyphs, each in its normal look and the disabled one, at any factor: which
// picture each button shows, drawn by the glyph pictures (GlyphPictures.h, Mosaic.h). Both front
// ends show these bitmaps as they are.
#pragma once

#include "pictures/Bitmap.h"

namespace kilu {

enum class ButtonGlyph { Help, Auto, Uty, Save, Load, Back, New, Quit, Abort, Hebi, Eturan };
inline constexpr int ButtonGlyphCount = static_cast<int>(ButtonGlyph::Eturan) + 1;

// Design pixels square: the all-answers box is 32, every other glyph 28.
int ButtonGlyphSize(ButtonGlyph glyph);

// The glyph drawn for `factor` device pixels per design pixel, round(size * factor) device pixels
// square, on a transparent ground where it has one: a word in its colour, the mosaic, the snake,
// the all-answers box.
Bitmap DrawButtonGlyph(ButtonGlyph glyph, double factor);
// The disabled look: words engraved; of the picture glyphs their main lines engraved, one design
// pixel wide (the mosaic's borders, the snake's yellow body, the box's green edges on its face).
Bitmap DrawDisabledButtonGlyph(ButtonGlyph glyph, double factor);

}  // namespace kilu
