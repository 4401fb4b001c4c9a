// The program's icon: a nine-square mosaic, three of its squares cut along a diagonal.
#pragma once

#include "pictures/Bitmap.h"
#include "pictures/Colour.h"

#include <array>
#include <string>

namespace kilu {

// The second colour fills the lower triangle of a cut square.
struct MosaicTile {
    Colour first = 0, second = 0;
    int cut = 0;  // 0 none, 1 top-left to bottom-right, 2 top-right to bottom-left
};

// Row by row from the top left.
inline constexpr std::array<std::array<MosaicTile, 3>, 3> MosaicTiles{{
    {{{colours::Red, colours::Red, 0}, {colours::Lime, colours::Lime, 0}, {colours::Blue, colours::Magenta, 1}}},
    {{{colours::Teal, colours::Red, 2}, {colours::Magenta, colours::Magenta, 0}, {colours::Lime, colours::Lime, 0}}},
    {{{colours::Blue, colours::Blue, 0}, {colours::Red, colours::Teal, 1}, {colours::Teal, colours::Teal, 0}}},
}};

// The mosaic `size` design pixels square (size >= 3) drawn for `factor` device pixels per design
// pixel: a whole number of device pixels square, round(size * factor), its squares split at the
// device pixels of size / 3 and size - size / 3.
Bitmap DrawMosaic(int size, double factor);

// The same mosaic as an SVG document, for the desktop's scalable icon.
std::string MosaicSvg();

}  // namespace kilu
