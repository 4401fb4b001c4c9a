// The search's order, completions, questions, saves and stop, against a plain enumeration of the rules.
#include "solver/Search.h"

#include "files/ShapeFile.h"
#include "model/BoardOps.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "solver/SteppedSearch.h"
#include "support/PlainSearch.h"
#include "support/ScriptedSearchHost.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace kilu;

Q_DECLARE_METATYPE(kilu::GameState)

namespace {

GameState XOnly(int kind, int start)
{
    GameState state = kilutest::RectangleState(kind);
    PlaceStartX(state, start);
    state.SelectedPiece = NoPiece;
    state.SelectedOrientation = NoPiece;
    return state;
}

// Puts pieces down as the player would: "Y4@7,2" is Y in orientation 4 anchored at column 7,
// row 2. False when a piece does not fit, so a broken fixture fails loudly.
bool PutPieces(GameState& state, const QString& placements)
{
    for (const QString& item : placements.split(' ', Qt::SkipEmptyParts)) {
        const int piece = PieceOfLetter(static_cast<std::uint8_t>(item[0].toLatin1()));
        const int orientation = item.mid(1, item.indexOf('@') - 1).toInt();
        const QStringList at = item.mid(item.indexOf('@') + 1).split(',');
        const int anchor = CellIndex(state, at[0].toInt(), at[1].toInt());
        if (piece == NoPiece || orientation > state.OrientMax[piece] || !FitsAt(state, piece, orientation, anchor))
            return false;
        PutPiece(state, piece, orientation, anchor);
        state.PieceState[piece] = PieceUsed;
        state.PlacementOrder[state.PlacedCount++] = static_cast<std::uint8_t>(piece);
    }
    return true;
}

// A board written row by row, '.' for an empty cell; the pieces on it count as placed.
GameState FromRows(int kind, int start, const QStringList& rows)
{
    GameState state = XOnly(kind, start);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c].toLatin1();
            state.Board[CellIndex(state, c, r)] = ch == '.' ? EmptyCell : static_cast<std::uint8_t>(ch);
        }
    for (int p = 0; p < PaletteCount; ++p)
        if (std::find(state.Board.begin(), state.Board.end(), PieceLetters[p]) != state.Board.end()) {
            state.PieceState[p] = PieceUsed;
            state.PlacementOrder[state.PlacedCount++] = static_cast<std::uint8_t>(p);
        }
    return state;
}

// The first completion of 6x10 start 1 in search order.
const QStringList FirstOf6x10Start1 = {
    "LLLLYTTTPI", "LXYYYYTPPI", "XXXFWWTPPI", "VXFFFWWZZI", "VNNNFUWUZI", "VVVNNUUUZZ",
};

// The inside cells column by column, '.' for empty.
std::string Cells(const GameState& state, const std::array<std::uint8_t, BoardSize>& board)
{
    std::string cells;
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r) {
            const std::uint8_t code = board[CellIndex(state, c, r)];
            cells += code == EmptyCell ? '.' : static_cast<char>(code);
        }
    return cells;
}

std::vector<std::string> PaintedCells(const GameState& state, const ScriptedSearchHost& host)
{
    std::vector<std::string> painted;
    for (const ScriptedSearchHost::Completion& completion : host.completions)
        painted.push_back(Cells(state, completion.board));
    return painted;
}

std::string Mirrored(const std::string& cells, int width, int height, bool topBottom)
{
    std::string out = cells;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            out[c * height + r] = topBottom ? cells[c * height + height - 1 - r] : cells[(width - 1 - c) * height + r];
    return out;
}

struct Reference {
    std::vector<std::string> completions;
    std::uint64_t placements = 0;
};

// The rules on a plain grid with bounds checks and the orientation list's cell steps: no walls,
// offsets or masks. Same order: first empty cell column by column, free pieces in palette order,
// orientations in list order.
void Enumerate(int width, int height, std::string& cells, std::array<bool, PieceCount>& free, Reference& out)
{
    if (std::none_of(free.begin(), free.end(), [](bool f) { return f; })) {
        out.completions.push_back(cells);
        return;
    }
    const std::size_t first = cells.find('.');
    if (first == std::string::npos)
        return;
    const int column = static_cast<int>(first) / height, row = static_cast<int>(first) % height;
    for (int p = 0; p < PaletteCount; ++p) {
        if (!free[p])
            continue;
        for (const OrientShape& shape : OrientationList()) {
            if (shape.piece != p)
                continue;
            std::array<int, 5> at{static_cast<int>(first)};
            bool fits = true;
            for (int k = 0; k < 4; ++k) {
                const int c = column + shape.cells[k].dc, r = row + shape.cells[k].dr;
                fits = fits && c >= 0 && c < width && r >= 0 && r < height && cells[c * height + r] == '.';
                at[k + 1] = c * height + r;
            }
            if (!fits)
                continue;
            for (int index : at)
                cells[index] = PieceLetters[p];
            free[p] = false;
            ++out.placements;
            Enumerate(width, height, cells, free, out);
            free[p] = true;
            for (int index : at)
                cells[index] = '.';
        }
    }
}

Reference ReferenceFor(const GameState& state)
{
    Reference out;
    std::string cells = Cells(state, state.Board);
    std::array<bool, PieceCount> free{};
    for (int p = 0; p < PaletteCount; ++p)
        free[p] = state.PieceState[p] == PieceFree;
    Enumerate(state.BoardWidth, state.BoardHeight, cells, free, out);
    return out;
}

// What the host hears at a completion: the two questions in order, with the save's outcome between
// them when the player asked for one, and nothing else (no panel text: that is the host's own).
using Calls = std::vector<std::string>;
const Calls AskedOnly = {"ask SaveCompletion", "ask GoOn"};
Calls SaveAnswered(const char* outcome)
{
    return {"ask SaveCompletion", std::string("saveDone ") + outcome, "ask GoOn"};
}

// What a host can read of the game at one call of the search.
struct Seen {
    std::string call;
    std::array<std::uint8_t, BoardSize> board{};
    std::array<std::uint8_t, PieceCount> pieceState{};
    std::uint8_t placedCount = 0;
    bool searchStop = false, savedByAnalysis = false;
    bool operator==(const Seen&) const = default;
};

// A scripted host that also notes the game at every call it gets.
class WatchingHost : public ScriptedSearchHost {
  public:
    explicit WatchingHost(const GameState& state) : ScriptedSearchHost(state), m_watched(state) {}

    std::vector<Seen> seen;

    void showCompletion() override
    {
        note("showCompletion");
        ScriptedSearchHost::showCompletion();
    }
    bool ask(SearchQuestion question) override
    {
        note(std::string("ask ") + Name(question));
        return ScriptedSearchHost::ask(question);
    }
    void saveDone(SaveOutcome outcome) override
    {
        note(std::string("saveDone ") + Name(outcome));
        ScriptedSearchHost::saveDone(outcome);
    }

  private:
    void note(std::string call)
    {
        seen.push_back({std::move(call), m_watched.Board, m_watched.PieceState, m_watched.PlacedCount,
                        m_watched.SearchStop, m_watched.SavedByAnalysis});
    }

    const GameState& m_watched;
};

using SearchFunction = void (*)(GameState&, SearchHost&, std::uint8_t, std::uint8_t, SearchCounters*);

// One analysis as the player answers it, and all it left behind.
struct AnalysisRun {
    GameState state;
    std::vector<Seen> seen{};
    SearchCounters counters{};
    std::string shapeFile{};  // the shape file's bytes, empty when nothing was saved
};

// Runs `search` on `board` with its shape file in `folder`: the player saves each completion when
// `save`, and goes on at each one but the `stopAt`-th (0: goes on at all `completions`).
AnalysisRun Analyse(SearchFunction search, const GameState& board, const QString& folder, bool save, int stopAt,
                    int completions)
{
    AnalysisRun run{board};
    run.state.ProgramDir.assign(folder.toStdString());
    PrepareCandidates(run.state);
    WatchingHost host(run.state);
    for (int k = 1; k <= completions; ++k)
        host.answers.insert(host.answers.end(), {save, k != stopAt});
    search(run.state, host, 0, 0, &run.counters);
    run.seen = std::move(host.seen);
    const std::filesystem::path file = ShapeFilePath(run.state);
    std::ifstream in(file, std::ios::binary);
    run.shapeFile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file);
    return run;
}

QString Codes(const std::uint8_t* bytes, std::size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

// Where the search's run parts from the plain search's, or an empty text when they agree on
// every call the host got, the counts, the game left behind and the shape file.
QString Difference(const AnalysisRun& search, const AnalysisRun& plain)
{
    for (std::size_t i = 0; i < search.seen.size() && i < plain.seen.size(); ++i) {
        const Seen& a = search.seen[i];
        const Seen& b = plain.seen[i];
        if (a == b)
            continue;
        QString what = QString("call %1 (%2, plain %3):").arg(i).arg(a.call.c_str(), b.call.c_str());
        if (a.board != b.board)
            what +=
                " board " + Codes(a.board.data(), a.board.size()) + " plain " + Codes(b.board.data(), b.board.size());
        if (a.pieceState != b.pieceState)
            what += " PieceState " + Codes(a.pieceState.data(), PieceCount) + " plain " +
                    Codes(b.pieceState.data(), PieceCount);
        if (a.placedCount != b.placedCount || a.searchStop != b.searchStop || a.savedByAnalysis != b.savedByAnalysis)
            what += QString(" PlacedCount/SearchStop/SavedByAnalysis %1/%2/%3 plain %4/%5/%6")
                        .arg(a.placedCount)
                        .arg(a.searchStop)
                        .arg(a.savedByAnalysis)
                        .arg(b.placedCount)
                        .arg(b.searchStop)
                        .arg(b.savedByAnalysis);
        return what;
    }
    if (search.seen.size() != plain.seen.size())
        return QString("%1 calls, plain %2").arg(search.seen.size()).arg(plain.seen.size());
    if (search.counters.placements != plain.counters.placements ||
        search.counters.completions != plain.counters.completions)
        return QString("placements/completions %1/%2, plain %3/%4")
            .arg(search.counters.placements)
            .arg(search.counters.completions)
            .arg(plain.counters.placements)
            .arg(plain.counters.completions);
    if (search.state.Board != plain.state.Board)
        return "board afterwards " + Codes(search.state.Board.data(), BoardSize) + " plain " +
               Codes(plain.state.Board.data(), BoardSize);
    if (search.state.PieceState != plain.state.PieceState)
        return "PieceState afterwards " + Codes(search.state.PieceState.data(), PieceCount) + " plain " +
               Codes(plain.state.PieceState.data(), PieceCount);
    if (!(search.state == plain.state))
        return "the game afterwards differs outside the board and the pieces";
    if (search.shapeFile != plain.shapeFile)
        return QString("shape file of %1 bytes, plain %2").arg(search.shapeFile.size()).arg(plain.shapeFile.size());
    return {};
}

}  // namespace

class SearchTest : public QObject {
    Q_OBJECT
  private slots:
    // Every completion in the order of the plain enumeration, with as many placements (no pruning);
    // afterwards the board, pieces and take-back order are as before.
    void completionsInSearchOrder_data();
    void completionsInSearchOrder();
    // Number of completions from every start cell, both halves of each mirror pair counted.
    void completionsFromEveryStart_data();
    void completionsFromEveryStart();
    // No at the continue question stops there: the board shows that completion, pieces all used.
    void stopLeavesCompletion_data();
    void stopLeavesCompletion();
    // Against the plain search, stopped at the first, second, a middle and the last completion,
    // and gone on through all: the host sees the same game at every call, and the game, the
    // counts and the shape file end the same.
    void stopsMatchPlainSearch_data();
    void stopsMatchPlainSearch();
    // Yes to save stores the board under the analysis name and reports Saved; the same board again
    // is refused as AlreadyStored.
    void saveThenSameShape();
    // Searches of one rectangle after another, with ever other pieces free, each as the plain one.
    void boardsOneAfterAnother();
    // Orientation tables replaced between searches on one rectangle: each search takes the tables
    // the state holds, never those it kept from one before, and a copy of the state taken before
    // the change still searches with the tables it was copied with.
    void orientationsReplaced_data();
    void orientationsReplaced();
    // The second half of every mirror pair is reported as already stored.
    void mirrorPairReportedSame_data();
    void mirrorPairReportedSame();
    // A save that cannot reach the file reports Failed, and the search still asks to go on.
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    // No free piece covers the first empty cell: nothing is shown or asked.
    void uncoverableFirstCellAsksNothing();
    // One free piece left: its hole is offered once.
    void oneFreePieceFillsItsHole_data();
    void oneFreePieceFillsItsHole();
    // Candidate list from PieceState; with none, the search does nothing.
    void prepareCandidates_data();
    void prepareCandidates();
    // Stopped at every completion and gone on from there, the search offers the completions of the
    // plain search run through, in its order, with as many placements up to each; at the end the
    // board is as it began, and nothing else of the game was touched.
    void steppedMatchesPlainSearch_data();
    void steppedMatchesPlainSearch();
    // Stepped searches on every rectangle and on other orientation tables, taking turns one
    // completion at a time with whole searches between them: each goes on as it would alone.
    void steppedSearchesTakeTurns();
};

void SearchTest::completionsInSearchOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QStringList>("rows");  // the whole board instead, when given
    QTest::addColumn<int>("count");
    QTest::newRow("6x10 start 1, X only") << 6 << 1 << "" << QStringList() << 442;
    QTest::newRow("3x20 start 1, X only") << 3 << 1 << "" << QStringList() << 4;
    QTest::newRow("4x15 start 2, X only") << 4 << 2 << "" << QStringList() << 18;
    QTest::newRow("6x10 start 3, Y V W") << 6 << 3 << "Y4@7,2 V3@4,0 W2@7,3" << QStringList() << 6;
    QTest::newRow("6x10 start 6, Y L I") << 6 << 6 << "Y0@0,0 L6@0,2 I1@9,1" << QStringList() << 2;
    QTest::newRow("6x10 start 7, Y V U") << 6 << 7 << "Y2@6,5 V0@0,0 U0@3,0" << QStringList() << 4;
    QTest::newRow("5x12 start 5, V Z I") << 5 << 5 << "V3@0,0 Z2@0,3 I0@5,4" << QStringList() << 8;
    // After U fills the left hole, the next empty cell is 68 cells on, past any nearby lookahead.
    QTest::newRow("3x20 start 1, holes at both ends")
        << 3 << 1 << "" << QStringList{"..XPPPLLLLFTTTWWZ...", ".XXXPPLNNFFFTWWYZZZ.", "..XIIIIINNNFTWYYYYZ."} << 1;
}

void SearchTest::completionsInSearchOrder()
{
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(QString, pieces);
    QFETCH(QStringList, rows);
    QFETCH(int, count);
    GameState state = rows.isEmpty() ? XOnly(kind, start) : FromRows(kind, start, rows);
    QVERIFY(PutPieces(state, pieces));
    const GameState before = state;
    const Reference reference = ReferenceFor(state);
    QCOMPARE(static_cast<int>(reference.completions.size()), count);

    PrepareCandidates(state);
    ScriptedSearchHost host(state);
    SearchCounters counters;
    Search(state, host, 0, 0, &counters);

    QCOMPARE(PaintedCells(state, host), reference.completions);
    QCOMPARE(counters.placements, reference.placements);
    QCOMPARE(counters.completions, reference.completions.size());
    for (const ScriptedSearchHost::Completion& completion : host.completions) {
        QCOMPARE(completion.calls, AskedOnly);
        for (int p = 0; p < PieceCount; ++p)
            QCOMPARE(completion.pieceState[p], PieceUsed);
    }
    QVERIFY(host.strayCalls.empty());
    QCOMPARE(state.Board, before.Board);
    QCOMPARE(state.PieceState, before.PieceState);
    QCOMPARE(state.PlacementOrder, before.PlacementOrder);
    QCOMPARE(state.SearchStop, false);
    QCOMPARE(state.SavedByAnalysis, false);
    QCOMPARE(state.PlacedCount, 11);
}

void SearchTest::completionsFromEveryStart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // The answers of each start cell; the mirror starts (3x20 all, 4x15 6, 5x12 odd) meet every
    // answer twice, once as its mirror image.
    const int counts[][10] = {
        {3, 4, 0, 0, 0, 0, 0, 0, 0},
        {4, 145, 18, 67, 81, 23, 68},
        {5, 164, 160, 114, 179, 146, 135, 122, 238, 50},
        {6, 442, 389, 262, 342, 276, 291, 337},
    };
    for (const auto& row : counts)
        for (const StartCell& start : StartCellsOf(row[0]))
            QTest::addRow("%dx%d start %d", row[0], 60 / row[0], start.position)
                << row[0] << int(start.position) << row[start.position];
}

void SearchTest::completionsFromEveryStart()
{
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, count);
    GameState state = XOnly(kind, start);
    const GameState before = state;
    QCOMPARE(PrepareCandidates(state), PaletteCount);
    ScriptedSearchHost host(state);
    SearchCounters counters;
    Search(state, host, 0, 0, &counters);
    QCOMPARE(static_cast<int>(host.completions.size()), count);
    QCOMPARE(counters.completions, static_cast<std::uint64_t>(count));
    QCOMPARE(state.Board, before.Board);
    QCOMPARE(state.PieceState, before.PieceState);
    QCOMPARE(state.SearchStop, false);
    // The painted boards are all different and all full.
    std::vector<std::string> painted = PaintedCells(state, host);
    for (const std::string& cells : painted)
        QVERIFY(cells.find('.') == std::string::npos);
    std::sort(painted.begin(), painted.end());
    QVERIFY(std::adjacent_find(painted.begin(), painted.end()) == painted.end());
}

void SearchTest::stopLeavesCompletion_data()
{
    QTest::addColumn<int>("stopAt");  // 1-based completion at which the player says No
    QTest::newRow("first") << 1;
    QTest::newRow("third") << 3;
    QTest::newRow("last") << 442;
}

void SearchTest::stopLeavesCompletion()
{
    QFETCH(int, stopAt);
    GameState state = XOnly(6, 1);
    const GameState before = state;
    const Reference reference = ReferenceFor(state);
    QCOMPARE(Cells(state, FromRows(6, 1, FirstOf6x10Start1).Board), reference.completions.front());

    PrepareCandidates(state);
    ScriptedSearchHost host(state);
    for (int k = 1; k < stopAt; ++k)
        host.answers.insert(host.answers.end(), {false, true});
    host.answers.insert(host.answers.end(), {false, false});
    Search(state, host, 0, 0);

    QCOMPARE(static_cast<int>(host.completions.size()), stopAt);
    QCOMPARE(host.completions.back().calls, AskedOnly);
    QCOMPARE(Cells(state, state.Board), reference.completions[stopAt - 1]);
    QCOMPARE(state.Board, host.completions.back().board);
    for (int p = 0; p < PieceCount; ++p)
        QCOMPARE(state.PieceState[p], PieceUsed);
    QCOMPARE(state.SearchStop, true);
    QCOMPARE(state.PlacedCount, 11);
    QCOMPARE(state.PlacementOrder, before.PlacementOrder);
    // The wall cells are untouched by the stopped search.
    for (int i = 0; i < BoardSize; ++i)
        if (before.Board[i] == WallCell)
            QCOMPARE(state.Board[i], WallCell);
}

void SearchTest::stopsMatchPlainSearch_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QStringList>("rows");  // the whole board instead, when given
    QTest::addColumn<bool>("save");         // the player saves every completion
    // The mirror starts meet each answer twice, so saving every completion hears AlreadyStored too.
    QTest::newRow("3x20 start 1, X only, saved") << 3 << 1 << "" << QStringList() << true;
    QTest::newRow("4x15 start 6, X only, saved") << 4 << 6 << "" << QStringList() << true;
    QTest::newRow("5x12 start 2, X only") << 5 << 2 << "" << QStringList() << false;
    QTest::newRow("6x10 start 1, X only") << 6 << 1 << "" << QStringList() << false;
    QTest::newRow("6x10 start 1, X and I") << 6 << 1 << "I1@9,0" << QStringList() << false;
    QTest::newRow("4x15 start 1, X and I, saved") << 4 << 1 << "I0@6,0" << QStringList() << true;
    QTest::newRow("6x10 start 3, Y V W, saved") << 6 << 3 << "Y4@7,2 V3@4,0 W2@7,3" << QStringList() << true;
    QTest::newRow("6x10 start 7, Y V U, saved") << 6 << 7 << "Y2@6,5 V0@0,0 U0@3,0" << QStringList() << true;
    QTest::newRow("5x12 start 5, V Z I") << 5 << 5 << "V3@0,0 Z2@0,3 I0@5,4" << QStringList() << false;
    QTest::newRow("3x20 start 1, holes at both ends, saved")
        << 3 << 1 << "" << QStringList{"..XPPPLLLLFTTTWWZ...", ".XXXPPLNNFFFTWWYZZZ.", "..XIIIIINNNFTWYYYYZ."} << true;
}

void SearchTest::stopsMatchPlainSearch()
{
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(QString, pieces);
    QFETCH(QStringList, rows);
    QFETCH(bool, save);
    GameState board = rows.isEmpty() ? XOnly(kind, start) : FromRows(kind, start, rows);
    QVERIFY(PutPieces(board, pieces));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const int count = static_cast<int>(Analyse(PlainSearch, board, dir.path(), false, 0, 0).counters.completions);
    QVERIFY(count > 0);
    const std::set<int> stops = {1, std::min(2, count), (count + 1) / 2, count, 0};
    for (int stopAt : stops) {
        const AnalysisRun plain = Analyse(PlainSearch, board, dir.path(), save, stopAt, count);
        const AnalysisRun search = Analyse(Search, board, dir.path(), save, stopAt, count);
        // The plain search itself is held to the script, so a row cannot pass by stopping nowhere.
        const auto shown = std::count_if(plain.seen.begin(), plain.seen.end(),
                                         [](const Seen& seen) { return seen.call == "showCompletion"; });
        QCOMPARE(shown, stopAt == 0 ? count : stopAt);
        QCOMPARE(plain.state.SearchStop, stopAt != 0);
        const QString difference = Difference(search, plain);
        QVERIFY2(difference.isEmpty(), qPrintable(QString("stop at %1: %2").arg(stopAt).arg(difference)));
    }
}

// The first completion of `board` with the pieces of `letters` taken off again.
GameState NearlyFull(const GameState& board, const QString& folder, const char* letters)
{
    GameState state = Analyse(PlainSearch, board, folder, false, 1, 1).state;
    state.ProgramDir = board.ProgramDir;
    state.SearchStop = false;
    for (const char* letter = letters; *letter != 0; ++letter) {
        for (std::uint8_t& cell : state.Board)
            if (cell == static_cast<std::uint8_t>(*letter))
                cell = EmptyCell;
        state.PieceState[PieceOfLetter(static_cast<std::uint8_t>(*letter))] = PieceFree;
    }
    return state;
}

void SearchTest::boardsOneAfterAnother()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::vector<std::pair<QString, GameState>> boards;
    const auto add = [&](const QString& name, GameState board, const QString& pieces) {
        QVERIFY2(PutPieces(board, pieces), qPrintable(name));
        boards.emplace_back(name, board);
    };
    add("6x10 Y V W", XOnly(6, 3), "Y4@7,2 V3@4,0 W2@7,3");
    add("5x12 V Z I", XOnly(5, 5), "V3@0,0 Z2@0,3 I0@5,4");
    boards.emplace_back("6x10, ten down", NearlyFull(XOnly(6, 1), dir.path(), "NI"));
    boards.emplace_back("5x12, eight down", NearlyFull(XOnly(5, 2), dir.path(), "YLWP"));
    boards.emplace_back("3x20, nine down", NearlyFull(XOnly(3, 1), dir.path(), "VFZ"));
    add("6x10 X and I", XOnly(6, 1), "I1@9,0");
    // A wall cell left empty: the search may put pieces there, as the plain one does.
    GameState open = XOnly(4, 1);
    open.Board[CellIndex(open, 2, 4)] = EmptyCell;
    boards.emplace_back("4x15, a wall cell empty", open);
    boards.emplace_back("6x10, nine down", NearlyFull(XOnly(6, 2), dir.path(), "LUT"));

    for (const auto& [name, board] : boards) {
        const AnalysisRun plain = Analyse(PlainSearch, board, dir.path(), false, 0, 1000);
        QVERIFY2(plain.counters.completions > 0, qPrintable(name));
        const AnalysisRun search = Analyse(Search, board, dir.path(), false, 0, 1000);
        const QString difference = Difference(search, plain);
        QVERIFY2(difference.isEmpty(), qPrintable(name + ": " + difference));
    }
}

void SearchTest::orientationsReplaced_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("fewer orientations of L") << "L max 3";
    QTest::newRow("orientations of L in reverse order") << "L reverse";
    QTest::newRow("orientations of every piece in reverse order") << "N reverse, V reverse, U reverse, W reverse, "
                                                                     "Z reverse, T reverse, F reverse, Y reverse, "
                                                                     "L reverse, P reverse, I reverse";
    QTest::newRow("the same tables set again") << "";
}

void SearchTest::orientationsReplaced()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameState before = XOnly(6, 1);
    QVERIFY(PutPieces(before, "I1@9,0"));
    GameState after = before;
    std::array<std::uint8_t, PieceCount> maxima = after.OrientMax.value();
    OrientTable table = after.Orient.value();
    for (const QString& step : change.split(", ", Qt::SkipEmptyParts)) {
        const QStringList words = step.split(' ');
        const std::uint8_t piece = PieceOfLetter(static_cast<std::uint8_t>(words[0][0].toLatin1()));
        QVERIFY(piece < PieceCount);
        if (words[1] == "max")
            maxima[piece] = static_cast<std::uint8_t>(words[2].toInt());
        else
            std::reverse(table[piece].begin(), table[piece].begin() + maxima[piece] + 1);
    }
    after.OrientMax = maxima;
    after.Orient = table;
    QCOMPARE(change.isEmpty(), after.Orient == before.Orient && after.OrientMax == before.OrientMax);

    for (const auto& [name, board] : {std::pair{"before", before}, {"after", after}, {"before again", before}}) {
        const AnalysisRun plain = Analyse(PlainSearch, board, dir.path(), false, 0, 1000);
        QVERIFY2(plain.counters.completions > 0, name);
        const AnalysisRun search = Analyse(Search, board, dir.path(), false, 0, 1000);
        const QString difference = Difference(search, plain);
        QVERIFY2(difference.isEmpty(), qPrintable(QString(name) + ": " + difference));
    }
}

void SearchTest::saveThenSameShape()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameState player = XOnly(6, 3);
    QVERIFY(PutPieces(player, "Y4@7,2 V3@4,0 W2@7,3"));
    player.ProgramDir.assign(dir.path().toStdString());
    const QString file = dir.filePath("VIDER6_3.ANS");

    GameState state = player;
    PrepareCandidates(state);
    ScriptedSearchHost first(state);
    first.answers = {true, false};
    Search(state, first, 0, 0);
    QCOMPARE(first.completions.size(), std::size_t{1});
    QCOMPARE(first.completions[0].calls, SaveAnswered("Saved"));
    QCOMPARE(state.SavedByAnalysis, true);
    QCOMPARE(QFileInfo(file).size(), ShapeRecordSize);
    const std::optional<ShapeRecord> record = ReadShapeRecord(file.toStdString(), 0);
    QVERIFY(record);
    QCOMPARE(std::string(record->creator.data(), 20), std::string(ComputerName(Language::Japanese)));
    QCOMPARE(record->creator[20], '\0');
    QCOMPARE(FieldText(record->answerKey.data(), 5), std::string("0603"));
    QCOMPARE(FieldText(record->date.data(), 17), std::string("2024/03/09 07:05"));
    QVERIFY(std::equal(record->board.begin(), record->board.end(), first.completions[0].board.begin()));

    // The analysis run again on the player's board: the stored board is refused, and the search
    // goes on to the next completion.
    state = player;
    PrepareCandidates(state);
    ScriptedSearchHost second(state);
    second.answers = {true, true, false, false};
    Search(state, second, 0, 0);
    QCOMPARE(second.completions.size(), std::size_t{2});
    QCOMPARE(second.completions[0].board, first.completions[0].board);
    QCOMPARE(second.completions[0].calls, SaveAnswered("AlreadyStored"));
    QCOMPARE(second.completions[1].calls, AskedOnly);
    QCOMPARE(QFileInfo(file).size(), ShapeRecordSize);
    QCOMPARE(state.SearchStop, true);
}

void SearchTest::mirrorPairReportedSame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<int>("count");
    QTest::newRow("3x20 start 1") << 3 << 1 << true << 4;
    QTest::newRow("4x15 start 6") << 4 << 6 << false << 68;
    QTest::newRow("5x12 start 9") << 5 << 9 << true << 50;
}

void SearchTest::mirrorPairReportedSame()
{
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(bool, topBottom);
    QFETCH(int, count);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameState state = XOnly(kind, start);
    QCOMPARE(topBottom ? state.CanFlipTopBottom : state.CanFlipLeftRight, true);
    state.ProgramDir.assign(dir.path().toStdString());
    PrepareCandidates(state);
    ScriptedSearchHost host(state);
    host.answers = std::deque<bool>(static_cast<std::size_t>(2 * count), true);
    Search(state, host, 0, 0);

    const std::vector<std::string> painted = PaintedCells(state, host);
    QCOMPARE(static_cast<int>(painted.size()), count);
    for (int i = 0; i < count; ++i) {
        const std::string mirror = Mirrored(painted[i], state.BoardWidth, state.BoardHeight, topBottom);
        const auto j = std::find(painted.begin(), painted.end(), mirror) - painted.begin();
        QVERIFY2(j < count && j != i, qPrintable(QString("completion %1 has no mirror offered").arg(i)));
        QCOMPARE(host.completions[i].saves,
                 std::vector<SaveOutcome>{j < i ? SaveOutcome::AlreadyStored : SaveOutcome::Saved});
    }
    const std::optional<long long> records = CountShapeRecords(ShapeFilePath(state));
    QVERIFY(records);
    QCOMPARE(*records, count / 2);
}

void SearchTest::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("fileIsDirectory");
    QTest::newRow("program directory missing") << false;
    QTest::newRow("shape file is a directory") << true;
}

void SearchTest::failedSaveIsReported()
{
    QFETCH(bool, fileIsDirectory);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameState state = XOnly(6, 3);
    QVERIFY(PutPieces(state, "Y4@7,2 V3@4,0 W2@7,3"));
    const QString programDir = fileIsDirectory ? dir.path() : dir.filePath("absent");
    if (fileIsDirectory)
        QVERIFY(QDir(dir.path()).mkdir("VIDER6_3.ANS"));
    state.ProgramDir.assign(programDir.toStdString());
    PrepareCandidates(state);
    ScriptedSearchHost host(state);
    host.answers = {true, true, false, false};
    Search(state, host, 0, 0);

    QCOMPARE(host.completions.size(), std::size_t{2});
    QCOMPARE(host.completions[0].calls, SaveAnswered("Failed"));
    QCOMPARE(host.completions[1].calls, AskedOnly);
    QCOMPARE(state.SavedByAnalysis, true);
    QCOMPARE(QFileInfo(dir.filePath("VIDER6_3.ANS")).isDir(), fileIsDirectory);
    QCOMPARE(QFileInfo::exists(dir.filePath("absent")), false);
}

void SearchTest::uncoverableFirstCellAsksNothing()
{
    // X on start 1 and I along the top row close off cells (0,0), (0,1) and (1,0).
    GameState state = XOnly(6, 1);
    QVERIFY(PutPieces(state, "I0@2,0 V0@7,0 U0@0,4"));
    const GameState before = state;
    PrepareCandidates(state);
    ScriptedSearchHost host(state);
    SearchCounters counters;
    Search(state, host, 0, 0, &counters);
    QVERIFY(host.completions.empty());
    QVERIFY(host.strayCalls.empty());
    QCOMPARE(counters.placements, std::uint64_t{0});
    QCOMPARE(state.Board, before.Board);
    QCOMPARE(state.PieceState, before.PieceState);
    QCOMPARE(state.PlacedCount, before.PlacedCount);
    QCOMPARE(state.SearchStop, false);
}

void SearchTest::oneFreePieceFillsItsHole_data()
{
    QTest::addColumn<int>("piece");
    for (int p = 0; p < PaletteCount; ++p)
        QTest::addRow("%c free", PieceLetters[p]) << p;
}

void SearchTest::oneFreePieceFillsItsHole()
{
    QFETCH(int, piece);
    const GameState full = FromRows(6, 1, FirstOf6x10Start1);
    GameState state = full;
    TakePiece(state, piece);
    state.PieceState[piece] = PieceFree;
    QCOMPARE(PrepareCandidates(state), 1);
    ScriptedSearchHost host(state);
    SearchCounters counters;
    Search(state, host, 0, 0, &counters);
    QCOMPARE(host.completions.size(), std::size_t{1});
    QCOMPARE(host.completions[0].board, full.Board);
    QCOMPARE(counters.placements, std::uint64_t{1});
}

void SearchTest::prepareCandidates_data()
{
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QByteArray>("candidates");
    QTest::newRow("X only") << "" << QByteArray("NYVLUWFZTPI");
    QTest::newRow("N F I placed") << "N0@4,0 F0@6,2 I1@9,0" << QByteArray("YVLUWZTP");
    QTest::newRow("one left") << "" << QByteArray("T");
    QTest::newRow("none left") << "" << QByteArray();
}

void SearchTest::prepareCandidates()
{
    QFETCH(QString, pieces);
    QFETCH(QByteArray, candidates);
    GameState state = XOnly(6, 2);
    QVERIFY(PutPieces(state, pieces));
    if (QString(QTest::currentDataTag()).endsWith("left")) {
        // Only the piece states matter here; the board keeps just X.
        for (int p = 0; p < PaletteCount; ++p)
            state.PieceState[p] = candidates.contains(PieceLetters[p]) ? PieceFree : PieceUsed;
    }
    state.SearchStop = true;
    state.SearchCandidates.fill(0);
    QCOMPARE(PrepareCandidates(state), int(candidates.size()));
    QCOMPARE(state.SearchStop, false);
    QCOMPARE(state.LastCandidate, static_cast<std::uint8_t>(candidates.size() - 1));
    for (int i = 0; i < PaletteCount; ++i)
        QCOMPARE(state.SearchCandidates[i],
                 i < candidates.size() ? PieceOfLetter(static_cast<std::uint8_t>(candidates[i])) : NoPiece);

    if (candidates.isEmpty()) {
        // Nothing to place: the search neither walks the board nor asks.
        const GameState before = state;
        ScriptedSearchHost host(state);
        Search(state, host, 0, 0);
        QVERIFY(host.completions.empty());
        QVERIFY(host.strayCalls.empty());
        QCOMPARE(state.Board, before.Board);
        QCOMPARE(state.PlacedCount, before.PlacedCount);
    }
}

namespace {

// The completions of one search in the order offered: the inside cells and the pieces' states of
// each, and the placements counted up to it.
struct Offered {
    std::vector<std::string> completions;
    std::vector<std::uint64_t> placements;
};

std::string Shown(const GameState& state)
{
    return Cells(state, state.Board) + " " + Codes(state.PieceState.data(), PieceCount).toStdString();
}

// Notes each completion of the plain search and goes on.
class OfferedHost : public SearchHost {
  public:
    OfferedHost(const GameState& state, const SearchCounters& counters) : m_state(state), m_counters(counters) {}
    Offered offered;
    void showCompletion() override
    {
        offered.completions.push_back(Shown(m_state));
        offered.placements.push_back(m_counters.placements);
    }
    bool ask(SearchQuestion question) override { return question == SearchQuestion::GoOn; }
    void saveDone(SaveOutcome) override {}
    LocalDateTime now() override { return {}; }

  private:
    const GameState& m_state;
    const SearchCounters& m_counters;
};

Offered PlainOffered(GameState state, std::uint8_t depth)
{
    PrepareCandidates(state);
    SearchCounters counters;
    OfferedHost host(state, counters);
    PlainSearch(state, host, depth, 0, &counters);
    return host.offered;
}

// One stepped search under way, a completion at a time.
struct Stepping {
    Stepping(const GameState& board, std::uint8_t depth) : state(board), search(depth, 0) { PrepareCandidates(state); }
    GameState state;
    SteppedSearch search;
    SearchCounters counters;
    Offered offered;
    bool over = false;

    // The next completion noted; false once there is none.
    bool step()
    {
        over = over || !search.next(state, &counters);
        if (over)
            return false;
        offered.completions.push_back(Shown(state));
        offered.placements.push_back(counters.placements);
        return true;
    }
};

}  // namespace

void SearchTest::steppedMatchesPlainSearch_data()
{
    QTest::addColumn<GameState>("board");
    QTest::addColumn<QString>("pieces");  // put down on the board first
    QTest::addColumn<int>("depth");
    QTemporaryDir dir;
    // From ten levels down to one, the levels that work out their children first and those that
    // do not; the walled walk where the compact one does not take the board.
    QTest::newRow("6x10 start 1, X only") << XOnly(6, 1) << "" << 0;
    QTest::newRow("3x20 start 1, X only") << XOnly(3, 1) << "" << 0;
    QTest::newRow("4x15 start 6, X only") << XOnly(4, 6) << "" << 0;
    QTest::newRow("6x10 start 1, X and I") << XOnly(6, 1) << "I1@9,0" << 0;
    QTest::newRow("6x10 start 3, Y V W") << XOnly(6, 3) << "Y4@7,2 V3@4,0 W2@7,3" << 0;
    QTest::newRow("5x12 start 5, V Z I") << XOnly(5, 5) << "V3@0,0 Z2@0,3 I0@5,4" << 0;
    QTest::newRow("3x20 start 1, holes at both ends")
        << FromRows(3, 1, {"..XPPPLLLLFTTTWWZ...", ".XXXPPLNNFFFTWWYZZZ.", "..XIIIIINNNFTWYYYYZ."}) << "" << 0;
    QTest::newRow("6x10, ten down") << NearlyFull(XOnly(6, 1), dir.path(), "NI") << "" << 0;
    QTest::newRow("5x12, eight down") << NearlyFull(XOnly(5, 2), dir.path(), "YLWP") << "" << 0;
    GameState open = XOnly(4, 1);
    open.Board[CellIndex(open, 2, 4)] = EmptyCell;
    QTest::newRow("4x15, a wall cell empty (walled)") << open << "" << 0;
    GameState reversed = XOnly(5, 9);
    OrientTable table = reversed.Orient.value();
    for (int p = 0; p < PaletteCount; ++p)
        std::reverse(table[p].begin(), table[p].begin() + reversed.OrientMax[p] + 1);
    reversed.Orient = table;
    QTest::newRow("5x12 start 9, orientations reversed") << reversed << "" << 0;
    QTest::newRow("every candidate down already (walled)") << NearlyFull(XOnly(6, 1), dir.path(), "NI") << "" << 2;
}

void SearchTest::steppedMatchesPlainSearch()
{
    QFETCH(GameState, board);
    QFETCH(QString, pieces);
    QFETCH(int, depth);
    QVERIFY(PutPieces(board, pieces));
    const Offered plain = PlainOffered(board, static_cast<std::uint8_t>(depth));
    QVERIFY(!plain.completions.empty());

    Stepping stepping(board, static_cast<std::uint8_t>(depth));
    const GameState prepared = stepping.state;
    // One step past the plain search's count is enough to see a search that does not end.
    while (stepping.offered.completions.size() <= plain.completions.size() && stepping.step()) {
        // Nothing but the board and the pieces is the stepped search's to change.
        GameState state = stepping.state;
        state.Board = prepared.Board;
        state.PieceState = prepared.PieceState;
        QVERIFY(state == prepared);
    }
    QCOMPARE(stepping.offered.completions, plain.completions);
    QCOMPARE(stepping.offered.placements, plain.placements);
    QCOMPARE(stepping.counters.completions, plain.completions.size());
    QVERIFY(stepping.state == prepared);
    QVERIFY(!stepping.search.next(stepping.state, &stepping.counters));
    QCOMPARE(stepping.counters.completions, plain.completions.size());
}

void SearchTest::steppedSearchesTakeTurns()
{
    GameState reversed = XOnly(6, 2);
    OrientTable table = reversed.Orient.value();
    std::reverse(table[PieceL].begin(), table[PieceL].begin() + reversed.OrientMax[PieceL] + 1);
    reversed.Orient = table;
    const std::vector<GameState> boards = {XOnly(6, 1), XOnly(5, 2), XOnly(4, 6), XOnly(3, 1), reversed};
    std::vector<Stepping> steppings;
    for (const GameState& board : boards)
        steppings.emplace_back(board, 0);
    // A whole search of its own between turns, as the hint makes, on yet other tables.
    GameState other = XOnly(6, 7);
    QVERIFY(PutPieces(other, "Y2@6,5 V0@0,0 U0@3,0"));
    PrepareCandidates(other);
    std::vector<Offered> plain;
    for (const GameState& board : boards)
        plain.push_back(PlainOffered(board, 0));
    for (bool any = true; any;) {
        any = false;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            Stepping& stepping = steppings[i];
            any = (stepping.offered.completions.size() <= plain[i].completions.size() && stepping.step()) || any;
            ScriptedSearchHost host(other);
            Search(other, host, 0, 0);
            QCOMPARE(host.completions.size(), std::size_t{4});
        }
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        QCOMPARE(steppings[i].offered.completions, plain[i].completions);
        QCOMPARE(steppings[i].offered.placements, plain[i].placements);
    }
}

KILU_TEST(SearchTest);
#include "SearchTest.moc"
