// Fuzz target: an answer archive read as each rectangle's, as the all-answers browser shows it
// and as kilutool dump lists it.
#include "files/AnswerFile.h"

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "OffscreenGui.h"
#include "draw/BoardPainter.h"
#include "model/RectConfig.h"
#include "tools/RecordDump.h"

#include <QImage>

#include <climits>
#include <cstring>

namespace {

constexpr std::string_view FileName = "BKILU610.DAT";
// Painting is the same code for every record; a few per rectangle keep the runs fast.
constexpr long long PaintedRecords = 2;

const kilu::FuzzScratch& Scratch()
{
    static const kilu::FuzzScratch scratch;
    return scratch;
}

// The browser's picture: the whole AllImg, silver where the board goes, white around it.
void Paint(const kilu::AnswerRecord& record, const kilu::RectConfig& config)
{
    // One picture per rectangle for the whole run: a new one for every record would spend the run
    // allocating.
    static QImage pictures[7];
    QImage& picture = pictures[config.RectKind];
    if (picture.isNull()) {
        picture = QImage(config.BrowserClientWidth - 60, config.BrowserClientHeight - 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    const int width = config.BoardWidth, height = config.BoardHeight;
    // The pixel looked at in each square turns white, a colour no cell is painted in, before every
    // record: a square the painter leaves out fails the check even where the record before had the
    // same colour. Far cheaper than filling the whole picture for every record.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            picture.setPixel(c * 25 + 11, r * 25 + 11, qRgb(255, 255, 255));
    kilu::PaintRecordBoard(picture, record.board.data(), width, height);
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            kilu::FuzzCheck(picture.pixelColor(c * 25 + 11, r * 25 + 11) ==
                                kilu::CellColor(record.board[static_cast<std::size_t>(c * (height + 1) + r)]),
                            "each square is painted in its cell's colour");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kilu::StartOffscreenGui();
    Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = Scratch().write(FileName, data, size);
    const std::span<const std::uint8_t> bytes(data, size);

    for (int kind = 3; kind <= 6; ++kind) {
        const kilu::AnswerLayout layout = kilu::AnswerLayoutFor(kind);
        const kilu::RectConfig& config = *kilu::FindRectConfig(kind);
        const long long whole = static_cast<long long>(size) / layout.recordSize;
        for (long long p = 0; p < whole; ++p) {
            const std::optional<kilu::AnswerRecord> record = kilu::ReadAnswerRecord(file, kind, p);
            kilu::FuzzCheck(record.has_value(), "every whole record can be read");
            const std::uint8_t* at = data + p * layout.recordSize;
            kilu::FuzzCheck(record->number == (at[0] | at[1] << 8), "the number is the first two bytes, low first");
            kilu::FuzzCheck(std::memcmp(record->board.data(), at + 3, static_cast<std::size_t>(layout.boardBytes)) == 0,
                            "the board is the record's bytes from offset 3");
            for (std::size_t k = static_cast<std::size_t>(layout.boardBytes); k < record->board.size(); ++k)
                kilu::FuzzCheck(record->board[k] == 0, "the board past the bytes read is zero");
            if (p < PaintedRecords || p == whole - 1)
                Paint(*record, config);
        }
        for (long long p : {whole, whole + 1, -1LL, LLONG_MAX, LLONG_MIN, LLONG_MAX / layout.recordSize + 1})
            kilu::FuzzCheck(!kilu::ReadAnswerRecord(file, kind, p), "a record outside the file is not read");

        const kilu::DumpOutput dump = kilu::DumpAnswerRecords(bytes, kind);
        kilu::FuzzCheck(dump.problems.size() <= static_cast<std::size_t>(whole),
                        "the dump names at most one problem per record");
    }
    for (int kind : {0, 2, 7, -1, INT_MAX})
        kilu::FuzzCheck(!kilu::ReadAnswerRecord(file, kind, 0), "an unknown rectangle reads nothing");
    return 0;
}
