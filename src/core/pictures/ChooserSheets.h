// The orientation chooser's pictures: its empty panel and the sheet of orientation icons.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"

namespace kilu {

// 170 x 116: ImgVect, the empty chooser panel, grey with an engraved frame, without its title,
// which a front end sets in its own font on the band of rows ChooserTitleTop and the
// ChooserTitleHeight below it.
inline constexpr int ChooserTitleTop = 10, ChooserTitleHeight = 13;
Bitmap DrawChooserPanel(const PixelScale& scale);

// 320 x 320: PenVect, one 40 x 40 icon per orientation where ChooserSourceBase places the piece's
// block, X and a star on the last row's spare places.
Bitmap DrawOrientIconSheet(const PixelScale& scale);

}  // namespace kilu
