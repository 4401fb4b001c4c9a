// Answer archive records: layout per rectangle, reading record p, short and protected files.
#include "files/AnswerFile.h"
#include "model/RectConfig.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kilu;
using kilutest::WriteFile;

namespace {

// A board whose every byte says where it came from.
std::array<std::uint8_t, 80> Numbered(int seed)
{
    std::array<std::uint8_t, 80> board{};
    // The largest seed used here is 81, whose last byte is 81 + 79 = 160, so no value wraps round
    // and none is 0.
    for (int i = 0; i < 80; ++i)
        board[i] = static_cast<std::uint8_t>(seed + i);
    return board;
}

// The rectangle's state with ProgramDir set to the temporary folder, so that an archive written
// there is the one the test reads back.
GameState Game(int kind, const QTemporaryDir& dir)
{
    GameState state = kilutest::RectangleState(kind);
    state.ProgramDir.assign(dir.path().toStdString());
    return state;
}

QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    // QByteArray copies the bytes, so the result outlives a temporary vector passed in.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// Qt Test runs each private slot as a test of its own; roundTrip runs once for each row that
// roundTrip_data adds. Each test writes into its own temporary folder, so none depends on files
// another has left.
class ArchiveTest : public QObject {
    Q_OBJECT
  private slots:
    // Each rectangle's record: number little-endian, a 0 byte, N board bytes; read back by position
    // from the file in ProgramDir, and nothing past the last whole record.
    void roundTrip_data();
    void roundTrip();
    // A record made by hand: the number is the stored one and byte 2 is never read.
    void handWrittenRecord();
    // Missing files, short files and unknown rectangles give nothing.
    void unreadable();
    // The archive beside the program may be write-protected.
    void readOnlyFileReadable();
};

void ArchiveTest::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("boardBytes");
    // A record is three bytes longer than its board part: 82 = 3 + 79 here, and likewise 78, 74
    // and 72 below.
    QTest::newRow("3x20") << 3 << "BKILU320.DAT" << 82 << 79;
    QTest::newRow("4x15") << 4 << "BKILU415.DAT" << 78 << 75;
    QTest::newRow("5x12") << 5 << "BKILU512.DAT" << 74 << 71;
    QTest::newRow("6x10") << 6 << "BKILU610.DAT" << 72 << 69;
}

void ArchiveTest::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, fileName);
    QFETCH(int, recordSize);
    QFETCH(int, boardBytes);
    QTemporaryDir dir;
    const GameState state = Game(kind, dir);

    QByteArray file;
    for (int p = 0; p < 3; ++p) {
        // Seeds 1, 41 and 81 give each record a different board, so reading from a wrong record or
        // a shifted offset shows in the comparison.
        const std::array<std::uint8_t, 80> board = Numbered(40 * p + 1);
        const QByteArray record =
            Bytes(EncodeAnswerRecord(kind, static_cast<std::uint16_t>(0x0102 * (p + 1)), board.data()));
        QCOMPARE(record.size(), recordSize);
        // The two bytes of the number differ, so a swapped order would be noticed: for p = 2 the
        // number is 0x0306, stored as 06 03, and then the 0 byte.
        const char head[] = {static_cast<char>(2 * (p + 1)), static_cast<char>(p + 1), '\0'};
        QCOMPARE(record.left(3), QByteArray(head, 3));
        QCOMPARE(record.mid(3), QByteArray(reinterpret_cast<const char*>(board.data()), boardBytes));
        file += record;
    }
    WriteFile(dir.filePath(fileName), file);

    for (int p = 0; p < 3; ++p) {
        const std::optional<AnswerRecord> read = ReadAnswerRecord(kilutest::ArchiveInProgramDir(state), kind, p);
        QVERIFY(read);
        QCOMPARE(read->number, 0x0102 * (p + 1));
        // The board read back is 80 bytes for every rectangle, and what the record does not hold
        // must be 0: for 6x10 those are bytes 69 to 79.
        std::array<std::uint8_t, 80> expected{};
        const std::array<std::uint8_t, 80> board = Numbered(40 * p + 1);
        std::copy_n(board.begin(), boardBytes, expected.begin());
        QCOMPARE(read->board, expected);
    }
    // Three records make positions 0 to 2 valid; 3 lies just past the end and -1 before the start.
    QVERIFY(!ReadAnswerRecord(kilutest::ArchiveInProgramDir(state), kind, 3));
    QVERIFY(!ReadAnswerRecord(kilutest::ArchiveInProgramDir(state), kind, -1));
}

void ArchiveTest::handWrittenRecord()
{
    QTemporaryDir dir;
    // 72 bytes are one whole 6x10 record: 3 in front and 69 of the board.
    QByteArray record(72, 'I');
    // Low byte first: 0x39 + 0x05 * 256 = 57 + 1280 = 1337.
    record[0] = '\x39';
    record[1] = '\x05';
    record[2] = '\xff';
    record[3] = 'X';
    record[71] = 'N';
    WriteFile(dir.filePath("a.dat"), record);
    const std::optional<AnswerRecord> read = ReadAnswerRecord(dir.filePath("a.dat").toStdString(), 6, 0);
    QVERIFY(read);
    QCOMPARE(read->number, 1337);
    QCOMPARE(read->board[0], 'X');
    // Board byte 68 is record byte 71, the last one stored; byte 69 has nothing behind it in the
    // file and must be 0.
    QCOMPARE(read->board[68], 'N');
    QCOMPARE(read->board[69], 0);
}

void ArchiveTest::unreadable()
{
    QTemporaryDir dir;
    const std::array<std::uint8_t, 80> board = Numbered(1);
    const QByteArray record = Bytes(EncodeAnswerRecord(5, 7, board.data()));
    const std::filesystem::path path = dir.filePath("a.dat").toStdString();
    // One whole record of 74 bytes and a second lacking its last byte, 147 in all. Position 0 must
    // still be readable, while position 1 must give nothing rather than a partly filled board.
    WriteFile(dir.filePath("a.dat"), record + record.chopped(1));

    QVERIFY(ReadAnswerRecord(path, 5, 0));
    QVERIFY(!ReadAnswerRecord(path, 5, 1));
    QVERIFY(!ReadAnswerRecord(dir.filePath("missing.dat").toStdString(), 5, 0));
    QVERIFY(!ReadAnswerRecord(dir.path().toStdString(), 5, 0));
    // There is no rectangle 7, so the same file that reads well as 5 gives nothing, and encoding
    // for it gives an empty record.
    QVERIFY(!ReadAnswerRecord(path, 7, 0));
    QVERIFY(EncodeAnswerRecord(7, 1, board.data()).empty());
}

void ArchiveTest::readOnlyFileReadable()
{
    QTemporaryDir dir;
    const std::array<std::uint8_t, 80> board = Numbered(1);
    WriteFile(dir.filePath("a.dat"), Bytes(EncodeAnswerRecord(4, 368, board.data())));
    QVERIFY(::chmod(dir.filePath("a.dat").toLocal8Bit().constData(), 0444) == 0);
    // QTemporaryDir makes its folder for the owner alone; without this another user could not
    // reach the file at all, and the read below would fail for the wrong reason.
    QVERIFY(::chmod(dir.path().toLocal8Bit().constData(), 0755) == 0);

    const Unprivileged user;
    if (!user.ready())
        QSKIP("cannot drop root rights; file modes would be ignored");
    // Shows that the file mode really holds for this user, without which the read below would
    // prove nothing. Append keeps the contents should the opening succeed after all.
    QVERIFY(!QFile(dir.filePath("a.dat")).open(QIODevice::WriteOnly | QIODevice::Append));
    const std::optional<AnswerRecord> read = ReadAnswerRecord(dir.filePath("a.dat").toStdString(), 4, 0);
    QVERIFY(read);
    QCOMPARE(read->number, 368);
}

KILU_TEST(ArchiveTest);
#include "ArchiveTest.moc"
