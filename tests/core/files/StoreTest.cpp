// Completed-shape records, the same-shape test, appending, the date text and the creator-name rule.
#include "files/Cp932.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "model/RectConfig.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kilu;
using kilutest::ReadFile;
using kilutest::RecordBoard;
using kilutest::WriteFile;

namespace {

enum class Turn { Identity, TopBottom, LeftRight, HalfTurn };

const LocalDateTime SavedAt{2024, 3, 7, 9, 5};

// A complete board of the rectangle whose every mirror and turn differs from it.
GameState Game(int kind, const char* key, const QTemporaryDir& dir)
{
    GameState state = kilutest::RectangleState(kind);
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r)
            state.Board[c * state.BoardStride + r] =
                static_cast<std::uint8_t>(PieceLetters[(c * state.BoardHeight + r) % PieceCount]);
    std::memcpy(state.AnswerKey.data(), key, 5);
    state.ShapeFileName.assign("VIDER.ANS");
    state.ProgramDir.assign(dir.path().toStdString());
    state.UserName = MakeUserName("abc");
    return state;
}

// One record with the board cells seen through `turn` and '?' in every wall byte, which no
// comparison may look at.
QByteArray RecordBytes(const char* key, const GameState& state, Turn turn)
{
    const int w = state.BoardWidth, h = state.BoardHeight;
    QByteArray board(ShapeBoardBytes, '?');
    for (int c = 0; c < w; ++c) {
        for (int r = 0; r < h; ++r) {
            const int sc = (turn == Turn::LeftRight || turn == Turn::HalfTurn) ? w - 1 - c : c;
            const int sr = (turn == Turn::TopBottom || turn == Turn::HalfTurn) ? h - 1 - r : r;
            board[c * (h + 1) + r] = static_cast<char>(state.cell(sc, sr));
        }
    }
    return kilutest::ShapeRecordBytes("tester", key, "2020/01/02 03:04", board);
}

QByteArray EncodedRecord(const ShapeRecord& record)
{
    const std::array<std::uint8_t, ShapeRecordSize> bytes = EncodeShapeRecord(record);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), ShapeRecordSize);
}

QString ShapePath(const GameState& state)
{
    return kilutest::PathText(ShapeFilePath(state));
}

// A file that opens, claims at least a record's size, and fails to read: the loopback device's
// link speed, which it does not have.
constexpr const char* UnreadableFile = "/sys/class/net/lo/speed";

bool OpensButCannotBeRead(const char* path)
{
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return false;
    struct stat info = {};
    char byte = 0;
    const bool fails = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= ShapeRecordSize &&
                       ::pread(fd, &byte, 1, 0) < 0;
    ::close(fd);
    return fails;
}

// Where two threads wait for each other, as two games reaching the same step at once. A side that
// never comes is waited for a few seconds only, so that a fault cannot hang the test.
class Rendezvous {
  public:
    // False when the other side did not come in time; from then on nobody waits here.
    bool arrive()
    {
        std::unique_lock lock(m_mutex);
        if (m_broken)
            return false;
        const long round = m_round;
        if (++m_waiting == 2) {
            m_waiting = 0;
            ++m_round;
            m_met.notify_all();
            return true;
        }
        if (m_met.wait_for(lock, std::chrono::seconds(5), [&] { return m_round != round; }))
            return true;
        m_broken = true;
        m_met.notify_all();
        return false;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_met;
    long m_round = 0;
    int m_waiting = 0;
    bool m_broken = false;
};

// Board `n` of many: the first three cells spell n in base 12, so no two are alike.
GameState NumberedBoard(const GameState& state, int n)
{
    GameState numbered = state;
    for (int digit = 0; digit < 3; ++digit, n /= PieceCount)
        numbered.Board[digit] = static_cast<std::uint8_t>(PieceLetters[n % PieceCount]);
    return numbered;
}

}  // namespace

class StoreTest : public QObject {
    Q_OBJECT
  private slots:
    // The first save creates the file with one record laid out byte for byte; the creator is the
    // player's name, or the computer's for a board the analysis found.
    void firstSaveCreatesRecord_data();
    void firstSaveCreatesRecord();
    // Identity always counts; a mirror only as the stored record's own key says; never a turn.
    void sameShape_data();
    void sameShape();
    // A tail shorter than a record is not scanned and the next append overwrites it.
    void shortTailOverwritten();
    // A save cuts a tail only when it is the start of a record, as an append cut short leaves it; a
    // file whose tail is anything else is another kind of file and is left byte for byte, also
    // behind a link. A link to a shape file is followed and stays a link.
    void appendsOnlyToShapeFiles_data();
    void appendsOnlyToShapeFiles();
    // A write-protected file is still checked, and an append to it stores nothing.
    void readOnlyFile();
    // Appends that cannot reach the disk report failure.
    void appendFailures_data();
    void appendFailures();
    // SaveIfNew: the same-shape scan, then the question, then the append stamped from the clock;
    // a board stored already, or a file that cannot be read through, is never asked about.
    void saveIfNew_data();
    void saveIfNew();
    // Two games appending to one file at once: every record whole, none lost, each writer's in order.
    void concurrentAppends();
    // Two games saving the same board at the same moment store it once; the other is told it is
    // stored already, also when both players had answered Yes before either wrote.
    void sameBoardSavedAtOnce_data();
    void sameBoardSavedAtOnce();
    // An empty ProgramDir means the current directory.
    void emptyProgramDirIsCurrentDirectory();
    // The 20-byte creator name never ends in half a double-byte character.
    void userName_data();
    void userName();
    void defaultUserName_data();
    void defaultUserName();
    void savedDate_data();
    void savedDate();
    // The clock reads the local time now.
    void systemNow();
};

void StoreTest::firstSaveCreatesRecord_data()
{
    QTest::addColumn<bool>("byAnalysis");
    QTest::addColumn<QString>("creator");
    QTest::newRow("player") << false << QStringLiteral("abc                 ");
    QTest::newRow("analysis") << true << QStringLiteral("Ｃｏｍ　ちゃん      ");
}

void StoreTest::firstSaveCreatesRecord()
{
    QFETCH(bool, byAnalysis);
    QFETCH(QString, creator);
    QTemporaryDir dir;
    GameState state = Game(6, "0605", dir);
    state.SavedByAnalysis = byAnalysis;

    QCOMPARE(CheckSameShapeDetailed(state), SameShapeResult::NotStored);
    QVERIFY(!QFile::exists(ShapePath(state)));
    QVERIFY(AppendShape(state, SavedAt));

    const QByteArray bytes = ReadFile(dir.filePath("VIDER.ANS"));
    QCOMPARE(bytes.size(), ShapeRecordSize);
    QCOMPARE(QString::fromStdString(Cp932ToUtf8(std::string_view(bytes.constData(), 20))), creator);
    QCOMPARE(bytes.mid(20, 1), QByteArray(1, '\0'));
    QCOMPARE(bytes.mid(21, 5), QByteArray("0605", 5));
    QCOMPARE(bytes.mid(26, 17), QByteArray("2024/03/07 09:05", 17));
    QCOMPARE(bytes.mid(43), RecordBoard(state.Board));
    QVERIFY(CheckSameShape(state));
}

void StoreTest::sameShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("storedKey");
    QTest::addColumn<QByteArray>("currentKey");
    QTest::addColumn<Turn>("turn");
    QTest::addColumn<bool>("stored");
    const auto row = [](const char* name, int kind, const char* stored, const char* current, Turn turn, bool yes) {
        QTest::newRow(name) << kind << QByteArray(stored) << QByteArray(current) << turn << yes;
    };
    row("3x20 identity", 3, "0304", "0304", Turn::Identity, true);
    row("3x20 start 1 top-bottom", 3, "0301", "0301", Turn::TopBottom, true);
    row("3x20 start 8 top-bottom", 3, "0308", "0308", Turn::TopBottom, true);
    row("3x20 left-right", 3, "0304", "0304", Turn::LeftRight, false);
    row("3x20 half turn", 3, "0301", "0301", Turn::HalfTurn, false);
    row("4x15 identity", 4, "0402", "0402", Turn::Identity, true);
    row("4x15 start 6 left-right", 4, "0406", "0406", Turn::LeftRight, true);
    row("4x15 start 6 top-bottom", 4, "0406", "0406", Turn::TopBottom, false);
    row("4x15 start 1 left-right", 4, "0401", "0401", Turn::LeftRight, false);
    row("4x15 start 5 left-right", 4, "0405", "0405", Turn::LeftRight, false);
    row("4x15 start 3 top-bottom", 4, "0403", "0403", Turn::TopBottom, false);
    row("stored key 0406 rules over current 0401", 4, "0406", "0401", Turn::LeftRight, true);
    row("stored key 0405 rules over current 0406", 4, "0405", "0406", Turn::LeftRight, false);
    row("5x12 identity", 5, "0504", "0504", Turn::Identity, true);
    row("5x12 start 5 top-bottom", 5, "0505", "0505", Turn::TopBottom, true);
    row("5x12 start 1 top-bottom", 5, "0501", "0501", Turn::TopBottom, true);
    row("5x12 start 9 top-bottom", 5, "0509", "0509", Turn::TopBottom, true);
    row("5x12 start 4 top-bottom", 5, "0504", "0504", Turn::TopBottom, false);
    row("5x12 start 2 top-bottom", 5, "0502", "0502", Turn::TopBottom, false);
    row("5x12 start 5 left-right", 5, "0505", "0505", Turn::LeftRight, false);
    row("5x12 start 5 half turn", 5, "0505", "0505", Turn::HalfTurn, false);
    row("6x10 identity", 6, "0601", "0601", Turn::Identity, true);
    row("6x10 start 5 top-bottom", 6, "0605", "0605", Turn::TopBottom, false);
    row("6x10 start 5 left-right", 6, "0605", "0605", Turn::LeftRight, false);
    row("6x10 start 7 half turn", 6, "0607", "0607", Turn::HalfTurn, false);
}

void StoreTest::sameShape()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, storedKey);
    QFETCH(QByteArray, currentKey);
    QFETCH(Turn, turn);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    const GameState state = Game(kind, currentKey.constData(), dir);
    const QByteArray turned = RecordBytes(storedKey.constData(), state, turn);
    if (turn != Turn::Identity)
        QVERIFY(turned != RecordBytes(storedKey.constData(), state, Turn::Identity));

    // An unrelated board first, so the scan must go on past a record that differs.
    GameState other = state;
    std::swap(other.Board[0], other.Board[1]);
    WriteFile(ShapePath(state), RecordBytes(storedKey.constData(), other, Turn::Identity) + turned);
    QCOMPARE(CheckSameShapeDetailed(state), stored ? SameShapeResult::Stored : SameShapeResult::NotStored);
}

void StoreTest::appendsOnlyToShapeFiles_data()
{
    QTest::addColumn<int>("tornAt");  // bytes of a record written after two whole ones; -1: a notes file alone
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("appended");
    QTest::newRow("notes file") << -1 << false << false;
    QTest::newRow("notes file behind a link") << -1 << true << false;
    QTest::newRow("two records, no tail") << 0 << false << true;
    QTest::newRow("torn in the creator") << 7 << false << true;
    QTest::newRow("torn after the key") << 26 << false << true;
    QTest::newRow("torn in the date") << 33 << false << true;
    QTest::newRow("torn in the board") << 90 << false << true;
    QTest::newRow("torn one byte short") << ShapeRecordSize - 1 << false << true;
    QTest::newRow("torn, behind a link") << 50 << true << true;
}

void StoreTest::appendsOnlyToShapeFiles()
{
    QFETCH(int, tornAt);
    QFETCH(bool, linked);
    QFETCH(bool, appended);
    QTemporaryDir dir, elsewhere;
    GameState state = Game(6, "0603", dir);
    GameState first = state, second = state;
    std::swap(first.Board[0], first.Board[1]);
    std::swap(second.Board[2], second.Board[3]);
    const QByteArray whole = RecordBytes("0603", first, Turn::Identity) + RecordBytes("0603", second, Turn::Identity);
    // 64 bytes of someone's notes; a torn tail is an append of the current board cut short.
    const QByteArray notes = QByteArray("Buy milk. Call Hanako about the trip on Sunday, 10:00 sharp!!\n\n\n").left(64);
    QCOMPARE(notes.size(), 64);
    const QByteArray before = tornAt < 0 ? notes : whole + EncodedRecord(MakeShapeRecord(state, SavedAt)).left(tornAt);
    const QString target = linked ? elsewhere.filePath(QStringLiteral("notes.txt")) : ShapePath(state);
    WriteFile(target, before);
    if (linked)
        QVERIFY(QFile::link(target, ShapePath(state)));

    QCOMPARE(SaveIfNew(state, [] { return SavedAt; }), appended ? SaveOutcome::Saved : SaveOutcome::NotOurs);
    QCOMPARE(AppendShape(state, SavedAt), appended);
    QCOMPARE(QFileInfo(ShapePath(state)).isSymLink(), linked);
    const QByteArray record = EncodedRecord(MakeShapeRecord(state, SavedAt));
    QCOMPARE(ReadFile(target), appended ? whole + record + record : before);
}

void StoreTest::shortTailOverwritten()
{
    QTemporaryDir dir;
    GameState state = Game(6, "0603", dir);
    GameState first = state, second = state;
    std::swap(first.Board[0], first.Board[1]);
    std::swap(second.Board[2], second.Board[3]);
    const QByteArray whole = RecordBytes("0603", first, Turn::Identity) + RecordBytes("0603", second, Turn::Identity);
    // The tail holds the start of the current board's record: a scan that read it would find it.
    const QByteArray tail = RecordBytes("0603", state, Turn::Identity).left(50);
    WriteFile(ShapePath(state), whole + tail);
    QCOMPARE(CountShapeRecords(ShapeFilePath(state)), 2LL);
    QCOMPARE(CheckSameShapeDetailed(state), SameShapeResult::NotStored);

    QVERIFY(AppendShape(state, SavedAt));
    const QByteArray after = ReadFile(ShapePath(state));
    QCOMPARE(after.size(), 3 * ShapeRecordSize);
    QCOMPARE(after.left(2 * ShapeRecordSize), whole);
    QCOMPARE(after.mid(2 * ShapeRecordSize + 21, 4), QByteArray("0603"));
    QCOMPARE(after.mid(2 * ShapeRecordSize + 43), RecordBoard(state.Board));
    const std::optional<ShapeRecord> record = ReadShapeRecord(ShapeFilePath(state), 2);
    QVERIFY(record);
    QCOMPARE(FieldText(record->date.data(), record->date.size()), std::string("2024/03/07 09:05"));
    QVERIFY(!ReadShapeRecord(ShapeFilePath(state), 3));
    QVERIFY(!ReadShapeRecord(ShapeFilePath(state), -1));
    QCOMPARE(CheckSameShapeDetailed(state), SameShapeResult::Stored);
}

void StoreTest::readOnlyFile()
{
    QTemporaryDir dir;
    const GameState state = Game(5, "0505", dir);
    const QByteArray stored = RecordBytes("0505", state, Turn::TopBottom);
    WriteFile(ShapePath(state), stored);
    QVERIFY(::chmod(ShapePath(state).toLocal8Bit().constData(), 0444) == 0);
    QVERIFY(::chmod(dir.path().toLocal8Bit().constData(), 0755) == 0);

    {
        const Unprivileged user;
        if (!user.ready())
            QSKIP("cannot drop root rights; file modes would be ignored");
        if (!QFile(ShapePath(state)).open(QIODevice::ReadOnly))
            QSKIP("the temporary directory is out of an ordinary user's reach");
        QVERIFY(!QFile(ShapePath(state)).open(QIODevice::WriteOnly | QIODevice::Append));

        QCOMPARE(CountShapeRecords(ShapeFilePath(state)), 1LL);
        QCOMPARE(CheckSameShapeDetailed(state), SameShapeResult::Stored);
        QVERIFY(!AppendShape(state, SavedAt));
    }
    QCOMPARE(ReadFile(ShapePath(state)), stored);
}

void StoreTest::appendFailures_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("missing directory") << "missing";
    QTest::newRow("full disk") << "full";
    QTest::newRow("directory in the file's place") << "directory";
    // Opening a named pipe without a peer would wait for ever; it counts as no file.
    QTest::newRow("named pipe in the file's place") << "pipe";
}

void StoreTest::appendFailures()
{
    QFETCH(QString, where);
    QTemporaryDir dir;
    GameState state = Game(6, "0601", dir);
    if (where == "missing")
        state.ProgramDir.assign(dir.filePath("gone").toStdString());
    else if (where == "full")
        QVERIFY(QFile::link("/dev/full", ShapePath(state)));
    else if (where == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(ShapePath(state)).constData(), 0600), 0);
    else
        QVERIFY(QDir(dir.path()).mkdir("VIDER.ANS"));

    QCOMPARE(CheckSameShapeDetailed(state), SameShapeResult::NotStored);
    QVERIFY(!AppendShape(state, SavedAt));
    QVERIFY(!QFile::exists(dir.filePath("gone")));
}

void StoreTest::saveIfNew_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("file");     // what the shape file is before the save
    QTest::addColumn<QString>("confirm");  // "-" for none, else the player's answer ("Yes, stored meanwhile":
                                           // another game stores the board while the player is asked)
    QTest::addColumn<SaveOutcome>("outcome");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stamped");  // the clock was read, for the record
    const auto row = [](const char* name, int kind, const char* key, const char* file, const char* confirm,
                        SaveOutcome outcome, bool asked, bool stamped) {
        QTest::newRow(name) << kind << QByteArray(key) << QString(file) << QString(confirm) << outcome << asked
                            << stamped;
    };
    row("no file, no question", 6, "0601", "none", "-", SaveOutcome::Saved, false, true);
    row("other records, Yes", 6, "0601", "other", "Yes", SaveOutcome::Saved, true, true);
    row("other records, No", 6, "0601", "other", "No", SaveOutcome::Declined, true, false);
    row("no file, No", 6, "0601", "none", "No", SaveOutcome::Declined, true, false);
    row("stored as it is", 6, "0601", "identity", "Yes", SaveOutcome::AlreadyStored, false, false);
    row("mirror stored under 4x15 start 6", 4, "0406", "mirror", "Yes", SaveOutcome::AlreadyStored, false, false);
    row("mirror stored under 6x10 is new", 6, "0605", "mirror", "Yes", SaveOutcome::Saved, true, true);
    row("read error on an open file", 6, "0601", "unreadable", "Yes", SaveOutcome::Failed, false, false);
    // The record is made, and the clock read, only once the file is open and the board not in it.
    row("folder missing", 6, "0601", "missing folder", "Yes", SaveOutcome::Failed, true, false);
    row("folder write-protected", 6, "0601", "read-only folder", "Yes", SaveOutcome::Failed, true, false);
    row("file write-protected", 6, "0601", "read-only file", "Yes", SaveOutcome::Failed, true, false);
    row("stored in a write-protected file", 6, "0601", "read-only identity", "-", SaveOutcome::AlreadyStored, false,
        false);
    // A file that cannot be read has nothing stored that could be seen, as before there was a lock.
    row("file not readable", 6, "0601", "write-only file", "Yes", SaveOutcome::Saved, true, true);
    row("stored by another game while asked", 6, "0601", "other", "Yes, stored meanwhile", SaveOutcome::AlreadyStored,
        true, false);
}

void StoreTest::saveIfNew()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, key);
    QFETCH(QString, file);
    QFETCH(QString, confirm);
    QFETCH(SaveOutcome, outcome);
    QFETCH(bool, asked);
    QFETCH(bool, stamped);
    QTemporaryDir dir;
    GameState state = Game(kind, key.constData(), dir);
    const QString path = ShapePath(state);
    GameState other = state;
    std::swap(other.Board[0], other.Board[1]);
    const QByteArray others = RecordBytes(key.constData(), other, Turn::Identity);
    if (file == "other")
        WriteFile(path, others);
    else if (file == "identity" || file == "read-only identity")
        WriteFile(path, others + RecordBytes(key.constData(), state, Turn::Identity));
    else if (file == "mirror")
        WriteFile(path, others + RecordBytes(key.constData(), state, kind == 4 ? Turn::LeftRight : Turn::TopBottom));
    else if (file == "missing folder")
        state.ProgramDir.assign(dir.filePath("gone").toStdString());
    else if (file == "unreadable") {
        if (!OpensButCannotBeRead(UnreadableFile))
            QSKIP("no file here that opens and then fails to read");
        QVERIFY(QFile::link(UnreadableFile, path));
    } else if (file == "read-only file" || file == "write-only file")
        WriteFile(path, others);
    QByteArray before = ReadFile(path);

    int questions = 0, stamps = 0;
    const std::function<LocalDateTime()> now = [&] {
        ++stamps;
        return SavedAt;
    };
    std::function<bool()> ask;
    if (confirm != "-")
        ask = [&] {
            ++questions;
            if (confirm == "Yes, stored meanwhile") {
                GameState theirs = state;
                theirs.UserName = MakeUserName("theirs");
                AppendShape(theirs, SavedAt);
                before = ReadFile(path);
            }
            return confirm.startsWith("Yes");
        };
    SaveOutcome got;
    if (file == "read-only folder" || file.startsWith("read-only ") || file == "write-only file") {
        if (file == "read-only folder")
            QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        else
            QVERIFY(::chmod(QFile::encodeName(path).constData(), file.startsWith("read-only ") ? 0444 : 0222) == 0 &&
                    ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const Unprivileged user;
        if (!user.ready())
            QSKIP("cannot drop root rights; file modes would be ignored");
        got = SaveIfNew(state, now, ask);
    } else {
        got = SaveIfNew(state, now, ask);
    }
    if (file == "write-only file")
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);

    QCOMPARE(got, outcome);
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(stamps, stamped ? 1 : 0);
    const QByteArray after = ReadFile(path);
    if (outcome != SaveOutcome::Saved) {
        QCOMPARE(after, before);
        QVERIFY(!QFile::exists(dir.filePath("gone")));
        return;
    }
    QCOMPARE(after.size(), before.size() + ShapeRecordSize);
    QCOMPARE(after.left(before.size()), before);
    QCOMPARE(after.mid(before.size() + 21, 5), key + '\0');
    QCOMPARE(after.mid(before.size() + 26, 17), QByteArray("2024/03/07 09:05", 17));
    QCOMPARE(after.mid(before.size() + 43), RecordBoard(state.Board));
}

void StoreTest::concurrentAppends()
{
    constexpr int PerWriter = 300;
    const char* const tags[] = {"A", "B"};
    QTemporaryDir dir;
    QProcess writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writers[w].start(QStringLiteral(KILU_SHAPE_APPENDER), {dir.path(), QString::number(PerWriter), tags[w]});
    }
    for (QProcess& writer : writers)
        QVERIFY(writer.waitForStarted());
    // QProcess sends what is written only from its event handling, so each word is pushed out here.
    for (QProcess& writer : writers) {
        writer.write("go\n");
        QVERIFY(writer.waitForBytesWritten());
    }
    for (QProcess& writer : writers) {
        QVERIFY(writer.waitForFinished(120000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
    }

    const QByteArray bytes = ReadFile(dir.filePath("VIDER6_1.ANS"));
    QCOMPARE(bytes.size(), 2 * PerWriter * ShapeRecordSize);
    int next[2] = {0, 0};
    for (int n = 0; n < 2 * PerWriter; ++n) {
        const QByteArray record = bytes.mid(n * ShapeRecordSize, ShapeRecordSize);
        const int w = record.startsWith("A ") ? 0 : record.startsWith("B ") ? 1 : -1;
        QVERIFY2(w >= 0, qPrintable(QStringLiteral("record %1 has no writer's name").arg(n)));
        QVERIFY2(next[w] < PerWriter, qPrintable(QStringLiteral("record %1 is one too many").arg(n)));
        const int i = next[w]++;
        // What writer w stored as its board i, built here byte by byte.
        QByteArray expected = QByteArray(tags[w]).leftJustified(20, ' ') + '\0' + QByteArray("0601", 5);
        expected += QStringLiteral("%1/%2/%3 %4:%5")
                        .arg(2000 + i)
                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(i % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .toLatin1() +
                    '\0';
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 6; ++r)
                expected += PieceLetters[(c * 7 + r + i + tags[w][0]) % PieceCount];
            expected += 'B';
        }
        expected += QByteArray(10, 'B');
        QVERIFY2(record == expected,
                 qPrintable(QStringLiteral("record %1, board %2 of %3").arg(n).arg(i).arg(tags[w])));
    }
    QCOMPARE(next[0], PerWriter);
    QCOMPARE(next[1], PerWriter);
}

void StoreTest::sameBoardSavedAtOnce_data()
{
    QTest::addColumn<bool>("asked");  // each player is asked, and both answer Yes at once
    QTest::newRow("both players answer Yes together") << true;
    QTest::newRow("no question, as the analysis saves") << false;
}

void StoreTest::sameBoardSavedAtOnce()
{
    QFETCH(bool, asked);
    constexpr int Rounds = 200;
    QTemporaryDir dir;
    const GameState board = Game(6, "0601", dir);
    Rendezvous start, answered;
    SaveOutcome outcomes[2][Rounds];
    const auto game = [&](int player) {
        for (int round = 0; round < Rounds; ++round) {
            GameState state = NumberedBoard(board, round);
            state.UserName = MakeUserName(player == 0 ? "A" : "B");
            std::function<bool()> confirm;
            if (asked)
                confirm = [&] { return answered.arrive(); };
            start.arrive();
            outcomes[player][round] = SaveIfNew(
                state, [] { return SavedAt; }, confirm);
        }
    };
    std::thread first(game, 0), second(game, 1);
    first.join();
    second.join();

    // Which round each record is of, read back from its board.
    const QByteArray bytes = ReadFile(ShapePath(board));
    std::vector<int> stored(Rounds, 0);
    for (qsizetype at = 0; at + ShapeRecordSize <= bytes.size(); at += ShapeRecordSize) {
        int round = 0;
        for (int digit = 2; digit >= 0; --digit)
            round = round * PieceCount +
                    static_cast<int>(std::string_view(PieceLetters, PieceCount).find(bytes[at + 43 + digit]));
        QVERIFY(round >= 0 && round < Rounds);
        ++stored[round];
    }
    int twice = 0, badOutcomes = 0;
    for (int round = 0; round < Rounds; ++round) {
        twice += stored[round] > 1 ? 1 : 0;
        const std::set<SaveOutcome> both{outcomes[0][round], outcomes[1][round]};
        badOutcomes += both == std::set<SaveOutcome>{SaveOutcome::Saved, SaveOutcome::AlreadyStored} ? 0 : 1;
    }
    const QByteArray figures = QStringLiteral("%1 of %2 boards stored twice, %3 rounds without one Saved and one "
                                              "AlreadyStored, %4 records")
                                   .arg(twice)
                                   .arg(Rounds)
                                   .arg(badOutcomes)
                                   .arg(bytes.size() / ShapeRecordSize)
                                   .toUtf8();
    QVERIFY2(twice == 0 && badOutcomes == 0, figures.constData());
    QCOMPARE(bytes.size(), Rounds * ShapeRecordSize);
    QVERIFY(std::all_of(stored.begin(), stored.end(), [](int n) { return n == 1; }));
}

void StoreTest::emptyProgramDirIsCurrentDirectory()
{
    QTemporaryDir dir;
    GameState state = Game(4, "0406", dir);
    state.ProgramDir.assign("");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool appended = AppendShape(state, SavedAt);
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(appended);
    QCOMPARE(ReadFile(dir.filePath("VIDER.ANS")).size(), ShapeRecordSize);
}

void StoreTest::userName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("name");
    const QByteArray dbl("\x96\xbc");      // 名
    const QByteArray meTrail("\x83\x81");  // メ: its second byte lies in the lead-byte range
    QTest::newRow("empty") << QByteArray() << QByteArray(20, ' ');
    QTest::newRow("short padded") << QByteArray("abc") << QByteArray("abc                 ");
    QTest::newRow("exactly 20") << QByteArray("abcdefghijklmnopqrst") << QByteArray("abcdefghijklmnopqrst");
    QTest::newRow("long cut after 20") << QByteArray("abcdefghijklmnopqrstuvwxy") << QByteArray("abcdefghijklmnopqrst");
    QTest::newRow("double-byte on 19 and 20 kept") << QByteArray(18, 'a') + dbl + "zz" << QByteArray(18, 'a') + dbl;
    QTest::newRow("double-byte over 20 and 21 not split") << QByteArray(19, 'a') + dbl << QByteArray(19, 'a') + ' ';
    QTest::newRow("ten double-byte characters") << dbl.repeated(11) << dbl.repeated(10);
    QTest::newRow("odd start of double-byte run") << "a" + dbl.repeated(10) << "a" + dbl.repeated(9) + ' ';
    QTest::newRow("trail byte in lead range at 20")
        << QByteArray(18, 'a') + meTrail + "zz" << QByteArray(18, 'a') + meTrail;
    QTest::newRow("half-width kana are single bytes") << QByteArray(25, '\xb1') << QByteArray(20, '\xb1');
}

void StoreTest::userName()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, name);
    const std::array<char, 21> made =
        MakeUserName(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QCOMPARE(QByteArray(made.data(), 20), name);
    QCOMPARE(made[20], '\0');
}

void StoreTest::defaultUserName_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("computer");  // padded to 20 bytes
    QTest::newRow("Japanese") << Language::Japanese << QStringLiteral("名無しさん")
                              << QStringLiteral("Ｃｏｍ　ちゃん      ");
    QTest::newRow("English") << Language::English << QStringLiteral("Anonymous")
                             << QStringLiteral("Com-chan            ");
}

void StoreTest::defaultUserName()
{
    QFETCH(Language, language);
    QFETCH(QString, user);
    QFETCH(QString, computer);
    QVERIFY(DefaultUserName(language).size() <= 20);
    QCOMPARE(QString::fromStdString(Cp932ToUtf8(DefaultUserName(language))), user);
    QCOMPARE(QString::fromStdString(Cp932ToUtf8(ComputerName(language))), computer);
    QCOMPARE(ComputerName(language).size(), std::size_t{20});
    // Either language's default, padded or not, is a name never chosen; another is chosen.
    QVERIFY(IsDefaultUserName(DefaultUserName(language)));
    const auto padded = MakeUserName(DefaultUserName(language));
    QVERIFY(IsDefaultUserName(std::string_view(padded.data(), 20)));
    QVERIFY(!IsDefaultUserName(std::string(DefaultUserName(language)) + "2"));
    QVERIFY(!IsDefaultUserName(ComputerName(language)));
}

void StoreTest::savedDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero padded") << 2024 << 3 << 7 << 9 << 5 << QByteArray("2024/03/07 09:05");
    QTest::newRow("midnight") << 1999 << 12 << 31 << 0 << 0 << QByteArray("1999/12/31 00:00");
    QTest::newRow("24-hour clock") << 2001 << 1 << 1 << 23 << 59 << QByteArray("2001/01/01 23:59");
    QTest::newRow("five-digit year cut to the field") << 12345 << 1 << 1 << 0 << 0 << QByteArray("12345/01/01 00:0");
}

void StoreTest::savedDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FormatSavedDate({year, month, day, hour, minute})), text);
}

void StoreTest::systemNow()
{
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm");
    const QByteArray before = QDateTime::currentDateTime().toString(format).toLatin1();
    const QByteArray now = QByteArray::fromStdString(FormatSavedDate(SystemNow()));
    const QByteArray after = QDateTime::currentDateTime().toString(format).toLatin1();
    QVERIFY2(before <= now && now <= after, now.constData());
}

KILU_TEST(StoreTest);
#include "StoreTest.moc"
