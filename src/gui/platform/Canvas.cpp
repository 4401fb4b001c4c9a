// Canvas helper: fills, raster-op copies with nearest-neighbour stretch, and inversion on QImage.
#include "platform/Canvas.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace kilu {
namespace {

QPainter::CompositionMode ModeOf(RasterOp op)
{
    switch (op) {
    case RasterOp::SourceOr:
        return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SourceAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::DestInvert:
        return QPainter::RasterOp_NotDestination;
    case RasterOp::Copy:
        break;
    }
    return QPainter::CompositionMode_Source;
}

// Source index of target index i along one axis when `sourceLength` pixels are spread over
// `targetLength` (nearest neighbour, sampling each target pixel at its centre).
int SourceIndex(int i, int sourceLength, int targetLength)
{
    if (sourceLength == targetLength)
        return i;
    return static_cast<int>((2LL * i + 1) * sourceLength / (2LL * targetLength));
}

// The target indices [first, last) along one axis whose pixel lies in the target picture and
// whose source pixel lies in the source picture. Both index sets are intervals because the
// mapping never decreases.
struct Span {
    int first = 0, last = 0;
};

Span VisibleSpan(int targetStart, int targetLength, int targetExtent, int sourceStart, int sourceLength,
                 int sourceExtent)
{
    if (sourceLength == targetLength) {
        const int first = std::max({0, -targetStart, -sourceStart});
        const int last = std::min({targetLength, targetExtent - targetStart, sourceExtent - sourceStart});
        return last > first ? Span{first, last} : Span{};
    }
    Span span{targetLength, 0};
    for (int i = 0; i < targetLength; ++i) {
        const int t = targetStart + i;
        const int s = sourceStart + SourceIndex(i, sourceLength, targetLength);
        if (t >= 0 && t < targetExtent && s >= 0 && s < sourceExtent) {
            span.first = std::min(span.first, i);
            span.last = i + 1;
        }
    }
    if (span.last <= span.first)
        return {};
    return span;
}

}  // namespace

QRect ToQRect(const PixelRect& rect)
{
    // A rectangle whose right or bottom does not lie past its left or top is empty; QRect would
    // otherwise normalise a negative size into a real area.
    return QRect(rect.left, rect.top, std::max(0, rect.right - rect.left), std::max(0, rect.bottom - rect.top));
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
    // makes of alpha: written straight, without the cost of a painter for each of the many small
    // fills the built-in pictures are drawn with.
    const QImage::Format format = picture.format();
    if (color.alpha() == 255 && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                 format == QImage::Format_ARGB32_Premultiplied)) {
        const QRgb word = color.rgb();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            std::fill(row + area.left(), row + area.right() + 1, word);
        }
        return;
    }
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, color);
}

void FillDeviceRects(QImage& picture, std::span<const DeviceFill> fills)
{
    // No painter for a picture nothing lands on: a null picture would have it complain.
    const QRect bounds = picture.rect();
    if (std::none_of(fills.begin(), fills.end(),
                     [&bounds](const DeviceFill& fill) { return fill.rect.intersects(bounds); }))
        return;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const DeviceFill& fill : fills) {
        const QRect area = fill.rect.intersected(bounds);
        if (!area.isEmpty())
            painter.fillRect(area, fill.color);
    }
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

    const Span xs = VisibleSpan(to.left(), to.width(), target.width(), from.left(), from.width(), source.width());
    const Span ys = VisibleSpan(to.top(), to.height(), target.height(), from.top(), from.height(), source.height());
    if (xs.last <= xs.first || ys.last <= ys.first)
        return;
    const int width = xs.last - xs.first;
    const int height = ys.last - ys.first;

    const QPoint at(to.left() + xs.first, to.top() + ys.first);
    if (to.size() == from.size()) {
        const QRect part(from.left() + xs.first, from.top() + ys.first, width, height);
        // A copy within one picture reads a detached copy of the part, so overlaps stay sound.
        const QImage own = &source == &target ? source.copy(part) : QImage();
        QPainter painter(&target);
        painter.setCompositionMode(ModeOf(op));
        if (own.isNull())
            painter.drawImage(at, source, part);
        else
            painter.drawImage(at, own);
        return;
    }

    // Stretch: the visible part of the target, sampled from the source at target size.
    QImage piece(width, height, QImage::Format_RGB32);
    {
        const QImage src = source.convertToFormat(QImage::Format_RGB32);
        std::vector<int> columns(static_cast<std::size_t>(width));
        for (int i = 0; i < width; ++i)
            columns[static_cast<std::size_t>(i)] = from.left() + SourceIndex(xs.first + i, from.width(), to.width());
        for (int j = 0; j < height; ++j) {
            const int sy = from.top() + SourceIndex(ys.first + j, from.height(), to.height());
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
            auto* out = reinterpret_cast<QRgb*>(piece.scanLine(j));
            for (int i = 0; i < width; ++i)
                out[i] = in[columns[static_cast<std::size_t>(i)]];
        }
    }

    QPainter painter(&target);
    painter.setCompositionMode(ModeOf(op));
    painter.drawImage(at, piece);
}

void FillRect(ScaledPicture& picture, const PixelRect& rect, QColor color)
{
    FillDeviceRect(picture.image, picture.scale.rect(rect), color);
}

void InvertRect(ScaledPicture& picture, const PixelRect& rect)
{
    InvertDeviceRect(picture.image, picture.scale.rect(rect));
}

void CopyRect(ScaledPicture& target, const PixelRect& targetRect, const ScaledPicture& source,
              const PixelRect& sourceRect, RasterOp op)
{
    CopyDeviceRect(target.image, target.scale.rect(targetRect), source.image, source.scale.rect(sourceRect), op);
}

}  // namespace kilu
