// The mosaic drawn row by row, each square's row in at most two runs, and written as SVG.
#include "pictures/Mosaic.h"

#include "pictures/GlyphScale.h"
#include "pictures/ScaledBitmap.h"

#include <algorithm>
#include <cstdio>

namespace kilu {

Bitmap DrawMosaic(int size, double factor)
{
    const PixelScale scale = GlyphScale(size, factor);
    const int designEdges[4] = {0, size / 3, size - size / 3, size};
    int edges[4];
    for (int k = 0; k < 4; ++k)
        edges[k] = scale.x(designEdges[k]);
    Bitmap out = NewScaledBitmap(scale, size, size, colours::Black);
    // A pixel (i, j) of a cut square w x h is in the lower triangle where i * h < j * w (from the
    // top-left corner) or (w - 1 - i) * h < j * w (from the top-right), so the first or last
    // ceil(j * w / h) pixels of row j are.
    const auto fillRun = [&out](int y, int from, int to, Colour colour) {
        from = std::max(from, 0);
        to = std::min(to, out.width());
        if (y < 0 || y >= out.height() || from >= to)
            return;
        std::fill(out.row(y) + from, out.row(y) + to, colour);
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MosaicTile& tile = MosaicTiles[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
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
    return out;
}

std::string MosaicSvg()
{
    // Thirds of a 48-unit square, so every corner lies on a whole unit.
    constexpr int Side = 48, Third = Side / 3;
    const auto hex = [](Colour colour) {
        char text[8];
        std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
        return std::string(text);
    };
    const auto number = [](int value) { return std::to_string(value); };
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" stroke=\"none\" width=\"" +
                      number(Side) + "\" height=\"" + number(Side) + "\" viewBox=\"0 0 " + number(Side) + ' ' +
                      number(Side) + "\">\n";
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MosaicTile& tile = MosaicTiles[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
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
