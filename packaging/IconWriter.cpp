// kilu_icons: writes the program's icon into a hicolor icon tree, as PNGs of the given sizes and an SVG.
#include "draw/ProgramIcons.h"

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Draws the program's icon at each size asked for and saves it as a PNG, then writes the SVG once.
// Sizes are taken in command-line order and each is checked only when its turn comes, so a bad one
// stops the run with the earlier PNGs already written and the SVG not yet touched. With no sizes,
// the SVG alone is written.
constexpr int ExitUsage = 2;

// A size the mosaic can be drawn at, or 0.
int SizeOf(const std::string& text)
{
    char* end = nullptr;
    const long size = std::strtol(text.c_str(), &end, 10);
    // strtol leaves end at the first character it did not use: "48" gives 48, while "48px" and an
    // empty text give 0. A number too large for a long comes back as the largest long and fails
    // the 4096 limit.
    return end != text.c_str() && *end == '\0' && size >= 3 && size <= 4096 ? static_cast<int>(size) : 0;
}

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Buffered bytes may be written out only on closing, so the stream is tested after close(),
    // which marks it failed when that last write fails.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        std::cerr << "usage: kilu_icons DIR NAME [SIZE...]\n"
                     "writes DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE and DIR/scalable/apps/NAME.svg\n";
        return ExitUsage;
    }
    const std::filesystem::path root = args[0];
    const std::string name = args[1];
    for (std::size_t k = 2; k < args.size(); ++k) {
        const int size = SizeOf(args[k]);
        if (size == 0) {
            std::cerr << "kilu_icons: not an icon size: " << args[k] << '\n';
            return ExitUsage;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = root / (side + 'x' + side) / "apps";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / (name + ".png");
        // RGB without alpha: the mosaic fills its whole square.
        const QImage icon = kilu::MakeAppIcon(size).convertToFormat(QImage::Format_RGB888);
        if (!icon.save(QString::fromStdString(path.string()), "PNG")) {
            std::cerr << "kilu_icons: cannot write " << path.string() << '\n';
            return EXIT_FAILURE;
        }
    }
    const std::filesystem::path folder = root / "scalable" / "apps";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / (name + ".svg");
    if (!WriteText(path, kilu::AppIconSvg())) {
        std::cerr << "kilu_icons: cannot write " << path.string() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
