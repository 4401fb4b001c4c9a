// The analysis command, the save command and the creator-name dialog, on the real main window with
#include "support/TestRegistry.h"

// scripted questions, a fixed clock and a temporary program directory.
#include "draw/BoardPainter.h"
#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Cp932Text.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "support/ScriptedSearchHost.h"
#include "solver/Search.h"
#include "files/ShapeFile.h"
#include "dialogs/TUserDlg.h"
#include "files/UserName.h"
#include "mainwindow/TMainForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

using namespace kilu;

namespace {

using BoardBytes = std::array<std::uint8_t, BoardSize>;

// Answers from a queue, then from `fallback` (No unless set); records every question with its icon,
// the message panel at that moment and the board as it stood.
class ScriptedPrompter : public Prompter {
  public:
    struct Question {
        QString text;
        PromptIcon icon;
        QString panel;
        BoardBytes board;
        QImage picture;
    };
    QList<bool> answers;
    std::function<bool(const QString&)> fallback;
    QList<Question> questions;
    int beeps = 0;
    TMainForm* form = nullptr;

    bool ask(const QString& text, PromptIcon icon) override
    {
        questions.append({text, icon, form->PanelText(), form->state().Board, form->MainImg->image()});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return fallback ? fallback(text) : false;
    }
    void tell(const QString&) override {}
    void beep() override { ++beeps; }

    QStringList texts() const
    {
        QStringList list;
        for (const Question& q : questions)
            list << q.text;
        return list;
    }
};

const LocalDateTime FixedClock{2031, 12, 4, 9, 7};
constexpr std::string_view FixedDate = "2031/12/04 09:07";
constexpr std::uint32_t Seed = 7;

const QString AskSave = QStringLiteral("保存しますか？");
const QString AskContinue = QStringLiteral("解析を続けますか");

// The offscreen platform notes every fixed-size window; that notice says nothing about the game.
QtMessageHandler testLogHandler = nullptr;
void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        testLogHandler(type, context, message);
}

// A window on a fresh program directory with the fixed clock, shown offscreen.
struct Game {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<TMainForm> form;

    Game()
    {
        form = std::make_unique<TMainForm>(prompter, Seed, dir.path());
        form->setClock([] { return FixedClock; });
        prompter.form = form.get();
        form->show();
    }
    GameState& state() { return form->state(); }
    QImage& board() { return form->MainImg->image(); }
    std::filesystem::path shapeFile() { return ShapeFilePath(state()); }
    QByteArray shapeBytes()
    {
        QFile file(QString::fromStdString(shapeFile().string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool shapeFileExists() { return std::filesystem::exists(shapeFile()); }
};

QPoint CellPoint(int c, int r)
{
    return QPoint(30 + 25 * c + 12, 30 + 25 * r + 12);
}
QPoint IconPoint(int o)
{
    return QPoint(400 + 40 * (o % 4) + 20, 220 + 40 * (o / 4) + 20);
}
QPoint PalettePoint(int k)
{
    return QPoint(15, 30 * k + 15);
}
void Click(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Tilings with X on start 1: 6x10 centre (1, 2), 5x12 centre (1, 2), 3x20 centre (2, 1).
const char* const Tiling6x10[] = {"LLLLYTTTPI", "LXYYYYTPPI", "XXXFWWTPPI", "VXFFFWWZZI", "VNNNFUWUZI", "VVVNNUUUZZ"};
const char* const Tiling5x12[] = {"LLLLNNFWWVVV", "LXNNNFFFWWTV", "XXXYYYYFZWTV", "UXUPPYZZZTTT", "UUUPPPZIIIII"};
const char* const Tiling3x20[] = {"UUXPPPLLLLFTTTWWZVVV", "UXXXPPLNNFFFTWWYZZZV", "UUXIIIIINNNFTWYYYYZV"};

const char* const* TilingOf(int rectKind)
{
    return rectKind == 3 ? Tiling3x20 : rectKind == 5 ? Tiling5x12 : Tiling6x10;
}

BoardBytes BoardOf(const GameState& state, const char* const rows[])
{
    BoardBytes board = state.Board;
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r)
            board[c * state.BoardStride + r] = std::uint8_t(rows[r][c]);
    return board;
}

// Starts a game on the rectangle with X put on start 1 by a click, as the player would.
void StartGame(Game& game, int rectKind)
{
    if (rectKind != 6) {
        game.state().RectKind = static_cast<std::int16_t>(rectKind);
        SetUpRectangle(game.state());
        FillRect(game.board(), ClearRect, Qt::white);
        game.form->IntVect();
        game.form->ResetPalette();
    }
    Click(game.form->MainImg, rectKind == 3 ? CellPoint(2, 1) : CellPoint(1, 2));
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
}

// Lays the pieces named by `letters`, in that order, where `source` has them, keeping the
// placement record and the palette as placing them by hand would.
void Lay(Game& game, const BoardBytes& source, std::string_view letters)
{
    GameState& s = game.state();
    for (char letter : letters) {
        const std::uint8_t k = PieceOfLetter(std::uint8_t(letter));
        for (int i = 0; i < BoardSize; ++i)
            if (source[i] == std::uint8_t(letter))
                s.Board[i] = std::uint8_t(letter);
        s.PieceState[k] = PieceUsed;
        s.PlacementOrder[s.PlacedCount++] = k;
        game.form->DrawPaletteCell(k, PaletteLook::Placed);
    }
    game.form->PaintMainBoard();
}

constexpr std::string_view AllPieces = "IVLNYTPUWFZ";

void Complete(Game& game, int rectKind)
{
    StartGame(game, rectKind);
    Lay(game, BoardOf(game.state(), TilingOf(rectKind)), AllPieces);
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

QByteArray Record(std::string_view creator, std::string_view key, const BoardBytes& board)
{
    QByteArray bytes;
    bytes.append(creator.data(), qsizetype(creator.size())).append('\0');
    bytes.append(key.data(), qsizetype(key.size())).append('\0');
    bytes.append(FixedDate.data(), qsizetype(FixedDate.size())).append('\0');
    bytes.append(reinterpret_cast<const char*>(board.data()), ShapeBoardBytes);
    return bytes;
}

std::string_view NameOf(const GameState& state)
{
    return state.userNameBytes();
}

QString SaveFailed()
{
    return QStringLiteral("保存に失敗しちゃった！ ディスクを見てや");
}

// Runs `drive` on the creator-name dialog once BtnUty has opened it; a dialog still open after five
// seconds is cancelled, so a test fails rather than hangs. Returns whether the dialog was seen.
bool WithUserDlg(Game& game, const std::function<void(TUserDlg&)>& drive)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<TUserDlg*>(QApplication::activeModalWidget())) {
            seen = true;
            drive(*dialog);
        }
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    guard.start(5000);
    QTest::mouseClick(game.form->BtnUty, Qt::LeftButton);
    return seen;
}

}  // namespace

class AnalysisSaveTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        testLogHandler = qInstallMessageHandler(DropSizeHintNotice);
    }

    // Too few pieces or a complete board: a beep and the refusal, nothing searched or changed.
    void analysisRefused_data();
    void analysisRefused();
    // Outside PickPiece the button does nothing, not even to the message panel.
    void analysisGuard_data();
    void analysisGuard();
    // Each completion is shown before its questions; afterwards the player's game is back as it was.
    void analysisRestoresGame_data();
    void analysisRestoresGame();
    // Completions saved during the analysis bear the analysis' name; the player's next save his own.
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
    Game game;
    StartGame(game, 6);
    Lay(game, BoardOf(game.state(), Tiling6x10), pieces.toStdString());
    const GameState before = game.state();
    const QImage picture = game.board();

    QTest::mouseClick(game.form->BtnAuto, Qt::LeftButton);
    QCOMPARE(game.form->PanelText(), text);
    QCOMPARE(game.prompter.beeps, 1);
    QVERIFY(game.prompter.questions.isEmpty());
    QVERIFY(game.state() == before);
    QCOMPARE(game.board(), picture);
    QVERIFY(!game.shapeFileExists());
}

void AnalysisSaveTest::analysisGuard_data()
{
    QTest::addColumn<int>("phase");
    QTest::newRow("StartCell") << int(Phase::StartCell);
    QTest::newRow("PickOrient") << int(Phase::PickOrient);
    QTest::newRow("OrientChosen") << int(Phase::OrientChosen);
    QTest::newRow("Moving") << int(Phase::Moving);
}

void AnalysisSaveTest::analysisGuard()
{
    QFETCH(int, phase);
    Game game;
    if (phase != int(Phase::StartCell)) {
        StartGame(game, 6);
        Lay(game, BoardOf(game.state(), Tiling6x10), "IVL");
        Click(game.form->ImgPice, PalettePoint(PieceN));
    }
    if (phase >= int(Phase::OrientChosen))
        Click(game.form->MainImg, IconPoint(0));
    if (phase == int(Phase::Moving))
        Click(game.form->MainImg, IconPoint(0));
    QCOMPARE(int(game.state().PlayPhase), phase);
    game.form->SetPanelText(QStringLiteral("印"));
    const GameState before = game.state();
    const QImage picture = game.board();

    QTest::mouseClick(game.form->BtnAuto, Qt::LeftButton);
    QCOMPARE(game.form->PanelText(), QStringLiteral("印"));
    QCOMPARE(game.prompter.beeps, 0);
    QVERIFY(game.prompter.questions.isEmpty());
    QVERIFY(game.state() == before);
    QCOMPARE(game.board(), picture);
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
    Game game;
    StartGame(game, 6);
    // Out of palette order, so the take-back order cannot be read off the board.
    Lay(game, BoardOf(game.state(), Tiling6x10), "LIV");
    const std::vector<BoardBytes> expected = CompletionsOf(game.state());
    QCOMPARE(expected.size(), std::size_t(14));

    const GameState before = game.state();
    const QImage picture = game.board();
    const QImage palette = game.form->ImgPice->image();
    int offered = 0;
    game.prompter.fallback = [&](const QString& text) {
        if (text == AskSave)
            ++offered;
        return text == AskContinue && offered != stopAt;
    };
    QTest::mouseClick(game.form->BtnAuto, Qt::LeftButton);

    const int shown = stopAt == 0 ? int(expected.size()) : stopAt;
    const auto& questions = game.prompter.questions;
    QCOMPARE(questions.size(), 2 * shown);
    for (int n = 0; n < shown; ++n) {
        const auto& save = questions[2 * n];
        const auto& more = questions[2 * n + 1];
        QCOMPARE(save.text, AskSave);
        QCOMPARE(more.text, AskContinue);
        QCOMPARE(save.icon, PromptIcon::Information);
        QCOMPARE(more.icon, PromptIcon::Information);
        QVERIFY2(save.board == expected[n], qPrintable(QString::number(n)));
        // The completion is on the picture when its question opens.
        QImage painted = picture;
        GameState completion = before;
        completion.Board = expected[n];
        PaintBoard(painted, completion);
        QVERIFY(save.picture == painted);
        QCOMPARE(save.panel, n == 0 ? QStringLiteral("解析中・・・") : QString());
    }

    QCOMPARE(game.form->PanelText(), QStringLiteral("解析終了しました。"));
    QCOMPARE(game.prompter.beeps, 1);
    QVERIFY(WithoutSearchFields(game.state()) == WithoutSearchFields(before));
    QCOMPARE(game.board(), picture);
    QCOMPARE(game.form->ImgPice->image(), palette);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QVERIFY(!game.shapeFileExists());
}

void AnalysisSaveTest::analysisSavesUnderComputerName()
{
    Game game;
    game.state().UserName = MakeUserName("Hanako");
    StartGame(game, 6);
    Lay(game, BoardOf(game.state(), Tiling6x10), "IVL");
    const std::vector<BoardBytes> expected = CompletionsOf(game.state());

    // Save the first two completions, stop at the second.
    game.prompter.answers = {true, true, true, false};
    QTest::mouseClick(game.form->BtnAuto, Qt::LeftButton);
    QCOMPARE(game.prompter.texts(), (QStringList{AskSave, AskContinue, AskSave, AskContinue}));
    QCOMPARE(game.shapeBytes(), Record(ComputerName, "0601", expected[0]) + Record(ComputerName, "0601", expected[1]));
    QVERIFY(!game.state().SavedByAnalysis);
    QCOMPARE(NameOf(game.state()), std::string_view("Hanako              "));

    // The player finishes another completion of the same start and saves it.
    Lay(game, expected[2], "NYTPUWFZ");
    game.prompter.answers = {true};
    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    QCOMPARE(game.shapeBytes().mid(2 * ShapeRecordSize), Record("Hanako              ", "0601", expected[2]));
}

void AnalysisSaveTest::analysisFindsStoredShape()
{
    Game game;
    StartGame(game, 6);
    Lay(game, BoardOf(game.state(), Tiling6x10), "IVL");
    const std::vector<BoardBytes> expected = CompletionsOf(game.state());
    GameState stored = game.state();
    stored.Board = expected[0];
    QVERIFY(AppendShape(stored, FixedClock));
    const QByteArray file = game.shapeBytes();

    // Save the first (already stored) and go on; decline the second and stop.
    game.prompter.answers = {true, true, false, false};
    QTest::mouseClick(game.form->BtnAuto, Qt::LeftButton);
    const auto& questions = game.prompter.questions;
    QCOMPARE(questions.size(), 4);
    QCOMPARE(questions[1].text, AskContinue);
    QCOMPARE(questions[1].panel, QStringLiteral("同形が保存されてますよ！"));
    QCOMPARE(questions[2].panel, QString());
    QCOMPARE(game.shapeBytes(), file);
    QCOMPARE(game.form->PanelText(), QStringLiteral("解析終了しました。"));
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
    Game game;
    StartGame(game, 6);
    Lay(game, BoardOf(game.state(), Tiling6x10), pieces.toStdString());
    const GameState before = game.state();

    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    QCOMPARE(game.prompter.beeps, 2);
    QCOMPARE(game.form->PanelText(), QStringLiteral("まだ完成してまへん！ ﾒﾒ"));
    QVERIFY(game.prompter.questions.isEmpty());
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
    Game game;
    game.state().UserName = MakeUserName(ToCp932(QStringLiteral("山田太郎")));
    Complete(game, 6);
    game.form->SetPanelText(QStringLiteral("印"));

    game.prompter.answers = {yes};
    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    QCOMPARE(game.prompter.beeps, 1);
    QCOMPARE(game.prompter.texts(), QStringList{QStringLiteral("完成形保存しますか？")});
    QCOMPARE(game.prompter.questions[0].icon, PromptIcon::Question);
    QCOMPARE(game.form->PanelText(), QStringLiteral("印"));
    const QByteArray record = Record(ToCp932(QStringLiteral("山田太郎")) + "            ", "0601", game.state().Board);
    QCOMPARE(game.shapeBytes(), yes ? record : QByteArray());

    // Once stored, the same board is refused without a question; declined, it is asked again.
    game.prompter.answers = {true};
    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    QCOMPARE(game.prompter.beeps, 2);
    QCOMPARE(game.prompter.questions.size(), yes ? 1 : 2);
    QCOMPARE(game.form->PanelText(), yes ? QStringLiteral("同形が保存済みです") : QStringLiteral("印"));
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
    Game game;
    Complete(game, rectKind);
    game.prompter.answers = {true};
    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    const QByteArray file = game.shapeBytes();
    QCOMPARE(file.size(), ShapeRecordSize);

    QCOMPARE(game.form->MirrBtn->text(), caption);
    const BoardBytes saved = game.state().Board;
    QTest::mouseClick(game.form->MirrBtn, Qt::LeftButton);
    QVERIFY(game.state().Board != saved);
    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    QCOMPARE(game.form->PanelText(), QStringLiteral("同形が保存済みです"));
    QCOMPARE(game.prompter.beeps, 2);
    QCOMPARE(game.prompter.questions.size(), 1);
    QCOMPARE(game.shapeBytes(), file);
}

void AnalysisSaveTest::saveFailure_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("program directory gone") << "gone";
    QTest::newRow("shape file is a directory") << "directory";
    QTest::newRow("disk full") << "full";
}

void AnalysisSaveTest::saveFailure()
{
    QFETCH(QString, setup);
    Game game;
    Complete(game, 6);
    const std::filesystem::path file = game.shapeFile();
    if (setup == QLatin1String("gone")) {
        game.state().ProgramDir.assign((std::filesystem::path(game.dir.path().toStdString()) / "gone").string());
    } else if (setup == QLatin1String("directory")) {
        std::filesystem::create_directory(file);
    } else {
        if (!std::filesystem::exists("/dev/full"))
            QSKIP("no /dev/full here");
        std::filesystem::create_symlink("/dev/full", file);
    }

    game.prompter.answers = {true};
    QTest::mouseClick(game.form->BtnSave, Qt::LeftButton);
    QCOMPARE(game.prompter.texts(), QStringList{QStringLiteral("完成形保存しますか？")});
    QCOMPARE(game.form->PanelText(), SaveFailed());
    QCOMPARE(game.prompter.beeps, 1);
    QVERIFY(!std::filesystem::is_regular_file(game.shapeFile()));
}

void AnalysisSaveTest::userDlgLayout()
{
    TUserDlg dialog;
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
    QTest::newRow("empty keeps the old name") << "" << QByteArray(ToCp932(old).c_str()) << false;
}

void AnalysisSaveTest::userDlgOk()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, name);
    QFETCH(bool, byEnter);
    Game game;
    StartGame(game, 6);
    game.state().UserName = MakeUserName(ToCp932(QStringLiteral("花子")));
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
    Game game;
    StartGame(game, 6);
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

KILU_TEST(AnalysisSaveTest);
#include "AnalysisSaveTest.moc"
