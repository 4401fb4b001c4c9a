// Raster operations pixel by pixel; the stretch's sampling kept to whole numbers.
#include "pictures/RasterOps.h"

#include <algorithm>
#include <vector>

namespace kilu {
namespace {

constexpr Colour ColourBits = 0x00FFFFFFu;

// Source index of target index i along one axis when `sourceLength` pixels are spread over
// `targetLength`.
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

void Combine(Colour* out, const Colour* in, int count, RasterOp op)
{
    switch (op) {
    case RasterOp::Copy:
        std::copy_n(in, count, out);
        return;
    case RasterOp::SourceOr:
        for (int i = 0; i < count; ++i)
            out[i] |= in[i];
        return;
    case RasterOp::SourceAnd:
        for (int i = 0; i < count; ++i)
            out[i] &= in[i];
        return;
    case RasterOp::DestInvert:
        for (int i = 0; i < count; ++i)
            out[i] ^= ColourBits;
        return;
    }
}

bool SamePixels(const PixelView& target, const ConstPixelView& source)
{
    if (target.pixels == nullptr || source.pixels == nullptr)
        return false;
    const Colour* targetEnd = target.row(target.height);
    const Colour* sourceEnd = source.row(source.height);
    return source.pixels < targetEnd && target.pixels < sourceEnd;
}

}  // namespace

void FillRect(PixelView target, const DeviceRect& rect, Colour colour)
{
    const DeviceRect area = rect.intersected(target.rect());
    for (int y = area.y; y < area.bottom(); ++y)
        std::fill_n(target.row(y) + area.x, area.width, colour);
}

void FillRects(PixelView target, std::span<const DeviceFill> fills)
{
    for (const DeviceFill& fill : fills)
        FillRect(target, fill.rect, fill.colour);
}

void InvertRect(PixelView target, const DeviceRect& rect)
{
    const DeviceRect area = rect.intersected(target.rect());
    for (int y = area.y; y < area.bottom(); ++y)
        Combine(target.row(y) + area.x, nullptr, area.width, RasterOp::DestInvert);
}

void CopyRect(PixelView target, const DeviceRect& to, ConstPixelView source, const DeviceRect& from, RasterOp op)
{
    if (op == RasterOp::DestInvert) {
        InvertRect(target, to);
        return;
    }
    if (to.isEmpty() || from.isEmpty())
        return;

    const Span xs = VisibleSpan(to.x, to.width, target.width, from.x, from.width, source.width);
    const Span ys = VisibleSpan(to.y, to.height, target.height, from.y, from.height, source.height);
    if (xs.last <= xs.first || ys.last <= ys.first)
        return;
    const int width = xs.last - xs.first;
    const int height = ys.last - ys.first;

    // The visible part of the target, sampled from the source at target size, one row at a time;
    // a source that shares the target's pixels is read whole before anything is written.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i)
        columns[static_cast<std::size_t>(i)] = from.x + SourceIndex(xs.first + i, from.width, to.width);
    const bool plainRows = from.width == to.width;
    const bool shared = SamePixels(target, source);
    std::vector<Colour> sampled(static_cast<std::size_t>(width) * static_cast<std::size_t>(shared ? height : 1));
    const auto sampleRow = [&](int j, Colour* out) {
        const Colour* in = source.row(from.y + SourceIndex(ys.first + j, from.height, to.height));
        if (plainRows) {
            std::copy_n(in + columns.front(), width, out);
            return;
        }
        for (int i = 0; i < width; ++i)
            out[i] = in[columns[static_cast<std::size_t>(i)]];
    };
    if (shared) {
        for (int j = 0; j < height; ++j)
            sampleRow(j, sampled.data() + static_cast<std::ptrdiff_t>(j) * width);
    }
    for (int j = 0; j < height; ++j) {
        Colour* out = target.row(to.y + ys.first + j) + to.x + xs.first;
        if (shared) {
            Combine(out, sampled.data() + static_cast<std::ptrdiff_t>(j) * width, width, op);
        } else if (plainRows && from.height == to.height) {
            Combine(out, source.row(from.y + ys.first + j) + columns.front(), width, op);
        } else {
            sampleRow(j, sampled.data());
            Combine(out, sampled.data(), width, op);
        }
    }
}

}  // namespace kilu
