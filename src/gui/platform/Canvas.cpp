// Canvas helper: the bitmaps' fills, copies and inversion on a QImage's pixels, and a painter for
// the formats and colours they do not cover.
#include "platform/Canvas.h"

#include <QPainter>

#include <algorithm>

namespace kilu {
namespace {

bool Is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QRect ToQRect(const PixelRect& rect)
{
    // A rectangle whose right or bottom does not lie past its left or top is empty; QRect would
    // otherwise normalise a negative size into a real area.
    return QRect(rect.left, rect.top, std::max(0, rect.right - rect.left), std::max(0, rect.bottom - rect.top));
}

PixelView PixelsOf(QImage& picture)
{
    if (picture.isNull() || !Is32Bit(picture.format()))
        return {};
    return {reinterpret_cast<Colour*>(picture.bits()), picture.width(), picture.height(),
            static_cast<int>(picture.bytesPerLine() / 4)};
}

ConstPixelView PixelsOf(const QImage& picture)
{
    if (picture.isNull() || !Is32Bit(picture.format()))
        return {};
    return {reinterpret_cast<const Colour*>(picture.constBits()), picture.width(), picture.height(),
            static_cast<int>(picture.bytesPerLine() / 4)};
}

QImage NewPicture(int width, int height, QColor ground)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ground);
    return picture;
}

void FillRect(QImage& picture, const PixelRect& rect, QColor color)
{
    FillDeviceRect(picture, ToQRect(rect), color);
}

void FillDeviceRect(QImage& picture, const QRect& rect, QColor color)
{
    const QRect area = rect.intersected(picture.rect());
    if (area.isEmpty())
        return;
    // An opaque colour on a 32-bit picture is the same word in every pixel, whatever the format
    // makes of alpha.
    if (color.alpha() == 255 && Is32Bit(picture.format())) {
        FillRect(PixelsOf(picture), ToDeviceRect(area), color.rgb());
        return;
    }
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, color);
}

void FillDeviceRects(QImage& picture, std::span<const DeviceFill> fills)
{
    for (const DeviceFill& fill : fills)
        FillDeviceRect(picture, ToQRect(fill.rect), QColor::fromRgba(fill.colour));
}

void InvertRect(QImage& picture, const PixelRect& rect)
{
    InvertDeviceRect(picture, ToQRect(rect));
}

void InvertDeviceRect(QImage& picture, const QRect& rect)
{
    const QRect area = rect.intersected(picture.rect());
    if (area.isEmpty())
        return;
    if (Is32Bit(picture.format())) {
        InvertRect(PixelsOf(picture), ToDeviceRect(area));
        return;
    }
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(area, Qt::black);
}

void CopyRect(QImage& target, const PixelRect& targetRect, const QImage& source, const PixelRect& sourceRect,
              RasterOp op)
{
    CopyDeviceRect(target, ToQRect(targetRect), source, ToQRect(sourceRect), op);
}

void CopyDeviceRect(QImage& target, const QRect& to, const QImage& source, const QRect& from, RasterOp op)
{
    if (op == RasterOp::DestInvert) {
        InvertDeviceRect(target, to);
        return;
    }
    if (to.isEmpty() || from.isEmpty())
        return;
    // Word for word onto a 32-bit picture, from one in the pictures' own format; a source in
    // any other is read as RGB32. The target's pixels are taken before the source's, so that a copy
    // within one picture reads the pixels it writes.
    if (!Is32Bit(target.format()))
        return;
    const PixelView pixels = PixelsOf(target);
    if (source.format() == QImage::Format_RGB32)
        CopyRect(pixels, ToDeviceRect(to), PixelsOf(source), ToDeviceRect(from), op);
    else
        CopyRect(pixels, ToDeviceRect(to), PixelsOf(source.convertToFormat(QImage::Format_RGB32)), ToDeviceRect(from),
                 op);
}

void FillRect(ScaledPicture& picture, const PixelRect& rect, QColor color)
{
    FillDeviceRect(picture.image, ToQRect(picture.scale.rect(rect)), color);
}

void InvertRect(ScaledPicture& picture, const PixelRect& rect)
{
    InvertDeviceRect(picture.image, ToQRect(picture.scale.rect(rect)));
}

void CopyRect(ScaledPicture& target, const PixelRect& targetRect, const ScaledPicture& source,
              const PixelRect& sourceRect, RasterOp op)
{
    CopyDeviceRect(target.image, ToQRect(target.scale.rect(targetRect)), source.image,
                   ToQRect(source.scale.rect(sourceRect)), op);
}

}  // namespace kilu
