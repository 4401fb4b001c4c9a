// The program's icon as the files of a hicolor icon tree: a PNG of the mosaic at each size asked
// for and its SVG, for the desktop's installation and the page's manifest alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kilu {

struct IconFile {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
};

// A size the mosaic can be drawn at (3 .. 4096 pixels), from its decimal text.
std::optional<int> IconSize(const std::string& text);

// root/<size>x<size>/apps/<name>.png for each size, the mosaic drawn one pixel a design pixel,
// then root/scalable/apps/<name>.svg.
std::vector<IconFile> ProgramIconFiles(const std::filesystem::path& root, const std::string& name,
                                       const std::vector<int>& sizes);

}  // namespace kilu
