// The built-in pictures: sizes, the pixels other parts rely on, icons and glyphs.
#include "draw/BoardSheets.h"
#include "draw/ButtonGlyphs.h"
#include "draw/ProgramIcons.h"
#include "model/Orientations.h"
#include "platform/Canvas.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace kilu;

// Lets a ButtonGlyph be stored in a QVariant, which is how QTest::addColumn and QFETCH carry table
// values. The macro specialises a template, so it has to stand at global scope and ahead of the
// glyph table that uses the type.
Q_DECLARE_METATYPE(kilu::ButtonGlyph)

namespace {

// These colours are opaque, and QColor's comparison includes alpha, so a half-transparent grey
// would not count as equal to one of them.
const QColor Black(0, 0, 0), White(255, 255, 255), LightGrey(192, 192, 192), DarkGrey(128, 128, 128);
const QColor Red(255, 0, 0), Yellow(255, 255, 0);

// Icon colours of the palette and the orientation sheet, by piece N..X.
const QColor IconColor[] = {{0, 0, 128}, {0, 128, 128}, {128, 0, 128}, {0, 0, 255},   {128, 128, 0},   {0, 255, 0},
                            {128, 0, 0}, {0, 255, 255}, {0, 128, 0},   {255, 0, 255}, {255, 255, 255}, {255, 0, 0}};

// Lets the tables choose a picture by a plain string. Names that match no branch, "icon" among
// them, end at the program icon, so a new picture needs its own branch here before a table row can
// name it.
QImage PictureNamed(const QString& name)
{
    if (name == u"MainImg")
        return MakeMainImg();
    if (name == u"ImgClrBmp")
        return MakeStartPictures();
    if (name == u"ImgVect")
        return MakeChooserPanel();
    if (name == u"PenVect")
        return MakeOrientIconSheet();
    if (name == u"ImgPIcon")
        return MakePaletteIcons();
    if (name == u"ImgPice")
        return MakePalettePicture();
    return MakeProgramIcon();
}

// Counts exact matches only, so a blended or antialiased pixel is left out. QRect's bottom() and
// right() are inclusive: QRect(2, 2, 25, 25) covers 2..26 both ways. An empty area gives 0.
int CountColor(const QImage& image, const QRect& area, QColor color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += At(image, x, y) == color ? 1 : 0;
    return count;
}

// One region found by Blobs: its bounding box, its common colour and its centre of mass. An
// invalid colour means the region held more than one colour.
struct Blob {
    QRect box;
    QColor color;
    // Sums of the pixel coordinates while the region is being filled, then their mean. They are
    // doubles because a square with an even side has its centre between two pixels.
    double cx = 0, cy = 0;
};

// Four-connected regions of pixels for which `inBlob` holds, inside `area`; each region must be
// of one colour.
std::vector<Blob> Blobs(const QImage& image, const QRect& area, const std::function<bool(QColor)>& inBlob)
{
    // Regions come out in the order in which a row-by-row scan meets their first pixel, so callers
    // must not expect the order of the piece's cells.
    std::vector<Blob> blobs;
    // One flag per pixel of the area, not of the whole image.
    std::vector<bool> seen(static_cast<std::size_t>(area.width() * area.height()), false);
    // Turns image coordinates into an offset within the area. For an area at (1, 1) that is 38
    // wide, pixel (3, 2) gives (2 - 1) * 38 + 3 - 1 = 40. Valid only for points inside the area.
    auto index = [&](int x, int y) {
        return static_cast<std::size_t>((y - area.top()) * area.width() + x - area.left());
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index(x, y)] || !inBlob(At(image, x, y)))
                continue;
            Blob blob;
            blob.color = At(image, x, y);
            // An explicit stack does the flood fill, so the depth of a large region doesn't load
            // the call stack.
            std::vector<QPoint> stack{QPoint(x, y)};
            // Pixels are marked when pushed, not when popped. Otherwise a pixel reachable from two
            // neighbours could be pushed twice and would weigh double in the centre.
            seen[index(x, y)] = true;
            int n = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                // The box starts as a null rectangle, and uniting that with a pixel's rectangle
                // yields just the pixel, so the first pass needs no special case.
                blob.box |= QRect(p, QSize(1, 1));
                blob.cx += p.x();
                blob.cy += p.y();
                ++n;
                // Diagonal neighbours are left out, so squares that touch only at a corner stay
                // separate regions.
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    // The bounds test must come first, because the index of a point outside the
                    // area could name another pixel's flag or run past the vector.
                    if (area.contains(q) && !seen[index(q.x(), q.y())] && inBlob(At(image, q.x(), q.y()))) {
                        // Once invalid, the colour stays so: a valid pixel colour differs from an
                        // invalid QColor, and the branch just resets it again.
                        if (At(image, q.x(), q.y()) != blob.color)
                            blob.color = QColor();  // mixed colours mark the blob invalid
                        seen[index(q.x(), q.y())] = true;
                        stack.push_back(q);
                    }
                }
            }
            // n is at least 1 here, since the starting pixel is on the stack before the loop
            // begins.
            blob.cx /= n;
            blob.cy /= n;
            blobs.push_back(blob);
        }
    }
    return blobs;
}

// Reads column,row pairs separated by spaces: "2,1 3,1" gives (2, 1) and (3, 1). Repeated spaces
// are skipped and an empty text gives an empty list, but each pair must contain its comma, as both
// halves are indexed unchecked.
QList<QPoint> ParseCells(const QString& text)
{
    QList<QPoint> cells;
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(u',');
        cells << QPoint(xy[0].toInt(), xy[1].toInt());
    }
    return cells;
}

}  // namespace

// The tests with a matching _data slot run once per table row, and QFETCH reads that row's values
// by column name, so names and types must agree between the two. The class holds no state: each
// test asks the drawing functions for its pictures, which lets rows and tests run in any order.
class BuiltinPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // Every picture and glyph has its size, and a picture is built once and then shared.
    void sizes_data();
    void sizes();
    // Pixels of the grids, stars, borders and panel frame that the copies and painter rely on.
    void keyPixels_data();
    void keyPixels();
    // Each start picture stars exactly the X start cells of its rectangle.
    void startPictureStars_data();
    void startPictureStars();
    // The shipped board picture is what clearing the chooser and showing the 6x10 start picture
    // draw, so clearing and restarting never change the look.
    void shippedBoardMatchesCopies();
    // The title's ink lies on rows 10..22, in five characters across the band.
    void chooserTitle();
    // Each orientation icon shows its five cells in the piece's icon colour with the anchor
    // yellow, in the shape of the orientation, on its place of the sheet.
    void orientIcons_data();
    void orientIcons();
    // Three looks per palette piece: raised and pressed in colour, placed as outlines only.
    void paletteIcons_data();
    void paletteIcons();
    // Lettered glyphs carry their colour; the disabled looks are grey and white only.
    void glyphs_data();
    void glyphs();
};

void BuiltinPicturesTest::sizes_data()
{
    // The rows below pass plain string literals; Qt Test turns them into QString for a column of
    // that type.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("MainImg") << "MainImg" << QSize(598, 332);
    QTest::newRow("ImgClrBmp") << "ImgClrBmp" << QSize(500, 481);
    QTest::newRow("ImgVect") << "ImgVect" << QSize(170, 116);
    QTest::newRow("PenVect") << "PenVect" << QSize(320, 320);
    QTest::newRow("ImgPIcon") << "ImgPIcon" << QSize(90, 330);
    QTest::newRow("ImgPice") << "ImgPice" << QSize(30, 330);
    QTest::newRow("icon") << "icon" << QSize(32, 32);
}

void BuiltinPicturesTest::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage picture = PictureNamed(name);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    // Equal cache keys mean that both calls returned the same pixel data. Comparing the images
    // would not show this, since a picture drawn afresh has equal pixels but a key of its own.
    QCOMPARE(PictureNamed(name).cacheKey(), picture.cacheKey());
}

void BuiltinPicturesTest::keyPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("color");
    // Puts the picture and the coordinates into the row's title, such as "MainImg (30, 30)", so a
    // failure names the pixel without further output.
    auto row = [](const char* name, int x, int y, QColor color) {
        QTest::addRow("%s (%d, %d)", name, x, y) << QString::fromLatin1(name) << x << y << color;
    };
    // Main board: all four border lines, 2-pixel lines between black interiors.
    row("MainImg", 30, 30, LightGrey);
    // The 6x10 board has a pitch of 25 pixels: the tenth interior starts at 31 + 9 * 25 = 256,
    // ends at 278, and the border line follows at 279. Downwards, the sixth interior ends at 178
    // and the border is at 179.
    row("MainImg", 279, 100, LightGrey);
    row("MainImg", 100, 179, LightGrey);
    row("MainImg", 279, 179, LightGrey);
    row("MainImg", 29, 29, White);
    row("MainImg", 280, 100, White);
    row("MainImg", 100, 180, White);
    // The first interior is 23 pixels wide, 31..53. The line takes 54 and 55, and the next
    // interior starts at 56.
    row("MainImg", 53, 40, Black);
    row("MainImg", 54, 40, LightGrey);
    row("MainImg", 55, 40, LightGrey);
    row("MainImg", 56, 40, Black);
    row("MainImg", 31, 31, Black);
    // The centre of cell (0, 0), 31 + 11, is black because that cell carries no star.
    row("MainImg", 42, 42, Black);
    // Star of cell (2, 1), interior from (81, 56): centre, arm ends, diagonals, square.
    row("MainImg", 92, 67, Red);
    // The centre is the interior's origin plus 11. Straight arms reach 9 pixels from it, so 67 - 9
    // = 58 is the last red row and 57 is black again; the diagonals reach 6, so (86, 61) is red
    // and (85, 60) black.
    row("MainImg", 92, 58, Red);
    row("MainImg", 92, 57, Black);
    row("MainImg", 92, 76, Red);
    row("MainImg", 92, 77, Black);
    row("MainImg", 83, 67, Red);
    row("MainImg", 82, 67, Black);
    row("MainImg", 101, 67, Red);
    row("MainImg", 102, 67, Black);
    row("MainImg", 86, 61, Red);
    row("MainImg", 85, 60, Black);
    row("MainImg", 98, 73, Red);
    row("MainImg", 99, 74, Black);
    row("MainImg", 98, 61, Red);
    row("MainImg", 86, 73, Red);
    row("MainImg", 90, 65, Red);
    row("MainImg", 94, 69, Red);
    // Three pixels to the side and one up from the centre: beyond the central square and between
    // the straight and diagonal arms, so black shows that the star is not a filled disc.
    row("MainImg", 89, 66, Black);
    row("MainImg", 95, 66, Black);
    // Chooser panel without its shadow: rightmost column light grey, the row below white.
    row("MainImg", 395, 189, LightGrey);
    // The panel's origin on the board is (395, 189), so its column 169 falls on x = 564. That
    // column is dark grey in the panel picture itself but light grey here, which is what leaving
    // out the shadow means.
    row("MainImg", 564, 250, LightGrey);
    row("MainImg", 564, 303, LightGrey);
    row("MainImg", 565, 250, White);
    row("MainImg", 480, 304, White);
    row("MainImg", 394, 250, White);
    // Start pictures: grids touching, 4x15 without its right border line.
    row("ImgClrBmp", 0, 0, LightGrey);
    // Each grid takes 25 pixels per cell: 3x20 covers 500 x 75, so its last pixel is (499, 74) and
    // the next grid starts on row 75. The others start on rows 175 and 300 in the same way.
    row("ImgClrBmp", 499, 74, LightGrey);
    row("ImgClrBmp", 0, 74, LightGrey);
    row("ImgClrBmp", 0, 75, LightGrey);
    row("ImgClrBmp", 499, 75, White);
    row("ImgClrBmp", 373, 110, Black);
    // With its right border this grid would end at x = 374, as 15 * 25 = 375. The line is absent,
    // so the white ground shows from there on.
    row("ImgClrBmp", 374, 75, White);
    row("ImgClrBmp", 374, 120, White);
    row("ImgClrBmp", 374, 174, White);
    row("ImgClrBmp", 373, 174, LightGrey);
    row("ImgClrBmp", 0, 175, LightGrey);
    row("ImgClrBmp", 299, 299, LightGrey);
    row("ImgClrBmp", 300, 200, White);
    row("ImgClrBmp", 0, 300, LightGrey);
    row("ImgClrBmp", 249, 449, LightGrey);
    row("ImgClrBmp", 250, 400, White);
    row("ImgClrBmp", 100, 450, White);
    row("ImgClrBmp", 499, 480, White);
    // Chooser panel: shadow, engraved frame, separator, body.
    row("ImgVect", 0, 0, LightGrey);
    // The shadow is the last column and the last row of the 170 x 116 picture; (168, 114) is the
    // first pixel inside both.
    row("ImgVect", 169, 50, DarkGrey);
    row("ImgVect", 50, 115, DarkGrey);
    row("ImgVect", 169, 115, DarkGrey);
    row("ImgVect", 168, 114, LightGrey);
    row("ImgVect", 3, 3, LightGrey);
    row("ImgVect", 4, 4, White);
    // Where the light and dark edges of the frame meet, the corner belongs to the dark one: white
    // stops at x = 164 above and at y = 109 on the left.
    row("ImgVect", 164, 4, White);
    row("ImgVect", 165, 4, DarkGrey);
    row("ImgVect", 4, 109, White);
    row("ImgVect", 4, 110, DarkGrey);
    row("ImgVect", 165, 110, DarkGrey);
    row("ImgVect", 166, 50, LightGrey);
    row("ImgVect", 50, 111, LightGrey);
    // The separator is a dark row with a white row under it, and the dark row reaches into both
    // side edges of the frame.
    row("ImgVect", 4, 29, DarkGrey);
    row("ImgVect", 165, 29, DarkGrey);
    row("ImgVect", 50, 30, White);
    row("ImgVect", 164, 30, White);
    row("ImgVect", 50, 31, LightGrey);
    row("ImgVect", 5, 31, LightGrey);
    row("ImgVect", 164, 109, LightGrey);
    // Orientation sheet: 1-pixel white frames, black grounds.
    row("PenVect", 0, 0, White);
    row("PenVect", 1, 1, Black);
    // Icons are 40 pixels wide and each has its own frame, so two white columns, 39 and 40, meet
    // between neighbours.
    row("PenVect", 39, 20, White);
    row("PenVect", 40, 20, White);
    row("PenVect", 41, 20, Black);
    row("PenVect", 319, 319, White);
    row("PenVect", 300, 300, Red);  // the star icon
}

void BuiltinPicturesTest::keyPixels()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, color);
    QCOMPARE(At(PictureNamed(name), x, y), color);
}

void BuiltinPicturesTest::startPictureStars_data()
{
    // The y of the grid's upper border line on the sheet; the first interior starts one pixel
    // below it.
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("stars");
    // Titles give rows before columns, while the star cells are column,row with both counted from
    // 0.
    QTest::newRow("3x20") << 0 << 20 << 3 << "2,1 3,1 4,1 5,1 6,1 7,1 8,1 9,1";
    QTest::newRow("4x15") << 75 << 15 << 4 << "2,1 3,1 4,1 5,1 6,1 7,1";
    QTest::newRow("5x12") << 175 << 12 << 5 << "2,1 3,1 4,1 5,1 1,2 2,2 3,2 4,2 5,2";
    QTest::newRow("6x10") << 300 << 10 << 6 << "2,1 3,1 4,1 1,2 2,2 3,2 4,2";
}

void BuiltinPicturesTest::startPictureStars()
{
    QFETCH(int, top);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, stars);
    const QImage sheet = MakeStartPictures();
    const QList<QPoint> starred = ParseCells(stars);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Upper left pixel of the cell's interior. For cell (2, 1) of the 6x10 grid this is x
            // = 1 + 50 = 51 and y = 300 + 1 + 25 = 326, with the star's centre at (62, 337).
            const int x = 1 + 25 * c, y = top + 1 + 25 * r;
            QCOMPARE(At(sheet, x + 11, y + 11), starred.contains(QPoint(c, r)) ? Red : Black);
            // The corners stay black in starred cells too, so a cell filled with red would fail
            // here even though its centre passes.
            QCOMPARE(At(sheet, x, y), Black);
            QCOMPARE(At(sheet, x + 22, y + 22), Black);
            // The pixel just right of the interior is on a grid or border line. Only the last
            // column of the 15-column grid differs: 1 + 350 + 23 = 374, where that grid has no
            // border line.
            QCOMPARE(At(sheet, x + 23, y + 10), c + 1 == columns && columns == 15 ? White : LightGrey);
        }
    }
}

void BuiltinPicturesTest::shippedBoardMatchesCopies()
{
    const QImage shipped = MakeMainImg();
    // A QImage copy shares its pixels until it is written to, so drawing into it leaves the
    // shipped picture as it was for the comparison.
    QImage cleared = shipped;
    CopyRect(cleared, PixelRect{395, 189, 565, 304}, MakeChooserPanel(), PixelRect{0, 0, 169, 115});
    QCOMPARE(cleared, shipped);
    QImage restarted = shipped;
    CopyRect(restarted, PixelRect{30, 30, 279, 179}, MakeStartPictures(), PixelRect{0, 300, 249, 449});
    QCOMPARE(restarted, shipped);
    // The palette picture is the sheet's first 30-pixel column, the raised look of each piece.
    QCOMPARE(MakePalettePicture(), MakePaletteIcons().copy(0, 0, 30, 330));
}

void BuiltinPicturesTest::chooserTitle()
{
    const QImage panel = MakeChooserPanel();
    QList<int> inkColumns;
    // The scanned area is the band inside the engraved frame and above the separator on row 29, so
    // none of their pixels can be taken for ink or fail the grey check.
    for (int y = 5; y <= 28; ++y) {
        for (int x = 5; x <= 164; ++x) {
            const QColor color = At(panel, x, y);
            if (color == Black) {
                QVERIFY2(y >= 10 && y <= 22, qPrintable(QStringLiteral("ink on row %1").arg(y)));
                inkColumns << x;
            } else {
                // Whatever isn't pure black must be pure ground colour, which rules out
                // antialiased lettering.
                QCOMPARE(color, LightGrey);
            }
        }
    }
    // Five groups of ink separated by clear columns, spread over the band's middle.
    std::sort(inkColumns.begin(), inkColumns.end());
    // std::unique drops only adjacent repeats, so the sort must come first: the scan goes row by
    // row and delivers the same column many times, out of order.
    inkColumns.erase(std::unique(inkColumns.begin(), inkColumns.end()), inkColumns.end());
    QVERIFY(!inkColumns.isEmpty());
    int groups = 1;
    // A step above 3 means at least three clear columns. Gaps of one or two columns count as part
    // of the same character, since its strokes needn't touch.
    for (int k = 1; k < inkColumns.size(); ++k)
        groups += inkColumns[k] - inkColumns[k - 1] > 3 ? 1 : 0;
    QCOMPARE(groups, 5);
    QVERIFY(inkColumns.first() > 15 && inkColumns.last() < 155);
    // 85 is half the picture's width of 170; integer division and the uneven width of the
    // characters are covered by the tolerance of 3.
    QVERIFY(std::abs((inkColumns.first() + inkColumns.last()) / 2 - 85) <= 3);
}

void BuiltinPicturesTest::orientIcons_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("icon");  // top-left of the icon on the sheet
    // Upper left corner of each piece's group of icons, indexed by piece number, so the order must
    // match that of PieceLetters.
    const QPoint block[] = {{0, 0},    {0, 80},    {0, 160},   {0, 200},   {0, 280},   {160, 0},
                            {160, 40}, {160, 120}, {160, 160}, {160, 200}, {160, 280}, {240, 280}};
    for (const OrientShape& shape : OrientationList()) {
        // Orientations fill a group four to a row. Number 5 gives 5 % 4 = 1 and 5 / 4 = 1, one
        // icon to the right and one down.
        const QPoint at = block[shape.piece] + QPoint(40 * (shape.orientation % 4), 40 * (shape.orientation / 4));
        QTest::addRow("%c%d", PieceLetters[shape.piece], shape.orientation)
            << int(shape.piece) << int(shape.orientation) << at;
    }
}

void BuiltinPicturesTest::orientIcons()
{
    QFETCH(int, piece);
    QFETCH(int, orientation);
    QFETCH(QPoint, icon);
    const QImage sheet = MakeOrientIconSheet();
    for (int k = 0; k < 40; ++k) {
        QCOMPARE(At(sheet, icon.x() + k, icon.y()), White);
        QCOMPARE(At(sheet, icon.x() + k, icon.y() + 39), White);
        QCOMPARE(At(sheet, icon.x(), icon.y() + k), White);
        QCOMPARE(At(sheet, icon.x() + 39, icon.y() + k), White);
    }
    QCOMPARE(At(sheet, icon.x() + 1, icon.y() + 1), Black);

    // The icon without its one-pixel frame, whose white would otherwise pass the filter below as a
    // cell.
    const QRect inside(icon + QPoint(1, 1), QSize(38, 38));
    // The light grey outlines are filtered out with the black ground, and that is what keeps
    // neighbouring cells apart as five regions. White is kept, as one piece's icon colour is
    // white.
    const std::vector<Blob> cells = Blobs(sheet, inside, [](QColor c) { return c != Black && c != LightGrey; });
    QCOMPARE(int(cells.size()), 5);
    const auto anchor = std::find_if(cells.begin(), cells.end(), [](const Blob& b) { return b.color == Yellow; });
    QVERIFY(anchor != cells.end());
    // Becomes the distance between neighbouring cells, in pixels. It starts above any distance
    // possible within 38 pixels, so the first real offset replaces it.
    double pitch = 99;
    for (const Blob& cell : cells) {
        // Fails for a region of mixed colours, for instance when the anchor runs into the cell
        // beside it.
        QVERIFY(cell.color.isValid());
        if (&cell != &*anchor)
            QCOMPARE(cell.color, IconColor[piece]);
        // A small square with a light grey outline.
        QVERIFY(cell.box.width() + 2 >= 6 && cell.box.width() + 2 <= 8);
        QCOMPARE(cell.box.height(), cell.box.width());
        QCOMPARE(At(sheet, cell.box.left() - 1, cell.box.top() + 1), LightGrey);
        QCOMPARE(At(sheet, cell.box.right() + 1, cell.box.top() + 1), LightGrey);
        // Offsets up to 0.5 mean the same row or column and are skipped, as they would ruin the
        // minimum. The cells of a piece are joined by their sides, so the anchor has a direct
        // neighbour and the smallest offset left is one pitch.
        for (double d : {std::abs(cell.cx - anchor->cx), std::abs(cell.cy - anchor->cy)})
            if (d > 0.5)
                pitch = std::min(pitch, d);
    }
    QList<QPoint> drawn;
    // Turns pixel offsets into whole cells: with a pitch of 7, a centre 14 pixels right of and 7
    // above the anchor becomes (2, -1).
    for (const Blob& cell : cells)
        drawn << QPoint(int(std::lround((cell.cx - anchor->cx) / pitch)),
                        int(std::lround((cell.cy - anchor->cy) / pitch)));
    // The shape's steps are relative to the anchor and don't list it, so its (0, 0) is added by
    // hand.
    QList<QPoint> wanted{QPoint(0, 0)};
    for (const CellStep& step : FindShape(piece, orientation)->cells)
        wanted << QPoint(step.dc, step.dr);
    // QPoint has no operator<, and the regions arrive in scan order while the steps come in table
    // order, so both lists are sorted by one rule before they are compared.
    auto order = [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); };
    std::sort(drawn.begin(), drawn.end(), order);
    std::sort(wanted.begin(), wanted.end(), order);
    QCOMPARE(drawn, wanted);

    // Centred: the margins left and right (and above and below) differ by at most one pixel.
    QRect ink;
    // The boxes cover only the coloured inside, so each grows by one pixel all round to take in
    // its outline.
    for (const Blob& cell : cells)
        ink |= cell.box.adjusted(-1, -1, 1, 1);
    QVERIFY(std::abs((ink.left() - inside.left()) - (inside.right() - ink.right())) <= 1);
    QVERIFY(std::abs((ink.top() - inside.top()) - (inside.bottom() - ink.bottom())) <= 1);
}

void BuiltinPicturesTest::paletteIcons_data()
{
    QTest::addColumn<int>("piece");
    for (int k = 0; k < PaletteCount; ++k)
        QTest::addRow("%c", PieceLetters[k]) << k;
}

void BuiltinPicturesTest::paletteIcons()
{
    QFETCH(int, piece);
    const QImage sheet = MakePaletteIcons();
    // Each piece has a 30-pixel row on the sheet, and its three looks stand side by side in
    // columns 0, 30 and 60.
    const int top = 30 * piece;
    const QImage up = sheet.copy(0, top, 30, 30);
    const QImage down = sheet.copy(30, top, 30, 30);
    const QImage used = sheet.copy(60, top, 30, 30);
    QVERIFY(up != down && up != used && down != used);

    // Black frames; raised lit top-left, pressed dark top-left and lit bottom-right.
    for (const QImage* look : {&up, &down, &used}) {
        // The right and lower sides of the frame are tested on pixel 28, although the look is 30
        // pixels wide.
        QCOMPARE(At(*look, 0, 0), Black);
        QCOMPARE(At(*look, 28, 14), Black);
        QCOMPARE(At(*look, 14, 28), Black);
    }
    QCOMPARE(At(up, 14, 1), White);
    QCOMPARE(At(up, 1, 14), White);
    QCOMPARE(At(up, 14, 27), DarkGrey);
    QCOMPARE(At(down, 14, 1), Black);
    QCOMPARE(At(down, 1, 14), Black);
    QCOMPARE(At(down, 14, 27), White);
    QCOMPARE(At(down, 27, 14), White);
    QCOMPARE(At(used, 14, 1), White);

    // Raised and pressed: five plain squares in the piece colour, 5 x 5 (4 x 4 for the five-long
    // I, which would not fit the face otherwise).
    const QRect face(2, 2, 25, 25);
    const QColor color = IconColor[piece];
    // Blobs needs a gap between squares to tell them apart. Five squares of 5 would use up all 25
    // pixels of the face; five of 4 take 20 and leave room for the gaps.
    const int side = piece == PieceI ? 4 : 5;
    for (const QImage* look : {&up, &down}) {
        QCOMPARE(CountColor(*look, face, color), 5 * side * side);
        // The total above and the box sizes work together: five boxes of the right size with 5 *
        // side * side pixels between them can only be solid squares.
        const std::vector<Blob> squares = Blobs(*look, face, [color](QColor c) { return c == color; });
        QCOMPARE(int(squares.size()), 5);
        for (const Blob& square : squares)
            QCOMPARE(square.box.size(), QSize(side, side));
    }
    // The white I keeps a row of the face's grey between itself and the white edges.
    if (piece == PieceI) {
        // White squares touching a white edge would look joined to it. The raised look has its
        // white edges above and left, so row 2 and column 2 are tested; the pressed look has them
        // below and right, hence row 26 and column 26.
        QCOMPARE(CountColor(up, QRect(2, 2, 25, 1), color) + CountColor(up, QRect(2, 2, 1, 25), color), 0);
        QCOMPARE(CountColor(down, QRect(2, 26, 25, 1), color) + CountColor(down, QRect(26, 2, 1, 25), color), 0);
    }
    // Placed: no colour at all, only black outlines with white highlights on the grey face.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QColor c = At(used, x, y);
            QVERIFY(c == Black || c == White || c == LightGrey || c == DarkGrey);
        }
    // The lower bound of 45 black pixels makes sure that outlines are there at all, since an empty
    // grey face would pass the colour check above.
    QVERIFY(CountColor(used, face, Black) >= 5 * 9);
}

void BuiltinPicturesTest::glyphs_data()
{
    QTest::addColumn<ButtonGlyph>("glyph");
    QTest::addColumn<int>("side");
    // The list needn't be complete: the test asks only that each colour occurs, not that others
    // are absent.
    QTest::addColumn<QList<QColor>>("colors");  // colours the normal look shows
    const QColor teal(0, 128, 128), purple(128, 0, 128), green(0, 128, 0);
    const QColor blue(0, 0, 255), magenta(255, 0, 255), lime(0, 255, 0), aqua(0, 255, 255);
    QTest::newRow("Help") << ButtonGlyph::Help << 28 << QList<QColor>{teal};
    QTest::newRow("auto") << ButtonGlyph::Auto << 28 << QList<QColor>{purple};
    QTest::newRow("Uty") << ButtonGlyph::Uty << 28 << QList<QColor>{green};
    QTest::newRow("Save") << ButtonGlyph::Save << 28 << QList<QColor>{teal};
    QTest::newRow("Load") << ButtonGlyph::Load << 28 << QList<QColor>{teal};
    QTest::newRow("Back") << ButtonGlyph::Back << 28 << QList<QColor>{green};
    QTest::newRow("New") << ButtonGlyph::New << 28 << QList<QColor>{purple};
    QTest::newRow("End") << ButtonGlyph::Quit << 28 << QList<QColor>{Red};
    QTest::newRow("Abort") << ButtonGlyph::Abort << 28 << QList<QColor>{Red, lime, blue, magenta, teal};
    QTest::newRow("Hebi") << ButtonGlyph::Hebi << 28 << QList<QColor>{Yellow, blue, White};
    QTest::newRow("Eturan") << ButtonGlyph::Eturan << 32 << QList<QColor>{aqua, green, LightGrey};
}

void BuiltinPicturesTest::glyphs()
{
    QFETCH(ButtonGlyph, glyph);
    QFETCH(int, side);
    QFETCH(QList<QColor>, colors);
    const QImage normal = MakeGlyph(glyph);
    const QImage disabled = MakeDisabledGlyph(glyph);
    QCOMPARE(normal.size(), QSize(side, side));
    QCOMPARE(disabled.size(), QSize(side, side));
    for (const QColor& color : colors)
        QVERIFY(CountColor(normal, normal.rect(), color) > 0);
    int ink = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Read with pixelColor because the alpha is needed: the colour stored under a fully
            // transparent pixel means nothing and is skipped.
            const QColor c = disabled.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            QVERIFY(c == White || c == LightGrey || c == DarkGrey || c == Black);
            // Only dark grey counts as ink, so a disabled look that is blank or purely white fails
            // after the loop.
            ink += c == DarkGrey ? 1 : 0;
        }
    }
    QVERIFY(ink > 0);
    QVERIFY(!MakeGlyphIcon(glyph).isNull());
    if (glyph == ButtonGlyph::Abort) {  // the window icon is the same mosaic
        for (const QColor& color : colors)
            QVERIFY(CountColor(MakeProgramIcon(), QRect(0, 0, 32, 32), color) > 0);
        QVERIFY(!MakeWindowIcon().isNull());
    }
}

KILU_TEST(BuiltinPicturesTest);

#include "BuiltinPicturesTest.moc"
