// The shape file read in blocks: the same records, verdicts and finds as record by record, holes
// stepped over, and files beyond any size play makes refused at once.
#include "files/AnswerProgress.h"
#include "files/RecordBlocks.h"
#include "files/RecordFile.h"
#include "files/ShapeFile.h"
#include "model/StartCells.h"
#include "support/AnswerArchive.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace kilu;
using kilutest::BoardBytes;

namespace {

const LocalDateTime SavedAt{2024, 3, 7, 9, 5};

// Anything the game waits for on a file: well within what the player takes for no wait at all on
// an idle machine, and still clear of the minute a file read through would take.
constexpr qint64 QuickMs = 2000;

// Writes `bytes` at `offset` of the file, which is created when missing and cut to `size` bytes
// first when size is not negative: ftruncate writes nothing to the disk, so all but `bytes` is a
// hole.
void WriteAt(const QString& path, qint64 offset, const QByteArray& bytes, qint64 size = -1)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    if (size >= 0)
        QCOMPARE(::ftruncate(fd, size), 0);
    if (!bytes.isEmpty())
        QCOMPARE(::pwrite(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), offset),
                 static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

const StartCell& StartOf(const GameState& state)
{
    return *FindStartCell(state.RectKind, state.AnswerKey[3] - '0');
}

// Record n of a file of distinct records: no byte zero, no two records alike.
QByteArray Numbered(qint64 n, int recordSize)
{
    QByteArray record(recordSize, '\0');
    for (int i = 0; i < recordSize; ++i)
        record[i] = static_cast<char>(1 + (n * 31 + i * 7 + n / 251) % 250);
    return record;
}

// 6x10 start 1, the player's board a tiling of it and each other record the same tiling with two
// cells of different pieces swapped: still a whole board of the start, never the same shape.
struct Fixture {
    GameState state;
    BoardBytes board{};
    QByteArray stored;  // the record of the board
    QByteArray other;   // the record of a board it is not

    explicit Fixture(const QTemporaryDir& dir)
    {
        state = kilutest::RectangleState(6);
        PlaceStartX(state, 1);
        state.ProgramDir.assign(dir.path().toStdString());
        board = kilutest::BoardOf(state, kilutest::TilingOf(6));
        state.Board = board;
        const char* key = state.AnswerKey.data();
        stored = kilutest::ShapeRecordBytes("tester", key, "2024/03/07 09:05", kilutest::RecordBoard(board));
        BoardBytes swapped = board;
        int second = 1;
        while (swapped[second] == swapped[0] || second % state.BoardStride == state.BoardHeight)
            ++second;
        std::swap(swapped[0], swapped[second]);
        other = kilutest::ShapeRecordBytes("tester", key, "2024/03/07 09:05", kilutest::RecordBoard(swapped));
    }
    QString path() const { return kilutest::PathText(ShapeFilePath(state)); }
};

// Today's reading, one record at a time through ReadShapeRecord: whether some whole record is the
// board's shape.
bool StoredRecordByRecord(const GameState& state)
{
    const std::optional<long long> count = CountShapeRecords(ShapeFilePath(state));
    for (long long n = 0; count && n < *count; ++n)
        if (const std::optional<ShapeRecord> record = ReadShapeRecord(ShapeFilePath(state), n);
            record && SameShape(*record, state))
            return true;
    return false;
}

}  // namespace

class ShapeReadTest : public QObject {
    Q_OBJECT
  private slots:
    // Blocks of any size give the file's whole records byte for byte, join a record split between
    // two reads, step over a hole as zero records, leave the torn tail, and stop at the limit asked.
    void blocksGiveTheRecords_data();
    void blocksGiveTheRecords();
    // The same-shape verdict and the found count are those of reading record by record, wherever
    // the board lies: at a block's edge, after a hole, in a torn tail.
    void sameVerdictsAcrossBlocks_data();
    void sameVerdictsAcrossBlocks();
    // Sparse files beyond any size play makes are refused at once by the scan, the save (nothing
    // asked, nothing written) and the found count; one at the limit is still read, holes skipped.
    void hugeFilesRefused_data();
    void hugeFilesRefused();
};

void ShapeReadTest::blocksGiveTheRecords_data()
{
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("blockBytes");
    QTest::addColumn<int>("holeFirst");  // the first record of a hole, -1 for none
    QTest::addColumn<int>("holeRecords");
    QTest::addColumn<int>("maxRecords");  // -1 for none
    QTest::newRow("empty file") << 123 << 0 << 0 << 4096 << -1 << 0 << -1;
    QTest::newRow("a torn record only") << 123 << 0 << 60 << 4096 << -1 << 0 << -1;
    QTest::newRow("one record a block") << 123 << 50 << 0 << 123 << -1 << 0 << -1;
    QTest::newRow("a block a byte over a record") << 123 << 50 << 17 << 124 << -1 << 0 << -1;
    QTest::newRow("records across every edge") << 123 << 500 << 122 << 200 << -1 << 0 << -1;
    QTest::newRow("two records a block, torn tail") << 123 << 501 << 1 << 246 << -1 << 0 << -1;
    QTest::newRow("page blocks") << 123 << 3000 << 45 << 4096 << -1 << 0 << -1;
    QTest::newRow("the game's blocks") << 123 << 20000 << 99 << int(RecordBlockBytes) << -1 << 0 << -1;
    QTest::newRow("a hole within") << 123 << 20000 << 30 << int(RecordBlockBytes) << 100 << 15000 << -1;
    QTest::newRow("a hole within, small blocks") << 123 << 3000 << 30 << 500 << 200 << 2000 << -1;
    QTest::newRow("a hole to the end") << 123 << 20000 << 0 << int(RecordBlockBytes) << 5000 << 15000 << -1;
    QTest::newRow("stopped at a limit") << 123 << 3000 << 50 << 1000 << -1 << 0 << 1234;
    QTest::newRow("stopped within a hole") << 123 << 20000 << 0 << int(RecordBlockBytes) << 100 << 15000 << 9000;
    QTest::newRow("a limit past the end") << 123 << 300 << 50 << 1000 << -1 << 0 << 301;
    QTest::newRow("answer records") << 72 << 5000 << 71 << 4096 << 1000 << 3000 << -1;
}

void ShapeReadTest::blocksGiveTheRecords()
{
    QFETCH(int, recordSize);
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(int, blockBytes);
    QFETCH(int, holeFirst);
    QFETCH(int, holeRecords);
    QFETCH(int, maxRecords);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records"));
    QByteArray content;
    for (int n = 0; n < records; ++n)
        content +=
            n >= holeFirst && n < holeFirst + holeRecords ? QByteArray(recordSize, '\0') : Numbered(n, recordSize);
    content += Numbered(records, recordSize).left(tail);
    // The hole is never written: only what lies before and after it.
    WriteAt(path, 0, holeFirst < 0 ? content : content.left(qint64(holeFirst) * recordSize), content.size());
    if (holeFirst >= 0) {
        const qint64 after = qint64(holeFirst + holeRecords) * recordSize;
        WriteAt(path, after, content.mid(after));
    }

    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    RecordBlocks blocks(fd, static_cast<std::size_t>(recordSize), maxRecords, static_cast<std::size_t>(blockBytes));
    QByteArray read;
    long long zeros = 0;
    std::size_t tailRead = 0;
    bool ended = false;
    for (int steps = 0; !ended && steps < 1000000; ++steps) {
        switch (blocks.next()) {
        case RecordBlocks::Step::Records:
            QCOMPARE(blocks.records().size() % std::size_t(recordSize), std::size_t{0});
            QVERIFY(!blocks.records().empty());
            QVERIFY(blocks.records().size() <= std::size_t(std::max(blockBytes, recordSize)));
            read.append(reinterpret_cast<const char*>(blocks.records().data()), qsizetype(blocks.records().size()));
            break;
        case RecordBlocks::Step::Zeros:
            QVERIFY(blocks.zeroRecords() > 0);
            zeros += blocks.zeroRecords();
            read.append(QByteArray(qsizetype(blocks.zeroRecords()) * recordSize, '\0'));
            break;
        case RecordBlocks::Step::End:
            tailRead = blocks.tailBytes();
            ended = true;
            break;
        case RecordBlocks::Step::Error:
            QFAIL("a read failed");
        }
    }
    ::close(fd);
    QVERIFY(ended);
    const int whole = maxRecords < 0 ? records : std::min(records, maxRecords);
    QCOMPARE(read.size(), qsizetype(whole) * recordSize);
    QVERIFY(read == content.left(qsizetype(whole) * recordSize));
    QCOMPARE(tailRead, std::size_t(maxRecords < 0 || maxRecords > records ? tail : 0));
    // The hole was stepped over, not read, but for the pages it shares with data.
    const int holeRead = std::min(holeFirst + holeRecords, whole) - holeFirst;
    if (holeFirst >= 0)
        QVERIFY2(zeros >= holeRead - 2 * 4096 / recordSize - 1, qPrintable(QString::number(zeros)));
}

void ShapeReadTest::sameVerdictsAcrossBlocks_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("at");         // the board's record, -1 for none
    QTest::addColumn<int>("holeFirst");  // -1 for no hole
    QTest::addColumn<int>("holeRecords");
    QTest::addColumn<int>("tail");  // bytes of the board's record after the last whole one
    QTest::addColumn<bool>("stored");
    const int edge = int(RecordBlockBytes) / ShapeRecordSize;  // the record across the first edge
    QVERIFY(qint64(edge) * ShapeRecordSize < qint64(RecordBlockBytes));
    QVERIFY(qint64(edge + 1) * ShapeRecordSize > qint64(RecordBlockBytes));
    QTest::newRow("not stored") << 20000 << -1 << -1 << 0 << 0 << false;
    QTest::newRow("first record") << 20000 << 0 << -1 << 0 << 0 << true;
    QTest::newRow("last record before the first edge") << 20000 << edge - 1 << -1 << 0 << 0 << true;
    QTest::newRow("across the first edge") << 20000 << edge << -1 << 0 << 0 << true;
    QTest::newRow("first record after the edge") << 20000 << edge + 1 << -1 << 0 << 0 << true;
    QTest::newRow("across the second edge") << 20000 << 2 * edge + 1 << -1 << 0 << 0 << true;
    QTest::newRow("last record, torn tail") << 20000 << 19999 << -1 << 0 << 77 << true;
    QTest::newRow("after a hole") << 20000 << 12000 << 100 << 10000 << 0 << true;
    QTest::newRow("after a hole, across an edge") << 20000 << 2 * edge + 1 << 100 << 10000 << 0 << true;
    QTest::newRow("only in the torn tail") << 20000 << -1 << -1 << 0 << 122 << false;
    QTest::newRow("one record") << 1 << 0 << -1 << 0 << 0 << true;
    QTest::newRow("a torn record only") << 0 << -1 << -1 << 0 << 100 << false;
}

void ShapeReadTest::sameVerdictsAcrossBlocks()
{
    QFETCH(int, records);
    QFETCH(int, at);
    QFETCH(int, holeFirst);
    QFETCH(int, holeRecords);
    QFETCH(int, tail);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    const Fixture fixture(dir);
    const QString path = fixture.path();
    const qint64 size = qint64(records) * ShapeRecordSize + tail;
    WriteAt(path, 0, {}, size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    for (int n = 0; n < records; ++n) {
        if (n >= holeFirst && n < holeFirst + holeRecords)
            continue;
        if (n == holeFirst + holeRecords || n == 0)
            QVERIFY(file.seek(qint64(n) * ShapeRecordSize));
        QCOMPARE(file.write(n == at ? fixture.stored : fixture.other), qint64(ShapeRecordSize));
    }
    QVERIFY(file.seek(qint64(records) * ShapeRecordSize));
    QCOMPARE(file.write(fixture.stored.left(tail)), qint64(tail));
    file.close();
    QCOMPARE(QFileInfo(path).size(), size);

    QCOMPARE(StoredRecordByRecord(fixture.state), stored);
    QCOMPARE(CheckSameShapeDetailed(fixture.state), stored ? SameShapeResult::Stored : SameShapeResult::NotStored);
    // The board as the start's one answer: found exactly when it is stored.
    const QString archive = dir.filePath(QStringLiteral("BKILU610.DAT"));
    const StartCell& start = StartOf(fixture.state);
    kilutest::WriteArchive(archive, start, {fixture.board});
    const AnswerProgress progress = ReadAnswerProgress(start, ShapeFilePath(fixture.state), archive.toStdString());
    QVERIFY(!progress.shapeFileUnreadable && !progress.shapeFileTooLarge);
    QCOMPARE(progress.foundCount, stored ? 1 : 0);
    QCOMPARE(progress.isFound(start.AnswerFirst), stored);
    // A board not stored yet is appended after the last whole record, over the torn tail.
    if (!stored) {
        QCOMPARE(SaveIfNew(fixture.state, [] { return SavedAt; }), SaveOutcome::Saved);
        QCOMPARE(QFileInfo(path).size(), qint64(records + 1) * ShapeRecordSize);
        QCOMPARE(CheckSameShapeDetailed(fixture.state), SameShapeResult::Stored);
    }
}

void ShapeReadTest::hugeFilesRefused_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");
    QTest::newRow("10 GB") << (qint64(10) << 30) << true;
    QTest::newRow("2 GB") << (qint64(2) << 30) << true;
    QTest::newRow("one record past the limit") << (MaxShapeRecords + 1) * ShapeRecordSize << true;
    QTest::newRow("the limit") << MaxShapeRecords * ShapeRecordSize << false;
}

void ShapeReadTest::hugeFilesRefused()
{
    QFETCH(qint64, size);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const Fixture fixture(dir);
    const QString path = fixture.path();
    // The board is stored, as the last record of the file, after nothing but a hole.
    const qint64 last = size / ShapeRecordSize - 1;
    WriteAt(path, last * ShapeRecordSize, fixture.stored, size);
    const QString archive = dir.filePath(QStringLiteral("BKILU610.DAT"));
    const StartCell& start = StartOf(fixture.state);
    kilutest::WriteArchive(archive, start, {fixture.board});

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(CheckSameShapeDetailed(fixture.state), refused ? SameShapeResult::TooLarge : SameShapeResult::Stored);
    QVERIFY2(timer.elapsed() < QuickMs, qPrintable(QString::number(timer.elapsed())));

    timer.restart();
    bool asked = false;
    const SaveOutcome outcome = SaveIfNew(
        fixture.state, [] { return SavedAt; }, [&] { return asked = true; });
    QCOMPARE(outcome, refused ? SaveOutcome::TooLarge : SaveOutcome::AlreadyStored);
    QVERIFY(!asked);
    if (refused)
        QVERIFY(!AppendShape(fixture.state, SavedAt));
    QVERIFY2(timer.elapsed() < QuickMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(QFileInfo(path).size(), size);

    timer.restart();
    const AnswerProgress progress = ReadAnswerProgress(start, ShapeFilePath(fixture.state), archive.toStdString());
    QVERIFY2(timer.elapsed() < QuickMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(progress.shapeFileTooLarge, refused);
    QCOMPARE(progress.shapeFileUnreadable, refused);
    QCOMPARE(progress.foundCount, refused ? 0 : 1);
    QVERIFY(!progress.allFound() || !refused);
}

KILU_TEST(ShapeReadTest);
#include "ShapeReadTest.moc"
