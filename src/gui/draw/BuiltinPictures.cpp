// The pictures that ship inside the game, generated in 16 colours and cached after the first use.
#include "draw/BuiltinPictures.h"

#include "draw/Colours.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "platform/Canvas.h"
#include "platform/MinchoFont.h"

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

std::int16_t S16(int value)
{
    return static_cast<std::int16_t>(value);
}

// Fills columns left..right-1 and rows top..bottom-1.
void Fill(QImage& img, int left, int top, int right, int bottom, QColor color)
{
    FillRect(img, PixelRect{S16(left), S16(top), S16(right), S16(bottom)}, color);
}

void Dot(QImage& img, int x, int y, QColor color)
{
    if (img.rect().contains(x, y))
        img.setPixel(x, y, color.rgb());
}

// Inclusive lines, as the picture descriptions give them.
void HLine(QImage& img, int x0, int x1, int y, QColor color)
{
    Fill(img, x0, y, x1 + 1, y + 1, color);
}
void VLine(QImage& img, int x, int y0, int y1, QColor color)
{
    Fill(img, x, y0, x + 1, y1 + 1, color);
}

// The red eight-armed star of a start cell; (x, y) is the cell interior's top-left pixel.
void DrawStar(QImage& img, int x, int y)
{
    VLine(img, x + 11, y + 2, y + 20, Red);
    HLine(img, x + 2, x + 20, y + 11, Red);
    for (int k = 0; k <= 12; ++k) {
        Dot(img, x + 5 + k, y + 5 + k, Red);
        Dot(img, x + 17 - k, y + 5 + k, Red);
    }
    Fill(img, x + 9, y + 9, x + 14, y + 14, Red);
}

// A grid of `columns` x `rows` cells with its corner at (x0, y0): grey lines, black interiors.
void DrawGrid(QImage& img, int x0, int y0, int columns, int rows)
{
    Fill(img, x0, y0, x0 + 25 * columns, y0 + 25 * rows, LightGrey);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            Fill(img, x0 + 1 + 25 * c, y0 + 1 + 25 * r, x0 + 24 + 25 * c, y0 + 24 + 25 * r, Black);
}

// The empty board of a rectangle with a star on every start cell of the X piece.
void DrawStartBoard(QImage& img, int x0, int y0, int rectKind)
{
    const RectConfig* config = FindRectConfig(rectKind);
    DrawGrid(img, x0, y0, config->BoardWidth, config->BoardHeight);
    for (const StartCell& start : StartCellsOf(rectKind))
        DrawStar(img, x0 + 1 + 25 * start.column, y0 + 1 + 25 * start.row);
}

// ---- Chooser panel -------------------------------------------------------------------------

// Black pixels of one character of the Mincho title, cropped to its ink.
QImage TitleGlyph(QChar ch, int maxHeight)
{
    QFont font = MinchoFont(maxHeight + 2);
    font.setStyleStrategy(QFont::NoAntialias);
    for (int size = maxHeight + 2; size >= 6; --size) {
        font.setPixelSize(size);
        QImage canvas = NewPicture(48, 48, White);
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Black);
            painter.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, QString(ch));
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

QImage BuildChooserPanel()
{
    QImage img = NewPicture(170, 116, LightGrey);
    VLine(img, 169, 0, 115, DarkGrey);
    HLine(img, 0, 169, 115, DarkGrey);
    // Engraved frame: a white line with a dark grey one inside its far edges.
    HLine(img, 4, 164, 4, White);
    VLine(img, 4, 4, 109, White);
    VLine(img, 165, 4, 110, DarkGrey);
    HLine(img, 4, 165, 110, DarkGrey);

    // Title: the five characters on rows 10..22, spread evenly about the band's middle.
    const QString title = QString::fromUtf8("駒方向選択");
    constexpr int TitleTop = 10, TitleHeight = 13, Pitch = 24, Middle = 85;
    for (int k = 0; k < title.size(); ++k) {
        const QImage glyph = TitleGlyph(title[k], TitleHeight);
        if (glyph.isNull())
            continue;
        const int left = Middle + Pitch * (k - 2) - glyph.width() / 2;
        const int top = TitleTop + (TitleHeight - glyph.height()) / 2;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (glyph.pixel(x, y) == Black.rgb())
                    Dot(img, left + x, top + y, Black);
    }

    HLine(img, 4, 165, 29, DarkGrey);
    HLine(img, 4, 164, 30, White);
    return img;
}

// ---- Start pictures and main board -----------------------------------------------------------

QImage BuildStartPictures()
{
    QImage img = NewPicture(500, 481, White);
    DrawStartBoard(img, 0, 0, 3);
    DrawStartBoard(img, 0, 75, 4);
    VLine(img, 374, 75, 174, White);  // the 4 x 15 board has no right border line
    DrawStartBoard(img, 0, 175, 5);
    DrawStartBoard(img, 0, 300, 6);
    return img;
}

QImage BuildMainImg()
{
    QImage img = NewPicture(598, 332, White);
    DrawStartBoard(img, 30, 30, 6);
    // Exactly what clearing the chooser draws, so a cleared panel equals the shipped one.
    CopyRect(img, PixelRect{395, 189, 565, 304}, MakeChooserPanel(), PixelRect{0, 0, 169, 115});
    return img;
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
void DrawSheetIcon(QImage& img, int left, int top, const OrientShape& shape)
{
    constexpr int Pitch = 7;
    Fill(img, left + 1, top + 1, left + 39, top + 39, Black);
    const ShapeCells cells = CellsOf(shape);
    const int x0 = left + (40 - Pitch * cells.columns) / 2;
    const int y0 = top + (40 - Pitch * cells.rows) / 2;
    for (std::size_t k = 0; k < cells.cells.size(); ++k) {
        const int x = x0 + Pitch * cells.cells[k].x();
        const int y = y0 + Pitch * cells.cells[k].y();
        Fill(img, x, y, x + Pitch, y + Pitch, LightGrey);
        Fill(img, x + 1, y + 1, x + Pitch - 1, y + Pitch - 1, k == 0 ? Yellow : IconColors[shape.piece]);
    }
}

QImage BuildOrientIconSheet()
{
    QImage img = NewPicture(320, 320, White);
    for (const OrientShape& shape : OrientationList()) {
        int left = 240, top = 280;  // X, on the first spare place of the last row
        if (shape.piece != PieceX) {
            const PixelRect block = ChooserSourceBase(shape.piece);
            left = block.left + 40 * (shape.orientation % 4);
            top = block.top + 40 * (shape.orientation / 4);
        }
        DrawSheetIcon(img, left, top, shape);
    }
    Fill(img, 281, 281, 319, 319, Black);
    DrawStar(img, 280 + 9, 280 + 9);
    return img;
}

// ---- Palette icons ---------------------------------------------------------------------------

enum class Look { Up, Down, Used };

// The orientation each palette cell shows: the one most like the piece's letter.
constexpr std::array<int, PaletteCount> PaletteOrientation{0, 0, 2, 6, 3, 2, 4, 0, 0, 5, 1};

void DrawPaletteIcon(QImage& img, int left, int top, int piece, Look look)
{
    Fill(img, left, top, left + 30, top + 30, LightGrey);
    // Black outer frame over the 29 x 29 part that every look replaces.
    HLine(img, left, left + 28, top, Black);
    HLine(img, left, left + 28, top + 28, Black);
    VLine(img, left, top, top + 28, Black);
    VLine(img, left + 28, top, top + 28, Black);
    const bool pressed = look == Look::Down;
    const QColor lit = pressed ? Black : White;
    const QColor shade = pressed ? White : DarkGrey;
    HLine(img, left + 1, left + 26, top + 1, lit);
    VLine(img, left + 1, top + 1, top + 26, lit);
    HLine(img, left + 1, left + 27, top + 27, shade);
    VLine(img, left + 27, top + 1, top + 27, shade);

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
            Fill(img, x, y, x + Side, y + Side, Black);
            Fill(img, x + 1, y + 1, x + Side - 1, y + Side - 1, White);
            Fill(img, x + 2, y + 2, x + Side - 1, y + Side - 1, LightGrey);
        } else {
            Fill(img, x, y, x + side, y + side, IconColors[static_cast<std::size_t>(piece)]);
        }
    }
}

QImage BuildPaletteIcons()
{
    QImage img = NewPicture(90, 330, LightGrey);
    for (int k = 0; k < PaletteCount; ++k) {
        DrawPaletteIcon(img, 0, 30 * k, k, Look::Up);
        DrawPaletteIcon(img, 30, 30 * k, k, Look::Down);
        DrawPaletteIcon(img, 60, 30 * k, k, Look::Used);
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
QImage WordMask(std::string_view word, int size)
{
    constexpr int Scale = 2;
    int inkWidth = 0;
    for (char ch : word)
        inkWidth += Scale * static_cast<int>(FindLetter(ch)->rows[0].size());
    const int gaps = static_cast<int>(word.size()) - 1;
    const int gap = inkWidth + 2 * gaps <= size - 2 ? 2 : 1;
    const int width = inkWidth + gap * gaps;

    QImage mask = NewPicture(size, size, White);
    int x = (size - width) / 2;
    const int y = (size - 10 * Scale) / 2;
    for (char ch : word) {
        const Letter& letter = *FindLetter(ch);
        const int columns = static_cast<int>(letter.rows[0].size());
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < columns; ++c)
                if (letter.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
                    Fill(mask, x + Scale * c, y + Scale * r, x + Scale * (c + 1), y + Scale * (r + 1), Black);
        x += Scale * columns + gap;
    }
    return mask;
}

QImage Transparent(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// The engraved look of a disabled button: dark grey ink over a white copy one pixel down and
// right, on `ground`.
QImage Embossed(const QImage& ground, const std::function<bool(int, int)>& ink)
{
    QImage img = ground.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y))
                Dot(img, x + 1, y + 1, White);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y))
                Dot(img, x, y, DarkGrey);
    return img;
}

// Lettering on a transparent ground, in colour or embossed.
QImage Lettered(std::string_view word, QColor color, bool disabled)
{
    constexpr int Size = 28;
    const QImage mask = WordMask(word, Size);
    const auto ink = [&mask](int x, int y) { return mask.pixel(x, y) == Black.rgb(); };
    if (disabled)
        return Embossed(Transparent(Size), ink);
    QImage img = Transparent(Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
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

QImage Mosaic(int size)
{
    const int edges[4] = {0, size / 3, size - size / 3, size};
    QImage img = NewPicture(size, size, Black);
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

QImage Snake()
{
    constexpr int Size = 28;
    QImage img(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            img.setPixel(x, y, ((x / 4 + y / 4) % 2 == 0 ? Blue : White).rgb());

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
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    painter.setPen(QPen(Yellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    painter.setPen(QPen(Black, 1));
    painter.setBrush(Yellow);
    painter.drawEllipse(QRectF(head.x() - 3, head.y() - 3, 6, 6));
    painter.end();
    Dot(img, static_cast<int>(head.x()) + 1, static_cast<int>(head.y()) - 1, Black);  // eye
    return img;
}

QImage AllAnswersBox()
{
    constexpr int Size = 32;
    QImage img = NewPicture(Size, Size, LightGrey).convertToFormat(QImage::Format_ARGB32);
    HLine(img, 0, 31, 0, White);
    VLine(img, 0, 0, 31, White);
    HLine(img, 1, 31, 31, Black);
    VLine(img, 31, 1, 31, Black);
    HLine(img, 1, 30, 30, DarkGrey);
    VLine(img, 30, 1, 30, DarkGrey);

    // A box seen from the front, above and right: aqua faces with green edges.
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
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
// all-answers box its outline on the raised face.
QImage DisabledPicture(ButtonGlyph glyph, const QImage& picture)
{
    const auto rgb = [&picture](int x, int y) { return picture.pixel(x, y); };
    switch (glyph) {
    case ButtonGlyph::Abort:
        return Embossed(Transparent(picture.width()), [&](int x, int y) {
            const bool right = x + 1 < picture.width() && rgb(x + 1, y) != rgb(x, y);
            const bool below = y + 1 < picture.height() && rgb(x, y + 1) != rgb(x, y);
            return right || below;
        });
    case ButtonGlyph::Hebi:
        return Embossed(Transparent(picture.width()), [&](int x, int y) { return rgb(x, y) == Yellow.rgb(); });
    default: {
        QImage face = picture;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (rgb(x, y) == Aqua.rgb() || rgb(x, y) == Green.rgb())
                    face.setPixel(x, y, LightGrey.rgb());
        return Embossed(face, [&](int x, int y) { return rgb(x, y) == Green.rgb(); });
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

QImage BuildGlyph(ButtonGlyph glyph, bool disabled)
{
    for (const WordGlyph& word : Words)
        if (word.glyph == glyph)
            return Lettered(word.word, word.color, disabled);
    QImage picture;
    switch (glyph) {
    case ButtonGlyph::Abort:
        picture = Mosaic(28).convertToFormat(QImage::Format_ARGB32);
        break;
    case ButtonGlyph::Hebi:
        picture = Snake();
        break;
    default:
        picture = AllAnswersBox();
        break;
    }
    return disabled ? DisabledPicture(glyph, picture) : picture;
}

constexpr int GlyphCount = static_cast<int>(ButtonGlyph::Eturan) + 1;

const std::array<QImage, 2 * GlyphCount>& GlyphCache()
{
    static const std::array<QImage, 2 * GlyphCount> cache = [] {
        std::array<QImage, 2 * GlyphCount> out;
        for (int k = 0; k < GlyphCount; ++k) {
            out[static_cast<std::size_t>(2 * k)] = BuildGlyph(static_cast<ButtonGlyph>(k), false);
            out[static_cast<std::size_t>(2 * k + 1)] = BuildGlyph(static_cast<ButtonGlyph>(k), true);
        }
        return out;
    }();
    return cache;
}

}  // namespace

QImage MakeMainImg()
{
    static const QImage picture = BuildMainImg();
    return picture;
}

QImage MakeStartPictures()
{
    static const QImage picture = BuildStartPictures();
    return picture;
}

QImage MakeChooserPanel()
{
    static const QImage picture = BuildChooserPanel();
    return picture;
}

QImage MakeOrientIconSheet()
{
    static const QImage picture = BuildOrientIconSheet();
    return picture;
}

QImage MakePaletteIcons()
{
    static const QImage picture = BuildPaletteIcons();
    return picture;
}

QImage MakePalettePicture()
{
    static const QImage picture = MakePaletteIcons().copy(0, 0, 30, 330);
    return picture;
}

QImage MakeGlyph(ButtonGlyph glyph)
{
    return GlyphCache()[static_cast<std::size_t>(2 * static_cast<int>(glyph))];
}

QImage MakeDisabledGlyph(ButtonGlyph glyph)
{
    return GlyphCache()[static_cast<std::size_t>(2 * static_cast<int>(glyph) + 1)];
}

QIcon MakeGlyphIcon(ButtonGlyph glyph)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(MakeGlyph(glyph)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(MakeDisabledGlyph(glyph)), QIcon::Disabled);
    return icon;
}

QImage MakeProgramIcon()
{
    static const QImage picture = Mosaic(32);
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
    return Mosaic(size);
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
