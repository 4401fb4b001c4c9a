// The tool buttons' glyphs as QImage and QIcon: the lettering, the mosaic, the all-answers box and
// the disabled looks drawn by the drawing library, the snake's coil by Qt's painter; the ones at
// one device pixel per design pixel cached after the first use, the icons at other zooms and
// screen ratios once drawn.
#include "draw/ButtonGlyphs.h"

#include "draw/Colours.h"
#include "draw/PictureDrawing.h"
#include "pictures/GlyphPictures.h"
#include "pictures/Mosaic.h"
#include "pictures/PixelScale.h"
#include "platform/BitmapImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace kilu {
namespace {

using namespace pictures;

// Lettering on a transparent ground, in colour or embossed.
QImage Lettered(std::string_view word, QColor color, bool disabled, double factor)
{
    return ImageOf(disabled ? DrawEngravedLettering(word, factor) : DrawLettering(word, color.rgb(), factor),
                   QImage::Format_ARGB32);
}

QImage Snake(double factor)
{
    constexpr int Size = SnakeGlyphSize;
    const PixelScale scale = GlyphScale(Size, factor);
    QImage img = ImageOf(DrawSnakeGround(factor), QImage::Format_ARGB32);

    // A coil winding outwards from the middle, ending in the head at the upper right.
    QPainterPath body;
    const double centre = 13.5;
    constexpr double Turns = 1.85;
    const double end = Turns * 2 * std::numbers::pi;
    QPointF head;
    for (int k = 0; k <= 120; ++k) {
        const double t = end * k / 120.0;
        const double radius = 1.0 + 4.7 * t / (2 * std::numbers::pi);
        const QPointF p(centre + radius * std::cos(t), centre - radius * std::sin(t));
        if (k == 0)
            body.moveTo(p);
        else
            body.lineTo(p);
        head = p;
    }
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The coil is drawn anew at the glyph's size: the painter's scale widens its pens too.
    if (!scale.isIdentity())
        painter.scale(scale.factor(), scale.factor());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    painter.setPen(QPen(Yellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    painter.setPen(QPen(Black, 1));
    painter.setBrush(Yellow);
    painter.drawEllipse(QRectF(head.x() - 3, head.y() - 3, 6, 6));
    painter.end();
    const int eyeX = static_cast<int>(head.x()) + 1, eyeY = static_cast<int>(head.y()) - 1;
    FillRect(PixelsOf(img), scale.rect(eyeX, eyeY, eyeX + 1, eyeY + 1), Black.rgb());
    return img;
}

// The disabled looks of the picture glyphs: the drawing's main lines embossed, as a disabled
// button shows them. The mosaic keeps the borders between its tiles, the snake its body, the
// all-answers box its outline on the raised face. Lines are one design pixel wide, `line` device
// pixels.
QImage DisabledPicture(ButtonGlyph glyph, const Bitmap& picture, int line)
{
    const Bitmap clear(picture.width(), picture.height(), kilu::Transparent);
    switch (glyph) {
    case ButtonGlyph::Abort:
        return ImageOf(Embossed(clear, MosaicBorders(picture, line), line), QImage::Format_ARGB32);
    case ButtonGlyph::Hebi:
        return ImageOf(Embossed(clear, PixelsOfColour(picture, Yellow.rgb()), line), QImage::Format_ARGB32);
    default: {
        Bitmap face = picture;
        const Colour aqua = Aqua.rgb(), green = Green.rgb();
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, y) == aqua || face.pixel(x, y) == green)
                    face.setPixel(x, y, LightGrey.rgb());
        return ImageOf(Embossed(std::move(face), PixelsOfColour(picture, green), line), QImage::Format_ARGB32);
    }
    }
}

struct WordGlyph {
    ButtonGlyph glyph;
    std::string_view word;
    QColor color;
};

const WordGlyph Words[] = {
    {ButtonGlyph::Help, "Help", Teal}, {ButtonGlyph::Auto, "auto", Purple}, {ButtonGlyph::Uty, "Uty", Green},
    {ButtonGlyph::Save, "Save", Teal}, {ButtonGlyph::Load, "Load", Teal},   {ButtonGlyph::Back, "Back", Green},
    {ButtonGlyph::New, "New", Purple}, {ButtonGlyph::Quit, "End", Red},
};

int GlyphSize(ButtonGlyph glyph)
{
    return glyph == ButtonGlyph::Eturan ? 32 : 28;
}

QImage BuildGlyph(ButtonGlyph glyph, bool disabled, double factor)
{
    for (const WordGlyph& word : Words)
        if (word.glyph == glyph)
            return Lettered(word.word, word.color, disabled, factor);
    const int line = GlyphScale(GlyphSize(glyph), factor).length(1);
    if (glyph == ButtonGlyph::Abort) {
        // The mosaic's words are opaque, so that it shows as ARGB32 as it is.
        Bitmap mosaic = DrawMosaic(28, factor);
        return disabled ? DisabledPicture(glyph, mosaic, line) : ImageOf(std::move(mosaic), QImage::Format_ARGB32);
    }
    if (glyph == ButtonGlyph::Eturan) {
        Bitmap box = DrawAnswersGlyph(factor);
        return disabled ? DisabledPicture(glyph, box, line) : ImageOf(std::move(box), QImage::Format_ARGB32);
    }
    // The snake's coil is a path that Qt's painter draws.
    QImage drawn = Snake(factor);
    return disabled ? DisabledPicture(glyph, BitmapOf(drawn), line) : drawn;
}

constexpr int GlyphCount = static_cast<int>(ButtonGlyph::Eturan) + 1;

const std::array<QImage, 2 * GlyphCount>& GlyphCache()
{
    static const std::array<QImage, 2 * GlyphCount> cache = [] {
        std::array<QImage, 2 * GlyphCount> out;
        for (int k = 0; k < GlyphCount; ++k) {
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
