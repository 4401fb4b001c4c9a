// The pictures drawn for other scales: one cell pitch and border over the board and its copies,
// stars, title and lettering drawn at full resolution, icons that land on their places, and the
// sprite that leaves no trace.
#include "draw/BoardPainter.h"
#include "draw/BoardSheets.h"
#include "draw/ButtonGlyphs.h"
#include "draw/ProgramIcons.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/TMakeMovePice.h"
#include "platform/Canvas.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QtTest>

#include <utility>
#include <vector>

using namespace kilu;

Q_DECLARE_METATYPE(kilu::ButtonGlyph)

namespace {

const QColor White(255, 255, 255), Black(0, 0, 0), Grey(192, 192, 192), DarkGrey(128, 128, 128);
const QColor Red(255, 0, 0), Yellow(255, 255, 0);

using Runs = std::vector<std::pair<QColor, int>>;

// The colour runs of a row (or a column) of device pixels from `from` up to `to`.
Runs RunsAlong(const QImage& image, bool row, int at, int from, int to)
{
    Runs runs;
    for (int i = from; i < to; ++i) {
        const QColor c = row ? At(image, i, at) : At(image, at, i);
        if (!runs.empty() && runs.back().first == c)
            ++runs.back().second;
        else
            runs.emplace_back(c, 1);
    }
    return runs;
}

// White, the border, `cells` squares with grid lines between, then the far border if `farBorder`,
// and white: the runs across an empty board.
Runs BoardRuns(int cells, int square, int half, bool farBorder, QColor inside = Black)
{
    Runs runs{{White, 0}, {Grey, half}};
    for (int c = 0; c < cells; ++c) {
        runs.emplace_back(inside, square);
        if (c + 1 < cells)
            runs.emplace_back(Grey, 2 * half);
    }
    if (farBorder)
        runs.emplace_back(Grey, half);
    runs.emplace_back(White, 0);
    return runs;
}

// Equal but for the lengths of the white runs at either end, which depend on where one starts.
bool SameBoard(Runs got, Runs expected)
{
    if (got.size() != expected.size() || got.front().first != White || got.back().first != White)
        return false;
    got.front().second = got.back().second = 0;
    return got == expected;
}

QString Describe(const Runs& runs)
{
    QStringList parts;
    for (const auto& [colour, length] : runs)
        parts << QStringLiteral("%1x%2").arg(colour.name()).arg(length);
    return parts.join(u' ');
}

// A doubled copy of a picture has every aligned 2 x 2 block of one colour; drawing at full
// resolution leaves some blocks of two colours in `area` (device pixels, even corner).
bool HasSplitBlock(const QImage& image, const QRect& area)
{
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2)
            if (image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1) ||
                image.pixel(x, y) != image.pixel(x + 1, y + 1))
                return true;
    return false;
}

// `part` of the 1:1 picture enlarged to `size` by picking the nearest pixel.
QImage Enlarged(const QImage& plain, const QRect& part, const QSize& size)
{
    return plain.copy(part)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ScaledPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // The shipped board, a start picture copied after a rectangle change and the painter over it:
    // one square size, one grid-line width and equal borders across and down the whole board,
    // with no sliver of another colour where the copy and the painter meet.
    void board_data();
    void board();
    // Stars, the chooser's title and the lettering of the glyphs drawn anew: not a copy of the 1:1
    // picture enlarged, at 2 split blocks that no doubled copy has, and only their own colours.
    void star_data();
    void star();
    void title();
    void glyphs_data();
    void glyphs();
    // The window icon at the sizes a desktop at a larger scale asks for, each the mosaic drawn anew.
    void windowIcon();
    // Copied from their sheets onto the board picture, the orientation icons keep their white
    // frame and black ground on their places; the palette's icons are one whole pitch each.
    void icons_data();
    void icons();
    // The sprite at a scale: five equal squares, the anchor yellow, and every move and the erase
    // leave the picture bit for bit as before.
    void sprite_data();
    void sprite();
};

void ScaledPicturesTest::board_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void ScaledPicturesTest::board()
{
    QFETCH(double, factor);
    const PixelScale scale = PixelScale::board(factor);
    const int half = scale.x(31) - scale.x(30);
    const int square = scale.pitch() - 2 * half;
    ScaledPicture main{MakeMainImg(scale), scale};
    QCOMPARE(main.image.size(), ToQSize(scale.size(598, 332)));

    // The shipped 6 x 10 board, along its row 0 and column 9, all four borders.
    Runs across = RunsAlong(main.image, true, scale.y(42), scale.x(20), scale.x(290));
    QVERIFY2(SameBoard(across, BoardRuns(10, square, half, true)), qPrintable(Describe(across)));
    Runs down = RunsAlong(main.image, false, scale.x(267), scale.y(20), scale.y(190));
    QVERIFY2(SameBoard(down, BoardRuns(6, square, half, true)), qPrintable(Describe(down)));

    // 3 x 20 after a rectangle change: the area cleared, the start picture copied from its sheet.
    FillRect(main, ClearRect, White);
    const PixelScale sheetScale = scale.shifted(30, 30);
    const ScaledPicture sheet{MakeStartPictures(sheetScale), sheetScale};
    const PixelRect boardRect = FindRectConfig(3)->BoardRect;
    CopyRect(main, boardRect, sheet, PixelRect{0, 0, 499, 74});
    across = RunsAlong(main.image, true, scale.y(42), scale.x(20), scale.x(540));
    QVERIFY2(SameBoard(across, BoardRuns(20, square, half, false)), qPrintable(Describe(across)));
    down = RunsAlong(main.image, false, scale.x(517), scale.y(20), scale.y(120));
    QVERIFY2(SameBoard(down, BoardRuns(3, square, half, false)), qPrintable(Describe(down)));

    // Every cell painted: the squares exactly cover what the sheet drew black.
    GameState state = kilutest::RectangleState(3);
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r)
            state.Board[static_cast<std::size_t>(c * state.BoardStride + r)] = 'X';
    PaintBoard(main, state);
    for (const int r : {0, 1, 2}) {
        across = RunsAlong(main.image, true, scale.y(42 + 25 * r), scale.x(20), scale.x(540));
        QVERIFY2(SameBoard(across, BoardRuns(20, square, half, false, Red)), qPrintable(Describe(across)));
        // Through the square's first and last device rows too.
        for (const int y : {scale.y(31 + 25 * r), scale.y(54 + 25 * r) - 1}) {
            across = RunsAlong(main.image, true, y, scale.x(20), scale.x(540));
            QVERIFY2(SameBoard(across, BoardRuns(20, square, half, false, Red)), qPrintable(Describe(across)));
        }
    }
}

void ScaledPicturesTest::star_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void ScaledPicturesTest::star()
{
    QFETCH(double, factor);
    const PixelScale scale = PixelScale::board(factor);
    const QImage main = MakeMainImg(scale);
    // The star of cell (2, 1), whose interior starts at (81, 56).
    const QRect interior = ToQRect(scale.rect(81, 56, 104, 79));
    const QImage drawn = main.copy(interior);
    QVERIFY(drawn != Enlarged(MakeMainImg(), QRect(81, 56, 23, 23), interior.size()));
    if (factor == 2.0)
        QVERIFY(HasSplitBlock(main, interior));
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = At(drawn, x, y);
            QVERIFY(c == Red || c == Black);
            red += c == Red ? 1 : 0;
        }
    }
    // The arms run from 2 to 20 and the square fills 9..13, at this scale.
    QCOMPARE(At(main, scale.x(81 + 11), scale.y(56 + 2)), Red);
    QCOMPARE(At(main, scale.x(81 + 11), scale.y(56 + 2) - 1), Black);
    QCOMPARE(At(main, scale.x(81 + 21), scale.y(56 + 11)), Black);
    QCOMPARE(At(main, scale.x(81 + 21) - 1, scale.y(56 + 11)), Red);
    for (int y = scale.y(56 + 9); y < scale.y(56 + 14); ++y)
        for (int x = scale.x(81 + 9); x < scale.x(81 + 14); ++x)
            QCOMPARE(At(main, x, y), Red);
    // Diagonal strokes as wide as the arms: about as much red per design pixel as at 1:1.
    const double plain = 19 + 18 + 2 * 13 - 4 + 25 - 9;  // red pixels of the 1:1 star, roughly
    QVERIFY2(red > plain * factor * factor * 0.5, qPrintable(QString::number(red)));
}

void ScaledPicturesTest::title()
{
    const PixelScale scale = PixelScale::board(2.0).shifted(395, 189);
    const QImage panel = MakeChooserPanel(scale);
    QCOMPARE(panel.size(), QSize(340, 232));
    const QRect band = ToQRect(scale.rect(5, 5, 165, 29));
    QRect ink;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (At(panel, x, y) == Black)
                ink |= QRect(x, y, 1, 1);
            else
                QCOMPARE(At(panel, x, y), Grey);
    // Set in a larger size within the band's rows 10..22, not the small one enlarged.
    QVERIFY2(ink.top() >= scale.y(10) && ink.bottom() < scale.y(23), qPrintable(QString::number(ink.height())));
    QVERIFY(ink.height() > 20);
    QVERIFY(HasSplitBlock(panel, band));
    QVERIFY(panel.copy(band) != Enlarged(MakeChooserPanel(), QRect(5, 5, 160, 24), band.size()));
    // The frame and the separator one design pixel, two device pixels, wide.
    QCOMPARE(At(panel, scale.x(4), scale.y(50)), White);
    QCOMPARE(At(panel, scale.x(4) + 1, scale.y(50)), White);
    QCOMPARE(At(panel, scale.x(5), scale.y(50)), Grey);
    QCOMPARE(At(panel, scale.x(50), scale.y(29)), DarkGrey);
    QCOMPARE(At(panel, scale.x(50), scale.y(30)), White);
}

void ScaledPicturesTest::glyphs_data()
{
    QTest::addColumn<ButtonGlyph>("glyph");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("factor");
    const struct {
        const char* name;
        ButtonGlyph glyph;
        QColor color;
    } words[] = {
        {"Help", ButtonGlyph::Help, QColor(0, 128, 128)}, {"auto", ButtonGlyph::Auto, QColor(128, 0, 128)},
        {"Uty", ButtonGlyph::Uty, QColor(0, 128, 0)},     {"Save", ButtonGlyph::Save, QColor(0, 128, 128)},
        {"Load", ButtonGlyph::Load, QColor(0, 128, 128)}, {"Back", ButtonGlyph::Back, QColor(0, 128, 0)},
        {"New", ButtonGlyph::New, QColor(128, 0, 128)},   {"End", ButtonGlyph::Quit, Red},
    };
    for (const auto& word : words) {
        QTest::addRow("%s 1.5", word.name) << word.glyph << word.color << 1.5;
        QTest::addRow("%s 2", word.name) << word.glyph << word.color << 2.0;
    }
}

void ScaledPicturesTest::glyphs()
{
    QFETCH(ButtonGlyph, glyph);
    QFETCH(QColor, color);
    QFETCH(double, factor);
    const QImage normal = MakeGlyph(glyph, factor);
    const QImage disabled = MakeDisabledGlyph(glyph, factor);
    const int side = qRound(28 * factor);
    QCOMPARE(normal.size(), QSize(side, side));
    QCOMPARE(disabled.size(), QSize(side, side));
    int ink = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QColor c = normal.pixelColor(x, y);
            QVERIFY(c.alpha() == 0 || c == color);
            ink += c.alpha() == 0 ? 0 : 1;
        }
    }
    const QImage plain = MakeGlyph(glyph);
    const QImage enlarged = plain.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(normal.convertToFormat(QImage::Format_ARGB32) != enlarged.convertToFormat(QImage::Format_ARGB32));
    if (factor == 2.0) {
        QVERIFY(HasSplitBlock(normal, normal.rect()));
        // More ink than the doubled letters: the slopes and round letters get their diagonals.
        int plainInk = 0;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x)
                plainInk += plain.pixelColor(x, y).alpha() == 0 ? 0 : 1;
        QVERIFY(ink > 4 * plainInk);
    }
    // Disabled: dark grey letters over a white copy one design pixel down and right.
    const int shift = qRound(factor);
    for (int y = 0; y + shift < side; ++y) {
        for (int x = 0; x + shift < side; ++x) {
            const bool inked = normal.pixelColor(x, y).alpha() != 0;
            QCOMPARE(disabled.pixelColor(x, y) == DarkGrey, inked);
            if (inked && normal.pixelColor(x + shift, y + shift).alpha() == 0)
                QCOMPARE(disabled.pixelColor(x + shift, y + shift), White);
        }
    }
}

void ScaledPicturesTest::windowIcon()
{
    const QIcon icon = MakeWindowIcon();
    QList<QSize> sizes;
    for (const int size : AppIconSizes)
        sizes << QSize(size, size);
    QCOMPARE(icon.availableSizes(), sizes);
    const QImage plain = MakeProgramIcon();
    for (const int side : {64, 128}) {
        const QImage drawn = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), QSize(side, side));
        // The cut tiles' diagonals step a pixel at a time, finer than the 32-pixel mosaic enlarged.
        QVERIFY(drawn != plain.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (side == 64)
            QVERIFY(HasSplitBlock(drawn, drawn.rect()));
    }
}

void ScaledPicturesTest::icons_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void ScaledPicturesTest::icons()
{
    QFETCH(double, factor);
    const PixelScale board = PixelScale::board(factor);
    const GameState state = kilutest::RectangleState(6);
    for (int piece = 0; piece < PaletteCount; ++piece) {
        ScaledPicture main{MakeMainImg(board), board};
        const PixelRect source = state.ChooserSource[static_cast<std::size_t>(piece)];
        const PixelRect to{400, 220, static_cast<std::int16_t>(400 + source.right - source.left),
                           static_cast<std::int16_t>(220 + source.bottom - source.top)};
        const PixelScale sheetScale = board.shifted(to.left - source.left, to.top - source.top);
        CopyRect(main, to, ScaledPicture{MakeOrientIconSheet(sheetScale), sheetScale}, source);
        for (int o = 0; o <= state.OrientMax[static_cast<std::size_t>(piece)]; ++o) {
            // The white frame ends and the black ground begins exactly where the icon's design
            // pixels 0 and 1 map to on the board picture.
            const int left = 400 + 40 * (o % 4), top = 220 + 40 * (o / 4);
            QCOMPARE(At(main.image, board.x(left), board.y(top + 2)), White);
            QCOMPARE(At(main.image, board.x(left + 1) - 1, board.y(top + 2)), White);
            QCOMPARE(At(main.image, board.x(left + 1), board.y(top + 2)), Black);
            QCOMPARE(At(main.image, board.x(left + 2), board.y(top + 1) - 1), White);
            QCOMPARE(At(main.image, board.x(left + 2), board.y(top + 1)), Black);
        }
    }

    // Palette icons one whole pitch of 30 design pixels: every look of every piece framed alike.
    const int pitch = static_cast<int>(30 * factor);
    const PixelScale palette = PixelScale::even(30, pitch);
    const QImage icons = MakePaletteIcons(palette);
    QCOMPARE(icons.size(), QSize(3 * pitch, 11 * pitch));
    const int frame = palette.x(1);
    for (int k = 0; k < PaletteCount; ++k) {
        for (int look = 0; look < 3; ++look) {
            const int x0 = look * pitch, y0 = k * pitch;
            for (int i = 0; i < frame; ++i) {
                QCOMPARE(At(icons, x0 + i, y0 + pitch / 2), Black);
                QCOMPARE(At(icons, x0 + pitch / 2, y0 + i), Black);
            }
            // Inside the frame the raised looks' white highlight.
            if (look != 1)
                QCOMPARE(At(icons, x0 + frame, y0 + pitch / 2), White);
        }
    }
    QCOMPARE(MakePalettePicture(palette), icons.copy(0, 0, pitch, 11 * pitch));
}

void ScaledPicturesTest::sprite_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    for (const double factor : {1.5, 2.0}) {
        QTest::addRow("N0 at %g", factor) << factor << int(PieceN) << 0;
        QTest::addRow("L4 at %g", factor) << factor << int(PieceL) << 4;
        QTest::addRow("I0 at %g", factor) << factor << int(PieceI) << 0;
    }
}

void ScaledPicturesTest::sprite()
{
    QFETCH(double, factor);
    QFETCH(int, piece);
    QFETCH(int, orientation);
    const PixelScale board = PixelScale::board(factor);
    GameState state = kilutest::RectangleState(6);
    PlaceStartX(state, 3);
    ScaledPicture main{MakeMainImg(board), board};
    PaintBoard(main, state);
    const QImage before = main.image;
    state.SelectedPiece = static_cast<std::uint8_t>(piece);
    state.SelectedOrientation = static_cast<std::uint8_t>(orientation);
    TMakeMovePice sprite;
    sprite.MakePice(state);

    // Anywhere over the picture, edges and corners included.
    const QPoint places[] = {{150, 120}, {153, 127}, {450, 250}, {3, 320}, {597, 5}, {590, 331}, {-40, 100}};
    const QColor color = PieceColors()[static_cast<std::size_t>(piece)];
    for (const QPoint at : places) {
        sprite.MoveSprite(PixelsOf(main.image), main.scale, at.x(), at.y());
        QVERIFY(sprite.isShown());
        if (at == QPoint(150, 120) || at == QPoint(153, 127)) {
            // Wholly over the board: four squares in the piece's colour, one yellow, all one size,
            // the board showing everywhere else.
            const QRect target = ToQRect(board.rect(sprite.spriteRect()));
            int coloured = 0, yellow = 0;
            QRect anchor;
            for (int y = target.top(); y <= target.bottom(); ++y) {
                for (int x = target.left(); x <= target.right(); ++x) {
                    const QColor c = At(main.image, x, y);
                    if (c == Yellow) {
                        ++yellow;
                        anchor |= QRect(x, y, 1, 1);
                    } else if (c == color && At(before, x, y) != color) {
                        ++coloured;
                    } else {
                        QCOMPARE(c, At(before, x, y));
                    }
                }
            }
            QCOMPARE(anchor.width(), anchor.height());
            QCOMPARE(yellow, anchor.width() * anchor.height());
            QVERIFY(anchor.contains(board.x(at.x()), board.y(at.y())));
            QCOMPARE(anchor.width(), qRound(22 * factor));
            QCOMPARE(coloured, 4 * yellow);
        }
    }
    sprite.EraseSprite(PixelsOf(main.image));
    QCOMPARE(main.image, before);
}

KILU_TEST(ScaledPicturesTest);

#include "ScaledPicturesTest.moc"
