// A QImage that owns a bitmap and frees it with its last copy.
#include "platform/BitmapImage.h"

namespace kilu {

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
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  static_cast<qsizetype>(bitmap.width()) * static_cast<qsizetype>(sizeof(Colour)), format);
}

}  // namespace kilu
