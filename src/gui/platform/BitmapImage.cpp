// A QImage that owns a bitmap and frees it with its last copy.
#include "platform/BitmapImage.h"

#include <algorithm>

namespace kilu {

// Passes pictures between Bitmap and QImage. ImageOf() and ImageView() lay a QImage over the
// bitmap's words, the first owning the bitmap and the second only borrowing it, while BitmapOf()
// copies the other way. A null input gives a null or empty result.
QImage ImageOf(Bitmap bitmap, QImage::Format format)
{
    if (bitmap.isNull())
        return {};
    auto* kept = new Bitmap(std::move(bitmap));
    return QImage(
        reinterpret_cast<uchar*>(kept->data()), kept->width(), kept->height(),
        static_cast<qsizetype>(kept->width()) * static_cast<qsizetype>(sizeof(Colour)), format,
        [](void* info) { delete static_cast<Bitmap*>(info); }, kept);
}

QImage ImageView(const Bitmap& bitmap, QImage::Format format)
{
    if (bitmap.isNull())
        return {};
    // No cleanup function is given here, so the caller's bitmap has to outlive the view.
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  static_cast<qsizetype>(bitmap.width()) * static_cast<qsizetype>(sizeof(Colour)), format);
}

Bitmap BitmapOf(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage::Format format = image.format();
    const bool words = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied;
    const QImage source = words ? image : image.convertToFormat(QImage::Format_ARGB32);
    Bitmap out(source.width(), source.height(), Transparent);
    for (int y = 0; y < source.height(); ++y) {
        // Copied row by row because a QImage's rows may be longer than its width, as in a view of
        // part of a larger buffer. constScanLine() reads without detaching the image.
        const auto* row = reinterpret_cast<const Colour*>(source.constScanLine(y));
        std::copy_n(row, source.width(), out.row(y));
    }
    return out;
}

}  // namespace kilu
