// kilutool run as a program: solving boards, the answer archives it writes, and record dumps.
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"
#include "tools/AnswerArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace kilu;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out, err;
};

QString BinDir()
{
    return qEnvironmentVariable("KILU_BIN_DIR");
}

// Runs the built tool; one that has not ended after `deadlineMs` is killed and gives exit code -1.
// `environment` holds NAME=value entries added to the test's own.
Run RunTool(const QStringList& args, const QByteArray& input = {}, const QString& workingDir = {},
            int deadlineMs = 120000, const QStringList& environment = {})
{
    Run run;
    QProcess process;
    process.setWorkingDirectory(workingDir);
    QStringList env = QProcess::systemEnvironment();
    env += environment;
    process.setEnvironment(env);
    process.start(QDir(BinDir()).filePath("kilutool"), args);
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(deadlineMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The tool run as a child of its own with a bound on its address space (what `ulimit -v` sets),
// standard input from a file, standard output to a pipe the test reads (or to a file) and standard
// error to a file; a child that has not ended by the deadline is killed.
struct Limited {
    QStringList args;
    QString input = "/dev/null";
    rlim_t addressSpace = RLIM_INFINITY;
    QString outputFile;         // standard output to this file instead of the pipe
    qsizetype readOutput = -1;  // bytes read from the pipe before the test closes it; -1 all
    bool ignorePipeSignal = false;
    int deadlineMs = 10000;
};

struct LimitedRun {
    int exitCode = -1;  // -1 unless it ended by exit
    int signal = 0;     // the signal that ended it
    bool killed = false;
    qint64 elapsedMs = 0;
    QByteArray out, err;
};

LimitedRun RunLimited(const Limited& how)
{
    LimitedRun run;
    const std::string program = QFile::encodeName(QDir(BinDir()).filePath("kilutool")).toStdString();
    std::vector<std::string> words{program};
    for (const QString& arg : how.args)
        words.push_back(QFile::encodeName(arg).toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray inputName = QFile::encodeName(how.input), outputName = QFile::encodeName(how.outputFile);

    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return run;
    std::FILE* errFile = std::tmpfile();
    const int errFd = errFile ? ::fileno(errFile) : -1;
    const int input = ::open(inputName.constData(), O_RDONLY | O_CLOEXEC);
    const int output = how.outputFile.isEmpty() ? pipeEnds[1] : ::open(outputName.constData(), O_WRONLY | O_CLOEXEC);
    QElapsedTimer clock;
    clock.start();
    const pid_t child = errFile && input >= 0 && output >= 0 ? ::fork() : -1;
    if (child == 0) {
        // Only calls that are safe between fork and exec.
        const rlimit limit{how.addressSpace, how.addressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
        ::signal(SIGPIPE, how.ignorePipeSignal ? SIG_IGN : SIG_DFL);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(126);
    }
    ::close(pipeEnds[1]);
    if (input >= 0)
        ::close(input);
    if (!how.outputFile.isEmpty() && output >= 0)
        ::close(output);
    if (child > 0) {
        char buffer[1 << 16];
        while (how.readOutput < 0 || run.out.size() < how.readOutput) {
            pollfd ready{pipeEnds[0], POLLIN, 0};
            const int left = how.deadlineMs - static_cast<int>(clock.elapsed());
            if (left <= 0 || ::poll(&ready, 1, left) <= 0)
                break;
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            run.out += QByteArray(buffer, static_cast<qsizetype>(got));
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, WNOHANG) == 0) {
        if (clock.elapsed() > how.deadlineMs) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.killed = true;
            break;
        }
        QThread::msleep(2);
    }
    run.elapsedMs = clock.elapsed();
    if (child > 0 && !run.killed) {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    if (errFile) {
        std::rewind(errFile);
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, errFile)) > 0;)
            run.err += QByteArray(buffer, static_cast<qsizetype>(got));
        std::fclose(errFile);
    }
    return run;
}

// A bound on the tool's address space far below the inputs of the tests that use it, and far above
// what the tool needs to stream them.
constexpr rlim_t SmallAddressSpace = 64 << 20;

// Address space limits mean nothing to a sanitized build, which reserves terabytes for its shadow;
// there the streaming tests run unbounded and only the out-of-memory test is skipped.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

// A file of `size` bytes holding nothing, a hole on any file system that has them.
void MakeSparse(const QString& path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(size));
}

// Writes `bytes` at `offset` into the file.
void WriteAt(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    QCOMPARE(file.write(bytes), bytes.size());
}

// `count` bytes of `pattern` over and over.
QByteArray Repeated(const QByteArray& pattern, qsizetype count)
{
    QByteArray bytes;
    bytes.reserve(count);
    while (bytes.size() + pattern.size() <= count)
        bytes += pattern;
    return bytes;
}

// A tiling as the tool reads and prints boards: row by row, each row ended by a newline.
QByteArray RowsText(const char* const rows[], int height)
{
    QByteArray text;
    for (int r = 0; r < height; ++r)
        text += QByteArray(rows[r]) + '\n';
    return text;
}

// A 6x10 and a 3x20 answer with X on start cell 1.
const QByteArray Solution6x10 = RowsText(kilutest::Tiling6x10, 6);
const QByteArray Solution3x20 = RowsText(kilutest::Tiling3x20, 3);

QByteArray Blanked(QByteArray board, const char* letters)
{
    for (char& ch : board)
        if (std::strchr(letters, ch) && ch != '\n')
            ch = '.';
    return board;
}

// Row-major text lines -> the board bytes in column order with the wall byte after each column.
QByteArray ColumnBytes(const QByteArray& rowsText, int size)
{
    const QList<QByteArray> rows = rowsText.trimmed().split('\n');
    QByteArray bytes(size, 'B');
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            bytes[c * (height + 1) + r] = rows[r][c];
    return bytes;
}

// The cells of a stored board as row-major text.
QByteArray RowsOf(const char* cells, int width, int height)
{
    QByteArray text;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            text += cells[c * (height + 1) + r];
        text += '\n';
    }
    return text;
}

QByteArray MirrorRows(const QByteArray& rows, bool leftRight)
{
    QList<QByteArray> lines = rows.trimmed().split('\n');
    if (leftRight)
        for (QByteArray& line : lines)
            std::reverse(line.begin(), line.end());
    else
        std::reverse(lines.begin(), lines.end());
    return lines.join('\n') + '\n';
}

QByteArray XOnlyBoard(const StartCell& start)
{
    const RectConfig* config = FindRectConfig(start.rectKind);
    QByteArray cells(config->BoardWidth * config->BoardStride, '.');
    for (std::uint8_t index : start.xCells)
        cells[index] = 'X';
    return RowsOf(cells.constData(), config->BoardWidth, config->BoardHeight);
}

// The boards of `solve` output, and its final count line.
QList<QByteArray> BoardsOf(const QByteArray& out, QByteArray* countLine)
{
    QList<QByteArray> boards;
    QByteArray current;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty()) {
            if (!current.isEmpty())
                boards.append(current);
            current.clear();
        } else if (line.endsWith(" completions")) {
            *countLine = line;
        } else {
            current += line + '\n';
        }
    }
    return boards;
}

struct Archive {
    int recordSize;
    QByteArray bytes;
    const RectConfig* config;
    int count() const { return static_cast<int>(bytes.size() / recordSize); }
    QByteArray board(int p) const
    {
        return RowsOf(bytes.constData() + p * recordSize + 3, config->BoardWidth, config->BoardHeight);
    }
};

Archive ReadArchive(int kind, int recordSize)
{
    const RectConfig* config = FindRectConfig(kind);
    return {recordSize, kilutest::ReadFile(QDir(BinDir()).filePath(QString::fromLatin1(config->AnswerFileName))),
            config};
}

// A shape record saved at the one date the dump tests read.
QByteArray Record(const QByteArray& creator, const QByteArray& key, const QByteArray& board)
{
    return kilutest::ShapeRecordBytes(creator, key, "2024/03/05 14:07", board);
}

// What a shape file fixture stores of answer p of the built archive.
enum class Stored { Identity, TopBottom, LeftRight, HalfTurn, Damaged };

// A shape record of `key` holding answer p of the rectangle's built archive as `how` says.
QByteArray StoredAnswer(int kind, int recordSize, int p, Stored how, const QByteArray& key)
{
    QByteArray rows = ReadArchive(kind, recordSize).board(p);
    if (how == Stored::TopBottom || how == Stored::HalfTurn)
        rows = MirrorRows(rows, false);
    if (how == Stored::LeftRight || how == Stored::HalfTurn)
        rows = MirrorRows(rows, true);
    if (how == Stored::Damaged)
        rows[0] = rows[0] == 'N' ? 'Y' : 'N';
    return Record("tester", key, ColumnBytes(rows, 80));
}

// What `progress` prints when the start cells in `found` have found so many answers and every other
// none; a start in `unknown` shows "?".
QByteArray ProgressText(const std::map<std::pair<int, int>, int>& found,
                        const std::set<std::pair<int, int>>& unknown = {})
{
    QByteArray text;
    for (int kind = 3; kind <= 6; ++kind) {
        const RectConfig& config = *FindRectConfig(kind);
        QByteArray lines;
        int all = 0, answers = 0;
        bool known = true;
        for (const StartCell& start : StartCellsOf(kind)) {
            const std::pair<int, int> at{kind, start.position};
            const int n = HasOwnAnswers(start) ? start.AnswerLast - start.AnswerFirst + 1 : 0;
            const int k = found.contains(at) ? found.at(at) : 0;
            const bool startKnown = !unknown.contains(at);
            known = known && startKnown;
            all += k;
            answers += n;
            lines += QByteArray("  start ") + QByteArray::number(start.position) + ": " +
                     (startKnown ? QByteArray::number(k) : QByteArray("?")) + " of " + QByteArray::number(n) +
                     " found\n";
        }
        text += QByteArray::number(config.BoardHeight) + "x" + QByteArray::number(config.BoardWidth) + ": " +
                (known ? QByteArray::number(all) : QByteArray("?")) + " of " + QByteArray::number(answers) +
                " found\n" + lines;
    }
    return text;
}

// The shape files of the progress fixture, in `dir`: what each start has found is what
// ProgressFound says.
void WriteProgressFixture(const QString& dir)
{
    // 6x10 start 1: answers 0 and 5 (stored twice); not answer 3 as its forbidden mirror, not
    // start 2's answer 442 kept in this file, not a damaged copy of answer 7.
    kilutest::WriteFile(
        dir + "/VIDER6_1.ANS",
        StoredAnswer(6, 72, 0, Stored::Identity, "0601") + StoredAnswer(6, 72, 5, Stored::Identity, "0601") +
            StoredAnswer(6, 72, 5, Stored::Identity, "0601") + StoredAnswer(6, 72, 3, Stored::TopBottom, "0601") +
            StoredAnswer(6, 72, 442, Stored::Identity, "0602") + StoredAnswer(6, 72, 7, Stored::Damaged, "0601"));
    kilutest::WriteFile(dir + "/VIDER6_2.ANS", StoredAnswer(6, 72, 443, Stored::Identity, "0602"));
    // 5x12 start 1 allows the top-bottom mirror, not a half turn.
    kilutest::WriteFile(dir + "/VIDER5_1.ANS", StoredAnswer(5, 74, 0, Stored::TopBottom, "0501") +
                                                   StoredAnswer(5, 74, 1, Stored::HalfTurn, "0501"));
    // 4x15 start 6 allows the left-right mirror.
    kilutest::WriteFile(dir + "/VIDER4_6.ANS", StoredAnswer(4, 78, 334, Stored::LeftRight, "0406") +
                                                   StoredAnswer(4, 78, 335, Stored::TopBottom, "0406"));
    // The one 3x20 file: answer 0 of start 1 as its mirror; answer 1 under start 2's key.
    kilutest::WriteFile(dir + "/VIDER320.ANS", StoredAnswer(3, 82, 0, Stored::TopBottom, "0301") +
                                                   StoredAnswer(3, 82, 1, Stored::Identity, "0302"));
}

// The exit of a child that could not give up root's rights before it ran the tool.
constexpr int CannotDropRights = 125;

const std::map<std::pair<int, int>, int> ProgressFound{{{6, 1}, 2}, {{6, 2}, 1}, {{5, 1}, 1}, {{4, 6}, 1}, {{3, 1}, 1}};

}  // namespace

class ToolTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    // Completions printed in full, ended by the count line.
    void solve_data();
    void solve();
    // Every kind of bad board: exit 2, one line on stderr, nothing on stdout.
    void solveRejects_data();
    void solveRejects();
    // 100 MB on standard input: refused at the first line or row too many, or read through in a
    // 64 MiB address space when it is blank lines or white space.
    void solveHugeInput_data();
    void solveHugeInput();
    // Standard output that takes nothing, and standard input that cannot be read: a message
    // naming the error.
    void outputAndInputErrors_data();
    void outputAndInputErrors();
    // Memory that runs out, at whatever point: reported by the tool, never an uncaught
    // std::bad_alloc.
    void outOfMemory_data();
    void outOfMemory();
    // Each archive: size, numbering, byte 2, X on the cells of the start whose range holds it.
    void archiveFiles_data();
    void archiveFiles();
    // A start whose answers do not fill its range makes the build fail, naming the start.
    void archiveCountCheck_data();
    void archiveCountCheck();
    // Writing into another directory gives the same four files, readable by all, over any older
    // ones, and leaves nothing else.
    void archiveIntoDirectory();
    // An archive that cannot be written or put in place, before or after others were: failure, and
    // the old set (or none) stays whole, with no temporary left.
    void archiveWriteFailure_data();
    void archiveWriteFailure();
    // Solving a start cell's X-only board gives that start's archive records in order (for a
    // symmetric start, once mirrors already seen are dropped).
    void solveAgreesWithArchive_data();
    void solveAgreesWithArchive();
    // A shape file made byte by byte: Japanese creator, key rectangles, bad records reported.
    void dumpShapeFile();
    void dumpAnswerFile();
    // What ends a file other than whole records: a partial record, zero records one by one or as a
    // run; each reported after the whole records, exit 1.
    void dumpEnds_data();
    void dumpEnds();
    // A sparse file of 100 GiB, dumped in a 64 MiB address space: to its end quickly, or to a pipe
    // that is closed after a few lines (the dump ends at once, by the pipe's signal or by exit 1).
    void dumpHugeFile_data();
    void dumpHugeFile();
    // The found answers of every start cell, from a fixture folder of shape files: the same-shape
    // rule, another start's records and damaged ones, 3x20's one file.
    void progressCounts();
    // Without a folder, the saved boards of the game's data folder.
    void progressDataFolder();
    // A shape file or an archive that cannot be read, or no archive at all: named, "?" for what
    // depends on it, exit 1; a folder that keeps every file in it from being read is named once.
    void progressUnreadable_data();
    void progressUnreadable();
    // The program's icon as an icon tree: a PNG of each size asked for, of that size, and the SVG,
    // nothing else; written again over an older tree; nothing at all when a size is refused.
    void iconTree();
    // Usage errors, unknown and unreadable files, and files that are no regular file, named pipes
    // included (which must not keep the tool waiting for a writer).
    void refusals_data();
    void refusals();
};

void ToolTest::initTestCase()
{
    QVERIFY2(!BinDir().isEmpty(), "KILU_BIN_DIR is not set");
    QVERIFY2(QFile::exists(QDir(BinDir()).filePath("kilutool")), "kilutool is not built");
}

void ToolTest::solve_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("one piece missing") << Blanked(Solution6x10, "T") << Solution6x10 + "\n1 completions\n";
    QTest::newRow("complete board is its own completion") << Solution6x10 << Solution6x10 + "\n1 completions\n";
    QTest::newRow("3x20, blank lines and trailing blanks")
        << "\n" + Blanked(Solution3x20, "LW").replace("\n", " \t\r\n") + "\n\n"
        << Solution3x20 + "\n1 completions\n";
    // X and ten pieces, but the hole at column 0, row 1 takes no piece.
    QTest::newRow("no completion") << QByteArray("LLLL.TTTPI\n"
                                                 ".X.L..TPPI\n"
                                                 "XXXFWWTPPI\n"
                                                 "VXFFFWWZZI\n"
                                                 "V...FUWUZI\n"
                                                 "VVV..UUUZZ\n")
                                   << QByteArray("0 completions\n");
}

void ToolTest::solve()
{
    QFETCH(QByteArray, board);
    QFETCH(QByteArray, expected);
    // The search is told never to save, so no shape file appears where the tool runs.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = RunTool({"solve"}, board, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ToolTest::solveRejects_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QByteArray>("says");
    const QByteArray xOnly = XOnlyBoard(*FindStartCell(6, 1));
    QTest::newRow("no input") << QByteArray() << QByteArray("no board");
    QTest::newRow("5 rows of 10") << Solution6x10.left(55) << QByteArray("expected");
    QTest::newRow("6 rows of 12") << QByteArray(Solution6x10).replace("\n", "..\n") << QByteArray("expected");
    QTest::newRow("ragged row") << QByteArray(Solution6x10).replace("VVVNNUUUZZ", "VVVNNUUUZ") << QByteArray("row 6");
    QTest::newRow("stray character") << QByteArray(Blanked(Solution6x10, "T")).replace("...", ".#.")
                                     << QByteArray("stray character '#'");
    QTest::newRow("lower-case letter") << QByteArray(Solution6x10).replace("LLLL", "LlLL")
                                       << QByteArray("stray character 'l'");
    QTest::newRow("leading blank") << " " + Solution6x10 << QByteArray("stray character");
    QTest::newRow("no X") << Blanked(Solution6x10, "X") << QByteArray("X piece is missing");
    QTest::newRow("letter on 4 cells") << QByteArray(Solution6x10).replace("TTTP", "TT.P")
                                       << QByteArray("piece T covers 4 cells, not 5");
    const QByteArray lastRow = "..........\n";
    QTest::newRow("letter on 6 cells") << xOnly.left(44) + "LLLLLL....\n" + lastRow
                                       << QByteArray("piece L covers 6 cells, not 5");
    QTest::newRow("five cells, wrong shape") << xOnly.left(44) + "LLLLL.....\n" + lastRow << QByteArray("shape of L");
    QTest::newRow("two separate groups") << xOnly.left(44) + "LLLL.L....\n" + lastRow << QByteArray("not joined");
    QTest::newRow("X in a wrong shape") << "XXXXX.....\n" + lastRow.repeated(5) << QByteArray("shape of X");
}

void ToolTest::solveRejects()
{
    QFETCH(QByteArray, board);
    QFETCH(QByteArray, says);
    const Run run = RunTool({"solve"}, board);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.endsWith('\n') && run.err.contains(says), run.err.constData());
}

void ToolTest::solveHugeInput_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says");
    const QByteArray board = XOnlyBoard(*FindStartCell(6, 1));
    QTest::newRow("one line of 100 MB") << QByteArray() << QByteArray(".") << QByteArray() << 2
                                        << QByteArray("line 1: a board row has no more than 20 cells");
    QTest::newRow("100 MB of rows") << QByteArray() << QByteArray("..........\n") << QByteArray() << 2
                                    << QByteArray("line 7: a board has no more than 6 rows");
    QTest::newRow("a board after 100 MB of blank lines")
        << QByteArray() << QByteArray("\n") << board << 0 << QByteArray("442 completions\n");
    QTest::newRow("100 MB of white space after a row") << board.left(11).chopped(1) << QByteArray(" \t")
                                                       << "\n" + board.mid(11) << 0 << QByteArray("442 completions\n");
}

void ToolTest::solveHugeInput()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, after);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath("input.txt");
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        // Without a memory bound (a sanitized build) the size proves nothing, and a sanitized
        // reader is many times slower: a tenth of it keeps the run within the deadline.
        const QByteArray block = Repeated(pattern, 1 << 20);
        for (int k = 0; k < (Sanitized ? 10 : 100); ++k)
            QCOMPARE(file.write(block), block.size());
        file.write(after);
    }
    Limited how;
    how.args = QStringList{"solve"};
    how.input = input;
    how.addressSpace = Sanitized ? RLIM_INFINITY : SmallAddressSpace;
    const LimitedRun run = RunLimited(how);
    QVERIFY2(!run.killed, "solve did not end");
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((exitCode == 0 ? run.out : run.err).contains(says), run.err.constData());
}

void ToolTest::outputAndInputErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says");
    const QString archive = QDir(BinDir()).filePath("BKILU610.DAT");
    QTest::newRow("dump to a full device")
        << QStringList{"dump", archive} << "/dev/null"
        << "/dev/full" << 1 << QByteArray("kilutool dump: cannot write standard output: No space left on device\n");
    QTest::newRow("solve to a full device")
        << QStringList{"solve"} << "board"
        << "/dev/full" << 1 << QByteArray("kilutool solve: cannot write standard output: No space left on device\n");
    QTest::newRow("version to a full device")
        << QStringList{"--version"} << "/dev/null"
        << "/dev/full" << 1 << QByteArray("kilutool: cannot write standard output: No space left on device\n");
    QTest::newRow("archive report to a full device")
        << QStringList{"archive", "dir"} << "/dev/null"
        << "/dev/full" << 1 << QByteArray("kilutool archive: cannot write standard output: No space left on device\n");
    QTest::newRow("solve from a directory")
        << QStringList{"solve"} << "dir" << QString() << 2
        << QByteArray("kilutool solve: cannot read standard input: Is a directory\n");
}

void ToolTest::outputAndInputErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kilutest::WriteFile(dir.filePath("board"), XOnlyBoard(*FindStartCell(6, 1)));
    for (QString& arg : args)
        if (arg == "dir")
            arg = dir.path();
    Limited how;
    how.args = args;
    how.input = input == "board" || input == "dir" ? dir.filePath(input == "dir" ? "." : input) : input;
    how.outputFile = output;
    how.deadlineMs = 120000;
    const LimitedRun run = RunLimited(how);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, says);
}

void ToolTest::outOfMemory_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("board");
    QTest::newRow("dump") << QStringList{"dump", QDir(BinDir()).filePath("BKILU610.DAT")} << false;
    QTest::newRow("solve") << QStringList{"solve"} << true;
}

void ToolTest::outOfMemory()
{
    if (Sanitized)
        QSKIP("no address space limit for a sanitized build");
    QFETCH(QStringList, args);
    QFETCH(bool, board);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kilutest::WriteFile(dir.filePath("board"), XOnlyBoard(*FindStartCell(6, 1)));
    Limited how;
    how.args = args;
    how.input = board ? dir.filePath("board") : "/dev/null";
    how.outputFile = "/dev/null";
    const auto runWithin = [&how](rlim_t bytes) {
        how.addressSpace = bytes;
        return RunLimited(how);
    };
    // The smallest address space the command runs through in, to a page...
    rlim_t enough = 256 << 20, tooLittle = 0;
    QCOMPARE(runWithin(enough).exitCode, 0);
    while (enough - tooLittle > 4096) {
        const rlim_t middle = (enough + tooLittle) / 2 / 4096 * 4096;
        (runWithin(middle).exitCode == 0 ? enough : tooLittle) = middle;
    }
    // ...and below it, page by page down to where the program cannot even be loaded (exit 127):
    // wherever memory runs out, the tool says so and exits 1. Only where the runtime cannot make
    // the exception itself does it end without a word from the tool.
    bool toldOutOfMemory = false;
    for (rlim_t bytes = enough - 4096; bytes > 4096; bytes -= 4096) {
        const LimitedRun run = runWithin(bytes);
        QVERIFY2(!run.err.contains("terminate called after throwing"), run.err.constData());
        if (run.exitCode == 1 && run.err == "kilutool: out of memory\n")
            toldOutOfMemory = true;
        if (run.exitCode == 127)
            break;
    }
    QVERIFY(toldOutOfMemory);
}

void ToolTest::archiveFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("fileSize");
    QTest::newRow("3x20") << 3 << 82 << 164;
    QTest::newRow("4x15") << 4 << 78 << 28704;
    QTest::newRow("5x12") << 5 << 74 << 74740;
    QTest::newRow("6x10") << 6 << 72 << 168408;
}

void ToolTest::archiveFiles()
{
    QFETCH(int, kind);
    QFETCH(int, recordSize);
    QFETCH(int, fileSize);
    const Archive archive = ReadArchive(kind, recordSize);
    QCOMPARE(archive.bytes.size(), fileSize);

    std::set<QByteArray> all;
    int p = 0;
    for (const StartCell& start : StartCellsOf(kind)) {
        if (!HasOwnAnswers(start))
            continue;
        QCOMPARE(p, start.AnswerFirst);
        std::set<QByteArray> ofStart;
        for (; p <= start.AnswerLast && p < archive.count(); ++p) {
            const auto* record = reinterpret_cast<const std::uint8_t*>(archive.bytes.constData()) + p * recordSize;
            QCOMPARE(record[0] | record[1] << 8, p + 1);
            QCOMPARE(record[2], std::uint8_t(0));
            for (std::uint8_t index : start.xCells)
                QCOMPARE(char(record[3 + index]), 'X');
            const QByteArray board = archive.board(p);
            for (char letter : std::string_view(PieceLetters))
                QCOMPARE(board.count(letter), 5);
            QVERIFY2(all.insert(board).second, qPrintable("record " + QString::number(p + 1) + " repeats"));
            ofStart.insert(board);
        }
        QCOMPARE(static_cast<long long>(ofStart.size()), start.AnswerLast - start.AnswerFirst + 1LL);
        if (start.CanFlipLeftRight || start.CanFlipTopBottom)
            for (const QByteArray& board : ofStart)
                QVERIFY2(!ofStart.count(MirrorRows(board, start.CanFlipLeftRight)),
                         qPrintable("a mirror pair at start " + QString::number(start.position)));
    }
    QCOMPARE(p, archive.count());
}

void ToolTest::archiveCountCheck_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("lastChange");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("table as built in") << 4 << 2 << 0 << QByteArray();
    QTest::newRow("range one longer") << 4 << 2 << 1
                                      << QByteArray("4x15 start 2: 18 answers, the start table expects 19");
    QTest::newRow("range one shorter") << 6 << 7 << -1
                                       << QByteArray("6x10 start 7: 337 answers, the start table expects 336");
    QTest::newRow("a 3x20 start given answers")
        << 3 << 5 << 0 << QByteArray("3x20 start 5: 0 answers, the start table expects 1");
}

void ToolTest::archiveCountCheck()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(int, lastChange);
    QFETCH(QByteArray, error);
    std::vector<StartCell> starts(StartCellsOf(kind).begin(), StartCellsOf(kind).end());
    StartCell& changed = starts[static_cast<std::size_t>(position - 1)];
    changed.AnswerLast += lastChange;
    if (changed.AnswerRangeText.empty())
        changed.AnswerRangeText = "(1-1)";
    const AnswerArchive archive = BuildAnswerArchive(kind, starts);
    QCOMPARE(QByteArray::fromStdString(archive.error), error);
}

void ToolTest::archiveIntoDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two archives of an older build stand there already and are replaced.
    kilutest::WriteFile(dir.filePath("BKILU415.DAT"), "old");
    kilutest::WriteFile(dir.filePath("BKILU610.DAT"), "old");
    const Run run = RunTool({"archive", dir.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QStringList names{"BKILU320.DAT", "BKILU415.DAT", "BKILU512.DAT", "BKILU610.DAT"};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), names);
    for (const QString& name : names) {
        QFile written(dir.filePath(name)), built(QDir(BinDir()).filePath(name));
        QVERIFY(written.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll() == built.readAll(), qPrintable(name));
        QVERIFY(written.permissions() & QFileDevice::ReadOther);
    }
}

void ToolTest::archiveWriteFailure_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QByteArray>("failCall");
    QTest::addColumn<bool>("oldSet");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("second name taken by a directory")
        << "BKILU415.DAT" << QByteArray() << true << QByteArray("BKILU415.DAT: Is a directory");
    QTest::newRow("last name taken by a directory")
        << "BKILU610.DAT" << QByteArray() << true << QByteArray("BKILU610.DAT: Is a directory");
    QTest::newRow("a directory in the way, no old set")
        << "BKILU512.DAT" << QByteArray() << false << QByteArray("BKILU512.DAT: Is a directory");
    QTest::newRow("third rename fails") << QString() << QByteArray("rename:3") << true
                                        << QByteArray("BKILU512.DAT: Input/output error");
    QTest::newRow("third rename fails, no old set")
        << QString() << QByteArray("rename:3") << false << QByteArray("BKILU512.DAT: Input/output error");
    QTest::newRow("second temporary cannot be flushed")
        << QString() << QByteArray("fsync:2") << true << QByteArray("BKILU415.DAT.");
}

void ToolTest::archiveWriteFailure()
{
    QFETCH(QString, blocker);
    QFETCH(QByteArray, failCall);
    QFETCH(bool, oldSet);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList left;
    for (const QString name : {"BKILU320.DAT", "BKILU415.DAT", "BKILU512.DAT", "BKILU610.DAT"}) {
        if (name == blocker) {
            // A non-empty directory in the way, which no rights can overwrite.
            QVERIFY(QDir(dir.path()).mkpath(blocker + "/inside"));
            left += name;
        } else if (oldSet) {
            kilutest::WriteFile(dir.filePath(name), "old " + name.toLatin1());
            left += name;
        }
    }
    QStringList environment;
    if (!failCall.isEmpty())
        environment << "LD_PRELOAD=" KILU_FAILING_CALLS << "KILU_FAIL_CALL=" + QString::fromLatin1(failCall)
                    << "ASAN_OPTIONS=verify_asan_link_order=0";
    const Run run = RunTool({"archive", dir.path()}, {}, {}, 120000, environment);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(says), run.err.constData());
    // The old set stays whole: no archive replaced, none added, and no temporary or backup left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), left);
    for (const QString& name : left)
        if (name != blocker)
            QCOMPARE(kilutest::ReadFile(dir.filePath(name)), "old " + name.toLatin1());
    if (!blocker.isEmpty())
        QVERIFY(QFileInfo(dir.filePath(blocker)).isDir());
}

void ToolTest::solveAgreesWithArchive_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("solveCount");
    QTest::newRow("6x10 start 1") << 6 << 1 << 72 << 442;
    QTest::newRow("4x15 start 2") << 4 << 2 << 78 << 18;
    QTest::newRow("4x15 start 6, left-right pairs") << 4 << 6 << 78 << 68;
    QTest::newRow("5x12 start 3, top-bottom pairs") << 5 << 3 << 74 << 114;
    QTest::newRow("3x20 start 1, top-bottom pairs") << 3 << 1 << 82 << 4;
}

void ToolTest::solveAgreesWithArchive()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(int, recordSize);
    QFETCH(int, solveCount);
    const StartCell& start = *FindStartCell(kind, position);
    const Run run = RunTool({"solve"}, XOnlyBoard(start));
    QCOMPARE(run.exitCode, 0);
    QByteArray countLine;
    const QList<QByteArray> solved = BoardsOf(run.out, &countLine);
    QCOMPARE(countLine, QByteArray::number(solveCount) + " completions");
    QCOMPARE(solved.size(), solveCount);

    QList<QByteArray> expected;
    const bool symmetric = start.CanFlipLeftRight || start.CanFlipTopBottom;
    for (const QByteArray& board : solved)
        if (!symmetric || !expected.contains(MirrorRows(board, start.CanFlipLeftRight)))
            expected.append(board);
    const Archive archive = ReadArchive(kind, recordSize);
    QCOMPARE(expected.size(), start.AnswerLast - start.AnswerFirst + 1);
    for (int k = 0; k < expected.size(); ++k)
        QCOMPARE(archive.board(start.AnswerFirst + k), expected[k]);
}

void ToolTest::dumpShapeFile()
{
    const QByteArray yamada = "\x8e\x52\x93\x63\x91\xbe\x98\x59" + QByteArray(12, ' ');  // 山田太郎
    const QByteArray computer = "\x82\x62\x82\x8f\x82\x8d\x81\x40\x82\xbf\x82\xe1\x82\xf1      ";
    QByteArray badBoard = ColumnBytes(Solution6x10, 80);
    badBoard[8] = '\\';  // column 1, row 1 left empty
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vider6_1.ans");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Record(yamada, "0601", ColumnBytes(Solution6x10, 80)));
    file.write(Record(yamada, "0699", ColumnBytes(Solution6x10, 80)));
    file.write(Record(computer, "0301", ColumnBytes(Solution3x20, 80)));
    file.write(Record(computer, "0601", badBoard));
    file.write(Record(yamada, "0601", ColumnBytes(Solution6x10, 80)).left(100));
    file.close();

    const Run run = RunTool({"dump", path});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.out),
             QString::fromUtf8("1\t山田太郎\t0601\t2024/03/05 14:07\n" + Solution6x10 +
                               "\n3\tＣｏｍ　ちゃん\t0301\t2024/03/05 14:07\n" + Solution3x20 + "\n"));
    const QList<QByteArray> problems = run.err.trimmed().split('\n');
    QCOMPARE(problems.size(), 3);
    QVERIFY2(problems[0].contains("record 2: unknown key \"0699\""), problems[0].constData());
    QVERIFY2(problems[1].contains("record 4: cell (column 1, row 1)"), problems[1].constData());
    QCOMPARE(problems[2], "kilutool dump: the file ends in 100 bytes of a partial record (a record is 123 bytes)");
}

void ToolTest::dumpAnswerFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("BKILU610.DAT");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray board = ColumnBytes(Solution6x10, 69);
    file.write(QByteArray("\x07\x00\xee", 3) + board);
    file.write(QByteArray("\x2c\x01\x00", 3) + ColumnBytes(MirrorRows(Solution6x10, true), 69));
    file.close();

    const Run run = RunTool({"dump", path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, "7\n" + Solution6x10 + "\n300\n" + MirrorRows(Solution6x10, true) + "\n");
    QCOMPARE(run.err, QByteArray());
}

void ToolTest::dumpEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QByteArray record = QByteArray("\x07\x00\x00", 3) + ColumnBytes(Solution6x10, 69);
    const QByteArray shown = "7\n" + Solution6x10 + "\n";
    QTest::newRow("a partial record after whole ones")
        << "BKILU610.DAT" << record + record.left(43) << shown
        << QByteArray("kilutool dump: the file ends in 43 bytes of a partial record (a record is 72 bytes)\n");
    QTest::newRow("nothing but a partial record")
        << "BKILU320.DAT" << QByteArray(81, 'X') << QByteArray()
        << QByteArray("kilutool dump: the file ends in 81 bytes of a partial record (a record is 82 bytes)\n");
    QTest::newRow("a zero record between whole ones")
        << "BKILU610.DAT" << record + QByteArray(72, '\0') + record << shown + shown
        << QByteArray("kilutool dump: record 2: every byte is zero\n");
    QTest::newRow("a run of zero records at the end")
        << "BKILU610.DAT" << record + QByteArray(3 * 72, '\0') << shown
        << QByteArray("kilutool dump: records 2 to 4: every byte is zero\n");
}

void ToolTest::dumpEnds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kilutest::WriteFile(dir.filePath(name), bytes);
    const Run run = RunTool({"dump", dir.filePath(name)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void ToolTest::dumpHugeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withRecords");
    QTest::addColumn<qsizetype>("readOutput");
    QTest::addColumn<bool>("ignorePipeSignal");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("archive read to its end") << "BKILU610.DAT" << true << qsizetype(-1) << false << 1 << 0
                                             << QByteArray("kilutool dump: records 2340 to 1491308087: every byte "
                                                           "is zero\nkilutool dump: the file ends in 64 bytes");
    QTest::newRow("shape file of nothing") << "VIDER6_1.ANS" << false << qsizetype(-1) << false << 1 << 0
                                           << QByteArray("kilutool dump: records 1 to 872960832: every byte is "
                                                         "zero\nkilutool dump: the file ends in 64 bytes");
    QTest::newRow("output closed after a few lines")
        << "BKILU610.DAT" << true << qsizetype(200) << false << -1 << int(SIGPIPE) << QByteArray();
    QTest::newRow("output closed, the pipe's signal ignored")
        << "BKILU610.DAT" << true << qsizetype(200) << true << 1 << 0
        << QByteArray("kilutool dump: cannot write standard output: Broken pipe\n");
}

void ToolTest::dumpHugeFile()
{
    QFETCH(QString, name);
    QFETCH(bool, withRecords);
    QFETCH(qsizetype, readOutput);
    QFETCH(bool, ignorePipeSignal);
    QFETCH(int, exitCode);
    QFETCH(int, signal);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // 100 GiB: the answer archive as built, a hole, the archive's first record as the last whole
    // one, and 64 bytes of a partial record.
    constexpr qint64 Size = qint64(100) << 30;
    const QByteArray archive = kilutest::ReadFile(QDir(BinDir()).filePath("BKILU610.DAT"));
    QVERIFY(!archive.isEmpty());
    MakeSparse(path, Size);
    if (withRecords) {
        WriteAt(path, 0, archive);
        WriteAt(path, Size / 72 * 72 - 72, archive.left(72));
    }
    Limited how;
    how.args = QStringList{"dump", path};
    how.addressSpace = Sanitized ? RLIM_INFINITY : SmallAddressSpace;
    how.readOutput = readOutput;
    how.ignorePipeSignal = ignorePipeSignal;
    const LimitedRun run = RunLimited(how);
    QVERIFY2(!run.killed, "the dump did not end");
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.signal, signal);
    if (readOutput >= 0) {
        // How much the pipe took before it closed depends on the scheduler: the dump may have
        // reached the hole, and told of it, before its next write failed.
        QVERIFY2(run.err.contains(says), run.err.constData());
        QVERIFY2(run.err.count("cannot write") <= 1, run.err.constData());
        QVERIFY(run.out.startsWith("1\n"));
        return;
    }
    QVERIFY2(run.err.startsWith(says), run.err.constData());
    const QByteArray whole = RunTool({"dump", QDir(BinDir()).filePath("BKILU610.DAT")}).out;
    QVERIFY(!whole.isEmpty() || !withRecords);
    QCOMPARE(run.out, withRecords ? whole + "1\n" + ReadArchive(6, 72).board(0) + "\n" : QByteArray());
}

void ToolTest::progressCounts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteProgressFixture(dir.path());
    const Run run = RunTool({"progress", dir.path()});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, ProgressText(ProgressFound));
    QVERIFY(run.out.contains("\n6x10: 3 of 2339 found\n  start 1: 2 of 442 found\n  start 2: 1 of 389 found\n"));
    QVERIFY(run.out.startsWith("3x20: 1 of 2 found\n  start 1: 1 of 2 found\n  start 2: 0 of 0 found\n"));
}

void ToolTest::progressDataFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("data/kilu"));
    kilutest::WriteFile(dir.filePath("data/kilu/VIDER4_1.ANS"), StoredAnswer(4, 78, 10, Stored::Identity, "0401"));
    const Run run = RunTool({"progress"}, {}, {}, 120000, {"XDG_DATA_HOME=" + dir.filePath("data")});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, ProgressText({{{4, 1}, 1}}));
}

void ToolTest::progressUnreadable_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("a shape file that is a directory")
        << "shape directory" << QStringList{"VIDER6_2.ANS: cannot be read"};
    QTest::newRow("the one 3x20 file a directory") << "3x20 directory" << QStringList{"VIDER320.ANS: cannot be read"};
    const QString tooLarge = ": holds more than 4000000 records, more than any file of saved boards; not read";
    QTest::newRow("a 10 GB sparse shape file") << "huge shape file" << QStringList{"VIDER6_2.ANS" + tooLarge};
    QTest::newRow("the one 3x20 file 10 GB, told once") << "huge 3x20 file" << QStringList{"VIDER320.ANS" + tooLarge};
    QTest::newRow("a short archive first in the folder")
        << "short archive" << QStringList{"BKILU415.DAT: cannot be read through"};
    QTest::newRow("no archive anywhere") << "no archive"
                                         << QStringList{"no answer archive BKILU320.DAT found",
                                                        "no answer archive BKILU415.DAT found",
                                                        "no answer archive BKILU512.DAT found",
                                                        "no answer archive BKILU610.DAT found"};
    QTest::newRow("a folder that cannot be searched") << "closed folder" << QStringList{"the folder cannot be read"};
}

void ToolTest::progressUnreadable()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteProgressFixture(dir.path());
    std::map<std::pair<int, int>, int> found = ProgressFound;
    std::set<std::pair<int, int>> unknown;
    QString tool = QDir(BinDir()).filePath("kilutool");
    if (fault == "shape directory") {
        QVERIFY(QFile::remove(dir.filePath("VIDER6_2.ANS")) && QDir(dir.path()).mkdir("VIDER6_2.ANS"));
        unknown = {{6, 2}};
    } else if (fault == "3x20 directory") {
        QVERIFY(QFile::remove(dir.filePath("VIDER320.ANS")) && QDir(dir.path()).mkdir("VIDER320.ANS"));
        // The starts without answers have nothing to find, whatever the file.
        unknown = {{3, 1}};
    } else if (fault == "huge shape file") {
        MakeSparse(dir.filePath("VIDER6_2.ANS"), qint64(10) << 30);
        unknown = {{6, 2}};
    } else if (fault == "huge 3x20 file") {
        MakeSparse(dir.filePath("VIDER320.ANS"), qint64(10) << 30);
        unknown = {{3, 1}};
    } else if (fault == "short archive") {
        // Found first in the folder, it ends within start 3's answers.
        kilutest::WriteFile(dir.filePath("BKILU415.DAT"), ReadArchive(4, 78).bytes.left(200 * 78));
        unknown = {{4, 3}, {4, 4}, {4, 5}, {4, 6}};
    } else if (fault == "closed folder") {
        for (int kind = 3; kind <= 6; ++kind)
            for (const StartCell& start : StartCellsOf(kind))
                if (HasOwnAnswers(start))
                    unknown.insert({kind, start.position});
    } else {
        // The tool alone in a folder, with no archive beside it or under its ../share/kilu.
        QVERIFY(QDir(dir.path()).mkdir("bin"));
        tool = dir.filePath("bin/kilutool");
        QVERIFY(QFile::copy(QDir(BinDir()).filePath("kilutool"), tool));
        for (int kind = 3; kind <= 6; ++kind)
            for (const StartCell& start : StartCellsOf(kind))
                if (HasOwnAnswers(start))
                    unknown.insert({kind, start.position});
    }
    for (const auto& at : unknown)
        found.erase(at);

    // No archive of an installed game is found either.
    QProcess process;
    process.setEnvironment(QProcess::systemEnvironment()
                           << "XDG_DATA_HOME=" + dir.filePath("data") << "XDG_DATA_DIRS=" + dir.filePath("none"));
    if (fault == "closed folder") {
        QVERIFY(QFile::setPermissions(dir.path(), {}));
        // Root reads the folder whatever its mode: the tool runs as an ordinary user, its real and
        // effective ids both, since a program run with only the effective one changed is taken for
        // a set-user-ID one (no leak check in a sanitized build, for one).
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            process.setChildProcessModifier([uid, gid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(CannotDropRights);
            });
        }
    }
    QElapsedTimer timer;
    timer.start();
    process.start(tool, {"progress", dir.path()});
    const bool finished = process.waitForFinished(60000);
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (finished && process.exitCode() == CannotDropRights)
        QSKIP("cannot drop root's rights, so file modes are not honoured");
    QVERIFY(finished);
    // A file too large to be read through is refused, not read.
    if (fault.startsWith("huge"))
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), ProgressText(found, unknown));
    const QList<QByteArray> lines = err.trimmed().split('\n');
    QCOMPARE(lines.size(), says.size());
    for (qsizetype i = 0; i < says.size(); ++i) {
        QVERIFY2(lines[i].startsWith("kilutool progress: "), lines[i].constData());
        QVERIFY2(lines[i].endsWith(says[i].toUtf8()), lines[i].constData());
        if (fault == "closed folder")
            QCOMPARE(lines[i], "kilutool progress: " + QFile::encodeName(dir.path()) + ": " + says[i].toUtf8());
    }
}

void ToolTest::iconTree()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath("icons/hicolor");
    // A tree from before, with a picture of another size: it is written over, the rest stays.
    QVERIFY(QDir().mkpath(root + "/16x16/apps"));
    QFile old(root + "/16x16/apps/org.kilu.Kilu.png");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const Run run = RunTool({"icons", root, "org.kilu.Kilu", "16", "48", "512"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QStringList files;
    QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(root).relativeFilePath(walk.next());
    files.sort();
    QCOMPARE(files, (QStringList{"16x16/apps/org.kilu.Kilu.png", "48x48/apps/org.kilu.Kilu.png",
                                 "512x512/apps/org.kilu.Kilu.png", "scalable/apps/org.kilu.Kilu.svg"}));
    for (const int size : {16, 48, 512}) {
        const QByteArray png =
            kilutest::ReadFile(QStringLiteral("%1/%2x%2/apps/org.kilu.Kilu.png").arg(root).arg(size));
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        // IHDR: the width and height, 8-bit RGB.
        QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
        for (const int at : {16, 20})
            QCOMPARE(qFromBigEndian<quint32>(png.constData() + at), static_cast<quint32>(size));
        QCOMPARE(png.mid(24, 2), QByteArray("\x08\x02", 2));
    }
    QVERIFY(kilutest::ReadFile(root + "/scalable/apps/org.kilu.Kilu.svg")
                .contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    // A size refused among good ones: nothing is written.
    const QString refused = dir.filePath("refused");
    QCOMPARE(RunTool({"icons", refused, "org.kilu.Kilu", "32", "5000"}).exitCode, 2);
    QVERIFY(!QFileInfo::exists(refused));
}

void ToolTest::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("no command") << QStringList{} << 2 << QByteArray("usage: kilutool");
    QTest::newRow("unknown command") << QStringList{"play"} << 2 << QByteArray("usage: kilutool");
    QTest::newRow("solve with an argument") << QStringList{"solve", "x"} << 2 << QByteArray("usage: kilutool");
    QTest::newRow("dump without a file") << QStringList{"dump"} << 2 << QByteArray("usage: kilutool");
    QTest::newRow("dump of an unknown name")
        << QStringList{"dump", "notes.txt"} << 2 << QByteArray("not a completed-shape file");
    QTest::newRow("dump of a rectangle that is none")
        << QStringList{"dump", "BKILU611.DAT"} << 2 << QByteArray("not a completed-shape file");
    QTest::newRow("dump of a missing file")
        << QStringList{"dump", "VIDER6_1.ANS"} << 2 << QByteArray("No such file or directory");
    QTest::newRow("dump of a directory") << QStringList{"dump", "VIDER6_2.ANS"} << 2
                                         << QByteArray("not a regular file (a directory)");
    QTest::newRow("dump of a named pipe for a shape file")
        << QStringList{"dump", "VIDER6_3.ANS"} << 2 << QByteArray("not a regular file (a named pipe)");
    QTest::newRow("dump of a named pipe for an archive")
        << QStringList{"dump", "BKILU415.DAT"} << 2 << QByteArray("not a regular file (a named pipe)");
    QTest::newRow("dump of a device") << QStringList{"dump", "VIDER6_4.ANS"} << 2
                                      << QByteArray("not a regular file (a device)");
    QTest::newRow("archive into a missing directory")
        << QStringList{"archive", "missing"} << 1 << QByteArray("is not a directory");
    QTest::newRow("progress of a missing directory")
        << QStringList{"progress", "missing"} << 1 << QByteArray("is not a directory");
    QTest::newRow("progress of a file") << QStringList{"progress", "notes.txt"} << 1
                                        << QByteArray("is not a directory");
    QTest::newRow("progress of two folders") << QStringList{"progress", "a", "b"} << 2 << QByteArray("usage: kilutool");
    QTest::newRow("icons without a folder") << QStringList{"icons"} << 2 << QByteArray("usage: kilutool");
    QTest::newRow("icons of a size too small")
        << QStringList{"icons", "tree", "kilu", "32", "2"} << 2 << QByteArray("not an icon size (3 to 4096): 2");
    QTest::newRow("icons of a size that is no number")
        << QStringList{"icons", "tree", "kilu", "32px"} << 2 << QByteArray("not an icon size (3 to 4096): 32px");
}

void ToolTest::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile notes(dir.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("LLLL\n");
    notes.close();
    QVERIFY(QDir(dir.path()).mkdir("VIDER6_2.ANS"));
    QFile other(dir.filePath("BKILU611.DAT"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    for (const char* pipe : {"VIDER6_3.ANS", "BKILU415.DAT"})
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(pipe)).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", dir.filePath("VIDER6_4.ANS")));
    if (args.size() == 2)
        args[1] = dir.filePath(args[1]);
    // A tool waiting on a named pipe would wait for ever.
    const Run run = RunTool(args, {}, {}, 5000);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(says), run.err.constData());
    if (args.size() == 2 && args[0] != "solve")
        QVERIFY2(run.err.contains(QFile::encodeName(args[1])), run.err.constData());
    QVERIFY(!QFile::exists(dir.filePath("missing")));
}

KILU_TEST(ToolTest);
#include "ToolTest.moc"
