// The rules of play without a window: phases, the palette and chooser, placing, carrying, removing,
// taking back, the mirror, the commands' guards, saving, the analysis and the hint, the presses and
// keys paired and routed, all seen as the scenes the game reports and the calls that are not pictures.
#include "game/Game.h"

#include "files/Cp932.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "game/Quips.h"
#include "game/RuleTexts.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "solver/Search.h"
#include "support/AnswerArchive.h"
#include "support/FileBytes.h"
#include "support/GameMoves.h"
#include "support/PlainSearch.h"
#include "support/SceneChanges.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <fstream>

using namespace kilu;
using kilutest::CellPress;
using kilutest::Changes;
using kilutest::GroundPress;
using kilutest::IconPress;
using kilutest::Placement;
using kilutest::Seen;

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Records the scenes the game reports (each also as the line "scene") and every other call as one
// line; answers questions from a queue (No once it runs dry).
class RecordingView : public GameView {
  public:
    QStringList events;
    QList<Scene> scenes;
    std::deque<bool> answers;
    int stored = 0;
    // What the panel showed as each question opened.
    QStringList panelAtQuestions;

    void sceneChanged(const Scene& scene) override
    {
        scenes << scene;
        events << QStringLiteral("scene");
    }
    void browsersClosed() override { events << QStringLiteral("browsers closed"); }
    // Counted apart, so the calls around a save read as before.
    void shapeStored() override { ++stored; }
    bool ask(Question question) override
    {
        events << QStringLiteral("ask ") + Utf8(texts::QuestionText(question));
        panelAtQuestions << (scenes.isEmpty() ? QString() : Utf8(scenes.last().message.japanese()));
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
    void fileInUse(std::string_view file) override { events << QStringLiteral("in use ") + Utf8(file); }
    void fileNotOurs(std::string_view file) override { events << QStringLiteral("not ours ") + Utf8(file); }
    void fileTooLarge(std::string_view file) override { events << QStringLiteral("too large ") + Utf8(file); }
    void showNow() override { events << QStringLiteral("show now"); }
    // With `answerLater`, a question is recorded as ask() records it and left open, its answer
    // from the queue kept in `later` for the test to give.
    bool answerLater = false;
    std::optional<bool> later;
    std::optional<Question> laterQuestion;
    std::optional<bool> askOrLeaveOpen(Question question) override
    {
        const bool answer = ask(question);
        if (!answerLater)
            return answer;
        later = answer;
        laterQuestion = question;
        return std::nullopt;
    }
    // The calls but the scenes.
    QStringList calls() const
    {
        QStringList out = events;
        out.removeAll(QStringLiteral("scene"));
        return out;
    }
};

// Every file of a game in one folder, as `kilu --dir` keeps them.
GameFolders OneFolder(const QString& path)
{
    const std::filesystem::path folder(path.toStdString());
    return GameFolders{folder, folder, {folder}};
}

// A game started on a fresh program directory, with its start-up reports cleared, and the player's
// moves on it.
struct Play {
    QTemporaryDir dir;
    RecordingView view;
    Game game{view, [] { return LocalDateTime{2025, 1, 2, 3, 4}; }, 7u};

    Play()
    {
        game.start(OneFolder(dir.path()), Settings{});
        view.events.clear();
    }
    const GameState& state() const { return game.state(); }
    Phase phase() const { return game.state().PlayPhase; }
    Scene scene() const { return game.scene(); }

    void click(const BoardPress& at, PointerButton button = PointerButton::Left)
    {
        kilutest::ClickOn(game, at, button);
    }
    void placeX(int column = 1, int row = 2) { click(CellPress(column, row)); }
    void take(int piece) { kilutest::TakeFromPalette(game, piece); }
    void mark(int orientation) { click(IconPress(orientation)); }
    void put(int column, int row) { click(CellPress(column, row)); }
    void cancel() { click(GroundPress(), PointerButton::Right); }
    void key(PlayKey key) { kilutest::PressKey(game, key); }
    CommandStep run(Command command) { return game.run(command); }
    void place(const Placement& p)
    {
        take(p.piece);
        mark(p.orientation);
        put(p.column, p.row);
    }
    // Where the current rectangle's tiling has piece `letter`.
    Placement inTiling(char letter) const
    {
        return kilutest::PlacementIn(state(), kilutest::BoardOf(state(), kilutest::TilingOf(state().RectKind)), letter);
    }
    // X on start 1 of the current rectangle, then the pieces of its tiling named, in that order.
    void lay(std::string_view letters)
    {
        const StartCell* start = FindStartCell(state().RectKind, 1);
        placeX(start->column, start->row);
        for (char letter : letters) {
            const Placement p = inTiling(letter);
            QVERIFY(p.found());
            place(p);
        }
        view.events.clear();
    }
    QByteArray shapeFile() const { return kilutest::ReadFile(dir.filePath(QStringLiteral("VIDER6_1.ANS"))); }

    // A script of moves, as support/GameMoves.h writes them.
    void play(const QString& script) { kilutest::PlayMoves(game, script); }
};

constexpr std::string_view AllPieces = "IVLNYTPUWFZ";

}  // namespace

class GameTest : public QObject {
    Q_OBJECT
  private slots:
    // Start-up sets up 6x10, takes the settings and asks for the X start cell; the first scene is
    // the pictures as shipped with the question in the panel.
    void startUp();
    // The creator name follows the language while it is a default, at start and at each switch; a
    // chosen one stays; the analysis saves under the language's name; a save records either.
    void namesFollowLanguage_data();
    void namesFollowLanguage();
    // Only a starred cell takes X; the mirror is offered where the start cell allows one.
    void startCell_data();
    void startCell();
    // Each move of the player, after the moves before it: what the scene shows then, the calls
    // that are not pictures, and the phase. Palette and chooser, marking, carrying, placing by a
    // click, a drop or a drag, refusals, removing, taking back.
    void moves_data();
    void moves();
    // A press is paired with the release of its button on the same picture; the second press of a
    // double click, a second button on the palette and a release without its press do nothing.
    void pairing_data();
    void pairing();
    // Keyboard play: the arrows, Return, Escape, the letters and digits, held keys; the carried
    // piece follows the keys' cursor and the pointer, whichever moved it last.
    void keys_data();
    void keys();
    // The eleventh piece shows a finishing remark and leaves the game in PickPiece.
    void wholeGame();
    // A placed piece comes off by a board press or a palette press; X never does.
    void removing();
    // Take-back undoes the last placement first, refuses on an empty board, drops a selection.
    void takeBack();
    // Undo takes back as the take-back does; redo puts the pieces taken back down again, the last
    // one first, as the player would (remark included) in the cells they left. Each row's moves
    // lead where the row's plain moves lead. Another move on the board empties what can be redone;
    // a refused placement, the analysis, a save and a hint do not.
    void undoRedo_data();
    void undoRedo();
    // Which commands act in which phase: what the game answers, what the scene carries and what the
    // command does.
    void guards_data();
    void guards();
    // A scene is reported at each change and only then, and it carries the commands that act.
    void sceneReports();
    // Clearing the board asks first; the rectangle dialog's OK and close.
    void newSetAndRectangle();
    // The mirror swaps the rectangle's cells, twice gives the board back, and works while carrying.
    void mirror();
    // The save command: incomplete, asked, stored, refused as stored already, declined.
    void saving();
    // The analysis: its refusals, the questions at a completion with each completion on the screen
    // first, and the board given back.
    void analysis();
    // The analysis with each question left open and answered later: the same scenes, calls,
    // questions and saved boards as answered at once, and the game given back the same.
    void analysisAnsweredLater_data();
    void analysisAnsweredLater();
    // The commands' questions (clear board, quit, save) left open and answered later: the same
    // calls, scenes, saved boards and window step as answered at once, the step coming with the
    // answer; nothing happens before it.
    void commandAnsweredLater_data();
    void commandAnsweredLater();
    // The hint on boards of every rectangle with any number of pieces: the count is the plain
    // search's, the piece, orientation and anchor are those of its first completion, nothing but the
    // selection changes, and one click on the anchor places the piece. Following the hints to the
    // end lays the first completion.
    void hint_data();
    void hint();
    // A board without a completion (and a complete one): a beep, the text, and nothing chosen.
    void hintWithoutCompletion_data();
    void hintWithoutCompletion();
    // X on a start that has no answers in the archive says so, and so does the hint there; a start
    // with answers says nothing of the kind.
    void startWithoutAnswers_data();
    void startWithoutAnswers();
    // The hint's mark goes at the player's next move on the board, the palette or the pieces, and
    // stays through commands that change neither.
    void hintMarkGoes_data();
    void hintMarkGoes();
    // One Return after a hint puts the piece down on the hint's cell whether the frame showed or
    // not; the key's repeat does nothing.
    void returnAfterHint_data();
    void returnAfterHint();
    // A board stored by the save command or the analysis is told with the start's answers found
    // now, and without the count where the archive is missing; a declined save leaves the panel.
    void savedTold();
    // Each board that reaches the shape file, by the save command or the analysis, is reported;
    // one declined, refused as stored already or not stored is not.
    void storedReported();
    // The browse commands: nothing saved, no archive, open, close, and closed by the player.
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
    QCOMPARE(view.events, QStringList{QStringLiteral("scene")});
    const Scene& first = view.scenes.first();
    QVERIFY(first == game.scene());
    // Nothing is drawn at start-up: the scene is the shipped pictures' with the question.
    QCOMPARE(Changes(Scene{}, first),
             (QStringList{"say 駒Ｘを置く位置を＊から選択して下さい。", "acting rectangle,help,keys,quit"}));
    QCOMPARE(first.message.context, texts::Context);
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
    QTest::addColumn<QString>("says");
    QTest::newRow("6x10 start 1") << 6 << 1 << 2 << true << QString() << QString();
    QTest::newRow("6x10 start 7") << 6 << 4 << 2 << true << QString() << QString();
    QTest::newRow("6x10 corner") << 6 << 0 << 0 << false << QString() << QString();
    QTest::newRow("6x10 beside the stars") << 6 << 5 << 3 << false << QString() << QString();
    // A start without answers says so (startWithoutAnswers).
    QTest::newRow("3x20 start 5") << 3 << 6 << 1 << true << QStringLiteral("mirror top-bottom")
                                  << QStringLiteral("この開始位置には答えがありません");
    QTest::newRow("4x15 start 6") << 4 << 7 << 1 << true << QStringLiteral("mirror left-right") << QString();
    QTest::newRow("5x12 start 2") << 5 << 2 << 1 << true << QString() << QString();
}

void GameTest::startCell()
{
    QFETCH(int, rectKind);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, taken);
    QFETCH(QString, mirror);
    QFETCH(QString, says);
    Play play;
    if (rectKind != 6)
        play.game.applyRectangle(rectKind);
    const Scene before = play.scene();
    play.placeX(column, row);
    QCOMPARE(play.phase(), taken ? Phase::PickPiece : Phase::StartCell);
    QCOMPARE(play.state().cell(column, row), static_cast<std::uint8_t>(taken ? 'X' : EmptyCell));
    // The press empties the prompt and moves the keys' cell; X shows the cells instead of the stars.
    QStringList expected;
    if (taken)
        expected << "cells"
                 << "board";
    if (column != 0 || row != 0)
        expected << QStringLiteral("cursor %1,%2").arg(column).arg(row);
    if (!mirror.isEmpty())
        expected << mirror;
    expected << QStringLiteral("say ") + says;
    QCOMPARE(Seen(before, play.scene()), expected);
    QCOMPARE(play.scene().cell(column, row), static_cast<std::uint8_t>(taken ? 'X' : EmptyCell));
}

void GameTest::moves_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<Phase>("phase");
    const QStringList none;
    // On 6x10 with X on start 1 at (1, 2): the tiling has V (2) in orientation 2 at (0, 3), I (10)
    // in orientation 1 at (9, 0) and L (3) in orientation 1 at (0, 0); I has the icons 0 and 1.
    const QString x = QStringLiteral("c1,2");
    QTest::newRow("palette before X") << ""
                                      << "p2" << none << none << Phase::StartCell;
    QTest::newRow("a piece taken") << x << "p2" << QStringList{"palette 2 selected", "chooser 2"} << none
                                   << Phase::PickOrient;
    QTest::newRow("another piece") << x + " p2"
                                   << "p3" << QStringList{"palette 2 free", "palette 3 selected", "chooser 3"} << none
                                   << Phase::PickOrient;
    QTest::newRow("the same piece again puts it back")
        << x + " p3"
        << "p3" << QStringList{"palette 3 free", "chooser empty"} << none << Phase::PickPiece;
    QTest::newRow("another piece with an orientation marked")
        << x + " p3 o1"
        << "p2" << QStringList{"palette 2 selected", "palette 3 free", "chooser 2", "no mark"} << none
        << Phase::PickOrient;
    QTest::newRow("a number past the piece's icons") << x + " p10"
                                                     << "o2" << none << none << Phase::PickOrient;
    QTest::newRow("the ground beside the chooser") << x + " p10"
                                                   << "g" << none << none << Phase::PickOrient;
    QTest::newRow("an icon marked") << x + " p10"
                                    << "o1" << QStringList{"mark 1"} << none << Phase::OrientChosen;
    QTest::newRow("the mark moved") << x + " p10 o1"
                                    << "o0" << QStringList{"mark 0"} << none << Phase::OrientChosen;
    QTest::newRow("the marked icon again picks it up")
        << x + " p10 o0"
        << "o0" << QStringList{"carried 10/0 at 420,240"} << none << Phase::Moving;
    QTest::newRow("the palette while carrying") << x + " p10 o0 o0"
                                                << "p2" << none << none << Phase::Moving;
    QTest::newRow("an icon while carrying") << x + " p10 o0 o0"
                                            << "o1" << none << none << Phase::Moving;
    QTest::newRow("the pointer carries it")
        << x + " p10 o0 o0"
        << "m5,3" << QStringList{"carried 10/0 at 167,117"} << none << Phase::Moving;
    QTest::newRow("the right button puts the carried piece back")
        << x + " p10 o0 o0"
        << "x" << QStringList{"not carried"} << none << Phase::OrientChosen;
    QTest::newRow("picked up again after the right button")
        << x + " p10 o0 o0 x"
        << "o0" << QStringList{"carried 10/0 at 420,240"} << none << Phase::Moving;
    QTest::newRow("the right button drops the selection")
        << x + " p10 o0 o0 x"
        << "x" << QStringList{"palette 10 free", "chooser empty", "no mark"} << none << Phase::PickPiece;
    QTest::newRow("the right button with nothing in hand") << x << "x" << none << none << Phase::PickPiece;

    const QStringList placed{"board", "palette 2 placed", "chooser empty", "no mark", "cursor 0,3", "say remark"};
    QStringList dropped = placed;
    dropped.insert(4, QStringLiteral("not carried"));
    QStringList draggedIn = dropped;
    draggedIn.removeAll(QStringLiteral("cursor 0,3"));
    QTest::newRow("placed by a click") << x + " p2 o2"
                                       << "c0,3" << placed << none << Phase::PickPiece;
    QTest::newRow("refused by a click") << x + " p2 o2"
                                        << "c1,2" << QStringList{"say 置けませんよ！"} << none << Phase::OrientChosen;
    QTest::newRow("carried and dropped") << x + " p2 o2 o2"
                                         << "c0,3" << dropped << none << Phase::PickPiece;
    QTest::newRow("carried and refused") << x + " p2 o2 o2"
                                         << "c1,2" << QStringList{"not carried", "say 置けませんよ！"} << none
                                         << Phase::OrientChosen;
    QTest::newRow("dragged from its icon and let go") << x + " p2 o2 O2"
                                                      << "R0,3" << draggedIn << none << Phase::PickPiece;
    QTest::newRow("dragged and let go where it does not fit")
        << x + " p2 o2 O2"
        << "R1,2" << QStringList{"not carried", "say 置けませんよ！"} << none << Phase::OrientChosen;
    QTest::newRow("dragged and let go on its icon") << x + " p2 o2 O2"
                                                    << "Ro2" << none << none << Phase::Moving;
    QTest::newRow("dragged and let go on the ground") << x + " p2 o2 O2"
                                                      << "Rg" << none << none << Phase::Moving;
    QTest::newRow("a plain pick-up, then a release on a cell") << x + " p2 o2 o2"
                                                               << "R0,3" << none << none << Phase::Moving;
    QTest::newRow("cancelled while held, then released on a cell") << x + " p2 o2 O2 x"
                                                                   << "R0,3" << none << none << Phase::OrientChosen;
    QTest::newRow("another button while held, then released on a cell") << x + " p2 o2 O2 M"
                                                                        << "R0,3" << none << none << Phase::Moving;

    QTest::newRow("X's cell") << x + " +I +V +L"
                              << "c1,2" << QStringList{"cursor 1,2", "say "} << none << Phase::PickPiece;
    QTest::newRow("an empty cell") << x + " +I +V +L"
                                   << "c5,5" << QStringList{"cursor 5,5", "say "} << none << Phase::PickPiece;
    QTest::newRow("a placed piece taken off")
        << x + " +I +V +L"
        << "c0,5" << QStringList{"board", "palette 2 free", "cursor 0,5", "say "} << none << Phase::PickPiece;
    QTest::newRow("a placed piece taken from the palette")
        << x + " +I +V +L"
        << "p10" << QStringList{"board", "palette 10 free", "chooser 10", "say "} << none << Phase::PickOrient;

    QTest::newRow("take back with X alone")
        << x << "back" << QStringList{"say いやーん！ 裸になっちゃう！"} << QStringList{"beep"} << Phase::PickPiece;
    QTest::newRow("take back with a piece in hand")
        << x + " +I +V p3 o0"
        << "back" << QStringList{"board", "palette 2 free", "palette 3 free", "chooser empty", "no mark"} << none
        << Phase::PickPiece;
}

void GameTest::moves()
{
    QFETCH(QString, before);
    QFETCH(QString, move);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, calls);
    QFETCH(Phase, phase);
    Play play;
    play.play(before);
    const Scene was = play.scene();
    play.view.events.clear();
    play.play(move);
    QCOMPARE(Seen(was, play.scene()), seen);
    QCOMPARE(play.view.calls(), calls);
    QCOMPARE(play.phase(), phase);
    // The window is told of the scene exactly when it changed.
    QCOMPARE(play.view.events.contains(QStringLiteral("scene")), !(was == play.scene()));
    if (play.view.events.contains(QStringLiteral("scene")))
        QVERIFY(play.view.scenes.last() == play.scene());
}

void GameTest::pairing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<Phase>("phase");
    const QString x = QStringLiteral("c1,2");
    QTest::newRow("a double click on a star puts X down once")
        << ""
        << "c1,2 D1,2" << QStringList{"cells", "board", "cursor 1,2", "say "} << Phase::PickPiece;
    QTest::newRow("a double click on a palette cell leaves the piece in hand")
        << x << "p4 Dp4" << QStringList{"palette 4 selected", "chooser 4"} << Phase::PickOrient;
    QTest::newRow("a double click on an icon marks it, no more")
        << x + " p4"
        << "o3 Do3" << QStringList{"mark 3"} << Phase::OrientChosen;
    QTest::newRow("a double click on a placed piece's cell takes it off once")
        << x + " +V"
        << "c0,3 D0,3" << QStringList{"board", "palette 2 free", "say "} << Phase::PickPiece;
    QTest::newRow("the palette press ends at its release")
        << x << "P4" << QStringList{"palette 4 selected"} << Phase::PickPiece;
    QTest::newRow("a second button during a palette press belongs to it")
        << x << "P3 H4 Q" << QStringList{"palette 3 selected", "chooser 3"} << Phase::PickOrient;
    QTest::newRow("a palette press without release ends before a board press")
        << x << "P3 o1" << QStringList{"palette 3 selected", "chooser 3", "mark 1"} << Phase::OrientChosen;
    QTest::newRow("a palette press without release ends before the next one")
        << x + " p3"
        << "P3 P4 Q" << QStringList{"palette 3 free", "palette 4 selected", "chooser 4"} << Phase::PickOrient;
    QTest::newRow("a palette press without release ends before a letter")
        << x << "P3 kV" << QStringList{"palette 2 selected", "chooser 2"} << Phase::PickOrient;
    QTest::newRow("a placed piece's cell held down")
        << x + " +I"
        << "P10" << QStringList{"palette 10 selected", "say "} << Phase::PickPiece;
    QTest::newRow("a release without its press does nothing") << x << "Q R1,2 Rg" << QStringList{} << Phase::PickPiece;
}

void GameTest::pairing()
{
    QFETCH(QString, before);
    QFETCH(QString, moves);
    QFETCH(QStringList, seen);
    QFETCH(Phase, phase);
    Play play;
    play.play(before);
    const Scene was = play.scene();
    play.play(moves);
    QCOMPARE(Seen(was, play.scene()), seen);
    QCOMPARE(play.phase(), phase);
}

void GameTest::keys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<Phase>("phase");
    const QString x = QStringLiteral("c1,2");
    QTest::newRow("the first arrow shows the frame where it is") << ""
                                                                 << "right" << QStringList{"frame"} << Phase::StartCell;
    QTest::newRow("Return first shows the frame only") << ""
                                                       << "ret" << QStringList{"frame"} << Phase::StartCell;
    QTest::newRow("the arrows move it") << ""
                                        << "right right down" << QStringList{"cursor 1,1", "frame"} << Phase::StartCell;
    QTest::newRow("never off the rectangle")
        << ""
        << "left left up right right right right right right right right right right right down down down "
           "down down down down"
        << QStringList{"cursor 9,5", "frame"} << Phase::StartCell;
    QTest::newRow("a held arrow runs on")
        << ""
        << "right right* right*" << QStringList{"cursor 2,0", "frame"} << Phase::StartCell;
    QTest::newRow("Return on a star puts X down")
        << ""
        << "down right down down ret" << QStringList{"cells", "board", "cursor 1,2", "frame", "say "}
        << Phase::PickPiece;
    QTest::newRow("the keys go on from the cell the mouse pressed")
        << x << "right right" << QStringList{"cursor 2,2", "frame"} << Phase::PickPiece;
    QTest::newRow("a letter takes the piece")
        << x << "kV" << QStringList{"palette 2 selected", "chooser 2"} << Phase::PickOrient;
    QTest::newRow("a held letter is one press")
        << x << "kV kV*" << QStringList{"palette 2 selected", "chooser 2"} << Phase::PickOrient;
    QTest::newRow("a letter of no piece") << x << "kH kX" << QStringList{} << Phase::PickPiece;
    QTest::newRow("a digit marks its orientation") << x + " p2"
                                                   << "k3" << QStringList{"mark 2"} << Phase::OrientChosen;
    QTest::newRow("the marked orientation's digit picks the piece up at its icon")
        << x + " p2 o2"
        << "k3" << QStringList{"carried 2/2 at 500,240"} << Phase::Moving;
    QTest::newRow("a digit past the piece's icons") << x + " p10"
                                                    << "k3" << QStringList{} << Phase::PickOrient;
    QTest::newRow("Escape is the right button") << x + " p2 o2 o2"
                                                << "esc" << QStringList{"not carried"} << Phase::OrientChosen;
    QTest::newRow("a held Escape is one press") << x + " p2 o2 o2"
                                                << "esc esc*" << QStringList{"not carried"} << Phase::OrientChosen;
    // The carried piece goes where the keys' cell is, and Return drops it where it shows.
    QTest::newRow("an arrow brings the carried piece to the cursor")
        << x + " kV k3 k3"
        << "down" << QStringList{"carried 2/2 on 1,2", "frame"} << Phase::Moving;
    QTest::newRow("the arrows carry it on")
        << x + " kV k3 k3 down"
        << "left down" << QStringList{"carried 2/2 on 0,3", "cursor 0,3"} << Phase::Moving;
    QTest::newRow("the pointer takes it back") << x + " kV k3 k3 down left down"
                                               << "m5,3" << QStringList{"carried 2/2 at 167,117"} << Phase::Moving;
    QTest::newRow("the keys take it from the pointer")
        << x + " kV k3 k3 m5,3"
        << "up" << QStringList{"carried 2/2 on 1,2", "frame"} << Phase::Moving;
    QTest::newRow("Return drops it where it shows")
        << x + " kV k3 k3 down left down"
        << "ret" << QStringList{"board", "palette 2 placed", "chooser empty", "no mark", "not carried", "say remark"}
        << Phase::PickPiece;
}

void GameTest::keys()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QStringList, seen);
    QFETCH(Phase, phase);
    Play play;
    play.play(before);
    const Scene was = play.scene();
    play.play(keys);
    QCOMPARE(Seen(was, play.scene()), seen);
    QCOMPARE(play.phase(), phase);
}

void GameTest::wholeGame()
{
    Play play;
    play.lay(AllPieces.substr(0, 10));
    QVERIFY(kilutest::IsRemarkText(Utf8(play.scene().message.japanese()), false));
    QCOMPARE(play.scene().message.context, QuipContext);
    play.place(kilutest::PlacementsOf(kilutest::Tiling6x10, 10, 6)[PieceZ]);
    QVERIFY(kilutest::IsRemarkText(Utf8(play.scene().message.japanese()), true));
    QCOMPARE(play.scene().message.context, QuipContext);
    QCOMPARE(play.state().PlacedCount, 11);
    QCOMPARE(play.state().PlayPhase, Phase::PickPiece);
    QCOMPARE(play.state().Board, kilutest::BoardOf(play.state(), kilutest::Tiling6x10));
    QCOMPARE(play.scene().board, play.state().Board);
    for (int k = 0; k < PaletteCount; ++k)
        QCOMPARE(play.scene().palette[k], PaletteLook::Placed);
}

void GameTest::removing()
{
    Play play;
    play.lay("IVL");
    play.put(0, 5);  // V
    QCOMPARE(play.state().PlacedCount, 2);
    QCOMPARE(play.state().PlacementOrder[0], PieceI);
    QCOMPARE(play.state().PlacementOrder[1], PieceL);
    QCOMPARE(play.state().PlacementOrder[2], NoPiece);
    QCOMPARE(play.scene().cell(0, 5), EmptyCell);
    QCOMPARE(play.phase(), Phase::PickPiece);

    // The placed I taken from the palette comes off and shows its icons.
    play.take(PieceI);
    QCOMPARE(play.state().PlacedCount, 1);
    QCOMPARE(play.state().PieceState[PieceI], PieceFree);
    QCOMPARE(play.scene().cell(9, 0), EmptyCell);
    QCOMPARE(play.phase(), Phase::PickOrient);
}

void GameTest::takeBack()
{
    Play play;
    const Scene start = play.scene();
    play.run(Command::TakeBack);
    QVERIFY(play.view.events.isEmpty());
    QVERIFY(play.scene() == start);

    play.lay("IV");
    play.take(PieceL);
    play.mark(0);
    play.run(Command::TakeBack);
    QCOMPARE(play.phase(), Phase::PickPiece);
    QCOMPARE(play.state().PlacedCount, 1);
    QCOMPARE(play.state().PieceState[PieceV], PieceFree);
    QCOMPARE(play.state().PlacementOrder[1], NoPiece);
    play.run(Command::TakeBack);
    QCOMPARE(play.state().PlacedCount, 0);
    QCOMPARE(play.scene().cell(9, 0), EmptyCell);
    QCOMPARE(play.scene().cell(1, 2), 'X');
    QCOMPARE(play.scene().palette[PieceI], PaletteLook::Free);

    // Newest first, skipping a piece a click took off; at X alone it beeps.
    Play order;
    order.lay("IVL");
    order.put(0, 5);  // V off
    order.run(Command::TakeBack);
    QCOMPARE(order.scene().palette[PieceL], PaletteLook::Free);
    QCOMPARE(order.scene().palette[PieceI], PaletteLook::Placed);
    order.run(Command::TakeBack);
    QCOMPARE(order.state().PlacedCount, 0);
    QVERIFY(order.view.calls().isEmpty());
    order.run(Command::TakeBack);
    QCOMPARE(order.view.calls(), QStringList{"beep"});
    QCOMPARE(Utf8(order.scene().message.japanese()), QStringLiteral("いやーん！ 裸になっちゃう！"));
}

void GameTest::undoRedo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("redoable");
    QTest::addColumn<QString>("says");
    // X is on start 1 before the moves; 5x12 start 1 offers the top-bottom mirror.
    const QString all = QStringLiteral("+I +V +L +N +Y +T +P +U +W +F +Z");
    QTest::newRow("undo takes back as the take-back does") << 6 << "+I +V +L undo"
                                                           << "+I +V +L back" << true << "";
    QTest::newRow("redo puts it down again") << 6 << "+I +V +L undo redo"
                                             << "+I +V +L" << false << "remark";
    QTest::newRow("the last one taken back goes down first") << 6 << "+I +V +L undo undo redo"
                                                             << "+I +V" << true << "remark";
    QTest::newRow("all of them, in order") << 6 << "+I +V +L undo undo undo redo redo redo"
                                           << "+I +V +L" << false << "remark";
    QTest::newRow("the eleventh piece again") << 6 << all + " undo redo" << all << false << "finish remark";
    QTest::newRow("what the take-back button took") << 6 << "+I +V back redo"
                                                    << "+I +V" << false << "remark";
    QTest::newRow("undo gives up the piece in hand") << 6 << "+I +V p3 o0 undo"
                                                     << "+I" << true << "";
    QTest::newRow("redo gives up the piece in hand") << 6 << "+I +V undo p3 o0 redo"
                                                     << "+I +V" << false << "remark";
    QTest::newRow("redo does not act while carrying") << 6 << "+I +V undo p3 o0 o0 redo"
                                                      << "+I p3 o0 o0" << false << "";
    QTest::newRow("and acts once the piece is back") << 6 << "+I +V undo p3 o0 o0 redo x x redo"
                                                     << "+I +V" << false << "remark";
    QTest::newRow("nothing to take back, nothing to redo") << 6 << "undo redo"
                                                           << "" << false << "いやーん！ 裸になっちゃう！";
    QTest::newRow("after a mirror, where it lay") << 5 << "+I +V mirror undo redo"
                                                  << "+I +V mirror" << false << "remark";

    QTest::newRow("a piece placed empties it") << 6 << "+I +V +L undo undo +N"
                                               << "+I +N" << false << "remark";
    QTest::newRow("a piece taken off by a click") << 6 << "+I +V +L undo c9,0"
                                                  << "+V" << false << "";
    QTest::newRow("a piece taken off by the palette") << 6 << "+I +V +L undo p10"
                                                      << "+I +V p10" << false << "";
    QTest::newRow("the mirror") << 5 << "+I +V undo mirror"
                                << "+I mirror" << false << "";
    QTest::newRow("a new rectangle") << 6 << "+I +V undo rect6 c1,2"
                                     << "" << false << "";
    QTest::newRow("a cleared board") << 6 << "+I +V undo new c1,2"
                                     << "" << false << "";

    QTest::newRow("a refused placement keeps it") << 6 << "+I +V undo p3 o0 c1,2"
                                                  << "+I p3 o0" << true << "置けませんよ！";
    QTest::newRow("the analysis keeps it") << 6 << "+I +V +L +N undo analyse redo"
                                           << "+I +V +L +N" << false << "remark";
    QTest::newRow("a save keeps it") << 6 << "+I +V undo save redo"
                                     << "+I +V" << false << "remark";
    QTest::newRow("a hint keeps it") << 6 << "+I +V undo hint redo"
                                     << "+I +V" << false << "remark";
}

void GameTest::undoRedo()
{
    QFETCH(int, kind);
    QFETCH(QString, moves);
    QFETCH(QString, plain);
    QFETCH(bool, redoable);
    QFETCH(QString, says);
    const auto played = [&](Play& play, const QString& script) {
        if (kind != 6)
            play.game.applyRectangle(kind);
        const StartCell* start = FindStartCell(kind, 1);
        play.placeX(start->column, start->row);
        // Clearing the board is answered Yes; the analysis' questions No.
        if (script.contains(QLatin1String("new")))
            play.view.answers = {true};
        play.play(script);
    };
    Play play;
    played(play, moves);
    Play expected;
    played(expected, plain);

    // The same pieces in the same cells, placed in the same order, the same palette and chooser.
    QCOMPARE(play.state().Board, expected.state().Board);
    QCOMPARE(play.state().PlacementOrder, expected.state().PlacementOrder);
    QCOMPARE(play.state().PlacedCount, expected.state().PlacedCount);
    QCOMPARE(play.state().PieceState, expected.state().PieceState);
    QCOMPARE(play.phase(), expected.phase());
    QVERIFY(play.scene().palette == expected.scene().palette);
    QCOMPARE(play.scene().chooserPiece, expected.scene().chooserPiece);
    QCOMPARE(play.scene().markedOrientation, expected.scene().markedOrientation);
    QCOMPARE(play.scene().carried.shown(), expected.scene().carried.shown());

    QCOMPARE(play.game.commandAvailable(Command::Redo), redoable);
    QCOMPARE(play.scene().acts(Command::Redo), redoable);
    const QString text = Utf8(play.scene().message.japanese());
    QCOMPARE(kilutest::IsRemarkText(text, false)  ? QStringLiteral("remark")
             : kilutest::IsRemarkText(text, true) ? QStringLiteral("finish remark")
                                                  : text,
             says);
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
    QTest::addColumn<WindowStep>("then");
    const struct {
        Command command;
        const char* name;
        bool in[5];  // StartCell, PickPiece, PickOrient, OrientChosen, Moving
        WindowStep then;
    } table[] = {
        {Command::ClearBoard, "clear board", {false, true, false, false, false}, WindowStep::Nothing},
        {Command::ChooseRectangle, "rectangle", {true, true, false, false, false}, WindowStep::OpenRectangleDialog},
        {Command::TakeBack, "take back", {false, true, true, true, false}, WindowStep::Nothing},
        {Command::Undo, "undo", {false, true, true, true, false}, WindowStep::Nothing},
        // Nothing has been taken back (undoRedo has the rest).
        {Command::Redo, "redo", {false, false, false, false, false}, WindowStep::Nothing},
        {Command::Save, "save", {false, true, true, true, false}, WindowStep::Nothing},
        {Command::BrowseShapes, "browse shapes", {false, true, true, true, false}, WindowStep::Nothing},
        {Command::BrowseAnswers, "browse answers", {false, true, true, true, false}, WindowStep::Nothing},
        {Command::Analyse, "analysis", {false, true, false, false, false}, WindowStep::Nothing},
        {Command::Hint, "hint", {false, true, false, false, false}, WindowStep::Nothing},
        {Command::CreatorName, "creator name", {false, true, true, true, false}, WindowStep::OpenCreatorNameDialog},
        {Command::About, "about", {false, true, true, true, false}, WindowStep::OpenAboutBox},
        {Command::Help, "help", {true, true, true, true, true}, WindowStep::OpenHelp},
        {Command::Keys, "keys", {true, true, true, true, true}, WindowStep::OpenHelpKeys},
        {Command::Quit, "quit", {true, true, true, true, true}, WindowStep::Nothing},
        // Start 1 of 6x10, where Reach puts X, offers no mirror.
        {Command::Mirror, "mirror", {false, false, false, false, false}, WindowStep::Nothing},
    };
    const char* const phases[] = {"StartCell", "PickPiece", "PickOrient", "OrientChosen", "Moving"};
    for (const auto& row : table)
        for (int p = 0; p < 5; ++p)
            QTest::addRow("%s in %s", row.name, phases[p])
                << row.command << static_cast<Phase>(p) << row.in[p] << (row.in[p] ? row.then : WindowStep::Nothing);
}

void GameTest::guards()
{
    QFETCH(Command, command);
    QFETCH(Phase, phase);
    QFETCH(bool, acts);
    QFETCH(WindowStep, then);
    Play play;
    Reach(play, phase);
    QCOMPARE(play.phase(), phase);
    play.game.sayForTest(GameText{{}, "%1", "before"});
    QCOMPARE(play.game.commandAvailable(command), acts);
    QCOMPARE(play.scene().acts(command), acts);
    const Scene before = play.scene();
    play.view.events.clear();
    const CommandStep step = play.run(command);
    QCOMPARE(step.step, then);
    if (!acts) {
        // A refused command leaves no trace at all.
        QVERIFY(play.view.events.isEmpty());
        QVERIFY(play.scene() == before);
        return;
    }
    // Each command that acts leaves a trace but the help's, whose window is the window's own; the
    // dialog commands empty the panel before their dialog opens.
    const bool traced = !play.view.events.isEmpty();
    QCOMPARE(traced, command != Command::Help && command != Command::Keys);
    if (command == Command::CreatorName || command == Command::About)
        QVERIFY(play.scene().message.empty());
}

void GameTest::sceneReports()
{
    Play play;
    RecordingView& view = play.view;
    view.scenes.clear();
    qsizetype seen = 0;
    // After each step the last report is the scene now, no report repeats the one before, and the
    // scene's commands are the game's answers.
    const auto check = [&](const char* step) {
        QVERIFY2(!view.scenes.isEmpty() && view.scenes.last() == play.scene(), step);
        for (; seen < view.scenes.size(); ++seen)
            QVERIFY2(seen == 0 || !(view.scenes[seen] == view.scenes[seen - 1]), step);
        for (int k = 0; k < CommandCount; ++k)
            QVERIFY2(play.scene().acts(Command(k)) == play.game.commandAvailable(Command(k)), step);
    };
    const auto quiet = [&](const char* step) { QVERIFY2(view.scenes.size() == seen, step); };

    play.game.applyRectangle(3);
    check("a new game on another rectangle");
    play.game.applyRectangle(3);
    quiet("the same new game again");
    play.placeX(6, 1);
    check("X placed, the mirror offered");
    QVERIFY(play.scene().acts(Command::Mirror));
    play.take(PieceI);
    check("I taken");
    play.mark(0);
    check("orientation marked");
    play.mark(0);
    check("picked up");
    play.game.boardMove(CellPress(3, 1));
    check("carried");
    play.game.boardMove(CellPress(3, 1));
    quiet("carried to where it is");
    play.cancel();
    check("carry cancelled");
    play.game.boardPress(PointerButton::Left, IconPress(0));
    play.game.boardRelease(PointerButton::Left, CellPress(0, 0));
    check("dragged and let go");
    QCOMPARE(play.state().PlacedCount, 1);
    play.take(PieceL);
    play.mark(0);
    play.put(0, 0);
    check("marked, and refused on the I");
    play.put(0, 0);
    quiet("refused again");
    play.run(Command::TakeBack);
    check("piece in hand given up with the take-back");
    play.game.rectangleDialogClosed();
    check("mirror withdrawn");
    QVERIFY(!play.scene().acts(Command::Mirror));
    QVERIFY(!play.scene().mirror);
    play.view.answers = {true};
    play.run(Command::ClearBoard);
    check("new set");
    QCOMPARE(play.phase(), Phase::StartCell);
}

void GameTest::newSetAndRectangle()
{
    Play play;
    play.game.applyRectangle(3);
    play.placeX(6, 1);
    play.take(PieceI);
    play.cancel();
    play.play("right");
    play.view.events.clear();

    const Scene before = play.scene();
    play.run(Command::ClearBoard);
    QCOMPARE(play.view.events, QStringList{"ask 現在の駒組みが失われますがいいですか？"});
    QCOMPARE(play.phase(), Phase::PickPiece);
    QVERIFY(play.scene() == before);

    play.view.events.clear();
    play.view.answers = {true};
    play.run(Command::ClearBoard);
    QCOMPARE(play.view.calls(), (QStringList{"ask 現在の駒組みが失われますがいいですか？", "browsers closed"}));
    // The stars again, and the keys start afresh: no frame, the first cell.
    QCOMPARE(Seen(before, play.scene()),
             (QStringList{"stars", "board", "cursor 0,0", "no frame", "no mirror", "say 駒Ｘを置く位置を＊から選択"}));
    QCOMPARE(play.phase(), Phase::StartCell);
    QCOMPARE(play.state().RectKind, 3);

    // The rectangle dialog: OK on an unknown kind keeps the rectangle but starts anew.
    play.placeX(6, 1);
    const Scene placed = play.scene();
    play.view.events.clear();
    QCOMPARE(play.run(Command::ChooseRectangle).step, WindowStep::OpenRectangleDialog);
    play.game.applyRectangle(9);
    play.game.rectangleDialogClosed();
    QCOMPARE(play.view.calls(), QStringList{"browsers closed"});
    QCOMPARE(Seen(placed, play.scene()),
             (QStringList{"stars", "board", "cursor 0,0", "no mirror", "say 駒Ｘを置く位置を＊から選択"}));
    QCOMPARE(play.state().RectKind, 3);
    QCOMPARE(play.scene().cell(6, 1), EmptyCell);
    play.game.applyRectangle(5);
    QCOMPARE(play.scene().width, 12);
    QCOMPARE(play.state().PlacedCount, 0);

    // The first rectangle confirmed clears the area of every rectangle, also for the same one.
    Play same;
    const Scene shipped = same.scene();
    same.game.applyRectangle(6);
    QCOMPARE(Seen(shipped, same.scene()), (QStringList{"area cleared", "say 駒Ｘを置く位置を＊から選択"}));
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
    const Scene shown = play.scene();
    play.view.events.clear();

    play.run(Command::Mirror);
    QCOMPARE(play.view.events, QStringList{"scene"});
    QCOMPARE(Seen(shown, play.scene()), QStringList{"board"});
    QCOMPARE(play.state().Board, MirroredBoard(before, 20, 3, BoardMirror::TopBottom));
    QCOMPARE(play.scene().cell(0, 2), 'I');
    QCOMPARE(play.scene().cell(0, 0), EmptyCell);
    QCOMPARE(play.state().Board[3], WallCell);
    QCOMPARE(play.state().PlacementOrder[0], PieceI);

    // While a piece is carried the board still mirrors and the piece stays in hand.
    play.take(PieceL);
    play.mark(0);
    play.mark(0);
    play.run(Command::Mirror);
    QCOMPARE(play.state().Board, before);
    QVERIFY(play.scene().carried.shown());

    QVERIFY(play.scene().acts(Command::Mirror));
    play.game.rectangleDialogClosed();
    QVERIFY(!play.scene().acts(Command::Mirror));
    play.view.events.clear();
    play.run(Command::Mirror);
    QVERIFY(play.view.events.isEmpty());
    QCOMPARE(play.state().Board, before);
}

void GameTest::saving()
{
    Play play;
    play.lay("IVL");
    play.run(Command::Save);
    QCOMPARE(play.view.calls(), (QStringList{"beep", "beep"}));
    QCOMPARE(Utf8(play.scene().message.japanese()), QStringLiteral("まだ完成してまへん！ ﾒﾒ"));

    Play done;
    done.lay(AllPieces);
    done.view.answers = {false};
    done.run(Command::Save);
    QCOMPARE(done.view.calls(), (QStringList{"beep", "ask 完成形保存しますか？"}));
    QVERIFY(done.shapeFile().isEmpty());

    done.view.events.clear();
    done.view.answers = {true};
    done.run(Command::Save);
    QCOMPARE(done.view.calls(), (QStringList{"beep", "ask 完成形保存しますか？"}));
    const QByteArray file = done.shapeFile();
    QCOMPARE(file.size(), ShapeRecordSize);
    QCOMPARE(file.mid(21, 5), QByteArray("0601\0", 5));
    QCOMPARE(file.mid(26, 16), QByteArray("2025/01/02 03:04"));

    done.view.events.clear();
    done.run(Command::Save);
    QCOMPARE(done.view.calls(), QStringList{"beep"});
    QCOMPARE(Utf8(done.scene().message.japanese()), QStringLiteral("同形が保存済みです"));
    QCOMPARE(done.shapeFile().size(), ShapeRecordSize);
}

void GameTest::analysis()
{
    Play few;
    few.lay("IV");
    few.run(Command::Analyse);
    QCOMPARE(few.view.calls(), QStringList{"beep"});
    QCOMPARE(Utf8(few.scene().message.japanese()), QStringLiteral("駒を３個以上置いて下さい！"));

    Play full;
    full.lay(AllPieces);
    full.run(Command::Analyse);
    QCOMPARE(full.view.calls(), QStringList{"beep"});
    QCOMPARE(Utf8(full.scene().message.japanese()), QStringLiteral("完成しとりますがな ﾒﾒ"));

    Play play;
    play.lay("IVL");
    const GameState before = play.state();
    const Scene shown = play.scene();
    // First completion: saved, go on; second: save asked and declined, stop.
    play.view.answers = {true, true, false, false};
    play.run(Command::Analyse);
    // Each completion reaches the screen before its question, and the save is told before the next.
    QStringList expected{"scene", "show now"};
    expected << "scene"
             << "show now"
             << "ask 保存しますか？"
             << "scene"
             << "ask 解析を続けますか";
    expected << "scene"
             << "show now"
             << "ask 保存しますか？"
             << "ask 解析を続けますか";
    expected << "beep"
             << "scene";
    QCOMPARE(play.view.events, expected);
    QCOMPARE(Utf8(play.view.scenes[play.view.scenes.size() - 5].message.japanese()), QStringLiteral("解析中・・・"));
    const Scene& first = play.view.scenes[play.view.scenes.size() - 4];
    const Scene& saved = play.view.scenes[play.view.scenes.size() - 3];
    const Scene& second = play.view.scenes[play.view.scenes.size() - 2];
    QCOMPARE(Seen(shown, first), (QStringList{"board", "say 解析中・・・"}));
    QCOMPARE(Seen(first, saved), (QStringList{"say 保存しました"}));
    QCOMPARE(Seen(first, second), (QStringList{"board", "say "}));
    QCOMPARE(Seen(shown, play.scene()), QStringList{"say 解析終了しました。"});
    QCOMPARE(play.state().Board, before.Board);
    QCOMPARE(play.state().PieceState, before.PieceState);
    QCOMPARE(play.state().PlacementOrder, before.PlacementOrder);
    QCOMPARE(play.state().PlacedCount, before.PlacedCount);
    QCOMPARE(play.state().PlayPhase, Phase::PickPiece);
    const QByteArray file = play.shapeFile();
    QCOMPARE(file.size(), ShapeRecordSize);
    QCOMPARE(file.left(20), QByteArray::fromStdString(std::string(ComputerName(Language::Japanese))));

    // The same first completion again is stored already.
    play.view.events.clear();
    play.view.scenes.clear();
    play.view.answers = {true, false};
    play.run(Command::Analyse);
    QVERIFY(std::any_of(play.view.scenes.begin(), play.view.scenes.end(), [](const Scene& scene) {
        return Utf8(scene.message.japanese()) == QStringLiteral("同形が保存されてますよ！");
    }));
    QCOMPARE(play.shapeFile().size(), ShapeRecordSize);
    QVERIFY(!play.state().SavedByAnalysis);
}

namespace {

// Two games played alike, one answering its questions later: the same calls, scenes, saves and
// shape file, and the same game afterwards, but for the folder each keeps its files in.
void VerifyPlayedAlike(const Play& later, const Play& atOnce)
{
    QCOMPARE(later.view.events, atOnce.view.events);
    QVERIFY(later.view.scenes == atOnce.view.scenes);
    QCOMPARE(later.view.stored, atOnce.view.stored);
    QCOMPARE(later.shapeFile(), atOnce.shapeFile());
    GameState afterwards = later.state();
    afterwards.ProgramDir = atOnce.state().ProgramDir;
    QVERIFY(afterwards == atOnce.state());
    QVERIFY(later.scene() == atOnce.scene());
}

}  // namespace

void GameTest::analysisAnsweredLater_data()
{
    QTest::addColumn<QString>("pieces");  // laid from the tiling after X
    QTest::addColumn<bool>("shutIn");     // then I along the top, which leaves no completion
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("fileBlocked");  // a folder stands where the shape file goes
    QTest::addColumn<int>("runs");          // analyses one after the other, each with the answers
    QTest::newRow("saved, then declined and stopped")
        << "IVL" << false << QList<bool>{true, true, false, false} << false << 1;
    QTest::newRow("stopped at once") << "IVL" << false << QList<bool>{false, false} << false << 1;
    // Through every completion to the end of the search, each one saved.
    QList<bool> everyOne;
    for (int k = 0; k < 64; ++k)
        everyOne << true << true;
    QTest::newRow("all saved to the end") << "IVL" << false << everyOne << false << 1;
    QTest::newRow("stored already the second time")
        << "IVL" << false << QList<bool>{true, true, true, false} << false << 2;
    QTest::newRow("the save fails") << "IVL" << false << QList<bool>{true, true, true, false} << true << 1;
    QTest::newRow("no completion") << "VNZ" << true << QList<bool>{} << false << 1;
}

void GameTest::analysisAnsweredLater()
{
    QFETCH(QString, pieces);
    QFETCH(bool, shutIn);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, fileBlocked);
    QFETCH(int, runs);
    const auto questionsAsked = [](const Play& play) {
        return play.view.events.count(QStringLiteral("ask 保存しますか？")) +
               play.view.events.count(QStringLiteral("ask 解析を続けますか"));
    };
    Play atOnce;
    Play later;
    later.view.answerLater = true;
    for (Play* play : {&atOnce, &later}) {
        play->lay(pieces.toStdString());
        if (shutIn)
            play->place(kilutest::PlacementOfCells(PieceI, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
        if (fileBlocked)
            QVERIFY(QDir(play->dir.path()).mkdir(QStringLiteral("VIDER6_1.ANS")));
        play->view.events.clear();
        play->view.scenes.clear();
    }
    for (int run = 0; run < runs; ++run) {
        atOnce.view.answers = std::deque<bool>(answers.begin(), answers.end());
        later.view.answers = atOnce.view.answers;
        atOnce.run(Command::Analyse);
        QVERIFY(!atOnce.game.openQuestion());
        const qsizetype askedBefore = questionsAsked(later);
        later.run(Command::Analyse);
        qsizetype answered = 0;
        while (later.game.openQuestion() && answered <= answers.size()) {
            QCOMPARE(later.game.openQuestion(), later.view.laterQuestion);
            later.game.answer(*later.view.later);
            ++answered;
        }
        // Each question was left open, and each one answered.
        QCOMPARE(questionsAsked(later) - askedBefore, answered);
        QVERIFY(!later.game.openQuestion());
    }
    // An answer with no question open changes nothing.
    const QStringList events = later.view.events;
    later.game.answer(true);
    QCOMPARE(later.view.events, events);

    QCOMPARE(atOnce.view.events.count(QStringLiteral("beep")), runs);
    QCOMPARE(later.view.panelAtQuestions, atOnce.view.panelAtQuestions);
    VerifyPlayedAlike(later, atOnce);
}

void GameTest::commandAnsweredLater_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("pieces");  // laid before the command
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("storedBefore");  // the board saved before the command
    QTest::addColumn<bool>("fileBlocked");   // a folder in the shape file's place
    QTest::addColumn<int>("step");           // the window step the answer brings
    const int clear = static_cast<int>(Command::ClearBoard);
    const int quit = static_cast<int>(Command::Quit);
    const int save = static_cast<int>(Command::Save);
    const int nothing = static_cast<int>(WindowStep::Nothing);
    QTest::newRow("clear board, yes") << clear << "IVL" << true << false << false << nothing;
    QTest::newRow("clear board, no") << clear << "IVL" << false << false << false << nothing;
    QTest::newRow("quit, yes") << quit << "IV" << true << false << false << static_cast<int>(WindowStep::CloseWindow);
    QTest::newRow("quit, no") << quit << "IV" << false << false << false << nothing;
    QTest::newRow("save, yes") << save << QString::fromLatin1(AllPieces) << true << false << false << nothing;
    QTest::newRow("save, no") << save << QString::fromLatin1(AllPieces) << false << false << false << nothing;
    QTest::newRow("save, stored already: no question")
        << save << QString::fromLatin1(AllPieces) << true << true << false << nothing;
    QTest::newRow("save, yes, the file cannot be written")
        << save << QString::fromLatin1(AllPieces) << true << false << true << nothing;
}

void GameTest::commandAnsweredLater()
{
    QFETCH(int, command);
    QFETCH(QString, pieces);
    QFETCH(bool, yes);
    QFETCH(bool, storedBefore);
    QFETCH(bool, fileBlocked);
    QFETCH(int, step);
    Play atOnce;
    Play later;
    later.view.answerLater = true;
    for (Play* play : {&atOnce, &later}) {
        play->lay(pieces.toStdString());
        if (storedBefore) {
            play->view.answers = {true};
            play->run(Command::Save);
            play->game.answer(true);
            QCOMPARE(play->shapeFile().size(), ShapeRecordSize);
        }
        if (fileBlocked)
            QVERIFY(QDir(play->dir.path()).mkdir(QStringLiteral("VIDER6_1.ANS")));
        play->view.events.clear();
        play->view.scenes.clear();
        play->view.answers = {yes};
    }
    const CommandStep direct = atOnce.run(static_cast<Command>(command));
    QCOMPARE(static_cast<int>(direct.step), step);
    QVERIFY(!atOnce.game.openQuestion());

    const Scene before = later.scene();
    const CommandStep asked = later.run(static_cast<Command>(command));
    const bool questioned = atOnce.view.events.filter(QStringLiteral("ask ")).size() == 1;
    if (questioned) {
        // Asked and waiting: the game as it was, the window doing nothing yet.
        QCOMPARE(static_cast<int>(asked.step), static_cast<int>(WindowStep::Nothing));
        QVERIFY(later.game.openQuestion());
        QCOMPARE(later.game.openQuestion(), later.view.laterQuestion);
        QVERIFY(later.scene() == before);
        QCOMPARE(later.view.stored, 0);
        QCOMPARE(static_cast<int>(later.game.answer(*later.view.later).step), step);
    } else {
        QCOMPARE(static_cast<int>(asked.step), step);
    }
    QVERIFY(!later.game.openQuestion());
    // A second answer finds no question and changes nothing.
    const QStringList events = later.view.events;
    QCOMPARE(static_cast<int>(later.game.answer(true).step), static_cast<int>(WindowStep::Nothing));
    QCOMPARE(later.view.events, events);

    VerifyPlayedAlike(later, atOnce);
}

namespace {

// What the plain search finds on a copy of the state, run through: its count and its first
// completion.
struct PlainAnswer {
    std::uint64_t completions = 0;
    kilutest::BoardBytes first{};
    kilutest::BoardBytes second{};
};

class FirstCompletionHost : public SearchHost {
  public:
    explicit FirstCompletionHost(const GameState& searched, PlainAnswer& answer)
        : m_searched(searched), m_answer(answer)
    {
    }
    void showCompletion() override
    {
        if (m_shown == 0)
            m_answer.first = m_searched.Board;
        else if (m_shown == 1)
            m_answer.second = m_searched.Board;
        ++m_shown;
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
    for (char letter : letters) {
        const Placement p = play.inTiling(letter);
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
    const Scene shown = play.scene();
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

    play.run(Command::Hint);
    QCOMPARE(play.view.events, QStringList{"scene"});
    // The piece chosen and its orientation marked as by hand, the anchor marked and the keys' cell
    // on it; the count in the panel.
    QStringList expected{
        QStringLiteral("palette %1 selected").arg(first.piece), QStringLiteral("chooser %1").arg(first.piece),
        QStringLiteral("mark %1").arg(first.orientation), QStringLiteral("hint %1,%2").arg(column).arg(row)};
    if (shown.cursor != BoardCell{column, row})
        expected << QStringLiteral("cursor %1,%2").arg(column).arg(row);
    expected << QStringLiteral("say この形から完成できるのは %1 通り").arg(plain.completions);
    QCOMPARE(Seen(shown, play.scene()), expected);
    // The count fills the translated template.
    QCOMPARE(play.scene().message.source, texts::CompletionsLeftSource);
    QCOMPARE(play.scene().message.argument, std::to_string(plain.completions));
    // Nothing else of the game changed.
    GameState chosen = before;
    chosen.PlayPhase = Phase::OrientChosen;
    chosen.SelectedPiece = chosen.ChooserPiece = static_cast<std::uint8_t>(first.piece);
    chosen.SelectedOrientation = static_cast<std::uint8_t>(first.orientation);
    QVERIFY(play.state() == chosen);
    QCOMPARE(Entries(play.dir), files);

    // One click on the marked cell puts it down; the hints from there lay the first completion.
    for (int placed = before.PlacedCount + 1; placed <= PaletteCount; ++placed) {
        const auto [c, r] = FirstEmptyCell(play.state());
        QCOMPARE(play.scene().hint, (BoardCell{c, r}));
        const std::uint8_t piece = play.state().SelectedPiece;
        play.put(c, r);
        QVERIFY(!play.scene().hint.valid());
        QCOMPARE(play.state().PlacedCount, placed);
        QCOMPARE(play.state().PlacementOrder[placed - 1], piece);
        QCOMPARE(play.scene().cell(c, r), static_cast<std::uint8_t>(PieceLetters[piece]));
        if (placed < PaletteCount) {
            play.run(Command::Hint);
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
    QTest::newRow("3x20 start 2, X alone")
        << 3 << 2 << "" << false << QStringLiteral("この開始位置には答えがありません");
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
    play.game.sayForTest(GameText{{}, "%1", "before"});
    play.view.events.clear();
    const GameState before = play.state();
    const Scene shown = play.scene();
    if (before.PlacedCount < PaletteCount)
        QCOMPARE(Plain(before).completions, std::uint64_t{0});

    play.run(Command::Hint);
    QCOMPARE(play.view.calls(), QStringList{"beep"});
    QCOMPARE(Seen(shown, play.scene()), QStringList{"say " + says});
    QVERIFY(play.state() == before);
    QCOMPARE(Entries(play.dir), QStringList());
}

void GameTest::startWithoutAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("told");
    for (const StartCell& start : StartCellsOf(3))
        QTest::addRow("3x20 start %d", start.position) << 3 << int(start.position) << (start.position != 1);
    QTest::newRow("6x10 start 1") << 6 << 1 << false;
}

void GameTest::startWithoutAnswers()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(bool, told);
    const QString noAnswers = QStringLiteral("この開始位置には答えがありません");
    Play play;
    if (kind != 6)
        play.game.applyRectangle(kind);
    const StartCell* start = FindStartCell(kind, position);
    QVERIFY(start);
    QCOMPARE(HasOwnAnswers(*start), !told);
    play.placeX(start->column, start->row);
    QCOMPARE(play.phase(), Phase::PickPiece);
    QCOMPARE(Utf8(play.scene().message.japanese()), told ? noAnswers : QString());
    QCOMPARE(play.scene().message.context, told ? texts::Context : std::string_view());

    play.view.events.clear();
    play.run(Command::Hint);
    const QString hint = Utf8(play.scene().message.japanese());
    if (told) {
        QCOMPARE(play.view.calls(), QStringList{"beep"});
        QCOMPARE(hint, noAnswers);
    } else {
        QVERIFY2(hint.startsWith(QStringLiteral("この形から完成できるのは")), qPrintable(hint));
    }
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
    QTest::newRow("undo") << "undo" << true;
    QTest::newRow("mirror") << "mirror" << true;
    QTest::newRow("an arrow key") << "arrow" << false;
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
    play.run(Command::Hint);
    const GameState hinted = play.state();
    const auto [column, row] = FirstEmptyCell(hinted);
    QCOMPARE(play.scene().hint, (BoardCell{column, row}));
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
        play.cancel();
    else if (step == QLatin1String("take back"))
        play.run(Command::TakeBack);
    else if (step == QLatin1String("undo"))
        play.run(Command::Undo);
    else if (step == QLatin1String("mirror"))
        play.run(Command::Mirror);
    else if (step == QLatin1String("arrow"))
        play.key(PlayKey::Right);
    else if (step == QLatin1String("save"))
        play.run(Command::Save);
    else if (step == QLatin1String("browse"))
        play.run(Command::BrowseShapes);
    else
        QCOMPARE(play.run(Command::About).step, WindowStep::OpenAboutBox);

    QVERIFY(!play.view.events.isEmpty());
    QCOMPARE(play.scene().hint.valid(), !goes);
    if (goes)
        return;
    // Still true: one click on the mark puts the piece down.
    play.put(column, row);
    QVERIFY(!play.scene().hint.valid());
    QCOMPARE(play.state().PlacedCount, hinted.PlacedCount + 1);
    QCOMPARE(play.scene().cell(column, row), static_cast<std::uint8_t>(PieceLetters[hinted.SelectedPiece]));
}

void GameTest::returnAfterHint_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("frame hidden") << "";
    QTest::newRow("frame shown elsewhere") << "right right down";
}

void GameTest::returnAfterHint()
{
    QFETCH(QString, before);
    // On 6x10 start 1 the hint is L in orientation 1 at (0, 0).
    Play play;
    play.placeX();
    play.play(before);
    play.run(Command::Hint);
    QCOMPARE(play.scene().hint, (BoardCell{0, 0}));
    QCOMPARE(play.scene().cursor, (BoardCell{0, 0}));
    play.play("ret");
    QCOMPARE(play.state().PlacedCount, 1);
    QCOMPARE(play.scene().cell(0, 0), 'L');
    QVERIFY(play.scene().cursorShown);
    const Scene placed = play.scene();
    play.play("ret* ret*");
    QVERIFY(play.scene() == placed);
    QCOMPARE(play.state().PlacedCount, 1);
}

void GameTest::savedTold()
{
    // 6x10 start 1 has 442 answers. The archive written has two of them: the tiling, and the second
    // completion the analysis finds with X, I, V and L down (the tiling is its first).
    Play play;
    play.lay("IVL");
    const PlainAnswer plain = Plain(play.state());
    const kilutest::BoardBytes tiling = kilutest::BoardOf(play.state(), kilutest::TilingOf(6));
    QVERIFY(plain.first == tiling);
    kilutest::WriteArchive(play.dir.filePath(QStringLiteral("BKILU610.DAT")), *FindStartCell(6, 1),
                           {tiling, plain.second});

    // The save command: the finish remark gives way only to the board saved.
    play.play("+N +Y +T +P +U +W +F +Z");
    const GameText remark = play.scene().message;
    QVERIFY(kilutest::IsRemarkText(Utf8(remark.japanese()), true));
    play.view.answers = {false};
    play.run(Command::Save);
    QCOMPARE(play.scene().message, remark);
    play.view.answers = {true};
    play.run(Command::Save);
    QCOMPARE(Utf8(play.scene().message.japanese()), QStringLiteral("保存しました（発見 1 / 442）"));
    QCOMPARE(play.scene().message.source, texts::SavedFoundSource);
    QCOMPARE(play.scene().message.argument, "1");
    QCOMPARE(play.scene().message.secondArgument, "442");
    play.run(Command::Save);
    QCOMPARE(Utf8(play.scene().message.japanese()), QStringLiteral("同形が保存済みです"));

    // The analysis from X, I, V and L: the tiling is stored already, the second completion is
    // saved and told as the question to go on opens; the analysis ends as it always does.
    play.play("undo undo undo undo undo undo undo undo");
    QCOMPARE(play.state().PlacedCount, 3);
    play.view.panelAtQuestions.clear();
    play.view.answers = {true, true, true, false};
    play.run(Command::Analyse);
    QCOMPARE(play.view.panelAtQuestions,
             (QStringList{"解析中・・・", "同形が保存されてますよ！", "", "保存しました（発見 2 / 442）"}));
    QCOMPARE(Utf8(play.scene().message.japanese()), QStringLiteral("解析終了しました。"));

    // Without the archive there is nothing to count against.
    Play alone;
    alone.lay(AllPieces);
    alone.view.answers = {true};
    alone.run(Command::Save);
    QCOMPARE(alone.shapeFile().size(), ShapeRecordSize);
    QCOMPARE(Utf8(alone.scene().message.japanese()), QStringLiteral("保存しました"));
}

void GameTest::storedReported()
{
    Play done;
    done.lay(AllPieces);
    done.view.answers = {false};
    done.run(Command::Save);
    QCOMPARE(done.view.stored, 0);
    done.view.answers = {true};
    done.run(Command::Save);
    QCOMPARE(done.view.stored, 1);
    done.run(Command::Save);
    QCOMPARE(done.view.stored, 1);

    // The analysis: the first completion saved, the second declined; then the first again, stored
    // already.
    Play play;
    play.lay("IVL");
    play.view.answers = {true, true, false, false};
    play.run(Command::Analyse);
    QCOMPARE(play.view.stored, 1);
    play.view.answers = {true, false};
    play.run(Command::Analyse);
    QCOMPARE(play.view.stored, 1);

    // A save that fails reports nothing either.
    Play blocked;
    blocked.lay(AllPieces);
    QVERIFY(QDir(blocked.dir.path()).mkdir(QStringLiteral("VIDER6_1.ANS")));
    blocked.view.answers = {true};
    blocked.run(Command::Save);
    QCOMPARE(blocked.view.stored, 0);
}

void GameTest::browsing()
{
    Play play;
    play.lay("IVL");
    CommandStep shapes = play.run(Command::BrowseShapes);
    QCOMPARE(shapes.step, WindowStep::Nothing);
    QCOMPARE(Utf8(play.scene().message.japanese()), QStringLiteral("まだ完成形が保存されていない！"));
    play.view.events.clear();
    CommandStep answers = play.run(Command::BrowseAnswers);
    QCOMPARE(answers.step, WindowStep::Nothing);
    QCOMPARE(play.view.calls(), QStringList{"beep"});
    QCOMPARE(Utf8(play.scene().message.japanese()), QStringLiteral("全回答ファイルがありません！"));

    kilutest::WriteFile(play.dir.filePath(QStringLiteral("BKILU610.DAT")), QByteArray());
    answers = play.run(Command::BrowseAnswers);
    QCOMPARE(answers.step, WindowStep::OpenAnswerBrowser);
    QVERIFY(answers.hasAnswers);
    // A second use closes it; closed by the player, the next use opens it again.
    QCOMPARE(play.run(Command::BrowseAnswers).step, WindowStep::CloseAnswerBrowser);
    QCOMPARE(play.run(Command::BrowseAnswers).step, WindowStep::OpenAnswerBrowser);
    play.game.browserClosed(Browser::Answers);
    QCOMPARE(play.run(Command::BrowseAnswers).step, WindowStep::OpenAnswerBrowser);
    // The answer browser's steps empty the panel.
    play.game.sayForTest(GameText{{}, "%1", "before"});
    play.game.answerShown();
    QVERIFY(play.scene().message.empty());

    Play done;
    done.lay(AllPieces);
    done.view.answers = {true};
    done.run(Command::Save);
    shapes = done.run(Command::BrowseShapes);
    QCOMPARE(shapes.step, WindowStep::OpenShapeBrowser);
    QCOMPARE(shapes.records, 1);
    QCOMPARE(done.run(Command::BrowseShapes).step, WindowStep::CloseShapeBrowser);
    QCOMPARE(done.run(Command::BrowseShapes).step, WindowStep::OpenShapeBrowser);
    // A new game closes both, and the commands open them afresh.
    done.view.events.clear();
    done.view.answers = {true};
    done.run(Command::ClearBoard);
    QCOMPARE(done.view.calls(), (QStringList{"ask 現在の駒組みが失われますがいいですか？", "browsers closed"}));
    done.lay("");
    QCOMPARE(done.run(Command::BrowseShapes).step, WindowStep::OpenShapeBrowser);

    // The 3x20 start cells past the first own no answers of their own.
    Play strip;
    strip.game.applyRectangle(3);
    strip.placeX(6, 1);
    kilutest::WriteFile(strip.dir.filePath(QStringLiteral("BKILU320.DAT")), QByteArray());
    answers = strip.run(Command::BrowseAnswers);
    QCOMPARE(answers.step, WindowStep::OpenAnswerBrowser);
    QVERIFY(!answers.hasAnswers);
}

void GameTest::folders()
{
    QTemporaryDir dir;
    const std::filesystem::path root(dir.path().toStdString());
    // Lays the 6x10 tiling by the player's presses and says Yes to the save.
    const auto complete = [](Game& game) {
        game.boardPress(PointerButton::Left, CellPress(1, 2));
        const auto placements = kilutest::PlacementsOf(kilutest::Tiling6x10, 10, 6);
        for (char letter : AllPieces) {
            const Placement& p = placements[PieceOfLetter(static_cast<std::uint8_t>(letter))];
            game.palettePress(PointerButton::Left, p.piece);
            game.paletteRelease(PointerButton::Left);
            game.boardPress(PointerButton::Left, IconPress(p.orientation));
            game.boardPress(PointerButton::Left, CellPress(p.column, p.row));
        }
        QCOMPARE(game.state().PlacedCount, PaletteCount);
    };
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

    game.boardPress(PointerButton::Left, CellPress(1, 2));
    const CommandStep answers = game.run(Command::BrowseAnswers);
    QCOMPARE(answers.step, WindowStep::OpenAnswerBrowser);
    QCOMPARE(answers.archive, root / "two" / "BKILU610.DAT");

    RecordingView fresh;
    Game other(fresh, SystemNow, 7u);
    other.start(folders, Settings{});
    complete(other);
    fresh.answers = {true};
    other.run(Command::Save);
    QVERIFY(std::filesystem::is_regular_file(root / "data" / "kilu" / "VIDER6_1.ANS"));
    QVERIFY(!std::filesystem::exists(root / "config"));

    // A file where the folder should be: the save fails and the folder is named.
    RecordingView blocked;
    Game third(blocked, SystemNow, 7u);
    std::ofstream(root / "file") << "x";
    third.start(GameFolders{root, root / "file" / "kilu", {root}}, Settings{});
    complete(third);
    blocked.answers = {true};
    third.run(Command::Save);
    QCOMPARE(Utf8(third.scene().message.japanese()), QStringLiteral("保存に失敗しちゃった！ ディスクを見てや"));
    QCOMPARE(blocked.calls().last(), "cannot create " + QString::fromStdString((root / "file" / "kilu").string()));
}

void GameTest::namesFollowLanguage_data()
{
    QTest::addColumn<QByteArray>("read");  // the name the settings gave, in code page 932
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("name");      // the creator name in that language
    QTest::addColumn<QByteArray>("switched");  // and once the other language is in use
    const QByteArray japanese = QByteArray::fromStdString(std::string(DefaultUserName(Language::Japanese)));
    const QByteArray kanji = QByteArray::fromStdString(Utf8ToCp932("山田"));
    QTest::newRow("never chosen, Japanese") << japanese << Language::Japanese << japanese << QByteArray("Anonymous");
    QTest::newRow("never chosen, English") << japanese << Language::English << QByteArray("Anonymous") << japanese;
    QTest::newRow("English default stored, Japanese")
        << QByteArray("Anonymous") << Language::Japanese << japanese << QByteArray("Anonymous");
    QTest::newRow("chosen, Japanese") << QByteArray("Taro") << Language::Japanese << QByteArray("Taro")
                                      << QByteArray("Taro");
    QTest::newRow("chosen, English") << kanji << Language::English << kanji << kanji;
    QTest::newRow("chosen like the default, with a letter more")
        << QByteArray("Anonymous2") << Language::Japanese << QByteArray("Anonymous2") << QByteArray("Anonymous2");
}

void GameTest::namesFollowLanguage()
{
    QFETCH(QByteArray, read);
    QFETCH(Language, language);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, switched);
    QTemporaryDir dir;
    RecordingView view;
    Game game(view, SystemNow, 1u);
    Settings settings;
    settings.userName = MakeUserName(read.toStdString());
    game.start(OneFolder(dir.path()), settings);
    const auto padded = [](const QByteArray& text) { return text.leftJustified(20, ' '); };
    const auto creators = [&game] {
        GameState state = game.state();
        const QByteArray player(MakeShapeRecord(state, {}).creator.data(), 20);
        state.SavedByAnalysis = true;
        return std::pair{player, QByteArray(MakeShapeRecord(state, {}).creator.data(), 20)};
    };
    const auto computer = [](Language of) { return QByteArray::fromStdString(std::string(ComputerName(of))); };
    const Language other = language == Language::English ? Language::Japanese : Language::English;

    game.useLanguage(language);
    QCOMPARE(creators(), std::pair(padded(name), computer(language)));
    game.useLanguage(other);
    QCOMPARE(creators(), std::pair(padded(switched), computer(other)));
    // Kept at exit as the game holds it.
    QCOMPARE(QByteArray(game.settingsToKeep().userName.data(), 20), padded(switched));
}

KILU_TEST(GameTest);
#include "GameTest.moc"
