// Writes the browsers' board pictures as the desktop's browsers draw them, for the web edition's
// test to hold the page's browser canvases against: on 6 x 10 with X on start 1, the saved boards'
// browser showing the first board of a shape file and the answers' browser an answer of the start
// cell's range; on 3 x 20 with X on start 2, which has no answers, the answers' browser with no
// board; each at one, one and a half and two device pixels per pixel. The pictures go as raw bytes
// (red, green, blue, alpha, row after row); manifest.json names each with its canvas, its sizes,
// the start cell (and the board cell X's centre is put on) and the record it shows.
// Usage: record_picture_fixtures <folder> <shape file> <answer archive of 6 x 10>
#include "files/AnswerFile.h"
#include "files/ShapeFile.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/RecordPictures.h"
#include "pictures/RgbaBytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace kilu;

namespace {

// How far past the range's first answer the page's test steps.
constexpr int AnswerSteps = 3;

enum class Kind { Shapes, Answers };

struct Shown {
    const char* name;
    Kind kind;
    int rectKind, position;
    const std::uint8_t* board;  // none: the browser shows no record
    long long record;
};

bool Write(const std::filesystem::path& file, const Bitmap& picture)
{
    const std::vector<std::uint8_t> bytes = RgbaBytesOf(picture.view());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: record_picture_fixtures <folder> <shape file> <answer archive>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const StartCell* start = FindStartCell(6, 1);
    const std::optional<ShapeRecord> saved = ReadShapeRecord(argv[2], 0);
    const long long answer = start ? start->AnswerFirst + AnswerSteps : 0;
    const std::optional<AnswerRecord> answered = ReadAnswerRecord(argv[3], 6, answer);
    if (error || !start || !saved || !answered) {
        std::fprintf(stderr, "record_picture_fixtures: cannot write %s or read %s and %s\n", argv[1], argv[2], argv[3]);
        return 1;
    }
    const Shown shown[] = {
        {"shapes", Kind::Shapes, 6, 1, saved->board.data(), 0},
        {"answers", Kind::Answers, 6, 1, answered->board.data(), answer},
        {"answers-none", Kind::Answers, 3, 2, nullptr, -1},
    };
    std::ostringstream manifest;
    manifest << "{\"answerSteps\": " << AnswerSteps << ", \"pictures\": [\n";
    bool ok = true, first = true;
    for (const Shown& picture : shown) {
        const RectConfig* rect = FindRectConfig(picture.rectKind);
        const StartCell* cell = FindStartCell(picture.rectKind, picture.position);
        if (!rect || !cell)
            return 1;
        // The places of TShowPat's and TShowAll's pictures.
        const bool shapes = picture.kind == Kind::Shapes;
        const int designWidth = shapes ? rect->BoardWidth * 25 : rect->BrowserClientWidth - 60;
        const int designHeight = shapes ? rect->BoardHeight * 25 : rect->BrowserClientHeight - 60;
        for (const double ratio : {1.0, 1.5, 2.0}) {
            const Bitmap bitmap = RecordPicture(RecordPictureScale(ratio), designWidth, designHeight, picture.board,
                                                rect->BoardWidth, rect->BoardHeight);
            char ratioName[16];
            std::snprintf(ratioName, sizeof ratioName, "%g", ratio);
            const std::string file = std::string(picture.name) + "@" + ratioName + ".rgba";
            ok = Write(folder / file, bitmap) && ok;
            manifest << (first ? "" : ",\n") << "  {\"name\": \"" << picture.name << "\", \"canvas\": \""
                     << (shapes ? "PatImg" : "AllImg") << "\", \"rectKind\": " << picture.rectKind
                     << ", \"position\": " << picture.position << ", \"column\": " << static_cast<int>(cell->column)
                     << ", \"row\": " << static_cast<int>(cell->row) << ", \"ratio\": " << ratio << ", \"file\": \""
                     << file << "\", \"width\": " << bitmap.width() << ", \"height\": " << bitmap.height()
                     << ", \"designWidth\": " << designWidth << ", \"designHeight\": " << designHeight
                     << ", \"record\": " << picture.record << "}";
            first = false;
        }
    }
    manifest << "\n]}\n";
    std::ofstream out(folder / "manifest.json");
    out << manifest.str();
    return ok && out ? 0 : 1;
}
