// The mosaic drawn row by row, each square's row in at most two runs.
#include "pictures/Mosaic.h"

#include "pictures/GlyphScale.h"
#include "pictures/ScaledBitmap.h"

#include <algorithm>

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

}  // namespace kilu
