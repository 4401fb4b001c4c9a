// Which answers a start cell's stored boards have found: the same-shape rule per row of a table,
// "k / N" over a range, the files that cannot be read, and stepping among the answers not found.
#include "files/AnswerFile.h"
#include "files/AnswerProgress.h"
#include "files/FoundBoards.h"
#include "files/ShapeFile.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "support/AnswerArchive.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

using namespace kilu;
using kilutest::BoardBytes;
using kilutest::WriteArchive;
using kilutest::WriteFile;

namespace {

enum class Stored { Identity, TopBottom, LeftRight, HalfTurn, LetterTooMany, EmptyCells };

const LocalDateTime SavedAt{2024, 3, 7, 9, 5};

const StartCell& Start(int kind, int position)
{
    return *FindStartCell(kind, position);
}

// The rectangle's tiling (X on start 1) with the eleven palette letters moved on by `shift`: a
// different whole board for each shift 0 .. 10, every letter on five cells.
BoardBytes Answer(int kind, int shift)
{
    const GameState state = kilutest::RectangleState(kind);
    BoardBytes board = kilutest::BoardOf(state, kilutest::TilingOf(kind));
    for (int c = 0; c < state.BoardWidth; ++c) {
        for (int r = 0; r < state.BoardHeight; ++r) {
            std::uint8_t& cell = board[c * state.BoardStride + r];
            const int piece = PieceOfLetter(cell);
            if (piece < PaletteCount)
                cell = static_cast<std::uint8_t>(PieceLetters[(piece + shift) % PaletteCount]);
        }
    }
    return board;
}

// `board` as it is stored: mirrored or turned, or damaged so that it is no whole board.
BoardBytes Transformed(int kind, const BoardBytes& board, Stored how)
{
    const GameState state = kilutest::RectangleState(kind);
    const int w = state.BoardWidth, h = state.BoardHeight;
    switch (how) {
    case Stored::Identity:
        return board;
    case Stored::TopBottom:
        return MirroredBoard(board, w, h, BoardMirror::TopBottom);
    case Stored::LeftRight:
        return MirroredBoard(board, w, h, BoardMirror::LeftRight);
    case Stored::HalfTurn:
        return MirroredBoard(MirroredBoard(board, w, h, BoardMirror::TopBottom), w, h, BoardMirror::LeftRight);
    case Stored::LetterTooMany: {
        BoardBytes damaged = board;
        damaged[0] = damaged[0] == 'N' ? 'Y' : 'N';
        return damaged;
    }
    case Stored::EmptyCells: {
        BoardBytes damaged = board;
        damaged[0] = damaged[1] = EmptyCell;
        return damaged;
    }
    }
    return board;
}

QByteArray Record(const char* key, const BoardBytes& board)
{
    return kilutest::ShapeRecordBytes("tester", key, "2024/03/07 09:05", kilutest::RecordBoard(board));
}

std::filesystem::path Path(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

// The found flags as a text, one character per answer: 'x' found, '.' not.
QString Flags(const AnswerProgress& progress)
{
    QString flags;
    for (bool found : progress.found)
        flags += found ? QLatin1Char('x') : QLatin1Char('.');
    return flags;
}

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT
  private slots:
    // A stored board finds the answer under identity and the mirror its start allows, and only
    // those; another start's record or a damaged one finds nothing; each row against SameShape.
    void foundByRule_data();
    void foundByRule();
    // "k / N" over a range, with boards saved as the game saves them, a board stored with its
    // mirror counted once, and records of other starts and the walls around the cells ignored.
    void countOverRange();
    // No shape file is nothing found; files that cannot be read are told, and what could be read
    // still counts.
    void unreadableFiles_data();
    void unreadableFiles();
    // The 3x20 starts without answers of their own have nothing to find.
    void startWithoutAnswers();
    // Steps and scroll moves among the answers not yet found.
    void stepUnfound_data();
    void stepUnfound();
    void unfoundToward_data();
    void unfoundToward();
};

void ProgressTest::foundByRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("sameShape");  // what SameShape says of the stored record and the answer
    const auto row = [](const char* name, int kind, int position, Stored stored, const char* key, bool found,
                        bool sameShape) {
        QTest::newRow(name) << kind << position << static_cast<int>(stored) << QString::fromLatin1(key) << found
                            << sameShape;
    };
    row("6x10 identity", 6, 1, Stored::Identity, "0601", true, true);
    row("4x15 identity", 4, 1, Stored::Identity, "0401", true, true);
    row("3x20 identity", 3, 1, Stored::Identity, "0301", true, true);
    row("5x12 allowed mirror", 5, 1, Stored::TopBottom, "0501", true, true);
    row("3x20 allowed mirror", 3, 1, Stored::TopBottom, "0301", true, true);
    row("6x10 forbidden top-bottom mirror", 6, 1, Stored::TopBottom, "0601", false, false);
    row("6x10 forbidden left-right mirror", 6, 1, Stored::LeftRight, "0601", false, false);
    row("5x12 forbidden left-right mirror", 5, 1, Stored::LeftRight, "0501", false, false);
    row("3x20 forbidden left-right mirror", 3, 1, Stored::LeftRight, "0301", false, false);
    row("6x10 half turn", 6, 1, Stored::HalfTurn, "0601", false, false);
    row("5x12 half turn", 5, 1, Stored::HalfTurn, "0501", false, false);
    row("3x20 half turn", 3, 1, Stored::HalfTurn, "0301", false, false);
    // The same board under another start's key: the one 3x20 file holds every start's records.
    row("3x20 another start's record", 3, 1, Stored::Identity, "0302", false, true);
    row("6x10 another start's record", 6, 1, Stored::Identity, "0602", false, true);
    // A record that is no board finds nothing, not even an archive record damaged the same way.
    row("damaged: a letter on six cells", 6, 1, Stored::LetterTooMany, "0601", false, true);
    row("damaged: empty cells", 5, 1, Stored::EmptyCells, "0501", false, true);
}

void ProgressTest::foundByRule()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(int, stored);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(bool, sameShape);
    const StartCell& start = Start(kind, position);
    const Stored how = static_cast<Stored>(stored);
    const bool damaged = how == Stored::LetterTooMany || how == Stored::EmptyCells;
    const BoardBytes answer = damaged ? Transformed(kind, Answer(kind, 0), how) : Answer(kind, 0);
    const BoardBytes board = Transformed(kind, Answer(kind, 0), how);

    const QByteArray record = Record(key.toLatin1().constData(), board);
    GameState state = kilutest::RectangleState(kind);
    state.Board = answer;
    QCOMPARE(SameShape(DecodeShapeRecord(reinterpret_cast<const std::uint8_t*>(record.constData())), state), sameShape);

    QTemporaryDir dir;
    const QString shapes = dir.filePath(QStringLiteral("shapes.ANS"));
    const QString archive = dir.filePath(QStringLiteral("archive.DAT"));
    WriteFile(shapes, record);
    WriteArchive(archive, start, {answer});
    const AnswerProgress progress = ReadAnswerProgress(start, Path(shapes), Path(archive));
    QVERIFY(!progress.shapeFileUnreadable);
    QVERIFY(!progress.archiveUnreadable);
    QCOMPARE(progress.answerCount(), start.AnswerLast - start.AnswerFirst + 1);
    QCOMPARE(progress.isFound(start.AnswerFirst), found);
    QCOMPARE(progress.foundCount, found ? 1 : 0);
}

void ProgressTest::countOverRange()
{
    QTemporaryDir dir;
    const StartCell& start = Start(5, 1);  // records 0 .. 81, the top-bottom mirror allowed
    std::vector<BoardBytes> answers;
    for (int shift = 0; shift < PaletteCount; ++shift)
        answers.push_back(Answer(5, shift));
    const QString archive = dir.filePath(QStringLiteral("BKILU512.DAT"));
    WriteArchive(archive, start, answers);

    // Answers 0 and 3 saved by the game, 3 as its mirror.
    GameState state = kilutest::RectangleState(5);
    PlaceStartX(state, 1);
    state.ProgramDir.assign(dir.path().toStdString());
    for (const auto& [shift, mirror] : {std::pair{0, false}, std::pair{3, true}}) {
        state.Board = answers[shift];
        if (mirror)
            MirrorBoard(state, BoardMirror::TopBottom);
        QCOMPARE(SaveIfNew(state, [] { return SavedAt; }), SaveOutcome::Saved);
    }
    const QString shapes = kilutest::PathText(ShapeFilePath(state));
    QCOMPARE(shapes, dir.filePath(QStringLiteral("VIDER5_1.ANS")));
    // Answer 5 stored both ways, answer 7 under another start's key, answer 9 damaged.
    const BoardBytes fifth = Transformed(5, answers[5], Stored::TopBottom);
    WriteFile(shapes,
              Record("0501", answers[5]) + Record("0501", fifth) + Record("0503", answers[7]) +
                  Record("0501", Transformed(5, answers[9], Stored::LetterTooMany)),
              QIODevice::WriteOnly | QIODevice::Append);

    const AnswerProgress progress = ReadAnswerProgress(start, Path(shapes), Path(archive));
    QCOMPARE(progress.answerCount(), 82);
    QCOMPARE(progress.foundCount, 3);
    QCOMPARE(Flags(progress).left(12), QStringLiteral("x..x.x......"));
    QCOMPARE(Flags(progress).count(QLatin1Char('x')), 3);
    QVERIFY(!progress.allFound());
    QVERIFY(!progress.isFound(-1));
    QVERIFY(!progress.isFound(82));

    // The set holds the boards of this start only, whole boards only.
    FoundBoards boards(start);
    const QByteArray file = kilutest::ReadFile(shapes);
    for (qsizetype at = 0; at + ShapeRecordSize <= file.size(); at += ShapeRecordSize)
        boards.add(DecodeShapeRecord(reinterpret_cast<const std::uint8_t*>(file.constData() + at)));
    QCOMPARE(boards.size(), std::size_t{4});
    // The walls around the cells are no part of a board.
    BoardBytes walled = answers[3];
    walled[5] = '?';
    QVERIFY(boards.finds(walled.data()));
}

void ProgressTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("shapeFileUnreadable");
    QTest::addColumn<bool>("archiveUnreadable");
    QTest::addColumn<int>("found");
    QTest::newRow("no shape file") << "no shape file" << false << false << 0;
    QTest::newRow("shape file a directory") << "shape directory" << true << false << 0;
    QTest::newRow("shape file protected") << "shape protected" << true << false << 0;
    QTest::newRow("no archive") << "no archive" << false << true << 0;
    QTest::newRow("archive a directory") << "archive directory" << false << true << 0;
    // The answers up to the archive's end are still looked at.
    QTest::newRow("archive short") << "archive short" << false << true << 1;
}

void ProgressTest::unreadableFiles()
{
    QFETCH(QString, fault);
    QFETCH(bool, shapeFileUnreadable);
    QFETCH(bool, archiveUnreadable);
    QFETCH(int, found);
    QTemporaryDir dir;
    const StartCell& start = Start(4, 2);  // records 145 .. 162
    const QString shapes = dir.filePath(QStringLiteral("VIDER4_2.ANS"));
    const QString archive = dir.filePath(QStringLiteral("BKILU415.DAT"));
    const std::vector<BoardBytes> answers{Answer(4, 1), Answer(4, 2)};
    WriteArchive(archive, start, answers, fault == QLatin1String("archive short") ? 147 : -1);
    WriteFile(shapes, Record("0402", answers[0]));
    if (fault == QLatin1String("no shape file"))
        QVERIFY(QFile::remove(shapes));
    if (fault == QLatin1String("shape directory"))
        QVERIFY(QFile::remove(shapes) && QDir(dir.path()).mkdir(QStringLiteral("VIDER4_2.ANS")));
    if (fault.startsWith(QLatin1String("archive directory")))
        QVERIFY(QFile::remove(archive) && QDir(dir.path()).mkdir(QStringLiteral("BKILU415.DAT")));
    if (fault == QLatin1String("no archive"))
        QVERIFY(QFile::remove(archive));

    std::optional<Unprivileged> user;
    if (fault == QLatin1String("shape protected")) {
        QVERIFY(::chmod(shapes.toLocal8Bit().constData(), 0) == 0);
        QVERIFY(::chmod(dir.path().toLocal8Bit().constData(), 0755) == 0);
        QVERIFY(::chmod(archive.toLocal8Bit().constData(), 0644) == 0);
        user.emplace();
        if (!user->ready())
            QSKIP("cannot drop root rights; file modes would be ignored");
    }
    const AnswerProgress progress = ReadAnswerProgress(start, Path(shapes), Path(archive));
    QCOMPARE(progress.shapeFileUnreadable, shapeFileUnreadable);
    QCOMPARE(progress.archiveUnreadable, archiveUnreadable);
    QCOMPARE(progress.answerCount(), 18);
    QCOMPARE(progress.foundCount, found);
    QCOMPARE(progress.isFound(145), found == 1);
    QVERIFY(!progress.allFound());
}

void ProgressTest::startWithoutAnswers()
{
    QTemporaryDir dir;
    const QString shapes = dir.filePath(QStringLiteral("VIDER320.ANS"));
    WriteFile(shapes, Record("0302", Answer(3, 0)));
    for (int position = 2; position <= 8; ++position) {
        const AnswerProgress progress =
            ReadAnswerProgress(Start(3, position), Path(shapes), Path(dir.filePath(QStringLiteral("none"))));
        QCOMPARE(progress.answerCount(), 0);
        QCOMPARE(progress.foundCount, 0);
        QVERIFY(!progress.archiveUnreadable);
        QCOMPARE(ShapeFileNameOf(Start(3, position)), std::string_view("VIDER320.ANS"));
    }
    QCOMPARE(ShapeFileNameOf(Start(6, 7)), std::string_view("VIDER6_7.ANS"));
}

namespace {

// Records 10 .. 16; 11, 14 and 15 not found.
AnswerProgress SteppingProgress()
{
    AnswerProgress progress;
    progress.first = 10;
    progress.found = {true, false, true, true, false, false, true};
    progress.foundCount = 4;
    return progress;
}

}  // namespace

void ProgressTest::stepUnfound_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("reached");
    QTest::newRow("forward from a found one") << 10 << 1 << 11;
    QTest::newRow("forward over found ones") << 11 << 1 << 14;
    QTest::newRow("forward to the neighbour") << 14 << 1 << 15;
    QTest::newRow("none left forward") << 15 << 1 << 15;
    QTest::newRow("from the last record") << 16 << 1 << 16;
    QTest::newRow("back over found ones") << 14 << -1 << 11;
    QTest::newRow("none left back") << 11 << -1 << 11;
    QTest::newRow("two forward") << 10 << 2 << 14;
    QTest::newRow("a page with fewer left") << 12 << 5 << 15;
    QTest::newRow("to the first") << 16 << -7 << 11;
}

void ProgressTest::stepUnfound()
{
    QFETCH(int, from);
    QFETCH(int, steps);
    QFETCH(int, reached);
    QCOMPARE(StepUnfound(SteppingProgress(), from, steps), reached);
    // With every answer found nothing moves.
    AnswerProgress all = SteppingProgress();
    all.found.assign(all.found.size(), true);
    QCOMPARE(StepUnfound(all, from, steps), from);
}

void ProgressTest::unfoundToward_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("reached");
    QTest::newRow("onto an unfound one") << 10 << 14 << 14;
    QTest::newRow("onto a found one, on beyond it") << 10 << 12 << 14;
    QTest::newRow("past the last unfound one") << 10 << 16 << 15;
    QTest::newRow("back onto a found one") << 15 << 13 << 11;
    QTest::newRow("back past the first") << 11 << 10 << 11;
    QTest::newRow("no move") << 12 << 12 << 12;
}

void ProgressTest::unfoundToward()
{
    QFETCH(int, from);
    QFETCH(int, position);
    QFETCH(int, reached);
    QCOMPARE(UnfoundToward(SteppingProgress(), from, position), reached);
}

KILU_TEST(ProgressTest);
#include "ProgressTest.moc"
