// The lettering in a bitmap typeface drawn in design pixels, its diagonals in device pixels; the
// snake and the all-answers box; and the engraved look of a disabled glyph.
#include "pictures/GlyphPictures.h"

#include "pictures/Drawing.h"
#include "pictures/GlyphScale.h"
#include "pictures/PathStrokes.h"
#include "pictures/ScaledBitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace kilu {
namespace {

using namespace colours;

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
Bitmap WordMask(std::string_view word, int size, const PixelScale& scale)
{
    constexpr int Scale = 2;
    int inkWidth = 0;
    for (char ch : word)
        inkWidth += Scale * static_cast<int>(FindLetter(ch)->rows[0].size());
    const int gaps = static_cast<int>(word.size()) - 1;
    const int gap = inkWidth + 2 * gaps <= size - 2 ? 2 : 1;
    const int width = inkWidth + gap * gaps;

    Bitmap mask = NewScaledBitmap(scale, size, size, White);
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
                    d.plot(left, top, left + 2 * Scale, top + 2 * Scale, Black, [=](double px, double py) {
                        const double u = px - mx, v = py - my;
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

struct DesignPoint {
    int x = 0, y = 0;
};

// A convex polygon whose corners are the design pixels `corners`, in order: filled in `fill` where
// a device pixel's middle lies strictly inside the polygon through the corners' middles, and
// outlined in `pen` by every design pixel an edge passes through. An edge steps along its longer
// axis; a device pixel is on it when its middle lies within half a design pixel of the edge across
// that axis, so a flat or steep edge is one design pixel wide and a diagonal one its run along a
// row.
template <std::size_t N>
void DrawConvexPolygon(const Drawing& d, const std::array<DesignPoint, N>& corners, Colour fill, Colour pen)
{
    int left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    for (const DesignPoint& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const auto edge = [&corners](std::size_t k) {
        const DesignPoint a = corners[k], b = corners[(k + 1) % N];
        return std::pair{a, b};
    };
    // The sign of the turn from one edge to the next tells inside from outside.
    const auto cross = [](DesignPoint a, DesignPoint b, double px, double py) {
        return (b.x - a.x) * (py - (a.y + 0.5)) - (b.y - a.y) * (px - (a.x + 0.5));
    };
    const double turn = cross(corners[0], corners[1], corners[2].x + 0.5, corners[2].y + 0.5) > 0 ? 1.0 : -1.0;
    d.plot(left, top, right + 1, bottom + 1, fill, [&](double px, double py) {
        for (std::size_t k = 0; k < N; ++k) {
            const auto [a, b] = edge(k);
            if (turn * cross(a, b, px, py) <= 0)
                return false;
        }
        return true;
    });
    const auto near = [](double offset) { return -0.5 < offset && offset <= 0.5; };
    for (std::size_t k = 0; k < N; ++k) {
        // Named copies rather than a structured binding, which the lambda below could not capture
        // before C++20 compilers learnt to (emscripten's clang has not).
        const DesignPoint a = edge(k).first, b = edge(k).second;
        const int dx = b.x - a.x, dy = b.y - a.y;
        d.plot(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1, pen,
               [=](double px, double py) {
                   const double u = px - (a.x + 0.5), v = py - (a.y + 0.5);
                   if (std::abs(dx) > std::abs(dy))
                       return near(v - u * dy / dx);
                   return near(u - v * dx / dy);
               });
    }
}

InkMask InkOf(const Bitmap& mask)
{
    InkMask ink(static_cast<std::size_t>(mask.width()) * static_cast<std::size_t>(mask.height()));
    const Colour* pixel = mask.data();
    for (std::size_t k = 0; k < ink.size(); ++k)
        ink[k] = pixel[k] == Black ? 1 : 0;
    return ink;
}

}  // namespace

Bitmap DrawLettering(std::string_view word, Colour colour, double factor)
{
    const Bitmap mask = WordMask(word, LetteredGlyphSize, GlyphScale(LetteredGlyphSize, factor));
    Bitmap out(mask.width(), mask.height(), Transparent);
    const Colour* in = mask.data();
    Colour* pixel = out.data();
    for (std::size_t k = 0, n = static_cast<std::size_t>(mask.width()) * static_cast<std::size_t>(mask.height()); k < n;
         ++k)
        if (in[k] == Black)
            pixel[k] = colour;
    return out;
}

Bitmap DrawEngravedLettering(std::string_view word, double factor)
{
    const PixelScale scale = GlyphScale(LetteredGlyphSize, factor);
    const Bitmap mask = WordMask(word, LetteredGlyphSize, scale);
    return Embossed(Bitmap(mask.width(), mask.height(), Transparent), InkOf(mask), scale.length(1));
}

Bitmap DrawSnakeGlyph(double factor)
{
    const PixelScale scale = GlyphScale(SnakeGlyphSize, factor);
    Bitmap out = NewScaledBitmap(scale, SnakeGlyphSize, SnakeGlyphSize, Transparent);
    const Drawing d{out, scale};
    for (int y = 0; y < SnakeGlyphSize; y += 4)
        for (int x = 0; x < SnakeGlyphSize; x += 4)
            d.fill(x, y, x + 4, y + 4, (x / 4 + y / 4) % 2 == 0 ? Blue : White);

    // The coil, 1.85 turns outwards from the middle in 120 straight pieces, ending in the head at
    // the lower right; drawn anew at the glyph's size, its pens as wide as the design's times the
    // factor, as the painter drew it once.
    constexpr double Centre = 13.5, Turns = 1.85;
    constexpr int Pieces = 120;
    const double end = Turns * 2 * std::numbers::pi;
    std::vector<PathPoint> body;
    for (int k = 0; k <= Pieces; ++k) {
        const double t = end * k / Pieces;
        const double radius = 1.0 + 4.7 * t / (2 * std::numbers::pi);
        body.push_back({Centre + radius * std::cos(t), Centre - radius * std::sin(t)});
    }
    const double f = scale.factor();
    FillPath(out, RoundStrokeOutline(body, 5), f, Black);
    FillPath(out, RoundStrokeOutline(body, 3), f, Yellow);
    const PathPoint head = body.back();
    const std::vector<Cubic> ring = ArcCubics(head, 3, 0, -360);
    Path disc;
    disc.moveTo(ring.front().p1);
    for (const Cubic& c : ring)
        disc.cubicTo(c.p2, c.p3, c.p4);
    FillPath(out, disc, f, Yellow);
    // The ring's pen is one design pixel: at one device pixel or less a thin line, else an outline.
    if (f <= 1)
        DrawThinPath(out, ring, f, Black);
    else
        FillPath(out, BevelStrokeOutline(ring, 1), f, Black);
    const int eyeX = static_cast<int>(head.x) + 1, eyeY = static_cast<int>(head.y) - 1;
    d.fill(eyeX, eyeY, eyeX + 1, eyeY + 1, Black);
    return out;
}

Bitmap DrawAnswersGlyph(double factor)
{
    constexpr int Size = AnswersGlyphSize;
    const PixelScale scale = GlyphScale(Size, factor);
    Bitmap out = NewScaledBitmap(scale, Size, Size, LightGrey);
    const Drawing d{out, scale};
    d.hline(0, Size - 1, 0, White);
    d.vline(0, 0, Size - 1, White);
    d.hline(1, Size - 1, Size - 1, Black);
    d.vline(Size - 1, 1, Size - 1, Black);
    d.hline(1, Size - 2, Size - 2, DarkGrey);
    d.vline(Size - 2, 1, Size - 2, DarkGrey);
    // The lid, the right side and the front, the later over the earlier.
    DrawConvexPolygon<4>(d, {{{7, 12}, {12, 7}, {25, 7}, {20, 12}}}, Aqua, Green);
    DrawConvexPolygon<4>(d, {{{20, 12}, {25, 7}, {25, 20}, {20, 25}}}, Aqua, Green);
    DrawConvexPolygon<4>(d, {{{7, 12}, {20, 12}, {20, 25}, {7, 25}}}, Aqua, Green);
    return out;
}

Bitmap Embossed(Bitmap ground, const InkMask& ink, int offset)
{
    const int width = ground.width(), height = ground.height();
    const auto at = [&](int x, int y) {
        return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y))
                ground.dot(x + offset, y + offset, White);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y))
                ground.setPixel(x, y, DarkGrey);
    return ground;
}

InkMask MosaicBorders(const Bitmap& mosaic, int line)
{
    const int width = mosaic.width(), height = mosaic.height();
    InkMask ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour here = mosaic.pixel(x, y);
            bool border = false;
            for (int k = 1; k <= line && !border; ++k)
                border = (x + k < width && mosaic.pixel(x + k, y) != here) ||
                         (y + k < height && mosaic.pixel(x, y + k) != here);
            ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                border ? 1 : 0;
        }
    }
    return ink;
}

InkMask PixelsOfColour(const Bitmap& picture, Colour colour)
{
    InkMask ink(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()));
    const Colour* pixel = picture.data();
    for (std::size_t k = 0; k < ink.size(); ++k)
        ink[k] = pixel[k] == colour ? 1 : 0;
    return ink;
}

}  // namespace kilu
