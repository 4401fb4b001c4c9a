// A bitmap as the bytes of a PNG file: opaque 8-bit RGB, for the program's icons that the desktop
// installs and the page's manifest names.
#pragma once

#include "pictures/Bitmap.h"

#include <cstdint>
#include <vector>

namespace kilu {

// The pixels' red, green and blue (alpha dropped), each row filtered by its left neighbour and
// compressed with fixed-code deflate, which takes the runs of a flat-coloured picture in a few
// bytes each.
std::vector<std::uint8_t> PngBytesOf(ConstPixelView pixels);

}  // namespace kilu
