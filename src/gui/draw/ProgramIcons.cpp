// The program's icon, the nine-square mosaic, drawn at any size and written as SVG.
#include "draw/ProgramIcons.h"

#include "draw/PictureDrawing.h"
#include "pictures/PixelScale.h"

#include <QColor>
#include <QPixmap>

#include <algorithm>
#include <string>

namespace kilu {
namespace {

using namespace pictures;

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

}  // namespace

QImage MakeMosaic(int size, double factor)
{
    const PixelScale scale = GlyphScale(size, factor);
    const int designEdges[4] = {0, size / 3, size - size / 3, size};
    int edges[4];
    for (int k = 0; k < 4; ++k)
        edges[k] = scale.x(designEdges[k]);
    QImage img = NewScaledPicture(scale, size, size, Black);
    // Row by row, each tile's row in at most two runs: a pixel (i, j) of a cut tile w x h is in the
    // lower triangle where i * h < j * w (from the top-left corner) or (w - 1 - i) * h < j * w
    // (from the top-right), so the first or last ceil(j * w / h) pixels of row j are.
    const auto fillRun = [&img](int y, int from, int to, QColor color) {
        from = std::max(from, 0);
        to = std::min(to, img.width());
        if (y < 0 || y >= img.height() || from >= to)
            return;
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(row + from, row + to, color.rgb());
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MosaicTile& tile = MosaicTiles[row][col];
            const int left = edges[col], w = edges[col + 1] - edges[col];
            const int h = edges[row + 1] - edges[row];
            for (int j = 0; j < h; ++j) {
                const int y = edges[row] + j;
                const int lower = tile.cut == 0 ? 0 : std::min(w, (j * w + h - 1) / h);
                if (tile.cut == 2) {
                    fillRun(y, left, left + w - lower, tile.first);
                    fillRun(y, left + w - lower, left + w, tile.second);
                } else {
                    fillRun(y, left, left + lower, tile.second);
                    fillRun(y, left + lower, left + w, tile.first);
                }
            }
        }
    }
    return img;
}

QImage MakeProgramIcon()
{
    static const QImage picture = MakeMosaic(32, 1.0);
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
    return MakeMosaic(size, 1.0);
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
