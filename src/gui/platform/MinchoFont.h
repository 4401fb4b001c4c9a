// The Mincho typeface the windows' texts are set in, found among the families a system may have.
#pragma once

#include <QFont>

namespace kilu {

// "ＭＳ 明朝" and "ＭＳ Ｐ明朝" at a height in pixels: MS Mincho where installed, else the first of
// IPAexMincho, IPAMincho and Noto Serif CJK JP that is.
QFont MinchoFont(int pixelSize);

}  // namespace kilu
