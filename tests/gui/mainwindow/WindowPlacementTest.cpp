// Where windows open: remembered corners off the screen, and the browsers and the help beside the
// main window until the player places them.
#include "files/Folders.h"
#include "files/SettingsFile.h"
#include "help/HelpWindow.h"
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>

using namespace kilu;
using kilutest::WindowGame;
using kilutest::WriteFile;

namespace {

// Help: the help viewer, which has no corner of its own and opens beside the main window.
enum class Window { Main, RectDlg, AboutBox, UserDlg, ShowPat, ShowAll, Help };

// The settings keys of each window's corner.
QByteArray KeyPrefix(Window window)
{
    switch (window) {
    case Window::Main:
    case Window::Help:
        return "";
    case Window::RectDlg:
        return "RectDlg";
    case Window::AboutBox:
        return "AbotDlg";
    case Window::UserDlg:
        return "UserDlg";
    case Window::ShowPat:
        return "ShowPat";
    case Window::ShowAll:
        return "ShowAll";
    }
    return "";
}

QByteArray Corner(const QByteArray& prefix, QPoint at)
{
    return prefix + "Left=" + QByteArray::number(at.x()) + "\r\n" + prefix + "Top=" + QByteArray::number(at.y()) +
           "\r\n";
}

// The corner of the modal dialog that `command` opens, which is then cancelled; a dialog that never
// shows gives (-1, -1).
QPoint ModalCorner(QAbstractButton* command)
{
    QPoint corner(-1, -1);
    const kilutest::ModalDriver driver([&corner](QDialog& dialog) {
        corner = dialog.pos();
        dialog.reject();
    });
    command->click();
    return corner;
}

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A game whose settings file holds `point` (the lines of section Point), with something for
// either browser to show on 6x10 start 1 and a help file, and X on start 1.
void OpenWith(WindowGame& game, const QByteArray& point)
{
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), "[Point]\r\n" + point);
    WriteFile(game.path(QStringLiteral("VIDER6_1.ANS")), QByteArray(123, 'I'));
    WriteFile(game.path(QStringLiteral("BKILU610.DAT")), QByteArray(442 * 72, 'I'));
    WriteFile(game.path(QStringLiteral("Redad16.eve")), "<html><body><a name=\"CONTENTS\"></a>Help</body></html>");
    game.open();
    game.placeX();
}

// Opens a browser or the help by its command; the window, shown.
QWidget* OpenBeside(WindowGame& game, Window window)
{
    const char* command = window == Window::ShowPat ? "BtnLoad" : window == Window::ShowAll ? "BtnEturan" : "BtnHelp";
    const char* name = window == Window::ShowPat ? "ShowPat" : window == Window::ShowAll ? "ShowAll" : "HelpWindow";
    game.button(command)->click();
    auto* opened = game.form->findChild<QWidget*>(QString::fromLatin1(name));
    return opened && opened->isVisible() ? opened : nullptr;
}

QRect BoardOnScreen(const WindowGame& game)
{
    return QRect(game.mainImg()->mapToGlobal(QPoint(0, 0)), game.mainImg()->size());
}

bool Whole(const QRect& frame)
{
    return Screen().contains(frame);
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        kilutest::PrepareWindowTests();
        // The rows are worked out for the offscreen platform's one screen.
        QCOMPARE(Screen(), QRect(0, 0, 800, 800));
    }

    // A window wholly off the screen opens at its default corner, or beside the main window for a
    // browser; one partly off is moved just far enough to be whole. What is remembered changes
    // only as before, by the window's own OK.
    void opensOnScreen_data();
    void opensOnScreen();
    // Browsers and the help that have no place of their own open beside the main window, whole on
    // the screen, never over the board, and over neither the main window nor each other where the
    // screen has room.
    void besideTheMainWindow_data();
    void besideTheMainWindow();
    // A browser never placed stays so when it is closed otherwise than by its button: it writes no
    // keys and opens beside the main window again after a restart. Placed at the screen's corner,
    // it opens there.
    void neverPlacedStaysSo_data();
    void neverPlacedStaysSo();
    // The questions of the save and of the analysis, in the player's own boxes, open beside the
    // board they ask about, clear of the main window where the screen has room, with はい and いいえ.
    void questionsBesideTheBoard_data();
    void questionsBesideTheBoard();
};

void WindowPlacementTest::opensOnScreen_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QPoint>("remembered");
    QTest::addColumn<std::optional<QPoint>>("expected");  // none: beside the main window
    const auto at = [](int x, int y) { return std::optional<QPoint>(QPoint(x, y)); };
    QTest::newRow("main window wholly right and below") << Window::Main << QPoint(5000, 5000) << at(10, 10);
    QTest::newRow("main window wholly left") << Window::Main << QPoint(-700, 40) << at(10, 10);
    // The window is 632 pixels wide and 388 high (the menu bar and the client area), measured
    // before it is first shown, when its frame is not known yet.
    QTest::newRow("main window just off the left") << Window::Main << QPoint(-632, 40) << at(10, 10);
    QTest::newRow("main window by one pixel on the left") << Window::Main << QPoint(-631, 40) << at(0, 40);
    QTest::newRow("main window wholly below") << Window::Main << QPoint(40, 2000) << at(10, 10);
    QTest::newRow("main window partly off the left") << Window::Main << QPoint(-100, 10) << at(0, 10);
    QTest::newRow("main window partly off the top") << Window::Main << QPoint(20, -100) << at(20, 0);
    QTest::newRow("main window partly off the right and bottom") << Window::Main << QPoint(500, 700) << at(168, 412);
    QTest::newRow("main window whole at the screen's corner") << Window::Main << QPoint(168, 412) << at(168, 412);
    QTest::newRow("rectangle dialog wholly right") << Window::RectDlg << QPoint(5000, 120) << at(175, 120);
    QTest::newRow("rectangle dialog partly off the top") << Window::RectDlg << QPoint(175, -50) << at(175, 0);
    QTest::newRow("About box wholly below") << Window::AboutBox << QPoint(150, 5000) << at(150, 110);
    // The windows the main window owns are measured with its frame, 2 pixels on every side on the
    // offscreen platform. The box is 285 pixels wide: 356 of a 120-pixels-per-inch design at 96.
    QTest::newRow("About box partly off the right") << Window::AboutBox << QPoint(700, 110) << at(511, 110);
    QTest::newRow("creator-name dialog wholly left") << Window::UserDlg << QPoint(-3000, 140) << at(155, 140);
    QTest::newRow("shape browser wholly right and below")
        << Window::ShowPat << QPoint(5000, 5000) << std::optional<QPoint>();
    // The 6x10 browsers are 340 x 260.
    QTest::newRow("shape browser partly off the bottom") << Window::ShowPat << QPoint(100, 600) << at(100, 536);
    QTest::newRow("shape browser at the screen's corner") << Window::ShowPat << QPoint(0, 0) << at(0, 0);
    QTest::newRow("answer browser wholly above") << Window::ShowAll << QPoint(0, -5000) << std::optional<QPoint>();
    QTest::newRow("answer browser partly off the left") << Window::ShowAll << QPoint(-300, 0) << at(0, 0);
    QTest::newRow("answer browser partly off the right") << Window::ShowAll << QPoint(700, 300) << at(456, 300);
}

void WindowPlacementTest::opensOnScreen()
{
    QFETCH(Window, window);
    QFETCH(QPoint, remembered);
    QFETCH(std::optional<QPoint>, expected);

    WindowGame game(1, false);
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), "[Point]\r\n" + Corner(KeyPrefix(window), remembered));
    WriteFile(game.path(QStringLiteral("VIDER6_1.ANS")), QByteArray(123, 'I'));
    WriteFile(game.path(QStringLiteral("BKILU610.DAT")), QByteArray(442 * 72, 'I'));
    game.open();
    const TMainForm& form = *game.form;
    const ScreenPoint stored{static_cast<std::int16_t>(remembered.x()), static_cast<std::int16_t>(remembered.y())};
    if (window == Window::Main) {
        QCOMPARE(form.pos(), *expected);
        QVERIFY(Screen().intersects(form.frameGeometry()));
        return;
    }
    game.placeX();
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);

    QWidget* opened = nullptr;
    QPoint corner;
    const DialogPositions& positions = game.state().Positions;
    std::optional<ScreenPoint> after;
    switch (window) {
    case Window::RectDlg:
        corner = ModalCorner(game.button("BtnHebi"));
        after = positions.rectDlg;
        break;
    case Window::AboutBox:
        corner = ModalCorner(game.button("BtnAbort"));
        after = positions.aboutDlg;
        break;
    case Window::UserDlg:
        corner = ModalCorner(game.button("BtnUty"));
        after = positions.userDlg;
        break;
    default:
        opened = OpenBeside(game, window);
        QVERIFY(opened);
        corner = opened->pos();
        QVERIFY(Whole(opened->frameGeometry()));
        after = window == Window::ShowPat ? positions.showPat : positions.showAll;
        break;
    }
    if (expected) {
        QCOMPARE(corner, *expected);
    } else {
        QVERIFY(!opened->frameGeometry().intersects(form.frameGeometry()));
    }
    QCOMPARE(after, std::optional(stored));
}

void WindowPlacementTest::besideTheMainWindow_data()
{
    QTest::addColumn<QPoint>("mainCorner");
    QTest::addColumn<QList<Window>>("windows");  // opened in this order
    QTest::addColumn<bool>("room");              // the screen has room for all beside the main window
    using Windows = QList<Window>;
    // At its default corner the main window leaves the lower part of the screen, 800 x 393.
    QTest::newRow("both browsers below") << QPoint(10, 10) << Windows{Window::ShowPat, Window::ShowAll} << true;
    QTest::newRow("the answers first") << QPoint(10, 10) << Windows{Window::ShowAll, Window::ShowPat} << true;
    QTest::newRow("help alone, shrunk below") << QPoint(10, 10) << Windows{Window::Help} << true;
    QTest::newRow("a browser, then the help") << QPoint(10, 10) << Windows{Window::ShowPat, Window::Help} << true;
    QTest::newRow("help, then both browsers")
        << QPoint(10, 10) << Windows{Window::Help, Window::ShowPat, Window::ShowAll} << false;
    QTest::newRow("main window low: above it") << QPoint(100, 411) << Windows{Window::ShowPat, Window::ShowAll} << true;
    // Above the main window there is room for one browser clear of the board, not of the menu bar;
    // the other goes beside it.
    QTest::newRow("main window lower, no room clear of it")
        << QPoint(84, 260) << Windows{Window::ShowPat, Window::ShowAll} << false;
}

void WindowPlacementTest::besideTheMainWindow()
{
    QFETCH(QPoint, mainCorner);
    QFETCH(QList<Window>, windows);
    QFETCH(bool, room);
    WindowGame game(1, false);
    OpenWith(game, Corner("", mainCorner));
    QCOMPARE(game.form->pos(), mainCorner);
    const QRect board = BoardOnScreen(game);
    const QRect main = game.form->frameGeometry();

    QList<QRect> placed;
    for (const Window window : windows) {
        QWidget* opened = OpenBeside(game, window);
        QVERIFY(opened);
        const QRect frame = opened->frameGeometry();
        QVERIFY(Whole(frame));
        QVERIFY(!frame.intersects(board));
        if (room) {
            QVERIFY(!frame.intersects(main));
            for (const QRect& other : placed)
                QVERIFY(!frame.intersects(other));
        }
        if (window == Window::Help) {
            const QSize smallest = static_cast<HelpWindow*>(opened)->smallestSize();
            QVERIFY(frame.width() >= smallest.width() && frame.height() >= smallest.height());
        }
        placed.append(frame);
    }
    // Opening beside the main window places nothing.
    QVERIFY(!game.state().Positions.showPat);
    QVERIFY(!game.state().Positions.showAll);
}

void WindowPlacementTest::neverPlacedStaysSo_data()
{
    QTest::addColumn<QString>("how");  // how the browser is closed
    QTest::newRow("by the command") << "command";
    QTest::newRow("by its frame") << "frame";
    QTest::newRow("by its button, at the screen's corner") << "button";
}

void WindowPlacementTest::neverPlacedStaysSo()
{
    QFETCH(QString, how);
    WindowGame game(1, false);
    OpenWith(game, Corner("", QPoint(10, 10)));
    QWidget* browser = OpenBeside(game, Window::ShowPat);
    QVERIFY(browser);
    const QPoint beside = browser->pos();
    QVERIFY(!browser->frameGeometry().intersects(game.form->frameGeometry()));
    if (how == QLatin1String("command")) {
        game.button("BtnLoad")->click();
    } else if (how == QLatin1String("frame")) {
        QVERIFY(browser->close());
    } else {
        browser->move(0, 0);  // the player drags it
        QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("BtnOk")), Qt::LeftButton);
    }
    QVERIFY(!browser->isVisible());
    QVERIFY(game.form->close());
    const QByteArray written = kilutest::ReadFile(game.path(QStringLiteral("ZUVAD16.INI")));
    const bool placed = how == QLatin1String("button");
    QCOMPARE(written.contains("ShowPatLeft=0\r\nShowPatTop=0\r\n"), placed);
    QCOMPARE(written.contains("ShowPat"), placed);
    QVERIFY(!written.contains("ShowAll"));

    game.open();
    game.placeX();
    browser = OpenBeside(game, Window::ShowPat);
    QVERIFY(browser);
    QCOMPARE(browser->pos(), placed ? QPoint(0, 0) : beside);
}

void WindowPlacementTest::questionsBesideTheBoard_data()
{
    QTest::addColumn<QPoint>("mainCorner");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("questions");  // asked in this order, each answered いいえ
    QTest::addColumn<bool>("room");              // the screen has room beside the main window
    const QStringList analysis{QStringLiteral("保存しますか？"), QStringLiteral("解析を続けますか")};
    QTest::newRow("save, below the main window")
        << QPoint(10, 10) << "BtnSave" << QStringList{QStringLiteral("完成形保存しますか？")} << true;
    QTest::newRow("save, above the main window")
        << QPoint(100, 411) << "BtnSave" << QStringList{QStringLiteral("完成形保存しますか？")} << true;
    QTest::newRow("analysis, below the main window") << QPoint(10, 10) << "BtnAuto" << analysis << true;
    // The main window fills the screen's middle: the boxes go over its frame, not the board.
    QTest::newRow("analysis, main window in the middle") << QPoint(84, 300) << "BtnAuto" << analysis << false;
}

void WindowPlacementTest::questionsBesideTheBoard()
{
    QFETCH(QPoint, mainCorner);
    QFETCH(QString, command);
    QFETCH(QStringList, questions);
    QFETCH(bool, room);
    WindowGame game(1, false);
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), "[Point]\r\n" + Corner("", mainCorner));
    // The player's window, whose questions come in its own boxes.
    game.form = std::make_unique<TMainForm>(
        ResolveFolders(SystemEnvironment, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                       std::filesystem::path(QFile::encodeName(game.dir.path()).toStdString())));
    game.form->show();
    QCOMPARE(game.form->pos(), mainCorner);
    game.placeX();
    game.lay(command == QLatin1String("BtnSave") ? "IVLNYTPUWFZ" : "IVL");
    const QRect board = BoardOnScreen(game);
    const QRect main = game.form->frameGeometry();

    struct Seen {
        QString text;
        QRect frame;
        QStringList buttons;
    };
    QList<Seen> seen;
    // Each box is looked at and answered いいえ; the next one is waited for before the answer.
    std::function<void(QDialog&)> answer;
    std::list<kilutest::ModalDriver> drivers;
    answer = [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        Seen one{box->text(), box->frameGeometry(), {}};
        QAbstractButton* no = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            one.buttons << button->text();
            if (button->text() == QStringLiteral("いいえ(&N)"))
                no = button;
        }
        seen.append(one);
        QVERIFY(no);
        if (seen.size() < questions.size())
            drivers.emplace_back(answer);
        no->click();
    };
    drivers.emplace_back(answer);
    game.clickButton(command.toLatin1().constData());
    QCOMPARE(seen.size(), questions.size());
    for (int i = 0; i < questions.size(); ++i) {
        QCOMPARE(seen[i].text, questions[i]);
        QCOMPARE(seen[i].buttons, (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
        QVERIFY(Whole(seen[i].frame));
        QVERIFY(!seen[i].frame.intersects(board));
        if (room)
            QVERIFY(!seen[i].frame.intersects(main));
    }
    for (const kilutest::ModalDriver& driver : drivers)
        QVERIFY(!driver.timedOut);
}

KILU_TEST(WindowPlacementTest);
#include "WindowPlacementTest.moc"
