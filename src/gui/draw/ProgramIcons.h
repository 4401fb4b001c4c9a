// The program's icon, a nine-square mosaic, as the window's images (the installed icon files are
// kilutool's, from the same drawing).
#pragma once

#include <QIcon>
#include <QImage>

#include <array>

namespace kilu {

QImage MakeProgramIcon();  // 32 x 32 nine-square mosaic
// The mosaic at every size of AppIconSizes, the 32-pixel one being MakeProgramIcon().
QIcon MakeWindowIcon();

// The sizes at which the desktop is given the program's icon, in pixels.
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The nine-square mosaic at `size` x `size` pixels (size >= 3); at 32 it is MakeProgramIcon().
QImage MakeAppIcon(int size);

// The mosaic `size` design pixels square drawn for `factor` device pixels per design pixel, a whole
// number of device pixels square (round(size * factor)); at factor 1 it is MakeAppIcon(size). The
// glyph of BtnAbort is the same mosaic.
QImage MakeMosaic(int size, double factor);

}  // namespace kilu
