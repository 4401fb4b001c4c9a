// Filled paths and stroked outlines: which pixel a border through its middle or a rounded corner
// gives, the non-zero rule where contours overlap, and stroked polylines of every kind of bend
// covering what lies within half their width.
#include "pictures/PathFill.h"

#include "pictures/PathStrokes.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

using namespace kilu;

namespace {

using Contours = std::vector<std::vector<PathPoint>>;
using Polyline = std::vector<PathPoint>;

constexpr Colour Ink = colours::Black;

Path PathOf(const Contours& contours)
{
    Path path;
    for (const std::vector<PathPoint>& contour : contours) {
        path.moveTo(contour.front());
        for (std::size_t i = 1; i < contour.size(); ++i)
            path.lineTo(contour[i]);
    }
    return path;
}

// A rectangle's corners clockwise on screen, or the other way round.
std::vector<PathPoint> Box(double left, double top, double right, double bottom, bool clockwise = true)
{
    if (clockwise)
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    return {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
}

// Rows separated by '/', '#' for a filled pixel.
QString Text(const Bitmap& bitmap)
{
    QString out;
    for (int y = 0; y < bitmap.height(); ++y) {
        if (y > 0)
            out += u'/';
        for (int x = 0; x < bitmap.width(); ++x)
            out += bitmap.pixel(x, y) == Ink ? u'#' : u'.';
    }
    return out;
}

double DistanceToPolyline(const Polyline& points, double x, double y)
{
    double best = 1e9;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PathPoint a = points[i - 1], d = points[i] - a;
        const double length = d.x * d.x + d.y * d.y;
        const double t = length > 0 ? std::clamp(((x - a.x) * d.x + (y - a.y) * d.y) / length, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(a.x + d.x * t - x, a.y + d.y * t - y));
    }
    return best;
}

}  // namespace

Q_DECLARE_METATYPE(Contours)
Q_DECLARE_METATYPE(Polyline)

class PathFillTest : public QObject {
    Q_OBJECT
  private slots:
    // A pixel is filled when its middle lies inside: on a left or top border it is outside, on a
    // right or bottom one inside, after the corners are put on the 1/64 pixel grid; contours that
    // overlap fill by the non-zero rule.
    void fill_data();
    void fill();
    // Polylines stroked with round caps and joins, filled: every pixel whose middle lies clearly
    // within half the width of the line is filled, every one clearly beyond it is not, through
    // straight runs, bends either way, a hairpin and a tight coil.
    void roundStroke_data();
    void roundStroke();
    // A closed circle stroked one design pixel wide, as an outline or with the thin pen: a ring
    // round the middle, which stays empty.
    void circleRing_data();
    void circleRing();
};

void PathFillTest::fill_data()
{
    QTest::addColumn<Contours>("contours");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on whole pixels") << Contours{Box(1, 1, 3, 3)} << 1.0 << 4 << "..../.##./.##./....";
    QTest::newRow("through the middles") << Contours{Box(0.5, 0.5, 2.5, 2.5)} << 1.0 << 4 << "..../.##./.##./....";
    // 0.4995 is 31.97/64, which the grid rounds to the middle, 32/64: outside still; 0.49 is
    // 31.36/64, rounded to 31/64, left of the middle.
    QTest::newRow("corners on the 1/64 grid")
        << Contours{Box(0.4995, 0.4995, 2.5, 2.5)} << 1.0 << 4 << "..../.##./.##./....";
    QTest::newRow("just left of the middles")
        << Contours{Box(0.49, 0.49, 2.5, 2.5)} << 1.0 << 4 << "###./###./###./....";
    QTest::newRow("at one and a half") << Contours{Box(1, 1, 3, 3)} << 1.5 << 6
                                       << "....../....../..###./..###./..###./......";
    QTest::newRow("a slope") << Contours{{{0, 0}, {4, 0}, {0, 4}}} << 1.0 << 4 << "####/###./##../#...";
    QTest::newRow("overlapping the same way round")
        << Contours{Box(0, 0, 3, 3), Box(1, 1, 4, 4)} << 1.0 << 4 << "###./####/####/.###";
    QTest::newRow("overlapping the other way round")
        << Contours{Box(0, 0, 3, 3), Box(1, 1, 4, 4, false)} << 1.0 << 4 << "###./#..#/#..#/.###";
}

void PathFillTest::fill()
{
    QFETCH(Contours, contours);
    QFETCH(double, factor);
    QFETCH(int, side);
    QFETCH(QString, expected);
    Bitmap bitmap(side, side, colours::White);
    FillPath(bitmap, PathOf(contours), factor, Ink);
    QCOMPARE(Text(bitmap), expected);
}

void PathFillTest::roundStroke_data()
{
    QTest::addColumn<Polyline>("points");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("factor");
    QTest::newRow("straight") << Polyline{{6, 10}, {24, 12}} << 5.0 << 1.0;
    QTest::newRow("bend to the right") << Polyline{{5, 5}, {20, 5}, {20, 25}} << 5.0 << 2.0;
    QTest::newRow("bend to the left") << Polyline{{5, 25}, {20, 25}, {20, 5}} << 3.0 << 1.5;
    QTest::newRow("hairpin") << Polyline{{5, 10}, {25, 10}, {5, 13}} << 4.0 << 3.0;
    Polyline coil;
    for (int k = 0; k <= 120; ++k) {
        const double t = 1.85 * 2 * std::numbers::pi * k / 120;
        const double radius = 1.0 + 4.7 * t / (2 * std::numbers::pi);
        coil.push_back({15 + radius * std::cos(t), 15 - radius * std::sin(t)});
    }
    QTest::newRow("coil") << coil << 5.0 << 2.25;
}

void PathFillTest::roundStroke()
{
    QFETCH(Polyline, points);
    QFETCH(double, width);
    QFETCH(double, factor);
    const int side = static_cast<int>(std::lround(30 * factor));
    Bitmap bitmap(side, side, colours::White);
    FillPath(bitmap, RoundStrokeOutline(points, width), factor, Ink);
    int filled = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double distance = DistanceToPolyline(points, (x + 0.5) / factor, (y + 0.5) / factor) * factor;
            const bool ink = bitmap.pixel(x, y) == Ink;
            filled += ink ? 1 : 0;
            // Within a tenth of a pixel of the border the flattened arcs decide.
            if (std::abs(distance - width * factor / 2) > 0.1)
                QVERIFY2(ink == (distance < width * factor / 2),
                         qPrintable(QStringLiteral("pixel %1, %2 at %3").arg(x).arg(y).arg(distance)));
        }
    }
    QVERIFY(filled > 0);
}

void PathFillTest::circleRing_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("thin pen") << 1.0;
    QTest::newRow("outline at two") << 2.0;
    QTest::newRow("outline at three") << 3.0;
}

void PathFillTest::circleRing()
{
    QFETCH(double, factor);
    const PathPoint centre{8, 8};
    const std::vector<Cubic> circle = ArcCubics(centre, 5, 0, -360);
    QCOMPARE(circle.size(), std::size_t(4));
    const int side = static_cast<int>(16 * factor);
    Bitmap bitmap(side, side, colours::White);
    if (factor == 1.0)
        DrawThinPath(bitmap, circle, factor, Ink);
    else
        FillPath(bitmap, BevelStrokeOutline(circle, 1), factor, Ink);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot((x + 0.5) / factor - centre.x, (y + 0.5) / factor - centre.y);
            const bool ink = bitmap.pixel(x, y) == Ink;
            // Far inside and far outside nothing; on the circle itself the pen.
            if (std::abs(r - 5) > 0.5 + 1 / factor)
                QVERIFY2(!ink, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            if (std::abs(r - 5) < 0.5 - 0.5 / factor && factor > 1)
                QVERIFY2(ink, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
    // The thin pen closes the ring: each row it crosses has ink on both sides of the middle.
    for (int y = static_cast<int>(4 * factor); y < static_cast<int>(12 * factor); ++y) {
        bool left = false, right = false;
        for (int x = 0; x < side; ++x)
            (x < side / 2 ? left : right) |= bitmap.pixel(x, y) == Ink;
        QVERIFY2(left && right, qPrintable(QString::number(y)));
    }
}

KILU_TEST(PathFillTest);
#include "PathFillTest.moc"
