// Writes the tool buttons' glyphs as the desktop window shows them, in both looks, for the web
// edition's test to hold the page's button canvases against: each glyph at one, one and a half and
// two device pixels per design pixel, as raw bytes (red, green, blue, alpha, row after row), and
// manifest.json naming each with its size. A glyph is named as the button that shows it on the
// desktop (BtnHebi shows the snake, Hebi, and so on).
// Usage: glyph_picture_fixtures <folder>
#include "draw/ButtonGlyphs.h"

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace kilu;

namespace {

const char* const GlyphNames[ButtonGlyphCount] = {"Help", "Auto", "Uty",   "Save", "Load",  "Back",
                                                  "New",  "Quit", "Abort", "Hebi", "Eturan"};

bool Write(const std::filesystem::path& file, const QImage& shown)
{
    const QImage image = shown.convertToFormat(QImage::Format_ARGB32);
    std::vector<char> bytes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bytes.push_back(static_cast<char>(qRed(pixel)));
            bytes.push_back(static_cast<char>(qGreen(pixel)));
            bytes.push_back(static_cast<char>(qBlue(pixel)));
            bytes.push_back(static_cast<char>(qAlpha(pixel)));
        }
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: glyph_picture_fixtures <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s\n", folder.string().c_str());
        return 1;
    }
    std::ostringstream manifest;
    manifest << "{\"glyphs\": [\n";
    bool ok = true, first = true;
    for (const double ratio : {1.0, 1.5, 2.0}) {
        char ratioName[16];
        std::snprintf(ratioName, sizeof ratioName, "%g", ratio);
        for (int k = 0; k < ButtonGlyphCount; ++k) {
            const auto glyph = static_cast<ButtonGlyph>(k);
            const std::string button = std::string("Btn") + GlyphNames[k];
            const QImage normal = MakeGlyph(glyph, ratio), disabled = MakeDisabledGlyph(glyph, ratio);
            const std::string normalFile = button + "@" + ratioName + ".rgba";
            const std::string disabledFile = button + "-disabled@" + ratioName + ".rgba";
            ok = Write(folder / normalFile, normal) && Write(folder / disabledFile, disabled) && ok;
            manifest << (first ? "  " : ",\n  ") << "{\"button\": \"" << button << "\", \"ratio\": " << ratio
                     << ", \"width\": " << normal.width() << ", \"height\": " << normal.height() << ", \"normal\": \""
                     << normalFile << "\", \"disabled\": \"" << disabledFile << "\"}";
            first = false;
        }
    }
    manifest << "\n]}\n";
    std::ofstream out(folder / "manifest.json");
    out << manifest.str();
    return ok && out ? 0 : 1;
}
