// The rules of play without a window: phases, the palette and chooser, placing, carrying, removing,
// taking back, the mirror, the commands' guards, saving, the analysis and the hint, seen through the
// view.
#include "game/Game.h"

#include "files/ShapeFile.h"
#include "game/Quips.h"
#include "game/RuleTexts.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "solver/Search.h"
#include "support/FileBytes.h"
#include "support/PlainSearch.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <fstream>

using namespace kilu;
using kilutest::Placement;

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Which commands act, in Command order.
QList<bool> Acting(const Game& game)
{
    QList<bool> acting;
    for (int k = 0; k < CommandCount; ++k)
        acting << game.commandAvailable(static_cast<Command>(k));
    return acting;
}

// Records every report of the game as one line and answers questions from a queue (No once it
// runs dry). The reports of the commands that act go apart, with what `game` answered then.
class RecordingView : public GameView {
  public:
    QStringList events;
    std::deque<bool> answers;
    QString panel;
    const Game* game = nullptr;
    QList<QList<bool>> commandReports;

    void boardChanged() override { events << QStringLiteral("board"); }
    void boardAreaCleared() override { events << QStringLiteral("area cleared"); }
    void emptyBoardShown() override { events << QStringLiteral("empty board"); }
    void paletteCellChanged(int piece, PaletteLook look) override
    {
        static const char* const looks[] = {"free", "selected", "placed"};
        events << QStringLiteral("palette %1 %2").arg(piece).arg(QLatin1String(looks[static_cast<int>(look)]));
    }
    void paletteReset() override { events << QStringLiteral("palette reset"); }
    void chooserShown(int piece) override { events << QStringLiteral("chooser %1").arg(piece); }
    void chooserCleared() override { events << QStringLiteral("chooser cleared"); }
    void orientationMarkToggled(int o) override { events << QStringLiteral("mark %1").arg(o); }
    void carryStarted() override { events << QStringLiteral("carry"); }
    void carryEnded() override { events << QStringLiteral("carry ended"); }
    void hintMarked(int column, int row) override { events << QStringLiteral("hint %1,%2").arg(column).arg(row); }
    void hintUnmarked() override { events << QStringLiteral("hint gone"); }
    void mirrorOffered(MirrorKind kind) override
    {
        events << (kind == MirrorKind::LeftRight ? QStringLiteral("mirror left-right")
                                                 : QStringLiteral("mirror top-bottom"));
    }
    void mirrorWithdrawn() override { events << QStringLiteral("mirror withdrawn"); }
    void commandsChanged() override { commandReports << (game ? Acting(*game) : QList<bool>{}); }
    void browsersClosed() override { events << QStringLiteral("browsers closed"); }
    // Counted apart, so the reports around a save read as before.
    void shapeStored() override { ++stored; }
    int stored = 0;
    // The last text with its translation context, as the window gets it to translate.
    GameText said;
    void message(const GameText& text) override
    {
        said = text;
        panel = Utf8(text.japanese());
        events << QStringLiteral("say ") + panel;
    }
    bool ask(Question question) override
    {
        events << QStringLiteral("ask ") + Utf8(texts::QuestionText(question));
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void beep() override { events << QStringLiteral("beep"); }
    void folderUnusable(std::string_view folder, FolderProblem problem) override
    {
        events << (problem == FolderProblem::CannotCreate ? QStringLiteral("cannot create ")
                                                          : QStringLiteral("cannot write ")) +
                      Utf8(folder);
    }
    void showNow() override { events << QStringLiteral("show now"); }
};

// Every file of a game in one folder, as `kilu --dir` keeps them.
GameFolders OneFolder(const QString& path)
{
    const std::filesystem::path folder(path.toStdString());
    return GameFolders{folder, folder, {folder}};
}

// A game started on a fresh program directory, with its start-up reports cleared.
struct Play {
    QTemporaryDir dir;
    RecordingView view;
    Game game{view, [] { return LocalDateTime{2025, 1, 2, 3, 4}; }, 7u};

    Play()
    {
        view.game = &game;
        game.start(OneFolder(dir.path()), Settings{});
        view.events.clear();
    }
    GameState& state() { return game.state(); }
    Phase phase() const { return game.state().PlayPhase; }

    void placeX(int column = 1, int row = 2) { game.boardPressed({column, row}); }
    void take(int piece)
    {
        game.palettePressed(piece);
        game.paletteReleased();
    }
    void mark(int orientation) { game.boardPressed({-1, -1, orientation}); }
    void put(int column, int row) { game.boardPressed({column, row}); }
    void release(const BoardPress& at) { game.boardReleased(at); }
    void place(const Placement& p)
    {
        take(p.piece);
        mark(p.orientation);
        put(p.column, p.row);
    }
    // X on start 1 of the current rectangle, then the pieces of its tiling named, in that order.
    void lay(std::string_view letters)
    {
        const StartCell* start = FindStartCell(state().RectKind, 1);
        placeX(start->column, start->row);
        const kilutest::BoardBytes tiling = kilutest::BoardOf(state(), kilutest::TilingOf(state().RectKind));
        for (char letter : letters) {
            const Placement p = kilutest::PlacementIn(state(), tiling, letter);
            QVERIFY(p.found());
            place(p);
        }
        view.events.clear();
    }
    QByteArray shapeFile() const { return kilutest::ReadFile(dir.filePath(QStringLiteral("VIDER6_1.ANS"))); }
};

constexpr std::string_view AllPieces = "IVLNYTPUWFZ";
// The V piece of the 6x10 tiling: orientation and anchor.
constexpr Placement V{PieceV, 2, 0, 3};

bool IsRemark(const QString& text, bool finish)
{
    if (finish) {
        for (std::string_view remark : FinishQuipTable())
            if (text == Utf8(remark))
                return true;
        return false;
    }
    for (std::string_view remark : QuipTable())
        if (text == Utf8(remark))
            return true;
    return false;
}

}  // namespace

class GameTest : public QObject {
    Q_OBJECT
  private slots:
    // Start-up sets up 6x10, takes the settings and asks for the X start cell.
    void startUp();
    // Only a starred cell takes X; the mirror is offered where the start cell allows one.
    void startCell_data();
    void startCell();
    // Palette press and release: chooser shown, the same piece again goes back, another swaps.
    void paletteAndChooser();
    // Orientation icons: out-of-range ones do nothing, a new one moves the mark, the marked one
    // again picks the piece up.
    void orientations();
    // A piece that fits goes down with a remark; one that does not is refused, a carried one
    // goes back to the chooser. Dragged from its marked icon and released on a cell, it goes as a
    // click there would put it.
    void placing_data();
    void placing();
    // A release drops only when the press that picked the piece up is released on a board cell.
    void releaseWithoutDrop_data();
    void releaseWithoutDrop();
    // The eleventh piece shows a finishing remark and leaves the game in PickPiece.
    void wholeGame();
    // A placed piece comes off by a board press or a palette press; X never does.
    void removing();
    // Take-back undoes the last placement first, refuses on an empty board, drops a selection.
    void takeBack();
    // Which commands act in which phase: what the game answers and what the command does.
    void guards_data();
    void guards();
    // Each change of the commands that act is reported as it happens, and only a change.
    void commandReports();
    // Clearing the board asks first; the rectangle dialog's OK and close.
    void newSetAndRectangle();
    // The mirror swaps the rectangle's cells, twice gives the board back, and works while carrying.
    void mirror();
    // The save command: incomplete, asked, stored, refused as stored already, declined.
    void saving();
    // The analysis: its refusals, the questions at a completion, and the board given back.
    void analysis();
    // The hint on boards of every rectangle with any number of pieces: the count is the plain
    // search's, the piece, orientation and anchor are those of its first completion, nothing but the
    // selection changes, and one click on the anchor places the piece. Following the hints to the
    // end lays the first completion.
    void hint_data();
    void hint();
    // A board without a completion (and a complete one): a beep, the text, and nothing chosen.
    void hintWithoutCompletion_data();
    void hintWithoutCompletion();
    // The hint's mark goes at the player's next move on the board, the palette or the pieces, and
    // stays through commands that change neither.
    void hintMarkGoes_data();
    void hintMarkGoes();
    // Each board that reaches the shape file, by the save command or the analysis, is reported;
    // one declined, refused as stored already or not stored is not.
    void storedReported();
    // The browse commands: nothing saved, no archive, open and close.
    void browsing();
    // Saving makes the saved boards' folder on first use, and names it when it cannot be made or
    // written; the archive is taken from the first read-only folder that has it.
    void folders();
};

void GameTest::startUp()
{
    QTemporaryDir dir;
    RecordingView view;
    Game game(view, SystemNow, 1u);
    Settings settings;
    settings.positions.userDlg = {3, 4};
    settings.userName[0] = 'A';
    game.start(OneFolder(dir.path()), settings);
    QCOMPARE(view.events, QStringList{QStringLiteral("say 駒Ｘを置く位置を＊から選択して下さい。")});
    QCOMPARE(view.said.context, texts::Context);
    QCOMPARE(view.commandReports.size(), 1);
    const GameState& s = game.state();
    QCOMPARE(s.PlayPhase, Phase::StartCell);
    QCOMPARE(s.RectKind, 6);
    QCOMPARE(s.BoardWidth, 10);
    QCOMPARE(s.SelectedPiece, NoPiece);
    QCOMPARE(s.ChooserPiece, NoPiece);
    QCOMPARE(s.Positions.userDlg, (ScreenPoint{3, 4}));
    QCOMPARE(s.UserName[0], 'A');
    QCOMPARE(s.ProgramDir.str(), dir.path().toStdString());
    QCOMPARE(game.settingsToKeep().positions, s.Positions);
}

void GameTest::startCell_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("mirror");
    QTest::newRow("6x10 start 1") << 6 << 1 << 2 << true << QString();
    QTest::newRow("6x10 start 7") << 6 << 4 << 2 << true << QString();
    QTest::newRow("6x10 corner") << 6 << 0 << 0 << false << QString();
    QTest::newRow("6x10 beside the stars") << 6 << 5 << 3 << false << QString();
    QTest::newRow("3x20 start 5") << 3 << 6 << 1 << true << QStringLiteral("mirror top-bottom");
    QTest::newRow("4x15 start 6") << 4 << 7 << 1 << true << QStringLiteral("mirror left-right");
    QTest::newRow("5x12 start 2") << 5 << 2 << 1 << true << QString();
}

void GameTest::startCell()
{
    QFETCH(int, rectKind);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, taken);
    QFETCH(QString, mirror);
    Play play;
    if (rectKind != 6) {
        play.game.applyRectangle(rectKind);
        play.view.events.clear();
    }
    play.placeX(column, row);
    QCOMPARE(play.phase(), taken ? Phase::PickPiece : Phase::StartCell);
    QCOMPARE(play.state().cell(column, row), static_cast<std::uint8_t>(taken ? 'X' : EmptyCell));
    QStringList expected{QStringLiteral("say ")};
    if (taken)
        expected << QStringLiteral("board");
    if (!mirror.isEmpty())
        expected << mirror;
    QCOMPARE(play.view.events, expected);
    QCOMPARE(play.game.mirrorOffered(), !mirror.isEmpty());
}

void GameTest::paletteAndChooser()
{
    Play play;
    QVERIFY(!play.game.palettePressed(PieceV));
    QVERIFY(play.view.events.isEmpty());
    play.placeX();
    play.view.events.clear();

    QVERIFY(play.game.palettePressed(PieceV));
    QCOMPARE(play.state().SelectedPiece, PieceV);
    QCOMPARE(play.phase(), Phase::PickPiece);
    play.game.paletteReleased();
    QCOMPARE(play.view.events, (QStringList{"say ", "palette 2 selected", "chooser 2"}));
    QCOMPARE(play.phase(), Phase::PickOrient);
    QCOMPARE(play.state().ChooserPiece, PieceV);

    play.view.events.clear();
    play.take(PieceL);
    QCOMPARE(play.view.events,
             (QStringList{"say ", "palette 2 free", "palette 3 selected", "chooser cleared", "chooser 3"}));
    QCOMPARE(play.state().ChooserPiece, PieceL);
    QCOMPARE(play.phase(), Phase::PickOrient);

    play.view.events.clear();
    play.take(PieceL);
    QCOMPARE(play.view.events,
             (QStringList{"say ", "palette 3 free", "palette 3 selected", "chooser cleared", "palette 3 free"}));
    QCOMPARE(play.phase(), Phase::PickPiece);
    QCOMPARE(play.state().SelectedPiece, NoPiece);
    QCOMPARE(play.state().ChooserPiece, NoPiece);

    QVERIFY(!play.game.palettePressed(-1));
    QVERIFY(!play.game.palettePressed(PaletteCount));
}

void GameTest::orientations()
{
    Play play;
    play.placeX();
    play.take(PieceI);
    play.view.events.clear();
    play.mark(play.state().OrientMax[PieceI] + 1);
    play.mark(-1);
    QCOMPARE(play.view.events, (QStringList{"say ", "say "}));
    QCOMPARE(play.phase(), Phase::PickOrient);

    play.view.events.clear();
    play.mark(1);
    play.mark(0);
    QCOMPARE(play.view.events, (QStringList{"say ", "mark 1", "say ", "mark 1", "mark 0"}));
    QCOMPARE(play.phase(), Phase::OrientChosen);
    QCOMPARE(play.state().SelectedOrientation, 0);

    play.view.events.clear();
    play.mark(0);
    QCOMPARE(play.view.events, (QStringList{"say ", "carry"}));
    QVERIFY(play.game.carrying());
    // While carrying, the palette and the chooser take no presses.
    QVERIFY(!play.game.palettePressed(PieceV));
    play.mark(1);
    QCOMPARE(play.phase(), Phase::Moving);
    play.game.boardCancelled();
    QCOMPARE(play.phase(), Phase::OrientChosen);
    QCOMPARE(play.view.events.last(), QStringLiteral("carry ended"));
    play.game.boardCancelled();
    QCOMPARE(play.phase(), Phase::PickPiece);
    QCOMPARE(play.state().SelectedPiece, NoPiece);
}

namespace {

// How the piece in hand reaches its cell: a click in OrientChosen, carried and dropped by a click,
// or dragged from its marked icon and released there.
enum class Arrival { Click, Carried, Dragged };

}  // namespace

void GameTest::placing_data()
{
    QTest::addColumn<Arrival>("way");
    QTest::addColumn<bool>("fits");
    QTest::newRow("click, fits") << Arrival::Click << true;
    QTest::newRow("click, does not fit") << Arrival::Click << false;
    QTest::newRow("carried, fits") << Arrival::Carried << true;
    QTest::newRow("carried, does not fit") << Arrival::Carried << false;
    QTest::newRow("dragged, fits") << Arrival::Dragged << true;
    QTest::newRow("dragged, does not fit") << Arrival::Dragged << false;
}

void GameTest::placing()
{
    QFETCH(Arrival, way);
    QFETCH(bool, fits);
    const bool carried = way != Arrival::Click;
    Play play;
    play.placeX();
    play.take(V.piece);
    play.mark(V.orientation);
    if (way == Arrival::Carried) {
        play.mark(V.orientation);
        play.release({-1, -1, V.orientation});
    } else if (way == Arrival::Dragged) {
        play.mark(V.orientation);
    }
    QCOMPARE(play.phase(), carried ? Phase::Moving : Phase::OrientChosen);
    play.view.events.clear();
    // (1, 2) is X's centre.
    const BoardPress at = fits ? BoardPress{V.column, V.row} : BoardPress{1, 2};
    way == Arrival::Dragged ? play.release(at) : play.put(at.column, at.row);

    const GameState& s = play.state();
    if (fits) {
        QStringList expected{"say "};
        if (carried)
            expected << "carry ended";
        expected << "board"
                 << "chooser cleared"
                 << "palette 2 placed";
        QCOMPARE(play.view.events.mid(0, expected.size()), expected);
        QVERIFY(IsRemark(play.view.panel, false));
        QCOMPARE(s.PlayPhase, Phase::PickPiece);
        QCOMPARE(s.PlacedCount, 1);
        QCOMPARE(s.PlacementOrder[0], PieceV);
        QCOMPARE(s.PieceState[PieceV], PieceUsed);
        QCOMPARE(s.cell(0, 5), 'V');
        QCOMPARE(s.SelectedPiece, NoPiece);
        QCOMPARE(s.SelectedOrientation, NoPiece);
    } else {
        QStringList expected{"say "};
        if (carried)
            expected << "carry ended";
        expected << "say 置けませんよ！";
        QCOMPARE(play.view.events, expected);
        QCOMPARE(s.PlayPhase, Phase::OrientChosen);
        QCOMPARE(s.PlacedCount, 0);
        QCOMPARE(s.SelectedPiece, PieceV);
    }
}

void GameTest::releaseWithoutDrop_data()
{
    QTest::addColumn<QStringList>("before");  // what happens after the pick-up press
    QTest::addColumn<bool>("onCell");         // the release lands on V's cell, else off the board
    QTest::addColumn<Phase>("phase");
    QTest::newRow("released on the icon") << QStringList{} << false << Phase::Moving;
    QTest::newRow("plain click, then a release on a cell") << QStringList{"release icon"} << true << Phase::Moving;
    QTest::newRow("cancelled, then released on a cell") << QStringList{"cancel"} << true << Phase::OrientChosen;
    QTest::newRow("another press, then released on a cell") << QStringList{"press off"} << true << Phase::Moving;
    QTest::newRow("picked up again by a press, released off the board")
        << QStringList{"cancel", "press icon"} << false << Phase::Moving;
}

void GameTest::releaseWithoutDrop()
{
    QFETCH(QStringList, before);
    QFETCH(bool, onCell);
    QFETCH(Phase, phase);
    Play play;
    play.placeX();
    play.take(V.piece);
    play.mark(V.orientation);
    play.mark(V.orientation);
    for (const QString& step : before) {
        if (step == QLatin1String("release icon"))
            play.release({-1, -1, V.orientation});
        else if (step == QLatin1String("cancel"))
            play.game.boardCancelled();
        else if (step == QLatin1String("press off"))
            play.put(-1, -1);
        else
            play.mark(V.orientation);
    }
    play.view.events.clear();
    play.release(onCell ? BoardPress{V.column, V.row} : BoardPress{-1, -1, -1});
    QVERIFY(play.view.events.isEmpty());
    QCOMPARE(play.phase(), phase);
    QCOMPARE(play.state().PlacedCount, 0);
    // A carried piece still goes down by the next click.
    if (phase == Phase::Moving) {
        play.put(V.column, V.row);
        QCOMPARE(play.state().PlacedCount, 1);
    }
}

void GameTest::wholeGame()
{
    Play play;
    play.lay(AllPieces.substr(0, 10));
    QVERIFY(IsRemark(play.view.panel, false));
    QCOMPARE(play.view.said.context, QuipContext);
    play.place(kilutest::PlacementsOf(kilutest::Tiling6x10, 10, 6)[PieceZ]);
    QVERIFY(IsRemark(play.view.panel, true));
    QCOMPARE(play.view.said.context, QuipContext);
    QCOMPARE(play.state().PlacedCount, 11);
    QCOMPARE(play.state().PlayPhase, Phase::PickPiece);
    QCOMPARE(play.state().Board, kilutest::BoardOf(play.state(), kilutest::Tiling6x10));
}

void GameTest::removing()
{
    Play play;
    play.lay("IVL");
    // X's cell and an empty cell do nothing but clear the panel.
    play.put(1, 2);
    play.put(5, 5);
    QCOMPARE(play.view.events, (QStringList{"say ", "say "}));

    play.put(0, 5);  // V
    QCOMPARE(play.view.events.mid(2), (QStringList{"say ", "board", "palette 2 free", "say "}));
    QCOMPARE(play.state().PlacedCount, 2);
    QCOMPARE(play.state().PlacementOrder[0], PieceI);
    QCOMPARE(play.state().PlacementOrder[1], PieceL);
    QCOMPARE(play.state().PlacementOrder[2], NoPiece);
    QCOMPARE(play.state().cell(0, 5), EmptyCell);
    QCOMPARE(play.phase(), Phase::PickPiece);

    // The placed I taken from the palette comes off and shows its icons.
    play.view.events.clear();
    play.take(PieceI);
    QCOMPARE(play.view.events,
             (QStringList{"say ", "palette 10 selected", "board", "palette 10 free", "say ", "chooser 10"}));
    QCOMPARE(play.state().PlacedCount, 1);
    QCOMPARE(play.state().PieceState[PieceI], PieceFree);
    QCOMPARE(play.phase(), Phase::PickOrient);
}

void GameTest::takeBack()
{
    Play play;
    play.game.UndoLastPiece();
    QVERIFY(play.view.events.isEmpty());
    play.placeX();
    play.view.events.clear();
    play.game.UndoLastPiece();
    QCOMPARE(play.view.events, (QStringList{"say ", "beep", "say いやーん！ 裸になっちゃう！"}));

    play.view.events.clear();
    play.lay("IV");
    play.take(PieceL);
    play.mark(0);
    play.view.events.clear();
    play.game.UndoLastPiece();
    QCOMPARE(play.view.events, (QStringList{"say ", "palette 3 free", "chooser cleared", "board", "palette 2 free"}));
    QCOMPARE(play.phase(), Phase::PickPiece);
    QCOMPARE(play.state().PlacedCount, 1);
    QCOMPARE(play.state().PieceState[PieceV], PieceFree);
    QCOMPARE(play.state().PlacementOrder[1], NoPiece);
    play.game.UndoLastPiece();
    QCOMPARE(play.state().PlacedCount, 0);
    QCOMPARE(play.state().cell(9, 0), EmptyCell);
    QCOMPARE(play.state().cell(1, 2), 'X');
}

namespace {

// Puts the game into the phase named.
void Reach(Play& play, Phase phase)
{
    if (phase == Phase::StartCell)
        return;
    play.lay("IVL");
    if (phase == Phase::PickPiece)
        return;
    play.take(PieceN);
    if (phase == Phase::PickOrient)
        return;
    play.mark(0);
    if (phase == Phase::OrientChosen)
        return;
    play.mark(0);
}

}  // namespace

void GameTest::guards_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("acts");
    const struct {
        Command command;
        const char* name;
        bool in[5];  // StartCell, PickPiece, PickOrient, OrientChosen, Moving
    } table[] = {
        {Command::ClearBoard, "clear board", {false, true, false, false, false}},
        {Command::ChooseRectangle, "rectangle", {true, true, false, false, false}},
        {Command::TakeBack, "take back", {false, true, true, true, false}},
        {Command::Save, "save", {false, true, true, true, false}},
        {Command::BrowseShapes, "browse shapes", {false, true, true, true, false}},
        {Command::BrowseAnswers, "browse answers", {false, true, true, true, false}},
        {Command::Analyse, "analysis", {false, true, false, false, false}},
        {Command::Hint, "hint", {false, true, false, false, false}},
        {Command::CreatorName, "creator name", {false, true, true, true, false}},
        {Command::About, "about", {false, true, true, true, false}},
        {Command::Help, "help", {true, true, true, true, true}},
        {Command::Quit, "quit", {true, true, true, true, true}},
        // Start 1 of 6x10, where Reach puts X, offers no mirror.
        {Command::Mirror, "mirror", {false, false, false, false, false}},
    };
    const char* const phases[] = {"StartCell", "PickPiece", "PickOrient", "OrientChosen", "Moving"};
    for (const auto& row : table)
        for (int p = 0; p < 5; ++p)
            QTest::addRow("%s in %s", row.name, phases[p]) << row.command << static_cast<Phase>(p) << row.in[p];
}

void GameTest::guards()
{
    QFETCH(Command, command);
    QFETCH(Phase, phase);
    QFETCH(bool, acts);
    Play play;
    Reach(play, phase);
    QCOMPARE(play.phase(), phase);
    QCOMPARE(play.game.commandAvailable(command), acts);
    play.view.events.clear();
    play.view.panel = QStringLiteral("before");
    bool went = false;
    switch (command) {
    case Command::ClearBoard:
        play.game.NewSet();
        went = !play.view.events.isEmpty();
        break;
    case Command::ChooseRectangle:
        went = play.game.beginChooseRectangle();
        break;
    case Command::Mirror:
        play.game.mirror();
        went = !play.view.events.isEmpty();
        break;
    case Command::TakeBack:
        play.game.UndoLastPiece();
        went = !play.view.events.isEmpty();
        break;
    case Command::Save:
        play.game.saveBoard();
        went = !play.view.events.isEmpty();
        break;
    case Command::BrowseShapes:
        play.game.browseShapes(false);
        went = !play.view.events.isEmpty();
        break;
    case Command::BrowseAnswers:
        play.game.browseAnswers(false);
        went = !play.view.events.isEmpty();
        break;
    case Command::Analyse:
        play.game.analyse();
        went = !play.view.events.isEmpty();
        break;
    case Command::Hint:
        play.game.hint();
        went = !play.view.events.isEmpty();
        break;
    case Command::CreatorName:
    case Command::About:
        went = play.game.beginDialogCommand(command);
        QCOMPARE(play.view.panel, went ? QString() : QStringLiteral("before"));
        break;
    case Command::Quit:
        went = !play.game.confirmQuit() && !play.view.events.isEmpty();
        break;
    case Command::Help:
        // The help window is the window's own; the game has no part in it.
        went = true;
        break;
    }
    QCOMPARE(went, acts);
    // A refused command leaves no trace at all.
    if (!acts)
        QVERIFY(play.view.events.isEmpty());
}

void GameTest::commandReports()
{
    Play play;
    RecordingView& view = play.view;
    view.commandReports.clear();
    int seen = 0;
    // After each step the last report tells what acts now, and no report repeats the one before.
    const auto check = [&](const char* step) {
        QVERIFY2(!view.commandReports.isEmpty() && view.commandReports.last() == Acting(play.game), step);
        for (; seen < view.commandReports.size(); ++seen)
            QVERIFY2(seen == 0 || view.commandReports[seen] != view.commandReports[seen - 1], step);
    };
    const auto quiet = [&](const char* step) { QVERIFY2(view.commandReports.size() == seen, step); };

    play.game.applyRectangle(3);
    quiet("a new game on another rectangle, from StartCell");
    play.placeX(6, 1);
    check("X placed, the mirror offered");
    QVERIFY(play.game.commandAvailable(Command::Mirror));
    play.take(PieceI);
    check("I taken");
    play.mark(0);
    quiet("orientation marked");
    play.mark(0);
    check("picked up");
    play.game.boardCancelled();
    check("carry cancelled");
    play.mark(0);
    play.release({0, 0});
    check("dragged and let go");
    QCOMPARE(play.state().PlacedCount, 1);
    play.take(PieceL);
    check("L taken");
    play.mark(0);
    play.put(0, 0);
    quiet("marked, and refused on the I");
    play.game.UndoLastPiece();
    check("piece in hand given up with the take-back");
    play.game.rectangleDialogClosed();
    check("mirror withdrawn");
    QVERIFY(!play.game.commandAvailable(Command::Mirror));
    play.view.answers = {true};
    play.game.NewSet();
    check("new set");
    QCOMPARE(play.phase(), Phase::StartCell);
}

void GameTest::newSetAndRectangle()
{
    Play play;
    play.game.applyRectangle(3);
    play.placeX(6, 1);
    play.take(PieceI);
    play.game.boardCancelled();
    play.view.events.clear();

    play.game.NewSet();
    QCOMPARE(play.view.events, QStringList{"ask 現在の駒組みが失われますがいいですか？"});
    QCOMPARE(play.phase(), Phase::PickPiece);

    play.view.events.clear();
    play.view.answers = {true};
    play.game.NewSet();
    QCOMPARE(play.view.events,
             (QStringList{"ask 現在の駒組みが失われますがいいですか？", "browsers closed", "mirror withdrawn",
                          "empty board", "palette reset", "say 駒Ｘを置く位置を＊から選択"}));
    QCOMPARE(play.phase(), Phase::StartCell);
    QCOMPARE(play.state().RectKind, 3);
    QVERIFY(!play.game.mirrorOffered());

    // The rectangle dialog: OK on an unknown kind keeps the rectangle but starts anew.
    play.placeX(6, 1);
    play.view.events.clear();
    QVERIFY(play.game.beginChooseRectangle());
    play.game.applyRectangle(9);
    play.game.rectangleDialogClosed();
    QCOMPARE(play.view.events, (QStringList{"browsers closed", "area cleared", "empty board", "palette reset",
                                            "say 駒Ｘを置く位置を＊から選択", "mirror withdrawn"}));
    QCOMPARE(play.state().RectKind, 3);
    QCOMPARE(play.state().cell(6, 1), EmptyCell);
    play.game.applyRectangle(5);
    QCOMPARE(play.state().BoardWidth, 12);
    QCOMPARE(play.state().PlacedCount, 0);
}

void GameTest::mirror()
{
    Play play;
    play.game.applyRectangle(3);
    play.placeX(6, 1);
    // Another start cell's game with a piece down: I along the top row from column 0.
    play.take(PieceI);
    play.mark(0);
    play.put(0, 0);
    QCOMPARE(play.state().PlacedCount, 1);
    const auto before = play.state().Board;
    play.view.events.clear();

    play.game.mirror();
    QCOMPARE(play.view.events, QStringList{"board"});
    QCOMPARE(play.state().Board, MirroredBoard(before, 20, 3, BoardMirror::TopBottom));
    QCOMPARE(play.state().cell(0, 2), 'I');
    QCOMPARE(play.state().cell(0, 0), EmptyCell);
    QCOMPARE(play.state().Board[3], WallCell);
    QCOMPARE(play.state().PlacementOrder[0], PieceI);

    // While a piece is carried the board still mirrors and the piece stays in hand.
    play.take(PieceL);
    play.mark(0);
    play.mark(0);
    play.game.mirror();
    QCOMPARE(play.state().Board, before);
    QVERIFY(play.game.carrying());

    QVERIFY(play.game.commandAvailable(Command::Mirror));
    play.game.rectangleDialogClosed();
    QVERIFY(!play.game.commandAvailable(Command::Mirror));
    play.view.events.clear();
    play.game.mirror();
    QVERIFY(play.view.events.isEmpty());
    QCOMPARE(play.state().Board, before);
}

void GameTest::saving()
{
    Play play;
    play.lay("IVL");
    play.game.saveBoard();
    QCOMPARE(play.view.events, (QStringList{"beep", "beep", "say まだ完成してまへん！ ﾒﾒ"}));

    Play done;
    done.lay(AllPieces);
    done.view.answers = {false};
    done.game.saveBoard();
    QCOMPARE(done.view.events, (QStringList{"beep", "ask 完成形保存しますか？"}));
    QVERIFY(done.shapeFile().isEmpty());

    done.view.events.clear();
    done.view.answers = {true};
    done.game.saveBoard();
    QCOMPARE(done.view.events, (QStringList{"beep", "ask 完成形保存しますか？"}));
    const QByteArray file = done.shapeFile();
    QCOMPARE(file.size(), ShapeRecordSize);
    QCOMPARE(file.mid(21, 5), QByteArray("0601\0", 5));
    QCOMPARE(file.mid(26, 16), QByteArray("2025/01/02 03:04"));

    done.view.events.clear();
    done.game.saveBoard();
    QCOMPARE(done.view.events, (QStringList{"beep", "say 同形が保存済みです"}));
    QCOMPARE(done.shapeFile().size(), ShapeRecordSize);
}

void GameTest::analysis()
{
    Play few;
    few.lay("IV");
    few.game.analyse();
    QCOMPARE(few.view.events, (QStringList{"say ", "beep", "say 駒を３個以上置いて下さい！"}));

    Play full;
    full.lay(AllPieces);
    full.game.analyse();
    QCOMPARE(full.view.events, (QStringList{"say ", "beep", "say 完成しとりますがな ﾒﾒ"}));

    Play play;
    play.lay("IVL");
    const GameState before = play.state();
    // First completion: saved, go on; second: save asked and declined, stop.
    play.view.answers = {true, true, false, false};
    play.game.analyse();
    const QStringList completion{"board", "show now", "ask 保存しますか？"};
    QStringList expected{"say ", "say 解析中・・・", "show now"};
    expected << completion << "ask 解析を続けますか"
             << "say " << completion << "ask 解析を続けますか"
             << "beep"
             << "say 解析終了しました。"
             << "board";
    QCOMPARE(play.view.events, expected);
    QCOMPARE(play.state().Board, before.Board);
    QCOMPARE(play.state().PieceState, before.PieceState);
    QCOMPARE(play.state().PlacementOrder, before.PlacementOrder);
    QCOMPARE(play.state().PlacedCount, before.PlacedCount);
    QCOMPARE(play.state().PlayPhase, Phase::PickPiece);
    const QByteArray file = play.shapeFile();
    QCOMPARE(file.size(), ShapeRecordSize);
    QCOMPARE(file.left(20), QByteArray(ComputerName.data(), 20));

    // The same first completion again is stored already.
    play.view.events.clear();
    play.view.answers = {true, false};
    play.game.analyse();
    QVERIFY(play.view.events.contains(QStringLiteral("say 同形が保存されてますよ！")));
    QCOMPARE(play.shapeFile().size(), ShapeRecordSize);
    QVERIFY(!play.state().SavedByAnalysis);
}

namespace {

// What the plain search finds on a copy of the state, run through: its count and its first
// completion.
struct PlainAnswer {
    std::uint64_t completions = 0;
    kilutest::BoardBytes first{};
};

class FirstCompletionHost : public SearchHost {
  public:
    explicit FirstCompletionHost(const GameState& searched, PlainAnswer& answer)
        : m_searched(searched), m_answer(answer)
    {
    }
    void showCompletion() override
    {
        if (m_shown++ == 0)
            m_answer.first = m_searched.Board;
    }
    bool ask(SearchQuestion question) override { return question == SearchQuestion::GoOn; }
    void saveDone(SaveOutcome) override {}
    LocalDateTime now() override { return {}; }

  private:
    const GameState& m_searched;
    PlainAnswer& m_answer;
    int m_shown = 0;
};

PlainAnswer Plain(const GameState& state)
{
    PlainAnswer answer;
    GameState copy = state;
    PrepareCandidates(copy);
    FirstCompletionHost host(copy, answer);
    SearchCounters counters;
    PlainSearch(copy, host, 0, 0, &counters);
    answer.completions = counters.completions;
    return answer;
}

// The first empty cell in the search's order: column by column, each from the top.
std::pair<int, int> FirstEmptyCell(const GameState& state)
{
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r)
            if (state.cell(c, r) == EmptyCell)
                return {c, r};
    return {-1, -1};
}

// X on start `position` of rectangle `kind`, then the pieces named from the rectangle's tiling
// (which has X on start 1), as the player lays them.
void SetUp(Play& play, int kind, int position, std::string_view letters)
{
    if (kind != 6)
        play.game.applyRectangle(kind);
    const StartCell* start = FindStartCell(kind, position);
    QVERIFY(start);
    play.placeX(start->column, start->row);
    const kilutest::BoardBytes tiling = kilutest::BoardOf(play.state(), kilutest::TilingOf(kind));
    for (char letter : letters) {
        const Placement p = kilutest::PlacementIn(play.state(), tiling, letter);
        QVERIFY(p.found());
        play.place(p);
    }
    QCOMPARE(play.state().PlacedCount, static_cast<int>(letters.size()));
    QCOMPARE(play.phase(), Phase::PickPiece);
    play.view.events.clear();
}

QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

}  // namespace

void GameTest::hint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("letters");
    // The completions of an X-only board are the start's answers in the archive, and their mirror
    // images where the start allows a mirror (no whole board is its own mirror); -1 for others.
    QTest::addColumn<int>("archived");
    QTest::newRow("6x10 start 1, X alone") << 6 << 1 << "" << 442;
    QTest::newRow("6x10 start 7, X alone") << 6 << 7 << "" << 337;
    QTest::newRow("5x12 start 3, X alone, mirror") << 5 << 3 << "" << 2 * 57;
    QTest::newRow("4x15 start 6, X alone, mirror") << 4 << 6 << "" << 2 * 34;
    QTest::newRow("3x20 start 1, X alone, mirror") << 3 << 1 << "" << 2 * 2;
    QTest::newRow("6x10, X and one piece") << 6 << 1 << "I" << -1;
    QTest::newRow("6x10, X and two pieces") << 6 << 1 << "IV" << -1;
    QTest::newRow("6x10, the first cell covered") << 6 << 1 << "LNW" << -1;
    QTest::newRow("5x12, X and five pieces") << 5 << 1 << "LNWVT" << -1;
    QTest::newRow("4x15, one piece left") << 4 << 1 << "LNIVTWFZPY" << 1;
    QTest::newRow("3x20, X and four pieces") << 3 << 1 << "UPLF" << -1;
}

void GameTest::hint()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(QString, letters);
    QFETCH(int, archived);
    Play play;
    SetUp(play, kind, position, letters.toStdString());
    const GameState before = play.state();
    const QStringList files = Entries(play.dir);
    const PlainAnswer plain = Plain(before);
    QVERIFY(plain.completions > 0);
    if (archived >= 0)
        QCOMPARE(plain.completions, static_cast<std::uint64_t>(archived));
    const auto [column, row] = FirstEmptyCell(before);
    const Placement first =
        kilutest::PlacementIn(before, plain.first, static_cast<char>(plain.first[CellIndex(before, column, row)]));
    QVERIFY(first.found());
    QCOMPARE(QPoint(first.column, first.row), QPoint(column, row));

    play.game.hint();
    QCOMPARE(
        play.view.events,
        (QStringList{"say ", QStringLiteral("palette %1 selected").arg(first.piece),
                     QStringLiteral("chooser %1").arg(first.piece), QStringLiteral("mark %1").arg(first.orientation),
                     QStringLiteral("hint %1,%2").arg(column).arg(row),
                     QStringLiteral("say この形から完成できるのは %1 通り").arg(plain.completions)}));
    // The count fills the translated template.
    QCOMPARE(play.view.said.source, texts::CompletionsLeftSource);
    QCOMPARE(play.view.said.argument, std::to_string(plain.completions));
    // The piece chosen and its orientation marked, as by hand; nothing else of the game changed.
    GameState chosen = before;
    chosen.PlayPhase = Phase::OrientChosen;
    chosen.SelectedPiece = chosen.ChooserPiece = static_cast<std::uint8_t>(first.piece);
    chosen.SelectedOrientation = static_cast<std::uint8_t>(first.orientation);
    QVERIFY(play.state() == chosen);
    QCOMPARE(Entries(play.dir), files);

    // One click on the marked cell puts it down; the hints from there lay the first completion.
    for (int placed = before.PlacedCount + 1; placed <= PaletteCount; ++placed) {
        const auto [c, r] = FirstEmptyCell(play.state());
        const std::uint8_t piece = play.state().SelectedPiece;
        play.view.events.clear();
        play.put(c, r);
        QCOMPARE(play.view.events.value(0), QStringLiteral("hint gone"));
        QCOMPARE(play.state().PlacedCount, placed);
        QCOMPARE(play.state().PlacementOrder[placed - 1], piece);
        QCOMPARE(play.state().cell(c, r), static_cast<std::uint8_t>(PieceLetters[piece]));
        if (placed < PaletteCount) {
            play.game.hint();
            QCOMPARE(play.phase(), Phase::OrientChosen);
        }
    }
    QCOMPARE(play.state().Board, plain.first);
    QCOMPARE(Entries(play.dir), files);
}

void GameTest::hintWithoutCompletion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("shutIn");
    QTest::addColumn<QString>("says");
    const QString cannot = QStringLiteral("この形ではもう完成できません");
    // The 3x20 starts past the first have no answers: X there leaves no completion at all.
    QTest::newRow("3x20 start 2, X alone") << 3 << 2 << "" << false << cannot;
    QTest::newRow("6x10, two cells shut in") << 6 << 1 << "" << true << cannot;
    QTest::newRow("6x10, two cells shut in, among pieces") << 6 << 1 << "VNZ" << true << cannot;
    QTest::newRow("complete") << 6 << 1 << QString::fromLatin1(AllPieces.data(), AllPieces.size()) << false
                              << QStringLiteral("完成しとりますがな ﾒﾒ");
}

void GameTest::hintWithoutCompletion()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(QString, letters);
    QFETCH(bool, shutIn);
    QFETCH(QString, says);
    Play play;
    SetUp(play, kind, position, letters.toStdString());
    if (shutIn) {
        // I along the top from column 1 shuts the two cells above X's left arm in.
        play.place(kilutest::PlacementOfCells(PieceI, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
        QCOMPARE(play.state().PlacedCount, letters.size() + 1);
        play.view.events.clear();
    }
    const GameState before = play.state();
    if (before.PlacedCount < PaletteCount)
        QCOMPARE(Plain(before).completions, std::uint64_t{0});

    play.game.hint();
    QCOMPARE(play.view.events, (QStringList{"beep", "say " + says}));
    QVERIFY(play.state() == before);
    QCOMPARE(Entries(play.dir), QStringList());
}

void GameTest::hintMarkGoes_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("goes");
    QTest::newRow("click on the marked cell") << "anchor" << true;
    QTest::newRow("click where it does not fit") << "X" << true;
    QTest::newRow("another orientation") << "orientation" << true;
    QTest::newRow("the marked icon again, picked up") << "pick up" << true;
    QTest::newRow("another piece") << "palette" << true;
    QTest::newRow("right button") << "cancel" << true;
    QTest::newRow("take back") << "take back" << true;
    QTest::newRow("mirror") << "mirror" << true;
    QTest::newRow("save, refused") << "save" << false;
    QTest::newRow("browse shapes, none stored") << "browse" << false;
    QTest::newRow("about box") << "about" << false;
}

void GameTest::hintMarkGoes()
{
    QFETCH(QString, step);
    QFETCH(bool, goes);
    // 3x20 start 1 offers the top-bottom mirror; U down leaves something to take back.
    Play play;
    SetUp(play, 3, 1, "U");
    play.game.hint();
    const GameState hinted = play.state();
    const auto [column, row] = FirstEmptyCell(hinted);
    QCOMPARE(play.view.events.filter(QStringLiteral("hint ")),
             QStringList{QStringLiteral("hint %1,%2").arg(column).arg(row)});
    play.view.events.clear();

    if (step == QLatin1String("anchor"))
        play.put(column, row);
    else if (step == QLatin1String("X"))
        play.put(2, 1);
    else if (step == QLatin1String("orientation"))
        play.mark(hinted.SelectedOrientation == 0 ? 1 : 0);
    else if (step == QLatin1String("pick up"))
        play.mark(hinted.SelectedOrientation);
    else if (step == QLatin1String("palette"))
        play.take(hinted.SelectedPiece == PieceI ? PieceL : PieceI);
    else if (step == QLatin1String("cancel"))
        play.game.boardCancelled();
    else if (step == QLatin1String("take back"))
        play.game.UndoLastPiece();
    else if (step == QLatin1String("mirror"))
        play.game.mirror();
    else if (step == QLatin1String("save"))
        play.game.saveBoard();
    else if (step == QLatin1String("browse"))
        play.game.browseShapes(false);
    else
        QVERIFY(play.game.beginDialogCommand(Command::About));

    QVERIFY(!play.view.events.isEmpty());
    QCOMPARE(play.view.events.count(QStringLiteral("hint gone")), goes ? 1 : 0);
    if (goes) {
        // Before anything else the step shows, the board included.
        QCOMPARE(play.view.events.first(), QStringLiteral("hint gone"));
        return;
    }
    // Still true: one click on the mark puts the piece down.
    play.view.events.clear();
    play.put(column, row);
    QCOMPARE(play.view.events.first(), QStringLiteral("hint gone"));
    QCOMPARE(play.state().PlacedCount, hinted.PlacedCount + 1);
    QCOMPARE(play.state().cell(column, row), static_cast<std::uint8_t>(PieceLetters[hinted.SelectedPiece]));
}

void GameTest::storedReported()
{
    Play done;
    done.lay(AllPieces);
    done.view.answers = {false};
    done.game.saveBoard();
    QCOMPARE(done.view.stored, 0);
    done.view.answers = {true};
    done.game.saveBoard();
    QCOMPARE(done.view.stored, 1);
    done.game.saveBoard();
    QCOMPARE(done.view.stored, 1);

    // The analysis: the first completion saved, the second declined; then the first again, stored
    // already.
    Play play;
    play.lay("IVL");
    play.view.answers = {true, true, false, false};
    play.game.analyse();
    QCOMPARE(play.view.stored, 1);
    play.view.answers = {true, false};
    play.game.analyse();
    QCOMPARE(play.view.stored, 1);

    // A save that fails reports nothing either.
    Play blocked;
    blocked.lay(AllPieces);
    QVERIFY(QDir(blocked.dir.path()).mkdir(QStringLiteral("VIDER6_1.ANS")));
    blocked.view.answers = {true};
    blocked.game.saveBoard();
    QCOMPARE(blocked.view.stored, 0);
}

void GameTest::browsing()
{
    Play play;
    play.lay("IVL");
    BrowseDecision shapes = play.game.browseShapes(false);
    QCOMPARE(shapes.step, BrowserStep::Nothing);
    QCOMPARE(play.view.panel, QStringLiteral("まだ完成形が保存されていない！"));
    play.view.events.clear();
    BrowseDecision answers = play.game.browseAnswers(false);
    QCOMPARE(answers.step, BrowserStep::Nothing);
    QCOMPARE(play.view.events, (QStringList{"say ", "beep", "say 全回答ファイルがありません！"}));

    kilutest::WriteFile(play.dir.filePath(QStringLiteral("BKILU610.DAT")), QByteArray());
    answers = play.game.browseAnswers(false);
    QCOMPARE(answers.step, BrowserStep::Open);
    QVERIFY(answers.hasAnswers);
    QCOMPARE(play.game.browseAnswers(true).step, BrowserStep::Close);

    Play done;
    done.lay(AllPieces);
    done.view.answers = {true};
    done.game.saveBoard();
    shapes = done.game.browseShapes(false);
    QCOMPARE(shapes.step, BrowserStep::Open);
    QCOMPARE(shapes.records, 1);
    QCOMPARE(done.game.browseShapes(true).step, BrowserStep::Close);

    // The 3x20 start cells past the first own no answers of their own.
    Play strip;
    strip.game.applyRectangle(3);
    strip.placeX(6, 1);
    kilutest::WriteFile(strip.dir.filePath(QStringLiteral("BKILU320.DAT")), QByteArray());
    answers = strip.game.browseAnswers(false);
    QCOMPARE(answers.step, BrowserStep::Open);
    QVERIFY(!answers.hasAnswers);
}

void GameTest::folders()
{
    QTemporaryDir dir;
    const std::filesystem::path root(dir.path().toStdString());
    RecordingView view;
    Game game(
        view,
        [] {
            return LocalDateTime{2025, 1, 2, 3, 4};
        },
        7u);
    GameFolders folders{root / "config", root / "data" / "kilu", {root / "one", root / "two"}};
    std::filesystem::create_directories(root / "two");
    std::ofstream(root / "two" / "BKILU610.DAT") << "x";
    game.start(folders, Settings{});
    QCOMPARE(game.state().ProgramDir.str(), (root / "data" / "kilu").string());

    game.boardPressed({1, 2});
    const BrowseDecision answers = game.browseAnswers(false);
    QCOMPARE(answers.step, BrowserStep::Open);
    QCOMPARE(answers.archive, root / "two" / "BKILU610.DAT");

    const auto placements = kilutest::PlacementsOf(kilutest::Tiling6x10, 10, 6);
    for (char letter : AllPieces) {
        const Placement& p = placements[PieceOfLetter(static_cast<std::uint8_t>(letter))];
        game.palettePressed(p.piece);
        game.paletteReleased();
        game.boardPressed({-1, -1, p.orientation});
        game.boardPressed({p.column, p.row});
    }
    view.answers = {true};
    game.saveBoard();
    QVERIFY(std::filesystem::is_regular_file(root / "data" / "kilu" / "VIDER6_1.ANS"));
    QVERIFY(!std::filesystem::exists(root / "config"));

    // A file where the folder should be: the save fails and the folder is named.
    RecordingView blocked;
    Game other(blocked, SystemNow, 7u);
    std::ofstream(root / "file") << "x";
    other.start(GameFolders{root, root / "file" / "kilu", {root}}, Settings{});
    other.state() = game.state();
    other.state().ProgramDir.assign((root / "file" / "kilu").string());
    blocked.answers = {true};
    other.saveBoard();
    QCOMPARE(blocked.events.mid(blocked.events.size() - 2),
             (QStringList{"say 保存に失敗しちゃった！ ディスクを見てや",
                          "cannot create " + QString::fromStdString((root / "file" / "kilu").string())}));
}

KILU_TEST(GameTest);
#include "GameTest.moc"
