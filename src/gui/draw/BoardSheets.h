// The board's pictures that ship inside the game: the start pictures, the main board, the chooser
// panel, the orientation icon sheet and the palette icons, drawn to their exact sizes and places.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"

#include <QImage>
#include <QString>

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
// that show it are drawn anew when it changes. Its translation context is the one the translation
// files know it by.
// Sets ChooserTitle() on the empty chooser panel drawn for `scale`, in the Mincho font at the size
// that fills the title's band there: the desktop's titler of ScenePictures.
void SetChooserTitle(Bitmap& panel, const PixelScale& scale);

inline constexpr const char* ChooserTitleSource = QT_TRANSLATE_NOOP("kilu::BuiltinPictures", "駒方向選択");
QString ChooserTitle();

}  // namespace kilu
