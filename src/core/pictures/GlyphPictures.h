// The tool buttons' glyphs as pixels: the lettering in the game's bitmap typeface, the snake and the
// all-answers box, and the engraved look a disabled button gives a glyph.
#pragma once

#include "pictures/Bitmap.h"

#include <string_view>
#include <vector>

namespace kilu {

// Lettering glyphs are this many design pixels square.
inline constexpr int LetteredGlyphSize = 28;

// `word` (of the letters the typeface has) in `colour` on a transparent ground, centred and 20
// design pixels high, at `factor` device pixels per design pixel. Larger than one device pixel a
// design pixel, the diagonal strokes of the letters are drawn in device pixels.
Bitmap DrawLettering(std::string_view word, Colour colour, double factor);
// The same word engraved, as a disabled button shows it (Embossed).
Bitmap DrawEngravedLettering(std::string_view word, double factor);

// The snake's glyph at `factor`: on a 28 x 28 chequerboard of blue and white squares of 4, a coil
// winding outwards from the middle, yellow in a black rim, its head a yellow disc in a black ring
// with a black eye.
inline constexpr int SnakeGlyphSize = 28;
Bitmap DrawSnakeGlyph(double factor);

// The all-answers glyph at `factor`: a raised 32 x 32 face with a box on it seen from the front,
// above and right, aqua faces with green edges one design pixel wide.
inline constexpr int AnswersGlyphSize = 32;
Bitmap DrawAnswersGlyph(double factor);

// One flag a pixel, row after row: the ink of a picture of the same size.
using InkMask = std::vector<unsigned char>;

// The engraved look of a disabled button on `ground`: dark grey ink over a white copy of it
// `offset` device pixels (one design pixel) down and right.
Bitmap Embossed(Bitmap ground, const InkMask& ink, int offset);

// The inks of the picture glyphs' disabled looks, their main lines `line` device pixels wide: the
// mosaic's borders between its squares (every pixel whose colour differs from one of the next
// `line` pixels to its right or below), and the pixels of one colour (the snake's body).
InkMask MosaicBorders(const Bitmap& mosaic, int line);
InkMask PixelsOfColour(const Bitmap& picture, Colour colour);

}  // namespace kilu
