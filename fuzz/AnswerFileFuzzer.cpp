// Fuzz target: an answer archive read as each rectangle's, as the all-answers browser shows it
// and as kilutool dump lists it.
#include "files/AnswerFile.h"

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "OffscreenGui.h"
#include "draw/BoardPainter.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/RecordPictures.h"
#include "platform/Canvas.h"
#include "tools/RecordDump.h"

#include <QImage>

#include <algorithm>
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
    kilu::DrawRecordBoard(kilu::PixelsOf(picture), kilu::PixelScale(), record.board.data(), width, height);
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            kilu::FuzzCheck(picture.pixelColor(c * 25 + 11, r * 25 + 11) ==
                                kilu::CellColor(record.board[static_cast<std::size_t>(c * (height + 1) + r)]),
                            "each square is painted in its cell's colour");
}

// ReadAnswerRange over the file as the rectangle's archive, `whole` records long: each start's
// range, the whole file, one past it and ranges that hold nothing. A range holds the records from
// its first on that are in the file, each the same as the file's bytes, and is whole only when all
// of it is (an empty range is).
void CheckRanges(const std::filesystem::path& file, int kind, const std::uint8_t* data, long long whole)
{
    const kilu::AnswerLayout layout = kilu::AnswerLayoutFor(kind);
    const auto check = [&](long long first, long long last) {
        const kilu::AnswerRange range = kilu::ReadAnswerRange(file, kind, first, last);
        const long long held = first < 0 ? 0 : std::max(0LL, std::min(last, whole - 1) - first + 1);
        kilu::FuzzCheck(static_cast<long long>(range.records.size()) == held,
                        "a range holds the records from its first on that are in the file");
        kilu::FuzzCheck(range.whole == (first >= 0 && (first > last || last < whole)),
                        "a range is whole when all of it is in the file");
        for (std::size_t i = 0; i < range.records.size(); ++i) {
            const std::uint8_t* at = data + (first + static_cast<long long>(i)) * layout.recordSize;
            kilu::FuzzCheck(range.records[i].number == (at[0] | at[1] << 8) &&
                                std::memcmp(range.records[i].board.data(), at + 3,
                                            static_cast<std::size_t>(layout.boardBytes)) == 0,
                            "a record of a range is the file's bytes");
        }
    };
    for (const kilu::StartCell& start : kilu::StartCellsOf(kind))
        if (kilu::HasOwnAnswers(start))
            check(start.AnswerFirst, start.AnswerLast);
    check(0, whole - 1);
    check(0, whole);
    check(whole / 2, whole / 2);
    check(whole, whole + 3);
    check(-1, 2);
    check(3, 2);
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

        CheckRanges(file, kind, data, whole);

        const kilu::DumpOutput dump = kilu::DumpAnswerRecords(bytes, kind);
        kilu::FuzzCheck(dump.problems.size() <= static_cast<std::size_t>(whole),
                        "the dump names at most one problem per record");
    }
    for (int kind : {0, 2, 7, -1, INT_MAX})
        kilu::FuzzCheck(!kilu::ReadAnswerRecord(file, kind, 0), "an unknown rectangle reads nothing");
    return 0;
}
