// The tool buttons' glyphs: lettering in a bitmap typeface and three pictures, each with its
// disabled look; the ones at one device pixel per design pixel cached after the first use, the
// icons at other zooms and screen ratios once drawn.
#include "draw/ButtonGlyphs.h"

#include "draw/Colours.h"
#include "draw/PictureDrawing.h"
#include "draw/ProgramIcons.h"
#include "pictures/PixelScale.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace kilu {
namespace {

using namespace pictures;

// A narrow, tall bitmap typeface: each letter on a grid of 10 rows (rows 0-7 capitals and
// ascenders, 2-7 the x-height, 8-9 descenders), drawn at twice its size.
struct Letter {
    char ch;
    std::array<std::string_view, 10> rows;
};

constexpr Letter Letters[] = {
    {'B', {"##.", "#.#", "#.#", "##.", "#.#", "#.#", "#.#", "##.", "...", "..."}},
    {'E', {"###", "#..", "#..", "###", "#..", "#..", "#..", "###", "...", "..."}},
    {'H', {"#.#", "#.#", "#.#", "#.#", "###", "#.#", "#.#", "#.#", "...", "..."}},
    {'L', {"#..", "#..", "#..", "#..", "#..", "#..", "#..", "###", "...", "..."}},
    {'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#", "#..#", "....", "...."}},
    {'S', {".##", "#..", "#..", ".#.", "..#", "..#", "#.#", ".#.", "...", "..."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", ".#.", "...", "..."}},
    {'a', {"...", "...", "##.", "..#", ".##", "#.#", "#.#", ".##", "...", "..."}},
    {'c', {"...", "...", ".##", "#..", "#..", "#..", "#..", ".##", "...", "..."}},
    {'d', {"..#", "..#", ".##", "#.#", "#.#", "#.#", "#.#", ".##", "...", "..."}},
    {'e', {"...", "...", ".#.", "#.#", "###", "#..", "#..", ".##", "...", "..."}},
    {'k', {"#..", "#..", "#.#", "#.#", "##.", "##.", "#.#", "#.#", "...", "..."}},
    {'l', {"#", "#", "#", "#", "#", "#", "#", "#", ".", "."}},
    {'n', {"...", "...", "##.", "#.#", "#.#", "#.#", "#.#", "#.#", "...", "..."}},
    {'o', {"...", "...", ".#.", "#.#", "#.#", "#.#", "#.#", ".#.", "...", "..."}},
    {'p', {"...", "...", "##.", "#.#", "#.#", "#.#", "#.#", "##.", "#..", "#.."}},
    {'t', {"...", ".#.", "###", ".#.", ".#.", ".#.", ".#.", "..#", "...", "..."}},
    {'u', {"...", "...", "#.#", "#.#", "#.#", "#.#", "#.#", ".##", "...", "..."}},
    {'v', {"...", "...", "#.#", "#.#", "#.#", "#.#", ".#.", ".#.", "...", "..."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", ".....", "....."}},
    {'y', {"...", "...", "#.#", "#.#", "#.#", "#.#", "#.#", ".##", "..#", "##."}},
};

const Letter* FindLetter(char ch)
{
    for (const Letter& letter : Letters)
        if (letter.ch == ch)
            return &letter;
    return nullptr;
}

// The word's ink as a mask (black on white) of `size`, centred; lettering is 20 pixels high. Each
// square of a letter's grid is two design pixels. Drawn larger than one device pixel per design
// pixel, the lettering also gets its diagonal strokes: where two squares of a letter touch only at
// a corner, a stroke as wide as the lettering's joins them, so that slopes and round letters step
// in device pixels rather than in whole squares.
QImage WordMask(std::string_view word, int size, const PixelScale& scale)
{
    constexpr int Scale = 2;
    int inkWidth = 0;
    for (char ch : word)
        inkWidth += Scale * static_cast<int>(FindLetter(ch)->rows[0].size());
    const int gaps = static_cast<int>(word.size()) - 1;
    const int gap = inkWidth + 2 * gaps <= size - 2 ? 2 : 1;
    const int width = inkWidth + gap * gaps;

    QImage mask = NewScaledPicture(scale, size, size, White);
    const Drawing d{mask, scale};
    int x = (size - width) / 2;
    const int y = (size - 10 * Scale) / 2;
    for (char ch : word) {
        const Letter& letter = *FindLetter(ch);
        const int columns = static_cast<int>(letter.rows[0].size());
        const auto ink = [&letter, columns](int c, int r) {
            return c >= 0 && c < columns && r >= 0 && r < 10 &&
                   letter.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#';
        };
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < columns; ++c)
                if (ink(c, r))
                    d.fill(x + Scale * c, y + Scale * r, x + Scale * (c + 1), y + Scale * (r + 1), Black);
        if (!scale.isIdentity()) {
            for (int r = 0; r + 1 < 10; ++r) {
                for (int c = 0; c + 1 < columns; ++c) {
                    const bool falling = ink(c, r) && ink(c + 1, r + 1) && !ink(c + 1, r) && !ink(c, r + 1);
                    const bool rising = ink(c + 1, r) && ink(c, r + 1) && !ink(c, r) && !ink(c + 1, r + 1);
                    if (!falling && !rising)
                        continue;
                    // The 2 x 2 squares' block, its middle, and the stroke along its diagonal.
                    const int left = x + Scale * c, top = y + Scale * r;
                    const double mx = left + Scale, my = top + Scale;
                    // A device pixel is ink when its middle lies within half a square's width
                    // (Scale / 2 design pixels) of the diagonal through the block's middle.
                    d.plot(left, top, left + 2 * Scale, top + 2 * Scale, Black, [=](QPointF p) {
                        const double u = p.x() - mx, v = p.y() - my;
                        const double across = (falling ? u - v : u + v) / std::numbers::sqrt2;
                        return std::abs(across) <= Scale / 2.0;
                    });
                }
            }
        }
        x += Scale * columns + gap;
    }
    return mask;
}

QImage Transparent(QSize size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// The engraved look of a disabled button: dark grey ink over a white copy one design pixel down
// and right (`offset` device pixels), on `ground`.
QImage Embossed(const QImage& ground, const std::function<bool(int, int)>& ink, int offset)
{
    QImage img = ground.convertToFormat(QImage::Format_ARGB32);
    // The ink is asked once for each pixel: it reads another picture, not this one.
    const int width = img.width(), height = img.height();
    std::vector<char> inked(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            inked[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                ink(x, y) ? 1 : 0;
    const auto at = [&](int x, int y) {
        return inked[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y))
                Dot(img, x + offset, y + offset, White);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y))
                Dot(img, x, y, DarkGrey);
    return img;
}

// Lettering on a transparent ground, in colour or embossed.
QImage Lettered(std::string_view word, QColor color, bool disabled, double factor)
{
    constexpr int Size = 28;
    const PixelScale scale = GlyphScale(Size, factor);
    const QImage mask = WordMask(word, Size, scale);
    const QRgb black = Black.rgb();
    const auto ink = [&mask, black](int x, int y) { return Pixel32(mask, x, y) == black; };
    if (disabled)
        return Embossed(Transparent(mask.size()), ink, scale.length(1));
    QImage img = Transparent(mask.size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y))
                Dot(img, x, y, color);
    return img;
}

QImage Snake(double factor)
{
    constexpr int Size = 28;
    const PixelScale scale = GlyphScale(Size, factor);
    QImage img = Transparent(ToQSize(scale.size(Size, Size)));
    const Drawing d{img, scale};
    for (int y = 0; y < Size; y += 4)
        for (int x = 0; x < Size; x += 4)
            d.fill(x, y, x + 4, y + 4, (x / 4 + y / 4) % 2 == 0 ? Blue : White);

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
    d.fill(eyeX, eyeY, eyeX + 1, eyeY + 1, Black);
    return img;
}

QImage AllAnswersBox(double factor)
{
    constexpr int Size = 32;
    const PixelScale scale = GlyphScale(Size, factor);
    QImage img = NewScaledPicture(scale, Size, Size, LightGrey).convertToFormat(QImage::Format_ARGB32);
    const Drawing d{img, scale};
    d.hline(0, 31, 0, White);
    d.vline(0, 0, 31, White);
    d.hline(1, 31, 31, Black);
    d.vline(31, 1, 31, Black);
    d.hline(1, 30, 30, DarkGrey);
    d.vline(30, 1, 30, DarkGrey);

    // A box seen from the front, above and right: aqua faces with green edges.
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!scale.isIdentity())
        painter.scale(scale.factor(), scale.factor());
    painter.setPen(QPen(Green, 1));
    painter.setBrush(Aqua);
    const QPoint top[] = {QPoint(7, 12), QPoint(12, 7), QPoint(25, 7), QPoint(20, 12)};
    const QPoint side[] = {QPoint(20, 12), QPoint(25, 7), QPoint(25, 20), QPoint(20, 25)};
    painter.drawPolygon(top, 4);
    painter.drawPolygon(side, 4);
    painter.drawRect(7, 12, 13, 13);
    return img;
}

// The disabled looks of the picture glyphs: the drawing's main lines embossed, as a disabled
// button shows them. The mosaic keeps the borders between its tiles, the snake its body, the
// all-answers box its outline on the raised face. Lines are one design pixel wide, `line` device
// pixels.
QImage DisabledPicture(ButtonGlyph glyph, const QImage& picture, int line)
{
    const auto rgb = [&picture](int x, int y) { return Pixel32(picture, x, y); };
    const QRgb yellow = Yellow.rgb(), aqua = Aqua.rgb(), green = Green.rgb();
    switch (glyph) {
    case ButtonGlyph::Abort:
        return Embossed(
            Transparent(picture.size()),
            [&](int x, int y) {
                for (int k = 1; k <= line; ++k) {
                    if (x + k < picture.width() && rgb(x + k, y) != rgb(x, y))
                        return true;
                    if (y + k < picture.height() && rgb(x, y + k) != rgb(x, y))
                        return true;
                }
                return false;
            },
            line);
    case ButtonGlyph::Hebi:
        return Embossed(
            Transparent(picture.size()), [&](int x, int y) { return rgb(x, y) == yellow; }, line);
    default: {
        QImage face = picture;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (rgb(x, y) == aqua || rgb(x, y) == green)
                    face.setPixel(x, y, LightGrey.rgb());
        return Embossed(
            face, [&](int x, int y) { return rgb(x, y) == green; }, line);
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
    QImage picture;
    switch (glyph) {
    case ButtonGlyph::Abort:
        picture = MakeMosaic(28, factor).convertToFormat(QImage::Format_ARGB32);
        break;
    case ButtonGlyph::Hebi:
        picture = Snake(factor);
        break;
    default:
        picture = AllAnswersBox(factor);
        break;
    }
    return disabled ? DisabledPicture(glyph, picture, GlyphScale(GlyphSize(glyph), factor).length(1)) : picture;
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
