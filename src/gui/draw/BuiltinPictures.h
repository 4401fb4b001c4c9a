// The pictures that ship inside the game, drawn at start-up to their exact sizes and places.
#pragma once

#include "platform/PixelScale.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>
#include <string>

namespace kilu {

// Each picture is built on first use and cached; callers get a copy to draw on. The chooser
// panel (and so the main board picture) needs a QGuiApplication for its title font, the QIcon
// makers need one for their pixmaps.
QImage MakeMainImg();          // 598 x 332: white, the 6x10 board with stars, the chooser panel
QImage MakeStartPictures();    // 500 x 481: ImgClrBmp, the four empty boards with their stars
QImage MakeChooserPanel();     // 170 x 116: ImgVect, the empty chooser panel titled ChooserTitle()
QImage MakeOrientIconSheet();  // 320 x 320: PenVect, one 40 x 40 icon per orientation
QImage MakePaletteIcons();     // 90 x 330: ImgPIcon, free / selected / placed look per piece
QImage MakePalettePicture();   // 30 x 330: ImgPice as shipped (the free looks)

// The same pictures drawn for another scale: every line, star, letter and title character drawn
// anew at the device pixels `scale` gives, never enlarged from the pictures above (which they
// equal when `scale` is 1:1). A picture whose parts are copied onto another is to be drawn with
// that one's mapping shifted by the copy's offset (PixelScale::shifted), so the copy lands pixel
// for pixel; each is kept for the last few scales asked.
QImage MakeMainImg(const PixelScale& scale);
QImage MakeStartPictures(const PixelScale& scale);
QImage MakeChooserPanel(const PixelScale& scale);
QImage MakeOrientIconSheet(const PixelScale& scale);
QImage MakePaletteIcons(const PixelScale& scale);
QImage MakePalettePicture(const PixelScale& scale);

// The chooser panel's title "駒方向選択", as the translator installed now gives it. The two pictures
// that show it are drawn anew when it changes.
inline constexpr const char* ChooserTitleSource = QT_TRANSLATE_NOOP("kilu::BuiltinPictures", "駒方向選択");
QString ChooserTitle();

enum class ButtonGlyph { Help, Auto, Uty, Save, Load, Back, New, Quit, Abort, Hebi, Eturan };

// The normal look of a tool button's glyph (the left half of a pair).
QImage MakeGlyph(ButtonGlyph glyph);
// The disabled look: the right half of a pair, white-embossed lettering for the words; for the
// picture glyphs their main lines embossed the same way.
QImage MakeDisabledGlyph(ButtonGlyph glyph);
// Both looks as one icon (normal and disabled modes) for a tool button.
QIcon MakeGlyphIcon(ButtonGlyph glyph);
// The same drawn for `scale` device pixels per design pixel: each glyph a whole number of device
// pixels square (round(size * scale)); the icon's pixmaps are marked for screens of `ratio`.
QImage MakeGlyph(ButtonGlyph glyph, double scale);
QImage MakeDisabledGlyph(ButtonGlyph glyph, double scale);
QIcon MakeGlyphIcon(ButtonGlyph glyph, double scale, qreal ratio);

QImage MakeProgramIcon();  // 32 x 32 nine-square mosaic
// The mosaic at every size of AppIconSizes, the 32-pixel one being MakeProgramIcon().
QIcon MakeWindowIcon();

// The sizes at which the desktop is given the program's icon, in pixels.
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The nine-square mosaic at `size` x `size` pixels (size >= 3); at 32 it is MakeProgramIcon().
QImage MakeAppIcon(int size);
// The same mosaic as an SVG document, for the desktop's scalable icon.
std::string AppIconSvg();

}  // namespace kilu
