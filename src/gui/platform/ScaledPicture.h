// A picture held at device resolution together with the mapping its design pixels are drawn by.
#pragma once

#include "pictures/PixelScale.h"

#include <QImage>

namespace kilu {

struct ScaledPicture {
    QImage image;
    PixelScale scale;
};

}  // namespace kilu
