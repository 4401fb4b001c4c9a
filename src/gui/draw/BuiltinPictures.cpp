// The pictures that ship inside the game, generated in 16 colours for any scale; the ones at one
// device pixel per design pixel cached after the first use.
#include "draw/BuiltinPictures.h"

#include "draw/Colours.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "platform/Canvas.h"
#include "platform/MinchoFont.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kilu {
namespace {

// The 16-colour display palette, as far as the pictures use it.
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor DarkGrey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Purple(128, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Olive(128, 128, 0);
const QColor Lime(0, 255, 0);
const QColor Maroon(128, 0, 0);
const QColor Aqua(0, 255, 255);
const QColor Green(0, 128, 0);
const QColor Magenta(255, 0, 255);

// Piece colours of the palette and sheet icons: the board's, with V, U, F and I in the darker
// or plainer colours the icons have always had. X appears only on the sheet's spare icon.
const std::array<QColor, PieceCount> IconColors{Navy,   Teal, Purple, Blue,    Olive, Lime,
                                                Maroon, Aqua, Green,  Magenta, White, Red};

void Dot(QImage& img, int x, int y, QColor color)
{
    if (img.rect().contains(x, y))
        img.setPixel(x, y, color.rgb());
}

// A picture being drawn: coordinates in design pixels, put through the picture's mapping.
struct Drawing {
    QImage& img;
    const PixelScale& scale;

    // Fills columns left..right-1 and rows top..bottom-1.
    void fill(int left, int top, int right, int bottom, QColor color) const
    {
        FillDeviceRect(img, scale.rect(left, top, right, bottom), color);
    }
    // Inclusive lines, as the picture descriptions give them.
    void hline(int x0, int x1, int y, QColor color) const { fill(x0, y, x1 + 1, y + 1, color); }
    void vline(int x, int y0, int y1, QColor color) const { fill(x, y0, x + 1, y1 + 1, color); }
    // Every device pixel of the design rectangle whose middle, in design coordinates, passes `inside`.
    template <typename Inside> void plot(int left, int top, int right, int bottom, QColor color, Inside inside) const
    {
        const QRect area = scale.rect(left, top, right, bottom).intersected(img.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (inside(scale.designCentre(x, y)))
                    img.setPixel(x, y, color.rgb());
    }
};

QImage NewScaledPicture(const PixelScale& scale, int width, int height, QColor ground)
{
    const QSize size = scale.size(width, height);
    return NewPicture(size.width(), size.height(), ground);
}

// The pictures last drawn for other scales than 1:1, so that a window drawing again at its scale
// finds them ready. The window draws on the user-interface thread only.
class ScaledCache {
  public:
    template <typename Build> QImage get(const PixelScale& scale, Build build)
    {
        for (std::size_t k = 0; k < m_entries.size(); ++k) {
            if (m_entries[k].first == scale) {
                std::rotate(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(k),
                            m_entries.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                return m_entries.front().second;
            }
        }
        if (m_entries.size() == Size)
            m_entries.pop_back();
        m_entries.insert(m_entries.begin(), {scale, build(scale)});
        return m_entries.front().second;
    }

  private:
    static constexpr std::size_t Size = 4;
    std::vector<std::pair<PixelScale, QImage>> m_entries;
};

// The red eight-armed star of a start cell; (x, y) is the cell interior's top-left pixel.
void DrawStar(const Drawing& d, int x, int y)
{
    d.vline(x + 11, y + 2, y + 20, Red);
    d.hline(x + 2, x + 20, y + 11, Red);
    // The diagonals from (5, 5) to (17, 17) and from (17, 5) to (5, 17): every device pixel whose
    // middle lies within half a design pixel of the stroke, measured along a row. At one device
    // pixel per design pixel that is one pixel a row; larger, the stroke steps a device pixel at
    // a time.
    d.plot(x + 5, y + 5, x + 18, y + 18, Red, [x, y](QPointF p) {
        const double u = p.x() - (x + 5), v = p.y() - (y + 5);
        const auto near = [](double offset) { return -0.5 < offset && offset <= 0.5; };
        return near(u - v) || near(u + v - 13);
    });
    d.fill(x + 9, y + 9, x + 14, y + 14, Red);
}

// A grid of `columns` x `rows` cells with its corner at (x0, y0): grey lines, black interiors.
void DrawGrid(const Drawing& d, int x0, int y0, int columns, int rows)
{
    d.fill(x0, y0, x0 + 25 * columns, y0 + 25 * rows, LightGrey);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            d.fill(x0 + 1 + 25 * c, y0 + 1 + 25 * r, x0 + 24 + 25 * c, y0 + 24 + 25 * r, Black);
}

// The empty board of a rectangle with a star on every start cell of the X piece.
void DrawStartBoard(const Drawing& d, int x0, int y0, int rectKind)
{
    const RectConfig* config = FindRectConfig(rectKind);
    DrawGrid(d, x0, y0, config->BoardWidth, config->BoardHeight);
    for (const StartCell& start : StartCellsOf(rectKind))
        DrawStar(d, x0 + 1 + 25 * start.column, y0 + 1 + 25 * start.row);
}

// ---- Chooser panel -------------------------------------------------------------------------

// Black pixels of one character of the Mincho title, or of a line of them, cropped to its ink, set
// in the largest size whose ink is at most `maxHeight` device pixels high.
QImage TitleGlyph(const QString& text, int maxHeight)
{
    const int side = 48 * std::max(1, (maxHeight + 12) / 13);
    const int width = side * std::max(1, static_cast<int>(text.size()));
    QFont font = MinchoFont(maxHeight + 2);
    font.setStyleStrategy(QFont::NoAntialias);
    for (int size = maxHeight + 2; size >= 6; --size) {
        font.setPixelSize(size);
        QImage canvas = NewPicture(width, side, White);
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Black);
            painter.drawText(QRect(0, 0, width, side), Qt::AlignCenter, text);
        }
        QRect ink;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != White.rgb())
                    ink |= QRect(x, y, 1, 1);
        if (ink.isEmpty())
            return {};
        if (ink.height() <= maxHeight)
            return canvas.copy(ink);
    }
    return {};
}

QImage BuildChooserPanel(const PixelScale& scale)
{
    QImage img = NewScaledPicture(scale, 170, 116, LightGrey);
    const Drawing d{img, scale};
    d.vline(169, 0, 115, DarkGrey);
    d.hline(0, 169, 115, DarkGrey);
    // Engraved frame: a white line with a dark grey one inside its far edges.
    d.hline(4, 164, 4, White);
    d.vline(4, 4, 109, White);
    d.vline(165, 4, 110, DarkGrey);
    d.hline(4, 165, 110, DarkGrey);

    // Title: the five characters on rows 10..22, spread evenly about the band's middle. The
    // characters are set anew in the size that fills the band at this scale. A translated title
    // is one line about the same middle.
    const QString title = ChooserTitle();
    const bool japanese = title == QString::fromUtf8(ChooserTitleSource);
    constexpr int TitleTop = 10, TitleHeight = 13, Pitch = 24, Middle = 85;
    const int bandTop = scale.y(TitleTop);
    const int bandHeight = scale.y(TitleTop + TitleHeight) - bandTop;
    const int parts = japanese ? static_cast<int>(title.size()) : 1;
    for (int k = 0; k < parts; ++k) {
        const QImage glyph = TitleGlyph(japanese ? QString(title[k]) : title, bandHeight);
        if (glyph.isNull())
            continue;
        const int left = scale.x(japanese ? Middle + Pitch * (k - 2) : Middle) - glyph.width() / 2;
        const int top = bandTop + (bandHeight - glyph.height()) / 2;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (glyph.pixel(x, y) == Black.rgb())
                    Dot(img, left + x, top + y, Black);
    }

    d.hline(4, 165, 29, DarkGrey);
    d.hline(4, 164, 30, White);
    return img;
}

// ---- Start pictures and main board -----------------------------------------------------------

QImage BuildStartPictures(const PixelScale& scale)
{
    QImage img = NewScaledPicture(scale, 500, 481, White);
    const Drawing d{img, scale};
    DrawStartBoard(d, 0, 0, 3);
    DrawStartBoard(d, 0, 75, 4);
    d.vline(374, 75, 174, White);  // the 4 x 15 board has no right border line
    DrawStartBoard(d, 0, 175, 5);
    DrawStartBoard(d, 0, 300, 6);
    return img;
}

QImage BuildMainImg(const PixelScale& scale)
{
    QImage img = NewScaledPicture(scale, 598, 332, White);
    DrawStartBoard(Drawing{img, scale}, 30, 30, 6);
    // Exactly what clearing the chooser draws, so a cleared panel equals the shipped one.
    ScaledPicture main{std::move(img), scale};
    const PixelScale panelScale = scale.shifted(395, 189);
    CopyRect(main, PixelRect{395, 189, 565, 304}, ScaledPicture{MakeChooserPanel(panelScale), panelScale},
             PixelRect{0, 0, 169, 115});
    return std::move(main.image);
}

// ---- Orientation icon sheet ------------------------------------------------------------------

struct ShapeCells {
    std::array<QPoint, 5> cells;  // column, row inside the bounding box; cells[0] is the anchor
    int columns = 0, rows = 0;
};

ShapeCells CellsOf(const OrientShape& shape)
{
    const ShapeBox box = BoxOf(shape);
    ShapeCells out;
    out.columns = box.columns;
    out.rows = box.rows;
    out.cells[0] = QPoint(0, box.anchorRow);
    for (std::size_t k = 0; k < shape.cells.size(); ++k)
        out.cells[k + 1] = QPoint(shape.cells[k].dc, shape.cells[k].dr + box.anchorRow);
    return out;
}

// A 40 x 40 icon: white frame, black ground, and the piece centred as outlined small squares.
void DrawSheetIcon(const Drawing& d, int left, int top, const OrientShape& shape)
{
    constexpr int Pitch = 7;
    d.fill(left + 1, top + 1, left + 39, top + 39, Black);
    const ShapeCells cells = CellsOf(shape);
    const int x0 = left + (40 - Pitch * cells.columns) / 2;
    const int y0 = top + (40 - Pitch * cells.rows) / 2;
    for (std::size_t k = 0; k < cells.cells.size(); ++k) {
        const int x = x0 + Pitch * cells.cells[k].x();
        const int y = y0 + Pitch * cells.cells[k].y();
        d.fill(x, y, x + Pitch, y + Pitch, LightGrey);
        d.fill(x + 1, y + 1, x + Pitch - 1, y + Pitch - 1, k == 0 ? Yellow : IconColors[shape.piece]);
    }
}

QImage BuildOrientIconSheet(const PixelScale& scale)
{
    QImage img = NewScaledPicture(scale, 320, 320, White);
    const Drawing d{img, scale};
    for (const OrientShape& shape : OrientationList()) {
        int left = 240, top = 280;  // X, on the first spare place of the last row
        if (shape.piece != PieceX) {
            const PixelRect block = ChooserSourceBase(shape.piece);
            left = block.left + 40 * (shape.orientation % 4);
            top = block.top + 40 * (shape.orientation / 4);
        }
        DrawSheetIcon(d, left, top, shape);
    }
    d.fill(281, 281, 319, 319, Black);
    DrawStar(d, 280 + 9, 280 + 9);
    return img;
}

// ---- Palette icons ---------------------------------------------------------------------------

enum class Look { Up, Down, Used };

// The orientation each palette cell shows: the one most like the piece's letter.
constexpr std::array<int, PaletteCount> PaletteOrientation{0, 0, 2, 6, 3, 2, 4, 0, 0, 5, 1};

void DrawPaletteIcon(const Drawing& d, int left, int top, int piece, Look look)
{
    d.fill(left, top, left + 30, top + 30, LightGrey);
    // Black outer frame over the 29 x 29 part that every look replaces.
    d.hline(left, left + 28, top, Black);
    d.hline(left, left + 28, top + 28, Black);
    d.vline(left, top, top + 28, Black);
    d.vline(left + 28, top, top + 28, Black);
    const bool pressed = look == Look::Down;
    const QColor lit = pressed ? Black : White;
    const QColor shade = pressed ? White : DarkGrey;
    d.hline(left + 1, left + 26, top + 1, lit);
    d.vline(left + 1, top + 1, top + 26, lit);
    d.hline(left + 1, left + 27, top + 27, shade);
    d.vline(left + 27, top + 1, top + 27, shade);

    // Squares of 5 at a pitch of 6. The five-long I would not fit the face that way: its coloured
    // looks are plain squares of 4 at a pitch of 5, which fill the face all but one pixel row, and
    // that row goes beside the white edge of the look (the top one raised, the bottom one pressed)
    // so that the white squares stay apart from it. Its placed look shares the outlines at a pitch
    // of 4.
    const ShapeCells cells = CellsOf(*FindShape(piece, PaletteOrientation[static_cast<std::size_t>(piece)]));
    const bool bar = piece == PieceI;
    const bool outlined = look == Look::Used;
    constexpr int Side = 5;
    const int side = bar && !outlined ? Side - 1 : Side;
    const int pitch = !bar ? Side + 1 : outlined ? Side - 1 : Side;
    const int shift = pressed ? 1 : 0;
    const int x0 = left + (29 - (pitch * (cells.columns - 1) + side)) / 2 + shift;
    int y0 = top + (29 - (pitch * (cells.rows - 1) + side)) / 2 + shift;
    if (bar && !outlined)
        y0 = top + (pressed ? 2 : 3);
    for (const QPoint& cell : cells.cells) {
        const int x = x0 + pitch * cell.x();
        const int y = y0 + pitch * cell.y();
        if (outlined) {
            d.fill(x, y, x + Side, y + Side, Black);
            d.fill(x + 1, y + 1, x + Side - 1, y + Side - 1, White);
            d.fill(x + 2, y + 2, x + Side - 1, y + Side - 1, LightGrey);
        } else {
            d.fill(x, y, x + side, y + side, IconColors[static_cast<std::size_t>(piece)]);
        }
    }
}

QImage BuildPaletteIcons(const PixelScale& scale)
{
    QImage img = NewScaledPicture(scale, 90, 330, LightGrey);
    const Drawing d{img, scale};
    for (int k = 0; k < PaletteCount; ++k) {
        DrawPaletteIcon(d, 0, 30 * k, k, Look::Up);
        DrawPaletteIcon(d, 30, 30 * k, k, Look::Down);
        DrawPaletteIcon(d, 60, 30 * k, k, Look::Used);
    }
    return img;
}

// ---- Button glyphs ---------------------------------------------------------------------------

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

// The word's ink as a mask (black on white) of `size`, centred; lettering is 20 pixels high.
// The mapping of a glyph `size` design pixels square at `scale`: a whole number of device pixels
// for the whole glyph, so that a button's icon is exactly as large as it asks.
PixelScale GlyphScale(int size, double scale)
{
    if (scale == 1.0)
        return PixelScale();
    return PixelScale::even(size, std::max(1, static_cast<int>(std::lround(size * scale))));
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
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y))
                Dot(img, x + offset, y + offset, White);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y))
                Dot(img, x, y, DarkGrey);
    return img;
}

// Lettering on a transparent ground, in colour or embossed.
QImage Lettered(std::string_view word, QColor color, bool disabled, double factor)
{
    constexpr int Size = 28;
    const PixelScale scale = GlyphScale(Size, factor);
    const QImage mask = WordMask(word, Size, scale);
    const auto ink = [&mask](int x, int y) { return mask.pixel(x, y) == Black.rgb(); };
    if (disabled)
        return Embossed(Transparent(mask.size()), ink, scale.length(1));
    QImage img = Transparent(mask.size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y))
                Dot(img, x, y, color);
    return img;
}

// The mosaic's nine squares, three of them cut along a diagonal into two colours; the second
// colour fills the lower triangle.
struct MosaicTile {
    QColor first, second;
    int cut;  // 0 none, 1 top-left to bottom-right, 2 top-right to bottom-left
};
const MosaicTile MosaicTiles[3][3] = {
    {{Red, Red, 0}, {Lime, Lime, 0}, {Blue, Magenta, 1}},
    {{Teal, Red, 2}, {Magenta, Magenta, 0}, {Lime, Lime, 0}},
    {{Blue, Blue, 0}, {Red, Teal, 1}, {Teal, Teal, 0}},
};

QImage Mosaic(int size, double factor)
{
    const PixelScale scale = GlyphScale(size, factor);
    const int designEdges[4] = {0, size / 3, size - size / 3, size};
    int edges[4];
    for (int k = 0; k < 4; ++k)
        edges[k] = scale.x(designEdges[k]);
    QImage img = NewScaledPicture(scale, size, size, Black);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MosaicTile& tile = MosaicTiles[row][col];
            const int w = edges[col + 1] - edges[col];
            const int h = edges[row + 1] - edges[row];
            for (int j = 0; j < h; ++j) {
                for (int i = 0; i < w; ++i) {
                    bool second = false;
                    if (tile.cut == 1)
                        second = i * h < j * w;
                    else if (tile.cut == 2)
                        second = (w - 1 - i) * h < j * w;
                    Dot(img, edges[col] + i, edges[row] + j, second ? tile.second : tile.first);
                }
            }
        }
    }
    return img;
}

QImage Snake(double factor)
{
    constexpr int Size = 28;
    const PixelScale scale = GlyphScale(Size, factor);
    QImage img = Transparent(scale.size(Size, Size));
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
    const auto rgb = [&picture](int x, int y) { return picture.pixel(x, y); };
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
            Transparent(picture.size()), [&](int x, int y) { return rgb(x, y) == Yellow.rgb(); }, line);
    default: {
        QImage face = picture;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (rgb(x, y) == Aqua.rgb() || rgb(x, y) == Green.rgb())
                    face.setPixel(x, y, LightGrey.rgb());
        return Embossed(
            face, [&](int x, int y) { return rgb(x, y) == Green.rgb(); }, line);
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
        picture = Mosaic(28, factor).convertToFormat(QImage::Format_ARGB32);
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

// A picture as drawn at 1:1, drawn once.
template <QImage (*Build)(const PixelScale&)> const QImage& AtDesignSize()
{
    static const QImage picture = Build(PixelScale());
    return picture;
}

// A picture drawn for `scale`, kept for the scales asked for; at 1:1 the one above.
template <QImage (*Build)(const PixelScale&)> QImage AtScale(const PixelScale& scale)
{
    static ScaledCache cache;
    return scale.isIdentity() ? AtDesignSize<Build>() : cache.get(scale, Build);
}

// The same for a picture that shows the chooser's title: kept while the title stays, drawn anew
// once the language changed it.
template <QImage (*Build)(const PixelScale&)> QImage Titled(const PixelScale& scale)
{
    static QString title;
    static QImage atDesignSize;
    static ScaledCache cache;
    const QString shown = ChooserTitle();
    if (shown != title || atDesignSize.isNull()) {
        title = shown;
        atDesignSize = Build(PixelScale());
        cache = ScaledCache();
    }
    return scale.isIdentity() ? atDesignSize : cache.get(scale, Build);
}

}  // namespace

QString ChooserTitle()
{
    return QCoreApplication::translate("kilu::BuiltinPictures", ChooserTitleSource);
}

QImage MakeMainImg()
{
    return Titled<BuildMainImg>(PixelScale());
}

QImage MakeStartPictures()
{
    return AtDesignSize<BuildStartPictures>();
}

QImage MakeChooserPanel()
{
    return Titled<BuildChooserPanel>(PixelScale());
}

QImage MakeOrientIconSheet()
{
    return AtDesignSize<BuildOrientIconSheet>();
}

QImage MakePaletteIcons()
{
    return AtDesignSize<BuildPaletteIcons>();
}

QImage MakePalettePicture()
{
    static const QImage picture = MakePaletteIcons().copy(0, 0, 30, 330);
    return picture;
}

QImage MakeMainImg(const PixelScale& scale)
{
    return Titled<BuildMainImg>(scale);
}

QImage MakeStartPictures(const PixelScale& scale)
{
    return AtScale<BuildStartPictures>(scale);
}

QImage MakeChooserPanel(const PixelScale& scale)
{
    return Titled<BuildChooserPanel>(scale);
}

QImage MakeOrientIconSheet(const PixelScale& scale)
{
    return AtScale<BuildOrientIconSheet>(scale);
}

QImage MakePaletteIcons(const PixelScale& scale)
{
    return AtScale<BuildPaletteIcons>(scale);
}

QImage MakePalettePicture(const PixelScale& scale)
{
    if (scale.isIdentity())
        return MakePalettePicture();
    return MakePaletteIcons(scale).copy(scale.rect(0, 0, 30, 330));
}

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
    QIcon icon;
    for (const auto& [image, mode] : {std::pair{MakeGlyph(glyph, scale), QIcon::Normal},
                                      std::pair{MakeDisabledGlyph(glyph, scale), QIcon::Disabled}}) {
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

QImage MakeProgramIcon()
{
    static const QImage picture = Mosaic(32, 1.0);
    return picture;
}

QIcon MakeWindowIcon()
{
    QIcon icon;
    for (const int size : AppIconSizes)
        icon.addPixmap(QPixmap::fromImage(size == 32 ? MakeProgramIcon() : MakeAppIcon(size)));
    return icon;
}

QImage MakeAppIcon(int size)
{
    return Mosaic(size, 1.0);
}

std::string AppIconSvg()
{
    // Thirds of a 48-unit square, so every corner lies on a whole unit.
    constexpr int Side = 48, Third = Side / 3;
    const auto hex = [](QColor color) { return color.name(QColor::HexRgb).toStdString(); };
    const auto number = [](int value) { return std::to_string(value); };
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" stroke=\"none\" width=\"" +
                      number(Side) + "\" height=\"" + number(Side) + "\" viewBox=\"0 0 " + number(Side) + ' ' +
                      number(Side) + "\">\n";
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MosaicTile& tile = MosaicTiles[row][col];
            const int x0 = Third * col, y0 = Third * row, x1 = x0 + Third, y1 = y0 + Third;
            // Each square reaches on to the far edges and the later ones cover it there, so a
            // renderer's smoothed edge between two squares blends their colours, never the ground.
            svg += "  <rect x=\"" + number(x0) + "\" y=\"" + number(y0) + "\" width=\"" + number(Side - x0) +
                   "\" height=\"" + number(Side - y0) + "\" fill=\"" + hex(tile.first) + "\"/>\n";
            if (tile.cut == 0)
                continue;
            // The lower triangle: left and bottom edges for a cut from the top-left corner, right
            // and bottom edges for one from the top-right corner.
            const int apex = tile.cut == 1 ? x0 : x1;
            svg += "  <polygon points=\"" + number(apex) + ',' + number(y0) + ' ' + number(x1) + ',' + number(y1) +
                   ' ' + number(x0) + ',' + number(y1) + "\" fill=\"" + hex(tile.second) + "\"/>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace kilu
