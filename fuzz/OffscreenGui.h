// The Qt GUI application the painting fuzz targets need, on the offscreen platform.
#pragma once

namespace kilu {

// Creates it once, with its own arguments so Qt never takes any of the fuzzer's flags. It lives
// until the process ends.
void StartOffscreenGui();

}  // namespace kilu
