// Named pipes in place of the game's files under the main window: nothing waits, and the player
// sees what a missing file (or, where the game writes, any other file it cannot write) shows.
#include "help/HelpWindow.h"
#include "support/FileBytes.h"
#include "support/FlippingFile.h"
#include "support/PipeWatchdog.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

using namespace kilu;
namespace fs = std::filesystem;
using kilutest::PipeWatchdog;
using kilutest::Shown;
using kilutest::WindowGame;

namespace {

fs::path PathOf(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// What the player has seen and can see after a step: the message panel, the questions, the
// messages and beeps, the windows on the screen, the main window's corner and the creator name.
// The game's folder is written <dir>, so that two games can be compared.
QStringList Seen(const WindowGame& game)
{
    const auto shown = [](const QWidget* window) {
        return Shown(window) ? QStringLiteral("shown") : QStringLiteral("-");
    };
    QStringList told = game.prompter.told;
    told.replaceInStrings(game.dir.path(), QStringLiteral("<dir>"));
    return {QStringLiteral("panel: ") + game.panelText(),
            QStringLiteral("asked: ") + game.prompter.questions.join(QLatin1Char('|')),
            QStringLiteral("told: ") + told.join(QLatin1Char('|')),
            QStringLiteral("beeps: %1").arg(game.prompter.beeps),
            QStringLiteral("shape browser: ") + shown(game.shapeBrowser()),
            QStringLiteral("answer browser: ") + shown(game.answerBrowser()),
            QStringLiteral("help: ") + shown(game.form->findChild<HelpWindow*>()),
            QStringLiteral("corner: %1,%2").arg(game.form->pos().x()).arg(game.form->pos().y()),
            QStringLiteral("creator: ") + QString::fromLatin1(game.form->game().state().UserName.data(), 20)};
}

const QString WaitedOnPipe = QStringLiteral("waited on the pipe");

// Puts `kind` in the file's place: "pipe", "directory", or nothing for "missing".
void Lay(const QString& kind, const QString& path)
{
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(path));
}

// The press of `button` on a game with X on 6x10 start 1; for BtnSave the board is complete and
// the question answered Yes.
void Press(WindowGame& game, const char* button)
{
    if (game.state().PlayPhase == Phase::StartCell) {
        if (QByteArray(button) == "BtnSave")
            game.complete();
        else
            game.placeX();
    }
    game.prompter.answers = {true};
    game.clickButton(button);
}

// A new game on the file laid as `kind`, taken through `step`: "start" (the file is there from the
// start), "quit" (laid after the start, then the window closed), or the press of a button.
QStringList Play(const QString& step, const QString& name, const QString& kind)
{
    WindowGame game(1u, false);
    const QString path = game.path(name);
    if (step != QLatin1String("quit"))
        Lay(kind, path);
    {
        // The watch covers the start too, where the settings are read.
        PipeWatchdog watchdog({PathOf(path)});
        game.open();
        if (step == QLatin1String("quit")) {
            Lay(kind, path);
            game.form->close();
        } else if (step != QLatin1String("start")) {
            game.setPanelText(QStringLiteral("印"));
            Press(game, qPrintable(step));
        }
        if (watchdog.waited())
            return {WaitedOnPipe};
    }
    // Nothing took the pipe's place.
    if (kind == QLatin1String("pipe") && !fs::is_fifo(PathOf(path)))
        return {QStringLiteral("the pipe was replaced")};
    return Seen(game);
}

}  // namespace

class NamedPipesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // A named pipe in place of each file the game opens ends every step at once, with what the
    // player sees for no file at all; where the game would write the file, with what a directory in
    // its place shows.
    void pipeInTheFilesPlace_data();
    void pipeInTheFilesPlace();
    // A file that turns into a pipe and back between the look at it and its open never makes its
    // command wait, pressed again and again.
    void fileTurningIntoPipe_data();
    void fileTurningIntoPipe();
};

void NamedPipesTest::pipeInTheFilesPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("like");
    QTest::addColumn<QString>("seen");  // a line the player must see in either case
    QTest::newRow("saved boards on Load") << "VIDER6_1.ANS"
                                          << "BtnLoad"
                                          << "missing"
                                          << "panel: まだ完成形が保存されていない！";
    QTest::newRow("saved boards on Save") << "VIDER6_1.ANS"
                                          << "BtnSave"
                                          << "directory"
                                          << "panel: 保存に失敗しちゃった！ ディスクを見てや";
    QTest::newRow("answer archive on all answers") << "BKILU610.DAT"
                                                   << "BtnEturan"
                                                   << "missing"
                                                   << "panel: 全回答ファイルがありません！";
    QTest::newRow("settings at the start") << "ZUVAD16.INI"
                                           << "start"
                                           << "missing"
                                           << "panel: 駒Ｘを置く位置を＊から選択して下さい。";
    QTest::newRow("settings at the quit") << "ZUVAD16.INI"
                                          << "quit"
                                          << "directory"
                                          << "told: 設定ファイル <dir>/ZUVAD16.INI に書き込めませんでした。";
    QTest::newRow("help file on Help") << "Redad16.eve"
                                       << "BtnHelp"
                                       << "missing"
                                       << "told: ヘルプファイル Redad16.eve が見つかりません。";
}

void NamedPipesTest::pipeInTheFilesPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, step);
    QFETCH(QString, like);
    QFETCH(QString, seen);
    const QStringList expected = Play(step, name, like);
    QVERIFY2(expected.contains(seen), qPrintable(expected.join(QLatin1Char('\n'))));
    const QStringList piped = Play(step, name, QStringLiteral("pipe"));
    QVERIFY2(piped != QStringList{WaitedOnPipe}, "the step waited on the pipe");
    QCOMPARE(piped, expected);
}

void NamedPipesTest::fileTurningIntoPipe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("content");
    const QByteArray help = "<html><body><a name=\"CONTENTS\"></a>Help</body></html>";
    QTest::newRow("saved boards on Load") << "VIDER6_1.ANS" << QByteArray("BtnLoad") << QByteArray(123, 'I');
    QTest::newRow("saved boards on Save") << "VIDER6_1.ANS" << QByteArray("BtnSave") << QByteArray(123, 'I');
    QTest::newRow("answer archive on all answers")
        << "BKILU610.DAT" << QByteArray("BtnEturan") << QByteArray(82 * 2400, 'I');
    QTest::newRow("help file on Help") << "Redad16.eve" << QByteArray("BtnHelp") << help;
}

void NamedPipesTest::fileTurningIntoPipe()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, content);
    WindowGame game(1u);
    const kilutest::FlippingFile flipping(PathOf(game.path(name)), content.toStdString(),
                                          PathOf(game.path(QStringLiteral("flipping"))));
    QVERIFY(flipping.ready());
    PipeWatchdog watchdog({flipping.pipe()});
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end && !watchdog.fired())
        Press(game, button.constData());
    QVERIFY2(!watchdog.waited(), "the command waited on the pipe");
    QVERIFY2(flipping.pipeTurns() > 100, "the pipe took the file's place too seldom to tell");
}

KILU_TEST(NamedPipesTest);
#include "NamedPipesTest.moc"
