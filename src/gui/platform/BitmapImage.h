// The bitmaps of the drawing library shown through QImage: the pixels are shared, not copied.
#pragma once

#include "pictures/Bitmap.h"

#include <QImage>

namespace kilu {

// A QImage over the bitmap's own pixels, which it keeps until its last copy is gone; drawing on a
// copy detaches it as on any QImage. `format` is the one whose pixels are the bitmap's words:
// RGB32 for an opaque picture, ARGB32 for one with transparent parts.
QImage ImageOf(Bitmap bitmap, QImage::Format format = QImage::Format_RGB32);

// A QImage that reads the bitmap's pixels where they lie, for as long as the bitmap stays as it
// is; drawing on it, or on a copy, draws on a copy of its own.
QImage ImageView(const Bitmap& bitmap, QImage::Format format = QImage::Format_RGB32);

// A bitmap of the picture's pixels, copied: the words of a 32-bit picture as they are, any other
// format read as ARGB32.
Bitmap BitmapOf(const QImage& image);

}  // namespace kilu
