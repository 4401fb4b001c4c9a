// The board's pictures, generated in 16 colours for any scale; the ones at one device pixel per
// design pixel cached after the first use.
#include "draw/BoardSheets.h"

#include "draw/Colours.h"
#include "draw/PictureDrawing.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "platform/Canvas.h"
#include "platform/MinchoFont.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kilu {
namespace {

using namespace pictures;

// Piece colours of the palette and sheet icons: the board's, with V, U, F and I in the darker
// or plainer colours the icons have always had. X appears only on the sheet's spare icon.
const std::array<QColor, PieceCount> IconColors{Navy,   Teal, Purple, Blue,    Olive, Lime,
                                                Maroon, Aqua, Green,  Magenta, White, Red};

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
    return MakePaletteIcons(scale).copy(ToQRect(scale.rect(0, 0, 30, 330)));
}

}  // namespace kilu
