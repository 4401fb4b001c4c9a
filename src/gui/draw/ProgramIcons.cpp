// The program's icon, the nine-square mosaic, as the window's and the desktop's images and as SVG.
#include "draw/ProgramIcons.h"

#include "pictures/Mosaic.h"
#include "platform/BitmapImage.h"

#include <QColor>
#include <QPixmap>

#include <string>

namespace kilu {

QImage MakeMosaic(int size, double factor)
{
    return ImageOf(DrawMosaic(size, factor));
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
    const auto hex = [](Colour colour) { return QColor::fromRgb(colour).name(QColor::HexRgb).toStdString(); };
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
