// The bitmaps' raster operations on small pictures: each operation, clipping at both pictures'
// edges, stretching, copies within one picture, and copies between mappings that line up.
#include "pictures/RasterOps.h"

#include "pictures/Drawing.h"
#include "pictures/ScaledBitmap.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <string>

using namespace kilu;
using namespace kilu::colours;

namespace {

// One letter a pixel: the colours chosen so that or, and and inversion of two of them give a
// third that can be read off the table.
Colour ColourOf(char letter)
{
    switch (letter) {
    case 'R':
        return Red;
    case 'G':
        return Lime;
    case 'B':
        return Blue;
    case 'Y':
        return Yellow;
    case 'A':
        return Aqua;
    case 'M':
        return Magenta;
    case 'W':
        return White;
    case 't':
        // Colours are compared by whole value, alpha included, so a pixel whose alpha changed on
        // the way no longer reads as 't'. Inverting the colour bits alone turns 0x00FF0000 into
        // 0x0000FFFF, which is 'u' below.
        return 0x00FF0000u;  // a transparent red
    case 'u':
        return 0x0000FFFFu;  // a transparent aqua
    // Takes '.' and every letter not listed above, so a mistyped letter in a table row silently
    // becomes black.
    default:
        return Black;
    }
}

// Rows separated by '/'.
Bitmap Picture(const std::string& rows)
{
    // A first pass measures the picture: the width is that of the longest row, the height one more
    // than the number of slashes. An empty string therefore gives a bitmap 0 wide and 1 high,
    // which the rows without a source rely on.
    int width = 0, height = 1;
    for (int x = 0; const char c : rows) {
        if (c == '/') {
            ++height;
            x = 0;
        } else {
            width = std::max(width, ++x);
        }
    }
    // Starting out black lets a row shorter than the longest one end in '.' pixels.
    Bitmap out(width, height, Black);
    int x = 0, y = 0;
    for (const char c : rows) {
        if (c == '/') {
            ++y;
            x = 0;
        } else {
            out.setPixel(x++, y, ColourOf(c));
        }
    }
    return out;
}

// The reverse of Picture, so that a failed comparison prints both pictures as letters.
QString Text(const Bitmap& bitmap)
{
    QString out;
    for (int y = 0; y < bitmap.height(); ++y) {
        if (y > 0)
            out += u'/';
        for (int x = 0; x < bitmap.width(); ++x) {
            const Colour c = bitmap.pixel(x, y);
            // Stays when the colour is none of the table's, so an unexpected mix fails the
            // comparison visibly instead of passing for a near colour.
            char letter = '?';
            // The std::string matters: looping over the bare literal would also visit its closing
            // zero, which ColourOf maps to black, and as the last match wins, black pixels would
            // read as that zero instead of '.'.
            for (const char l : std::string("RGBYAMWtu."))
                if (ColourOf(l) == c)
                    letter = l;
            out += QLatin1Char(letter);
        }
    }
    return out;
}

// SelfCopy hands CopyRect one bitmap as both target and source, so the two rectangles may overlap.
enum class Kind { Fill, Invert, Copy, SelfCopy };

}  // namespace

// The macro has to stand at global scope, outside the unnamed namespace, and lets the test table
// carry these types in its columns.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(RasterOp)
Q_DECLARE_METATYPE(DeviceRect)

class RasterOpsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each operation on a small picture, clipped to the target and the source, stretched or not.
    void operations_data();
    void operations();
    // A part drawn on a sheet whose mapping is shifted by the copy's offset lands pixel for pixel:
    // the same as drawing it in place, on the grid or off it, at any scale.
    void shiftedCopyLinesUp_data();
    void shiftedCopyLinesUp();
};

void RasterOpsTest::operations_data()
{
    // Fill and Invert use neither the from nor the op column; their rows fill both in only because
    // each row must supply every column.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("target");
    // For Fill this holds the colour, as a picture whose first pixel is used.
    QTest::addColumn<QString>("source");
    // Rectangles are x, y, width, height. In "fill above the corner", {-2, -3, 3, 4} spans columns
    // -2 to 0 and rows -3 to 0, so only the pixel at 0, 0 is left after clipping.
    QTest::addColumn<DeviceRect>("to");
    // Clipping one rectangle has to move the other along. In "copy clipped to the source" the from
    // rectangle starts at row -1, so source pixel 1, 0 (G) lands on target pixel 0, 1 and the
    // target's first row stays white.
    QTest::addColumn<DeviceRect>("from");
    QTest::addColumn<RasterOp>("op");
    // When shrinking, a target pixel's middle is scaled into the source and rounded down: five to
    // three gives 0.83, 2.5 and 4.17, so pixels 0, 2 and 4, which are R, B and M. In "or within"
    // the source must be read as it was before the copy: B or G gives A, where the already changed
    // Y would give W.
    QTest::addColumn<QString>("expected");
    const DeviceRect none{};
    // Gives back the address because a lambda with a deduced return type would otherwise try to
    // copy the row, and QTestData cannot be copied. *row(name) is then the row itself, ready for
    // <<.
    const auto row = [](const char* name) { return &QTest::newRow(name); };

    *row("fill, clipped") << Kind::Fill << "..../..../...."
                          << "R" << DeviceRect{2, 1, 5, 5} << none << RasterOp::Copy << "..../..RR/..RR";
    *row("fill above the corner") << Kind::Fill << "..../...."
                                  << "G" << DeviceRect{-2, -3, 3, 4} << none << RasterOp::Copy << "G.../....";
    *row("fill without area") << Kind::Fill << "..../...."
                              << "G" << DeviceRect{1, 0, 0, 2} << none << RasterOp::Copy << "..../....";
    *row("invert") << Kind::Invert << "RW./B.Y"
                   << "" << DeviceRect{0, 0, 2, 2} << none << RasterOp::Copy << "A../YWY";
    *row("invert keeps alpha") << Kind::Invert << "tR"
                               << "" << DeviceRect{0, 0, 1, 1} << none << RasterOp::Copy << "uR";
    *row("copy") << Kind::Copy << "..../..../...."
                 << "RGBY/MAW./...." << DeviceRect{1, 1, 2, 2} << DeviceRect{1, 0, 2, 2} << RasterOp::Copy
                 << "..../.GB./.AW.";
    *row("copy keeps alpha") << Kind::Copy << ".."
                             << "tR" << DeviceRect{0, 0, 2, 1} << DeviceRect{0, 0, 2, 1} << RasterOp::Copy << "tR";
    *row("copy clipped to the target") << Kind::Copy << "..../...."
                                       << "RG/BY" << DeviceRect{-1, 1, 2, 2} << DeviceRect{0, 0, 2, 2} << RasterOp::Copy
                                       << "..../G...";
    *row("copy clipped to the source") << Kind::Copy << "WWWW/WWWW"
                                       << "RG/BY" << DeviceRect{0, 0, 3, 2} << DeviceRect{1, -1, 3, 2} << RasterOp::Copy
                                       << "WWWW/GWWW";
    *row("or") << Kind::Copy << "RRGG/..BB"
               << "GGBB/RRRR" << DeviceRect{0, 0, 4, 2} << DeviceRect{0, 0, 4, 2} << RasterOp::SourceOr << "YYAA/RRMM";
    *row("and") << Kind::Copy << "YWRA"
                << "AMBY" << DeviceRect{0, 0, 4, 1} << DeviceRect{0, 0, 4, 1} << RasterOp::SourceAnd << "GM.G";
    *row("invert by copy reads no source") << Kind::Copy << "RG"
                                           << "" << DeviceRect{1, 0, 1, 1} << none << RasterOp::DestInvert << "RM";
    *row("stretch twice") << Kind::Copy << "..../...."
                          << "RG" << DeviceRect{0, 0, 4, 2} << DeviceRect{0, 0, 2, 1} << RasterOp::Copy << "RRGG/RRGG";
    *row("stretch three over two") << Kind::Copy << "......"
                                   << "RGB" << DeviceRect{0, 0, 6, 1} << DeviceRect{0, 0, 3, 1} << RasterOp::Copy
                                   << "RRGGBB";
    // Each target pixel takes the source pixel under its middle.
    *row("shrink by half") << Kind::Copy << ".."
                           << "RGBY" << DeviceRect{0, 0, 2, 1} << DeviceRect{0, 0, 4, 1} << RasterOp::Copy << "GY";
    *row("shrink three to two") << Kind::Copy << ".."
                                << "RGB" << DeviceRect{0, 0, 2, 1} << DeviceRect{0, 0, 3, 1} << RasterOp::Copy << "RB";
    *row("stretch five to three, down") << Kind::Copy << "./././."
                                        << "R/G/B/Y/M" << DeviceRect{0, 1, 1, 3} << DeviceRect{0, 0, 1, 5}
                                        << RasterOp::Copy << "./R/B/M";
    *row("stretch clipped to the target")
        << Kind::Copy << "..."
        << "RG" << DeviceRect{-1, 0, 4, 1} << DeviceRect{0, 0, 2, 1} << RasterOp::Copy << "RGG";
    *row("stretch with or") << Kind::Copy << "RRGG"
                            << "GB" << DeviceRect{0, 0, 4, 1} << DeviceRect{0, 0, 2, 1} << RasterOp::SourceOr << "YYAA";
    *row("copy within, to the right") << Kind::SelfCopy << "RGBY"
                                      << "" << DeviceRect{1, 0, 3, 1} << DeviceRect{0, 0, 3, 1} << RasterOp::Copy
                                      << "RRGB";
    *row("copy within, to the left") << Kind::SelfCopy << "RGBY"
                                     << "" << DeviceRect{0, 0, 3, 1} << DeviceRect{1, 0, 3, 1} << RasterOp::Copy
                                     << "GBYY";
    *row("copy within, down, stretched") << Kind::SelfCopy << "RG/../.."
                                         << "" << DeviceRect{0, 1, 2, 2} << DeviceRect{0, 0, 2, 2} << RasterOp::Copy
                                         << "RG/RG/..";
    *row("or within") << Kind::SelfCopy << "RGB."
                      << "" << DeviceRect{1, 0, 3, 1} << DeviceRect{0, 0, 3, 1} << RasterOp::SourceOr << "RYAB";
}

void RasterOpsTest::operations()
{
    QFETCH(Kind, kind);
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(DeviceRect, to);
    QFETCH(DeviceRect, from);
    QFETCH(RasterOp, op);
    QFETCH(QString, expected);
    Bitmap picture = Picture(target.toStdString());
    // Made for every kind, even those that read no source.
    const Bitmap other = Picture(source.toStdString());
    switch (kind) {
    case Kind::Fill:
        // Reads the first source pixel, so a Fill row needs at least one letter in its source
        // column.
        FillRect(picture.view(), to, other.pixel(0, 0));
        break;
    case Kind::Invert:
        InvertRect(picture.view(), to);
        break;
    case Kind::Copy:
        CopyRect(picture.view(), to, other.view(), from, op);
        break;
    case Kind::SelfCopy:
        // as_const makes the source a view of the same kind as the constant bitmap gives in the
        // Copy case, though both views here cover the same pixels.
        CopyRect(picture.view(), to, std::as_const(picture).view(), from, op);
        break;
    }
    // The whole picture is compared, so a pixel changed outside the target rectangle fails as
    // well.
    QCOMPARE(Text(picture), expected);
}

void RasterOpsTest::shiftedCopyLinesUp_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // With cells every 25 design pixels from 30, 105 and 80 are cell corners (30 + 3 * 25 and 30 +
    // 2 * 25); the other two offsets lie off the grid, where rounding could differ.
    for (const double factor : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const auto& [dx, dy] : {std::pair{105, 80}, std::pair{395, 189}, std::pair{17, 13}})
            QTest::addRow("%g by (%d, %d)", factor, dx, dy) << factor << dx << dy;
}

void RasterOpsTest::shiftedCopyLinesUp()
{
    QFETCH(double, factor);
    QFETCH(int, dx);
    QFETCH(int, dy);
    // Two cells' squares and their grid as a sheet would hold them, copied in one piece.
    const auto draw = [](const Drawing& d, int x, int y) {
        // The grey shows as one design pixel round each square, so as a line two wide between
        // them, from x + 24 to x + 26. These narrow strips are where a rounding difference shows
        // first.
        d.fill(x, y, x + 50, y + 25, LightGrey);
        d.fill(x + 1, y + 1, x + 24, y + 24, Red);
        d.fill(x + 26, y + 1, x + 49, y + 24, Blue);
    };
    const PixelScale board = PixelScale::board(factor);
    ScaledBitmap target{NewScaledBitmap(board, 500, 300, White), board};
    // Copied while still white, so the two pictures can differ only by how the cells got there.
    ScaledBitmap direct = target;
    draw(Drawing{direct.bitmap, direct.scale}, dx, dy);

    // Shifting by dx - 5 makes the sheet's 5 correspond to the board's dx, for example 5 + (105 -
    // 5) = 105. An unshifted mapping would round from another place in the grid: at 1.5 a cell is
    // 38 device pixels, not 37.5, so the width of a piece depends on where it starts.
    const PixelScale sheetScale = board.shifted(dx - 5, dy - 5);
    // The black margin round the drawn part is a trap: a copy that reaches one pixel too far
    // brings black into the white target.
    ScaledBitmap sheet{NewScaledBitmap(sheetScale, 60, 40, Black), sheetScale};
    draw(Drawing{sheet.bitmap, sheet.scale}, 5, 5);
    // Both rectangles are in design pixels, 50 by 25, each belonging to its own picture's mapping.
    CopyRect(target, MakePixelRect(dx, dy, dx + 50, dy + 25), sheet, MakePixelRect(5, 5, 55, 30));
    QVERIFY(target.bitmap == direct.bitmap);
}

KILU_TEST(RasterOpsTest);

#include "RasterOpsTest.moc"
