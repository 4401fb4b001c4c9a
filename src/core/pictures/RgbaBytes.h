// A bitmap's pixels as the bytes a web page's canvas takes: red, green, blue and alpha, row after
// row without padding.
#pragma once

#include "pictures/Bitmap.h"

#include <cstdint>
#include <vector>

namespace kilu {

std::vector<std::uint8_t> RgbaBytesOf(ConstPixelView pixels);

}  // namespace kilu
