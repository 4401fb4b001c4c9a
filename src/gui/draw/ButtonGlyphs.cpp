// The tool buttons' glyphs as QImage and QIcon: the drawing library's bitmaps (ButtonGlyphPictures)
// shown as they are; the ones at one device pixel per design pixel cached after the first use, the
// icons at other zooms and screen ratios once drawn.
#include "draw/ButtonGlyphs.h"

#include "platform/BitmapImage.h"

#include <QPixmap>

#include <array>
#include <map>
#include <tuple>
#include <utility>

namespace kilu {
namespace {

QImage BuildGlyph(ButtonGlyph glyph, bool disabled, double factor)
{
    return ImageOf(disabled ? DrawDisabledButtonGlyph(glyph, factor) : DrawButtonGlyph(glyph, factor),
                   QImage::Format_ARGB32);
}

const std::array<QImage, 2 * ButtonGlyphCount>& GlyphCache()
{
    static const std::array<QImage, 2 * ButtonGlyphCount> cache = [] {
        std::array<QImage, 2 * ButtonGlyphCount> out;
        for (int k = 0; k < ButtonGlyphCount; ++k) {
            out[static_cast<std::size_t>(2 * k)] = BuildGlyph(static_cast<ButtonGlyph>(k), false, 1.0);
            out[static_cast<std::size_t>(2 * k + 1)] = BuildGlyph(static_cast<ButtonGlyph>(k), true, 1.0);
        }
        return out;
    }();
    return cache;
}

}  // namespace

QImage MakeGlyph(ButtonGlyph glyph)
{
    return GlyphCache()[static_cast<std::size_t>(2 * static_cast<int>(glyph))];
}

QImage MakeDisabledGlyph(ButtonGlyph glyph)
{
    return GlyphCache()[static_cast<std::size_t>(2 * static_cast<int>(glyph) + 1)];
}

QImage MakeGlyph(ButtonGlyph glyph, double scale)
{
    return scale == 1.0 ? MakeGlyph(glyph) : BuildGlyph(glyph, false, scale);
}

QImage MakeDisabledGlyph(ButtonGlyph glyph, double scale)
{
    return scale == 1.0 ? MakeDisabledGlyph(glyph) : BuildGlyph(glyph, true, scale);
}

QIcon MakeGlyphIcon(ButtonGlyph glyph)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(MakeGlyph(glyph)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(MakeDisabledGlyph(glyph)), QIcon::Disabled);
    return icon;
}

QIcon MakeGlyphIcon(ButtonGlyph glyph, double scale, qreal ratio)
{
    if (scale == 1.0 && ratio == 1.0)
        return MakeGlyphIcon(glyph);
    // Kept for every zoom and screen ratio the window has shown: a switch back draws nothing, and
    // the window has few of each.
    static std::map<std::tuple<int, double, qreal>, QIcon> shown;
    QIcon& icon = shown[{static_cast<int>(glyph), scale, ratio}];
    if (!icon.isNull())
        return icon;
    for (const auto& [image, mode] : {std::pair{MakeGlyph(glyph, scale), QIcon::Normal},
                                      std::pair{MakeDisabledGlyph(glyph, scale), QIcon::Disabled}}) {
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

}  // namespace kilu
