// The analysis and save commands and the creator-name dialog on the real main window, on scripted answers.
#include "dialogs/TUserDlg.h"
#include "draw/BoardPainter.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "mainwindow/TMainForm.h"
#include "platform/Cp932Text.h"
#include "platform/GameLanguage.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "solver/Search.h"
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/ScriptedSearchHost.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

using namespace kilu;
using kilutest::BoardBytes;
using kilutest::WindowGame;

namespace {

const LocalDateTime FixedClock{2031, 12, 4, 9, 7};
constexpr const char* FixedDate = "2031/12/04 09:07";
constexpr std::uint32_t Seed = 7;
constexpr std::string_view AllPieces = "IVLNYTPUWFZ";

const QString AskSave = QStringLiteral("保存しますか？");
const QString AskContinue = QStringLiteral("解析を続けますか");

// What the window last put on the screen: the board picture and the message panel as each was at
// its latest paint, and every text the panel was painted with.
class ScreenWatch : public QObject {
  public:
    QImage picture;
    QString panel;
    QStringList panelsPainted;
    const WindowGame* window = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (watched == window->mainImg()) {
                picture = window->board();
            } else if (watched == window->msgPanel()) {
                panel = window->panelText();
                panelsPainted << panel;
            }
        }
        return false;
    }
};

// The scripted prompter that also notes, for each question, what the window showed as it opened:
// the message panel, the board record and the board picture, and what of the picture and the panel
// had reached the screen. The search holds the event loop, so a completion not painted before its
// question is a completion the player never sees. Once the queued answers run out, `fallback`
// answers (No unless set).
class SnapshotPrompter : public kilutest::ScriptedPrompter {
  public:
    struct Question {
        QString text;
        PromptIcon icon;
        QString panel;
        BoardBytes board;
        QImage picture;
        QImage screenPicture;
        QString screenPanel;
    };
    std::function<bool(const QString&)> fallback;
    QList<Question> asked;
    const WindowGame* window = nullptr;
    const ScreenWatch* screen = nullptr;

    bool ask(const QString& text, PromptIcon icon) override
    {
        asked.append({text, icon, window->panelText(), window->form->game().state().Board, window->board(),
                      screen->picture, screen->panel});
        if (answers.isEmpty() && fallback) {
            questions << text;
            return fallback(text);
        }
        return ScriptedPrompter::ask(text, icon);
    }
};

// What the analysis window asks and what reaches its screen; made before the window fixture and
// gone after it, since the window holds the prompter and the watch's filters.
struct AnalysisWatch {
    SnapshotPrompter snapshots;
    ScreenWatch screen;
};

// The shared window fixture on the snapshot prompter and the fixed clock.
struct AnalysisGame : AnalysisWatch, WindowGame {
    bool exposed = false;

    AnalysisGame() : WindowGame(snapshots, Seed, false)
    {
        snapshots.window = this;
        snapshots.screen = &screen;
        screen.window = this;
        clock = [] { return FixedClock; };
        open();
        mainImg()->installEventFilter(&screen);
        msgPanel()->installEventFilter(&screen);
        // Only an exposed window paints; the player's window is exposed long before any command.
        exposed = QTest::qWaitForWindowExposed(form.get());
    }

    std::filesystem::path shapeFile() { return ShapeFilePath(state()); }
    QByteArray shapeBytes() { return kilutest::ReadFile(kilutest::PathText(shapeFile())); }
    bool shapeFileExists() { return std::filesystem::exists(shapeFile()); }
};

// X on start 1 of the 6x10 rectangle by a click; false when the game did not reach PickPiece.
bool StartGame(AnalysisGame& game)
{
    game.placeX();
    return game.state().PlayPhase == Phase::PickPiece;
}

// Every completion the search offers for the state, in order, found on a copy.
std::vector<BoardBytes> CompletionsOf(const GameState& state)
{
    GameState copy = state;
    PrepareCandidates(copy);
    ScriptedSearchHost host(copy);
    Search(copy, host, 0, 0);
    std::vector<BoardBytes> boards;
    for (const auto& completion : host.completions)
        boards.push_back(completion.board);
    return boards;
}

// The state with the search's own bookkeeping, which means nothing after a run, left out.
GameState WithoutSearchFields(GameState state)
{
    state.SearchCandidates = {};
    state.LastCandidate = 0;
    return state;
}

// A record saved at the fixed clock.
QByteArray Record(std::string_view creator, const char* key, const BoardBytes& board)
{
    return kilutest::ShapeRecordBytes(QByteArray(creator.data(), qsizetype(creator.size())), key, FixedDate,
                                      kilutest::RecordBoard(board));
}

QString SaveFailed()
{
    return QStringLiteral("保存に失敗しちゃった！ ディスクを見てや");
}

// Runs `drive` on the creator-name dialog once BtnUty has opened it. True when the dialog was seen
// and closed by `drive`, not cancelled for staying open five seconds.
bool WithUserDlg(AnalysisGame& game, const std::function<void(TUserDlg&)>& drive)
{
    bool seen = false;
    const kilutest::ModalDriver driver([&](QDialog& dialog) {
        if (auto* user = qobject_cast<TUserDlg*>(&dialog)) {
            seen = true;
            drive(*user);
        }
    });
    game.clickButton("BtnUty");
    return seen && !driver.timedOut;
}

}  // namespace

class AnalysisSaveTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }

    // Too few pieces or a complete board: a beep and the refusal, nothing searched or changed.
    void analysisRefused_data();
    void analysisRefused();
    // Each completion is shown before its questions; afterwards the player's game is back as it was.
    void analysisRestoresGame_data();
    void analysisRestoresGame();
    // A board that cannot be completed: no question, the end beep and text, and the panel's
    // "analysing" text was on the screen while the search ran.
    void analysisWithoutCompletion();
    // Completions saved during the analysis bear the analysis' name of the language in use; the
    // player's next save his own, or the language's default when he has chosen none.
    void analysisSavesUnderComputerName_data();
    void analysisSavesUnderComputerName();
    // A completion already stored is reported and not written again; going on clears the panel.
    void analysisFindsStoredShape();

    // An incomplete board: two beeps and the refusal, no question, no file.
    void saveRefused_data();
    void saveRefused();
    // Yes writes one record of the board; No writes nothing and the next save asks again.
    void saveConfirmed_data();
    void saveConfirmed();
    // On a symmetric start the mirrored board counts as the stored one.
    void saveMirror_data();
    void saveMirror();
    // A record that cannot be written is reported, never passed off as saved.
    void saveFailure_data();
    void saveFailure();

    // The dialog's frame, colours, fonts and controls.
    void userDlgLayout();
    // OK takes the name by the 20-byte rule and the moved corner; an empty box changes nothing.
    void userDlgOk_data();
    void userDlgOk();
    // Cancel or any other close keeps the name and the corner, even after editing and moving.
    void userDlgCancel_data();
    void userDlgCancel();
    // OK on a name with a character code page 932 cannot hold names the character and keeps the
    // dialog open on the name, nothing taken; the name then changed to "ゆう〜" is taken with 〜
    // as 0x8160 and written so at exit.
    void userDlgRefusesUnencodable_data();
    void userDlgRefusesUnencodable();
};

void AnalysisSaveTest::analysisRefused_data()
{
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("text");
    QTest::newRow("X only") << ""
                            << "駒を３個以上置いて下さい！";
    QTest::newRow("X and one") << "I"
                               << "駒を３個以上置いて下さい！";
    QTest::newRow("X and two") << "IV"
                               << "駒を３個以上置いて下さい！";
    QTest::newRow("complete") << QString::fromLatin1(AllPieces.data()) << "完成しとりますがな ﾒﾒ";
}

void AnalysisSaveTest::analysisRefused()
{
    QFETCH(QString, pieces);
    QFETCH(QString, text);
    AnalysisGame game;
    QVERIFY(StartGame(game));
    game.lay(pieces.toStdString());
    QCOMPARE(int(game.state().PlacedCount), pieces.size());
    const GameState before = game.state();
    const QImage picture = game.board();
    game.prompter.beeps = 0;

    game.clickButton("BtnAuto");
    QCOMPARE(game.panelText(), text);
    QCOMPARE(game.prompter.beeps, 1);
    QVERIFY(game.snapshots.asked.isEmpty());
    QVERIFY(game.state() == before);
    QCOMPARE(game.board(), picture);
    QVERIFY(!game.shapeFileExists());
}

void AnalysisSaveTest::analysisRestoresGame_data()
{
    QTest::addColumn<int>("stopAt");  // the completion after which the player stops; 0 for never
    QTest::newRow("stop at the first") << 1;
    QTest::newRow("stop at the third") << 3;
    QTest::newRow("run to the end") << 0;
}

void AnalysisSaveTest::analysisRestoresGame()
{
    QFETCH(int, stopAt);
    AnalysisGame game;
    QVERIFY(StartGame(game));
    // Out of palette order, so the take-back order cannot be read off the board.
    game.lay("LIV");
    QCOMPARE(game.state().PlacedCount, 3);
    const std::vector<BoardBytes> expected = CompletionsOf(game.state());
    QCOMPARE(expected.size(), std::size_t(14));
    QVERIFY(game.exposed);

    const GameState before = game.state();
    const QImage picture = game.board();
    const QImage palette = game.palette();
    game.prompter.beeps = 0;
    int offered = 0;
    game.snapshots.fallback = [&](const QString& text) {
        if (text == AskSave)
            ++offered;
        return text == AskContinue && offered != stopAt;
    };
    game.clickButton("BtnAuto");

    const int shown = stopAt == 0 ? int(expected.size()) : stopAt;
    const auto& questions = game.snapshots.asked;
    QCOMPARE(questions.size(), 2 * shown);
    for (int n = 0; n < shown; ++n) {
        const auto& save = questions[2 * n];
        const auto& more = questions[2 * n + 1];
        QCOMPARE(save.text, AskSave);
        QCOMPARE(more.text, AskContinue);
        QCOMPARE(save.icon, PromptIcon::Information);
        QCOMPARE(more.icon, PromptIcon::Information);
        QVERIFY2(save.board == expected[n], qPrintable(QString::number(n)));
        // The completion is on the picture, and on the screen, when its question opens.
        QImage painted = picture;
        GameState completion = before;
        completion.Board = expected[n];
        PaintBoard(painted, completion);
        QVERIFY2(save.picture == painted, qPrintable(QString::number(n)));
        QVERIFY2(save.screenPicture == painted, qPrintable(QString::number(n)));
        QCOMPARE(save.panel, n == 0 ? QStringLiteral("解析中・・・") : QString());
        QCOMPARE(save.screenPanel, save.panel);
    }

    QCOMPARE(game.panelText(), QStringLiteral("解析終了しました。"));
    QCOMPARE(game.prompter.beeps, 1);
    QVERIFY(WithoutSearchFields(game.state()) == WithoutSearchFields(before));
    QCOMPARE(game.board(), picture);
    QCOMPARE(game.palette(), palette);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QVERIFY(!game.shapeFileExists());
}

void AnalysisSaveTest::analysisWithoutCompletion()
{
    AnalysisGame game;
    QVERIFY(StartGame(game));
    // Y along the top row from (1, 0) with its foot at (2, 1) walls in (0, 0) and (0, 1) against X;
    // I and V lie where the tiling has them.
    const BoardBytes tiling = kilutest::BoardOf(game.state(), kilutest::Tiling6x10);
    BoardBytes board = game.state().Board;
    for (std::size_t i = 0; i < board.size(); ++i)
        if (tiling[i] == 'I' || tiling[i] == 'V')
            board[i] = tiling[i];
    for (const auto& [c, r] : {std::pair{1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}})
        board[c * game.state().BoardStride + r] = 'Y';
    game.layFrom(board, "YIV");
    QCOMPARE(game.state().Board, board);
    QVERIFY(CompletionsOf(game.state()).empty());
    QVERIFY(game.exposed);

    const GameState before = game.state();
    const QImage picture = game.board();
    game.prompter.beeps = 0;
    game.screen.panelsPainted.clear();
    game.clickButton("BtnAuto");
    QVERIFY(game.snapshots.asked.isEmpty());
    QCOMPARE(game.prompter.beeps, 1);
    QCOMPARE(game.panelText(), QStringLiteral("解析終了しました。"));
    QVERIFY2(game.screen.panelsPainted.contains(QStringLiteral("解析中・・・")),
             qPrintable(game.screen.panelsPainted.join(QLatin1Char('|'))));
    QVERIFY(WithoutSearchFields(game.state()) == WithoutSearchFields(before));
    QCOMPARE(game.board(), picture);
    QVERIFY(!game.shapeFileExists());
}

void AnalysisSaveTest::analysisSavesUnderComputerName_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("chosen");  // the name the player set; empty: none
    QTest::addColumn<QByteArray>("player");  // the 20 bytes the player's save records
    const QByteArray japanese = QByteArray::fromStdString(std::string(DefaultUserName(Language::Japanese)));
    QTest::newRow("Japanese, chosen") << Language::Japanese << QByteArray("Hanako")
                                      << QByteArray("Hanako              ");
    QTest::newRow("Japanese, none chosen") << Language::Japanese << QByteArray() << japanese.leftJustified(20, ' ');
    QTest::newRow("English, chosen") << Language::English << QByteArray("Hanako") << QByteArray("Hanako              ");
    QTest::newRow("English, none chosen") << Language::English << QByteArray() << QByteArray("Anonymous           ");
}

void AnalysisSaveTest::analysisSavesUnderComputerName()
{
    QFETCH(Language, language);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, player);
    // The window is made in the language, as the program makes it.
    struct Speaking {
        explicit Speaking(Language language) { ok = UseLanguage(language); }
        ~Speaking() { UseLanguage(Language::Japanese); }
        bool ok = false;
    } speaking(language);
    QVERIFY(speaking.ok);
    AnalysisGame game;
    if (!chosen.isEmpty())
        game.game().setUserName(chosen.toStdString());
    QVERIFY(StartGame(game));
    game.lay("IVL");
    const std::vector<BoardBytes> expected = CompletionsOf(game.state());
    QVERIFY(expected.size() >= 3);

    // Save the first two completions, stop at the second.
    game.prompter.answers = {true, true, true, false};
    game.clickButton("BtnAuto");
    QCOMPARE(game.prompter.questions.size(), 4);
    QCOMPARE(game.shapeBytes(),
             Record(ComputerName(language), "0601", expected[0]) + Record(ComputerName(language), "0601", expected[1]));
    QVERIFY(!game.state().SavedByAnalysis);
    QCOMPARE(QByteArray(game.state().UserName.data(), 20), player);

    // The player finishes another completion of the same start by hand and saves it.
    game.layFrom(expected[2], "NYTPUWFZ");
    QCOMPARE(game.state().Board, expected[2]);
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.shapeBytes().mid(2 * ShapeRecordSize), Record(player.toStdString(), "0601", expected[2]));
}

void AnalysisSaveTest::analysisFindsStoredShape()
{
    AnalysisGame game;
    QVERIFY(StartGame(game));
    game.lay("IVL");
    const std::vector<BoardBytes> expected = CompletionsOf(game.state());
    GameState stored = game.state();
    stored.Board = expected[0];
    QVERIFY(AppendShape(stored, FixedClock));
    const QByteArray file = game.shapeBytes();

    // Save the first (already stored) and go on; decline the second and stop.
    game.prompter.answers = {true, true, false, false};
    game.clickButton("BtnAuto");
    const auto& questions = game.snapshots.asked;
    QCOMPARE(questions.size(), 4);
    QCOMPARE(questions[1].text, AskContinue);
    QCOMPARE(questions[1].panel, QStringLiteral("同形が保存されてますよ！"));
    QCOMPARE(questions[2].panel, QString());
    QCOMPARE(game.shapeBytes(), file);
    QCOMPARE(game.panelText(), QStringLiteral("解析終了しました。"));
}

void AnalysisSaveTest::saveRefused_data()
{
    QTest::addColumn<QString>("pieces");
    QTest::newRow("X only") << "";
    QTest::newRow("ten pieces") << "IVLNYTPUWF";
}

void AnalysisSaveTest::saveRefused()
{
    QFETCH(QString, pieces);
    AnalysisGame game;
    QVERIFY(StartGame(game));
    game.lay(pieces.toStdString());
    QCOMPARE(int(game.state().PlacedCount), pieces.size());
    const GameState before = game.state();
    game.prompter.beeps = 0;

    game.clickButton("BtnSave");
    QCOMPARE(game.prompter.beeps, 2);
    QCOMPARE(game.panelText(), QStringLiteral("まだ完成してまへん！ ﾒﾒ"));
    QVERIFY(game.snapshots.asked.isEmpty());
    QVERIFY(game.state() == before);
    QVERIFY(!game.shapeFileExists());
}

void AnalysisSaveTest::saveConfirmed_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void AnalysisSaveTest::saveConfirmed()
{
    QFETCH(bool, yes);
    AnalysisGame game;
    game.game().setUserName(ToCp932(QStringLiteral("山田太郎")));
    game.complete();
    QCOMPARE(game.state().PlacedCount, PaletteCount);
    game.setPanelText(QStringLiteral("印"));
    game.prompter.beeps = 0;

    game.prompter.answers = {yes};
    game.clickButton("BtnSave");
    QCOMPARE(game.prompter.beeps, 1);
    QCOMPARE(game.prompter.questions, QStringList{QStringLiteral("完成形保存しますか？")});
    QCOMPARE(game.snapshots.asked[0].icon, PromptIcon::Question);
    // Told when saved (without a count: there is no archive here), left as it was when declined.
    QCOMPARE(game.panelText(), yes ? QStringLiteral("保存しました") : QStringLiteral("印"));
    const QByteArray record = Record(ToCp932(QStringLiteral("山田太郎")) + "            ", "0601", game.state().Board);
    QCOMPARE(game.shapeBytes(), yes ? record : QByteArray());

    // Once stored, the same board is refused without a question; declined, it is asked again.
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.prompter.beeps, 2);
    QCOMPARE(game.prompter.questions.size(), yes ? 1 : 2);
    QCOMPARE(game.panelText(), yes ? QStringLiteral("同形が保存済みです") : QStringLiteral("保存しました"));
    QCOMPARE(game.shapeBytes(), record);
}

void AnalysisSaveTest::saveMirror_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("5x12 start 1") << 5 << "前後反転";
    QTest::newRow("3x20 start 1") << 3 << "前後反転";
}

void AnalysisSaveTest::saveMirror()
{
    QFETCH(int, rectKind);
    QFETCH(QString, caption);
    AnalysisGame game;
    game.useRectangle(rectKind);
    game.complete();
    QCOMPARE(game.state().PlacedCount, PaletteCount);
    game.prompter.beeps = 0;
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    const QByteArray file = game.shapeBytes();
    QCOMPARE(file.size(), ShapeRecordSize);

    QVERIFY(game.mirrBtn()->isVisible());
    QCOMPARE(game.mirrBtn()->text(), caption);
    const BoardBytes saved = game.state().Board;
    QTest::mouseClick(game.mirrBtn(), Qt::LeftButton);
    QVERIFY(game.state().Board != saved);
    game.clickButton("BtnSave");
    QCOMPARE(game.panelText(), QStringLiteral("同形が保存済みです"));
    QCOMPARE(game.prompter.beeps, 2);
    QCOMPARE(game.prompter.questions.size(), 1);
    QCOMPARE(game.shapeBytes(), file);
}

void AnalysisSaveTest::saveFailure_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("program directory replaced by a file") << "file";
    QTest::newRow("shape file is a directory") << "directory";
    QTest::newRow("disk full") << "full";
}

void AnalysisSaveTest::saveFailure()
{
    QFETCH(QString, setup);
    AnalysisGame game;
    // The game keeps its files in a folder of its own, which the test can take away.
    const std::filesystem::path folder = std::filesystem::path(game.dir.path().toStdString()) / "game";
    if (setup == QLatin1String("file")) {
        std::filesystem::create_directory(folder);
        game.folder = folder;
        game.open();
    }
    game.complete();
    QCOMPARE(game.state().PlacedCount, PaletteCount);
    game.prompter.beeps = 0;
    const std::filesystem::path file = game.shapeFile();
    if (setup == QLatin1String("file")) {
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "x";
    } else if (setup == QLatin1String("directory")) {
        std::filesystem::create_directory(file);
    } else {
        if (!std::filesystem::exists("/dev/full"))
            QSKIP("no /dev/full here");
        std::filesystem::create_symlink("/dev/full", file);
    }

    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.prompter.questions, QStringList{QStringLiteral("完成形保存しますか？")});
    QCOMPARE(game.panelText(), SaveFailed());
    QCOMPARE(game.prompter.beeps, 1);
    QVERIFY(!std::filesystem::is_regular_file(game.shapeFile()));
}

void AnalysisSaveTest::userDlgLayout()
{
    kilutest::ScriptedPrompter prompter;
    TUserDlg dialog(prompter);
    const double scale = dialog.screen()->logicalDotsPerInch() / 96.0;
    const auto px = [scale](int design) { return int(std::lround(design * scale)); };
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ユーザー名変更"));
    QCOMPARE(dialog.size(), QSize(px(259), px(92)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 128, 0));
    QVERIFY(dialog.autoFillBackground());
    QCOMPARE(dialog.palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(dialog.font().pixelSize(), px(15));
    QVERIFY(dialog.font().families().contains(QStringLiteral("IPAexMincho")));

    QCOMPARE(dialog.EditUser->geometry(), QRect(px(8), px(11), px(241), px(24)));
    QCOMPARE(dialog.EditUser->font().pixelSize(), px(16));
    QVERIFY(dialog.EditUser->maxLength() >= 32767);
    QCOMPARE(dialog.BtnOk->geometry(), QRect(px(64), px(46), px(89), px(33)));
    QCOMPARE(dialog.BtnOk->text(), QStringLiteral("決定(&O)"));
    QVERIFY(dialog.BtnOk->isDefault());
    QCOMPARE(dialog.BtnCan->geometry(), QRect(px(160), px(46), px(89), px(33)));
    QCOMPARE(dialog.BtnCan->text(), QStringLiteral("中止(&C)"));
    QVERIFY(!dialog.BtnCan->isDefault());
}

void AnalysisSaveTest::userDlgOk_data()
{
    const QString old = QStringLiteral("花子") + QString(16, ' ');
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("name");  // code page 932
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("short, padded") << "Taro" << QByteArray("Taro                ") << false;
    QTest::newRow("long, cut at 20") << "abcdefghijklmnopqrstuvwxyz" << QByteArray("abcdefghijklmnopqrst") << false;
    QTest::newRow("kanji at byte 20 kept whole")
        << "1234567890123456789あ" << QByteArray("1234567890123456789 ") << false;
    QTest::newRow("double-byte, cut between characters")
        << "山田太郎山田太郎山田太郎" << QByteArray(ToCp932(QStringLiteral("山田太郎山田太郎山田")).c_str()) << false;
    QTest::newRow("typed after the padding is lost") << old + "X" << QByteArray(ToCp932(old).c_str()) << false;
    QTest::newRow("Enter takes the name") << "Jiro" << QByteArray("Jiro                ") << true;
    QTest::newRow("JIS-style wave dash") << QStringLiteral("ゆう\u301C")
                                         << QByteArray("\x82\xE4\x82\xA4\x81\x60              ") << false;
    QTest::newRow("empty keeps the old name") << "" << QByteArray(ToCp932(old).c_str()) << false;
}

void AnalysisSaveTest::userDlgOk()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, name);
    QFETCH(bool, byEnter);
    AnalysisGame game;
    QVERIFY(StartGame(game));
    game.game().setUserName(ToCp932(QStringLiteral("花子")));
    const ScreenPoint corner = game.state().Positions.userDlg;
    QPoint openedAt;
    QString prefilled;
    const bool seen = WithUserDlg(game, [&](TUserDlg& dialog) {
        openedAt = dialog.pos();
        prefilled = dialog.EditUser->text();
        dialog.move(300, 200);
        dialog.EditUser->setText(typed);
        if (byEnter)
            QTest::keyClick(dialog.EditUser, Qt::Key_Return);
        else
            QTest::mouseClick(dialog.BtnOk, Qt::LeftButton);
    });
    QVERIFY(seen);
    QCOMPARE(openedAt, QPoint(corner.x, corner.y));
    QCOMPARE(prefilled, QStringLiteral("花子") + QString(16, ' '));
    QCOMPARE(QByteArray(game.state().UserName.data(), 20), name);
    QCOMPARE(game.state().UserName[20], '\0');
    QCOMPARE(game.state().Positions.userDlg, typed.isEmpty() ? corner : (ScreenPoint{300, 200}));
}

void AnalysisSaveTest::userDlgCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("BtnCan") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void AnalysisSaveTest::userDlgCancel()
{
    QFETCH(QString, how);
    AnalysisGame game;
    QVERIFY(StartGame(game));
    const GameState before = game.state();
    const bool seen = WithUserDlg(game, [&](TUserDlg& dialog) {
        dialog.move(320, 240);
        dialog.EditUser->setText(QStringLiteral("Someone"));
        if (how == QLatin1String("button"))
            QTest::mouseClick(dialog.BtnCan, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog.EditUser, Qt::Key_Escape);
        else
            dialog.close();
    });
    QVERIFY(seen);
    QVERIFY(game.state() == before);
}

void AnalysisSaveTest::userDlgRefusesUnencodable_data()
{
    const QString refusal = QStringLiteral("この文字は名前に使えまへん！\n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("selected");  // where the edit box stands after the refusal
    QTest::newRow("euro sign") << QStringLiteral("ゆう€") << refusal + QStringLiteral("「€」") << QStringLiteral("€");
    QTest::newRow("each once, in order") << QStringLiteral("♥山€♥") << refusal + QStringLiteral("「♥」「€」")
                                         << QStringLiteral("♥");
    QTest::newRow("beyond the basic plane")
        << QStringLiteral("花😀") << refusal + QStringLiteral("「😀」") << QStringLiteral("😀");
    QTest::newRow("shows nothing, named by code")
        << QStringLiteral("山\u200B田") << refusal + QStringLiteral("「U+200B」") << QStringLiteral("\u200B");
    QTest::newRow("past the 20th byte") << QStringLiteral("花子") + QString(16, ' ') + QStringLiteral("é")
                                        << refusal + QStringLiteral("「é」") << QStringLiteral("é");
}

void AnalysisSaveTest::userDlgRefusesUnencodable()
{
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QFETCH(QString, selected);
    AnalysisGame game;
    QVERIFY(StartGame(game));
    game.game().setUserName(ToCp932(QStringLiteral("花子")));
    const GameState before = game.state();
    bool openAfterRefusal = false;
    QString selectedAfterRefusal;
    QStringList toldAtRefusal;
    GameState atRefusal;
    const bool seen = WithUserDlg(game, [&](TUserDlg& dialog) {
        dialog.move(300, 200);
        dialog.EditUser->setText(typed);
        QTest::mouseClick(dialog.BtnOk, Qt::LeftButton);
        openAfterRefusal = dialog.isVisible();
        selectedAfterRefusal = dialog.EditUser->selectedText();
        toldAtRefusal = game.snapshots.told;
        atRefusal = game.state();
        dialog.EditUser->setText(QStringLiteral("ゆう\u301C"));
        QTest::mouseClick(dialog.BtnOk, Qt::LeftButton);
    });
    QVERIFY(seen);
    QVERIFY(openAfterRefusal);
    QCOMPARE(toldAtRefusal, QStringList{told});
    QCOMPARE(selectedAfterRefusal, selected);
    QVERIFY(atRefusal == before);

    const QByteArray name("\x82\xE4\x82\xA4\x81\x60              ");
    QCOMPARE(QByteArray(game.state().UserName.data(), 20), name);
    QCOMPARE(game.state().Positions.userDlg, (ScreenPoint{300, 200}));
    QCOMPARE(game.snapshots.told, QStringList{told});
    QVERIFY(game.form->close());
    QVERIFY(kilutest::ReadFile(game.path(QStringLiteral("ZUVAD16.INI"))).contains("\r\nName=" + name + "\r\n"));
}

KILU_TEST(AnalysisSaveTest);
#include "AnalysisSaveTest.moc"
