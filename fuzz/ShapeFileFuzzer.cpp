// Fuzz target: a completed-shape file as the save command scans it, as the shape browser and
// kilutool dump show its records, and as the all-answers browser counts the finds in it.
#include "files/ShapeFile.h"

#include "FixedBoards.h"
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "OffscreenGui.h"
#include "draw/BoardPainter.h"
#include "files/AnswerFile.h"
#include "files/AnswerProgress.h"
#include "files/FoundBoards.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/RecordPictures.h"
#include "platform/Canvas.h"
#include "platform/Cp932Text.h"
#include "tools/RecordDump.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr std::string_view FileName = "VIDER6_1.ANS";
// Painting is the same code for every record; a few per input keep the runs fast.
constexpr long long PaintedRecords = 3;

const kilu::FuzzScratch& Scratch()
{
    static const kilu::FuzzScratch scratch;
    return scratch;
}

// The boards of a start's range in the archive the finds are counted against: the game's board,
// its two mirrors (found as the start's same-shape rule says), then empty boards no stored board
// can find.
constexpr std::size_t ArchiveShapes = 3;

struct ArchiveOfGame {
    std::filesystem::path file;
    std::array<std::array<std::uint8_t, kilu::BoardSize>, ArchiveShapes> boards{};
};

// One archive per rectangle, in the scratch folder, up to the last answer of the game's start.
ArchiveOfGame WriteArchive(const kilu::GameState& game)
{
    const kilu::RectConfig& config = *kilu::FindRectConfig(game.RectKind);
    const kilu::StartCell& start = *kilu::FindStartCell(game.RectKind, game.AnswerKey[3] - '0');
    ArchiveOfGame archive;
    archive.boards[0] = game.Board;
    archive.boards[1] =
        kilu::MirroredBoard(game.Board, config.BoardWidth, config.BoardHeight, kilu::BoardMirror::TopBottom);
    archive.boards[2] =
        kilu::MirroredBoard(game.Board, config.BoardWidth, config.BoardHeight, kilu::BoardMirror::LeftRight);
    const std::array<std::uint8_t, kilu::BoardSize> empty = kilu::BoardTemplate(config);
    std::vector<std::uint8_t> bytes;
    for (long long p = 0; p <= start.AnswerLast; ++p) {
        const long long i = p - start.AnswerFirst;
        const std::uint8_t* board = i >= 0 && i < static_cast<long long>(ArchiveShapes)
                                        ? archive.boards[static_cast<std::size_t>(i)].data()
                                        : empty.data();
        const std::vector<std::uint8_t> record =
            kilu::EncodeAnswerRecord(game.RectKind, static_cast<std::uint16_t>(p + 1), board);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    archive.file = Scratch().write(config.AnswerFileName, bytes.data(), bytes.size());
    return archive;
}

// Whether the steps among the answers not yet found land on one of them, within the range, or stay.
void CheckSteps(const kilu::AnswerProgress& progress)
{
    const long long first = progress.first, last = progress.first + progress.answerCount() - 1;
    for (const long long from : {first, first + 1, last})
        for (const int steps : {1, -1, 2, -3}) {
            const long long to = kilu::StepUnfound(progress, from, steps);
            kilu::FuzzCheck(to == from ||
                                (to >= first && to <= last && !progress.isFound(to) && (to > from) == (steps > 0)),
                            "a step lands on an answer not found, in its direction, or stays");
        }
    for (const long long position : {first, first + 1, first + 2, last}) {
        const long long to = kilu::UnfoundToward(progress, last, position);
        kilu::FuzzCheck(to == last || (to >= first && to <= last && !progress.isFound(to)),
                        "a move of the scroll bar lands on an answer not found or stays");
    }
}

// One finished game per rectangle, each looking for its board in the scratch file.
const std::vector<kilu::GameState>& Games()
{
    static const std::vector<kilu::GameState> games = [] {
        std::vector<kilu::GameState> out;
        for (const kilu::FixedBoard& board : kilu::FixedBoards) {
            kilu::GameState state = kilu::FixedBoardState(board);
            state.ProgramDir.assign(Scratch().dir().string());
            state.ShapeFileName.assign(FileName);
            out.push_back(state);
        }
        return out;
    }();
    return games;
}

// The archives, in the order of Games().
const std::vector<ArchiveOfGame>& Archives()
{
    static const std::vector<ArchiveOfGame> archives = [] {
        std::vector<ArchiveOfGame> out;
        for (const kilu::GameState& game : Games())
            out.push_back(WriteArchive(game));
        return out;
    }();
    return archives;
}

// What the shape browser shows of a record: the texts of its panels and its board, painted for
// the rectangle its key names (6 x 10 for a key that names none).
void showRecord(const kilu::ShapeRecord& record, long long n)
{
    const QString creator = kilu::FromCp932(kilu::FieldText(record.creator.data(), record.creator.size()));
    const QString date = kilu::FromCp932(kilu::FieldText(record.date.data(), record.date.size()));
    const QString name = QStringLiteral("No.") + QString::number(n + 1) + QStringLiteral("  完成者 : ") + creator;
    kilu::FuzzCheck(name.size() > creator.size() && !date.isNull(), "the browser's texts are built");

    const kilu::RectConfig* config = kilu::FindRectConfig(record.answerKey[1] - '0');
    if (config == nullptr)
        config = kilu::FindRectConfig(6);
    const int width = config->BoardWidth, height = config->BoardHeight;
    // One picture per rectangle for the whole run, as the browser keeps its own.
    static QImage pictures[7];
    QImage& picture = pictures[config->RectKind];
    if (picture.isNull()) {
        picture = QImage(width * 25, height * 25, QImage::Format_RGB32);
        picture.fill(QColor(192, 192, 192));
    }
    // The pixels looked at in each square and its corner of the lines turn silver, a colour no cell
    // is painted in, before every record: a square the painter leaves out fails the check even where
    // the record before had the same colour. Far cheaper than filling the whole picture for every
    // record.
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            picture.setPixel(c * 25 + 11, r * 25 + 11, qRgb(192, 192, 192));
            picture.setPixel(c * 25 + 23, r * 25 + 23, qRgb(192, 192, 192));
        }
    }
    kilu::DrawRecordBoard(kilu::PixelsOf(picture), kilu::PixelScale(), record.board.data(), width, height);
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            const QColor shown = picture.pixelColor(c * 25 + 11, r * 25 + 11);
            kilu::FuzzCheck(shown == kilu::CellColor(record.board[static_cast<std::size_t>(c * (height + 1) + r)]),
                            "each square is painted in its cell's colour");
            kilu::FuzzCheck(picture.pixelColor(c * 25 + 23, r * 25 + 23) == QColor(192, 192, 192),
                            "the lines between squares stay silver");
        }
    }
}

// The game whose finds are counted against its archive for this input.
std::size_t CountedGame(const std::vector<kilu::ShapeRecord>& records, std::size_t size)
{
    const std::vector<kilu::GameState>& games = Games();
    if (!records.empty())
        for (std::size_t g = 0; g < games.size(); ++g)
            if (games[g].RectKind == records.front().answerKey[1] - '0')
                return g;
    return size % games.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kilu::StartOffscreenGui();
    Archives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = Scratch().write(FileName, data, size);
    const long long whole = static_cast<long long>(size / kilu::ShapeRecordSize);

    const std::optional<long long> count = kilu::CountShapeRecords(file);
    kilu::FuzzCheck(count && *count == whole, "the count is the whole records in the file");

    std::vector<kilu::ShapeRecord> records;
    for (long long n = 0; n < whole; ++n) {
        const std::optional<kilu::ShapeRecord> record = kilu::ReadShapeRecord(file, n);
        kilu::FuzzCheck(record.has_value(), "every whole record can be read");
        const auto bytes = kilu::EncodeShapeRecord(*record);
        kilu::FuzzCheck(std::memcmp(bytes.data(), data + n * kilu::ShapeRecordSize, bytes.size()) == 0,
                        "a record holds exactly its 123 bytes of the file");
        records.push_back(*record);
    }
    for (long long n : {whole, whole + 1, -1LL, LLONG_MAX, LLONG_MIN})
        kilu::FuzzCheck(!kilu::ReadShapeRecord(file, n), "a record outside the file is not read");

    for (const kilu::GameState& game : Games()) {
        const kilu::SameShapeResult result = kilu::CheckSameShapeDetailed(game);
        kilu::FuzzCheck(result != kilu::SameShapeResult::ReadError, "a readable file scans without error");
        const bool any = std::any_of(records.begin(), records.end(),
                                     [&game](const kilu::ShapeRecord& r) { return kilu::SameShape(r, game); });
        kilu::FuzzCheck((result == kilu::SameShapeResult::Stored) == any,
                        "the scan finds the board exactly when a record holds it");
    }

    // The finds: a record of the game's start that holds a whole board finds the game's board
    // exactly when SameShape says the two are one shape.
    for (std::size_t g = 0; g < Games().size(); ++g) {
        const kilu::GameState& game = Games()[g];
        const kilu::StartCell& start = *kilu::FindStartCell(game.RectKind, game.AnswerKey[3] - '0');
        kilu::FoundBoards boards(start);
        bool same = false;
        for (const kilu::ShapeRecord& record : records) {
            boards.add(record);
            // Whether the set takes the record at all: of this start, a whole board.
            kilu::FoundBoards alone(start);
            alone.add(record);
            same = same || (alone.size() == 1 && kilu::SameShape(record, game));
        }
        kilu::FuzzCheck(boards.size() <= records.size(), "the set holds at most the records added");
        kilu::FuzzCheck(boards.finds(game.Board.data()) == same,
                        "the board is found exactly when a record the set takes is the same shape");
        const kilu::AnswerProgress progress = kilu::ReadAnswerProgress(start, file, Scratch().dir() / "no archive");
        kilu::FuzzCheck(!progress.shapeFileUnreadable && progress.archiveUnreadable && progress.foundCount == 0,
                        "a readable shape file against no archive finds nothing and says so");

        // Against an archive: the answers found are those of its boards the set finds, the game's
        // own among them exactly when the scan above says so. Reading a start's range costs a read
        // per answer (up to 442), so only the game of the rectangle the first record names is
        // counted (by the size for a file without one).
        if (g != CountedGame(records, size))
            continue;
        const ArchiveOfGame& archive = Archives()[g];
        const kilu::AnswerProgress counted = kilu::ReadAnswerProgress(start, file, archive.file);
        kilu::FuzzCheck(!counted.shapeFileUnreadable && !counted.archiveUnreadable &&
                            counted.answerCount() == start.AnswerLast - start.AnswerFirst + 1,
                        "a readable shape file against a whole archive reads every answer of the start");
        int expected = 0;
        for (std::size_t i = 0; i < archive.boards.size() && i < counted.found.size(); ++i) {
            const bool found = boards.finds(archive.boards[i].data());
            kilu::FuzzCheck(counted.found[i] == found, "an answer is found exactly when a stored board finds it");
            expected += found ? 1 : 0;
        }
        kilu::FuzzCheck(counted.found[0] == same, "the game's own answer is found exactly when a record holds it");
        kilu::FuzzCheck(counted.foundCount == expected, "only the answers a stored board finds count");
        CheckSteps(counted);
    }

    for (long long n = 0; n < whole; ++n)
        if (n < PaintedRecords || n == whole - 1)
            showRecord(records[static_cast<std::size_t>(n)], n);

    const kilu::DumpOutput dump =
        kilu::DumpShapeRecords(std::span<const std::uint8_t>(data, size),
                               [](std::string_view bytes) { return kilu::FromCp932(bytes).toStdString(); });
    kilu::FuzzCheck(dump.problems.size() <= records.size(), "the dump names at most one problem per record");
    return 0;
}
