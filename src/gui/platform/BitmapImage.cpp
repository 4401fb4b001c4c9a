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

}  // namespace kilu
