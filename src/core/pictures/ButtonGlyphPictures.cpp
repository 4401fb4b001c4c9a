// Which glyph a tool button shows and its disabled look: the words with their colours, the picture
// glyphs with the lines a disabled button keeps of them.
#include "pictures/ButtonGlyphPictures.h"

#include "pictures/GlyphPictures.h"
#include "pictures/GlyphScale.h"
#include "pictures/Mosaic.h"

#include <string_view>
#include <utility>

namespace kilu {
namespace {

using namespace colours;

struct WordGlyph {
    ButtonGlyph glyph;
    std::string_view word;
    Colour colour;
};

// A glyph listed here is drawn as lettering, in this colour when enabled; one left out goes to
// DrawPicture.
constexpr WordGlyph Words[] = {
    {ButtonGlyph::Help, "Help", Teal}, {ButtonGlyph::Auto, "auto", Purple}, {ButtonGlyph::Uty, "Uty", Green},
    {ButtonGlyph::Save, "Save", Teal}, {ButtonGlyph::Load, "Load", Teal},   {ButtonGlyph::Back, "Back", Green},
    {ButtonGlyph::New, "New", Purple}, {ButtonGlyph::Quit, "End", Red},
};

// A null result is what tells both drawing functions that the glyph is a picture.
const WordGlyph* WordOf(ButtonGlyph glyph)
{
    for (const WordGlyph& word : Words)
        if (word.glyph == glyph)
            return &word;
    return nullptr;
}

// Call it only after WordOf has returned null: the default case draws the all-answers box for
// Eturan and for any other value without a case of its own.
Bitmap DrawPicture(ButtonGlyph glyph, double factor)
{
    switch (glyph) {
    case ButtonGlyph::Abort:
        return DrawMosaic(ButtonGlyphSize(glyph), factor);
    case ButtonGlyph::Hebi:
        return DrawSnakeGlyph(factor);
    default:
        return DrawAnswersGlyph(factor);
    }
}

}  // namespace

int ButtonGlyphSize(ButtonGlyph glyph)
{
    return glyph == ButtonGlyph::Eturan ? AnswersGlyphSize : LetteredGlyphSize;
}

Bitmap DrawButtonGlyph(ButtonGlyph glyph, double factor)
{
    if (const WordGlyph* word = WordOf(glyph))
        return DrawLettering(word->word, word->colour, factor);
    return DrawPicture(glyph, factor);
}

Bitmap DrawDisabledButtonGlyph(ButtonGlyph glyph, double factor)
{
    if (const WordGlyph* word = WordOf(glyph))
        return DrawEngravedLettering(word->word, factor);
    const Bitmap picture = DrawPicture(glyph, factor);
    // One design pixel in device pixels at this glyph's scale, used both to find the mosaic's
    // borders and to set the depth of the embossing.
    const int line = GlyphScale(ButtonGlyphSize(glyph), factor).length(1);
    // As large as the picture but fully transparent, so the mosaic and the snake keep nothing but
    // their embossed lines.
    const Bitmap clear(picture.width(), picture.height(), Transparent);
    switch (glyph) {
    case ButtonGlyph::Abort:
        return Embossed(clear, MosaicBorders(picture, line), line);
    case ButtonGlyph::Hebi:
        return Embossed(clear, PixelsOfColour(picture, Yellow), line);
    default: {
        // The box keeps its raised face; its aqua faces go the face's grey.
        Bitmap face = picture;
        // Only the copy is recoloured. The comparison is exact, so a pixel of any other shade
        // stays as drawn.
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, y) == Aqua || face.pixel(x, y) == Green)
                    face.setPixel(x, y, LightGrey);
        // The mask comes from the untouched picture, because the face has no green pixels left to
        // find the edges by.
        return Embossed(std::move(face), PixelsOfColour(picture, Green), line);
    }
    }
}

}  // namespace kilu
