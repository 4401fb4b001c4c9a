// The icon tree's files, drawn by the drawing library's mosaic.
#include "tools/IconFiles.h"

#include "pictures/Mosaic.h"
#include "pictures/PngFile.h"

#include <charconv>

namespace kilu {

// Parses icon sizes strictly and builds the icon tree in memory as paths paired with bytes,
// leaving the writing to the caller.
std::optional<int> IconSize(const std::string& text)
{
    int size = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failed] = std::from_chars(text.data(), end, size);
    // The stop check refuses trailing characters: "64px" parses as 64 but stops at 'p'.
    if (text.empty() || failed != std::errc() || stop != end || size < 3 || size > 4096)
        return std::nullopt;
    return size;
}

// Sizes are not checked here, and a repeated size yields two entries with the same path.
std::vector<IconFile> ProgramIconFiles(const std::filesystem::path& root, const std::string& name,
                                       const std::vector<int>& sizes)
{
    std::vector<IconFile> files;
    for (const int size : sizes) {
        const std::string side = std::to_string(size);
        // The drawn mosaic is a temporary that lasts until this statement ends, so its view must
        // not be kept.
        files.push_back(
            {root / (side + 'x' + side) / "apps" / (name + ".png"), PngBytesOf(DrawMosaic(size, 1.0).view())});
    }
    const std::string svg = MosaicSvg();
    files.push_back({root / "scalable" / "apps" / (name + ".svg"), std::vector<std::uint8_t>(svg.begin(), svg.end())});
    return files;
}

}  // namespace kilu
