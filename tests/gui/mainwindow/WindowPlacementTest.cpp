// Where windows open: remembered corners off the screen, and the browsers and the help beside the
// main window, at every zoom, until the player places them.
#include "files/Folders.h"
#include "files/SettingsFile.h"
#include "help/HelpWindow.h"
#include "platform/VisiblePlacement.h"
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

#include <algorithm>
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

// A game whose settings file holds `point` (the lines of section Point) and the zoom `zoom`, with
// something for either browser to show on 6x10 start 1 and a help file, and X on start 1.
void OpenWith(WindowGame& game, const QByteArray& point, int zoom = 100)
{
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")),
              "[Point]\r\n" + point + "[View]\r\nZoom=" + QByteArray::number(zoom) + "\r\n");
    WriteFile(game.path(QStringLiteral("VIDER6_1.ANS")), QByteArray(123, 'I'));
    WriteFile(game.path(QStringLiteral("BKILU610.DAT")), QByteArray(442 * 72, 'I'));
    WriteFile(game.path(QStringLiteral("Redad16.eve")), "<html><body><a name=\"CONTENTS\"></a>Help</body></html>");
    game.open();
    // The start's centre cell, clicked where the zoom shows it.
    const StartCell* start = FindStartCell(game.state().RectKind, 1);
    QVERIFY(start);
    const QPoint design = kilutest::CellPoint(start->column, start->row);
    const double scale = game.form->shownZoom() / 100.0;
    kilutest::Click(game.mainImg(), QPoint(qRound(design.x() * scale), qRound(design.y() * scale)));
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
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

// How clear of the main window a window beside it is, from the most to the least.
enum class Clear {
    Beside,    // next to the main window or to a window next to it, over neither it nor the others
    Apart,     // over neither the board nor the others
    OffBoard,  // not over the board nor the others' scroll bars and 閉る: no place on the screen leaves
               // the board and the others clear
    Others,    // over none of the others: no place on the screen leaves the board clear
};

// A screen of the test's desktop (Screens.json) by its name.
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Every window of `windows` (in the order opened) as clear of the main window and of the windows
// opened before it as `clear` says, and whole on `screen`.
void VerifyClear(const WindowGame& game, const QRect& screen, const QList<QWidget*>& windows, const QList<Clear>& clear)
{
    QList<QRect> frames;
    for (const QWidget* window : windows)
        frames.append(window->frameGeometry());
    const QRect main = game.form->frameGeometry();
    const QRect board = BoardOnScreen(game);
    const QRect palette = OnScreen(game.control<QWidget>("PanelPice"));
    const QRect toolBar = OnScreen(game.control<QWidget>("PanelSub"));
    QVERIFY(screen.contains(main));
    for (int i = 0; i < frames.size(); ++i) {
        const QRect& frame = frames[i];
        const QByteArray which = "window " + QByteArray::number(i + 1) + " at " + QByteArray::number(frame.x()) + ", " +
                                 QByteArray::number(frame.y());
        QVERIFY2(screen.contains(frame), which.constData());
        const QList<QRect> before = frames.mid(0, i);
        if (clear[i] != Clear::OffBoard) {
            for (const QRect& other : before)
                QVERIFY2(!frame.intersects(other), which.constData());
        }
        for (const QWidget* other : windows.mid(0, i)) {
            for (const char* control : {"ScrollBar1", "BtnOk"})
                if (const auto* shown = other->findChild<QWidget*>(QString::fromLatin1(control)))
                    QVERIFY2(!frame.intersects(OnScreen(shown)), which.constData());
        }
        if (clear[i] == Clear::Others)
            continue;
        QVERIFY2(!frame.intersects(board), which.constData());
        if (clear[i] == Clear::Apart || clear[i] == Clear::OffBoard)
            continue;
        QVERIFY2(!frame.intersects(main) && !frame.intersects(palette) && !frame.intersects(toolBar),
                 which.constData());
        // Next to the main window, or next to a window opened before it that is.
        const int reach = BesideGap + 1;
        const auto near = [reach, &frame](const QRect& other) {
            return frame.intersects(other.adjusted(-reach, -reach, reach, reach));
        };
        QVERIFY2(near(main) || std::any_of(before.begin(), before.end(), near), which.constData());
    }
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
    // The browsers and the help that have no place of their own follow the main window when its
    // zoom changes, as they open beside it at that zoom, on screens of pixel ratio 1 and 2: beside
    // it, whole on the screen, clear of the palette, the tool bar and each other; where the screen
    // has no room for that, clear of the board.
    void followTheZoom_data();
    void followTheZoom();
    // A browser the player has placed, or moved while it is open, stays where the player put it
    // when the zoom changes; the others go beside the main window, clear of it.
    void placedStayOnZoom_data();
    void placedStayOnZoom();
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

void WindowPlacementTest::followTheZoom_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("from");  // the zoom the windows open at
    QTest::addColumn<int>("to");    // the zoom then chosen
    QTest::addColumn<QList<Window>>("windows");
    QTest::addColumn<QList<Clear>>("clear");
    struct Opened {
        const char* name;
        QList<Window> windows;
    };
    const QList<Opened> sets{{"shapes", {Window::ShowPat}},
                             {"answers", {Window::ShowAll}},
                             {"both browsers", {Window::ShowPat, Window::ShowAll}},
                             {"help", {Window::Help}},
                             {"help and answers", {Window::Help, Window::ShowAll}}};
    const auto rows = [&](const char* screen, int from, int to,
                          std::function<QList<Clear>(const QList<Window>&)> clear) {
        for (const Opened& set : sets) {
            const QByteArray name = QByteArray(screen) + ", " + QByteArray::number(from) +
                                    (to == from ? QByteArray(" %") : " to " + QByteArray::number(to) + " %") + ", " +
                                    set.name;
            QTest::newRow(name.constData()) << screen << from << to << set.windows << clear(set.windows);
        }
    };
    const auto allBeside = [](const QList<Window>& windows) { return QList<Clear>(windows.size(), Clear::Beside); };
    // 1920 x 1080 at ratio 1: room right of the main window at every zoom it has.
    rows("FullHd", 100, 150, allBeside);
    rows("FullHd", 100, 200, allBeside);
    rows("FullHd", 200, 200, allBeside);
    rows("FullHd", 200, 100, allBeside);
    // 2560 x 1440: room for 300 %, and beside it.
    rows("Qhd", 100, 300, allBeside);
    rows("Qhd", 300, 300, allBeside);
    // 3840 x 2160 at ratio 2.
    rows("Uhd", 100, 200, allBeside);
    rows("Uhd", 200, 200, allBeside);
    // 2560 x 1600 at ratio 2, 1280 x 800 of the window's pixels. At 100 % there is room beside the
    // main window for all; at 150 % only right of the board, over the palette, where the help does
    // not fit; at 200 % the board fills the screen but for strips narrower than any window.
    rows("Laptop", 100, 100, allBeside);
    const auto overPalette = [](const QList<Window>& windows) {
        QList<Clear> clear;
        for (const Window window : windows)
            clear.append(window == Window::Help ? Clear::Others : Clear::Apart);
        return clear;
    };
    rows("Laptop", 100, 150, overPalette);
    rows("Laptop", 150, 150, overPalette);
    rows("Laptop", 150, 100, allBeside);
    rows("Laptop", 100, 200, [](const QList<Window>& windows) { return QList<Clear>(windows.size(), Clear::Others); });
    // 1920 x 1060 at ratio 2 (a panel takes 20 pixels): the main window at 100 % leaves a column
    // right of the board as wide as a browser, over the palette, not quite high enough for two;
    // the help is wider, and over the board, the browser after it over the help.
    rows("Small", 100, 100, [](const QList<Window>& windows) {
        QList<Clear> clear;
        for (const Window window : windows)
            clear.append(window == Window::Help ? Clear::Others : clear.isEmpty() ? Clear::Apart : Clear::OffBoard);
        return clear;
    });
}

void WindowPlacementTest::followTheZoom()
{
    QFETCH(QString, screen);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<Window>, windows);
    QFETCH(QList<Clear>, clear);
    const QScreen* shown = ScreenNamed(screen);
    QVERIFY2(shown, "the test's desktop is Screens.json, as CTest runs it");
    const QRect room = shown->availableGeometry();
    WindowGame game(1, false);
    OpenWith(game, Corner("", room.topLeft() + QPoint(10, 10)), from);
    QCOMPARE(game.form->screen(), shown);
    QCOMPARE(game.form->devicePixelRatioF(), shown->devicePixelRatio());
    QCOMPARE(game.form->shownZoom(), from);

    QList<QWidget*> opened;
    for (const Window window : windows) {
        opened.append(OpenBeside(game, window));
        QVERIFY(opened.back());
    }
    if (to != from) {
        game.action(qPrintable(QStringLiteral("mnuZoom%1").arg(to)))->trigger();
        QCOMPARE(game.form->shownZoom(), to);
    }
    VerifyClear(game, room, opened, clear);
    if (QTest::currentTestFailed())
        return;
    // Following the main window places nothing.
    QVERIFY(!game.state().Positions.showPat);
    QVERIFY(!game.state().Positions.showAll);
}

void WindowPlacementTest::placedStayOnZoom_data()
{
    QTest::addColumn<QString>("how");  // how the player put the shape browser where it is
    QTest::newRow("placed before") << "remembered";
    QTest::newRow("moved while open") << "moved";
}

void WindowPlacementTest::placedStayOnZoom()
{
    QFETCH(QString, how);
    const QScreen* fullHd = ScreenNamed(QStringLiteral("FullHd"));
    QVERIFY2(fullHd, "the test's desktop is Screens.json, as CTest runs it");
    const QRect room = fullHd->availableGeometry();
    const QPoint put = room.topLeft() + QPoint(700, 100);
    const bool remembered = how == QLatin1String("remembered");
    WindowGame game(1, false);
    OpenWith(game, Corner("", room.topLeft() + QPoint(10, 10)) + (remembered ? Corner("ShowPat", put) : QByteArray()));
    QWidget* shapes = OpenBeside(game, Window::ShowPat);
    QVERIFY(shapes);
    if (!remembered)
        shapes->move(put);
    QCOMPARE(shapes->pos(), put);
    QWidget* help = OpenBeside(game, Window::Help);
    QVERIFY(help);

    game.action("mnuZoom200")->trigger();
    QCOMPARE(shapes->pos(), put);
    const QRect helpFrame = help->frameGeometry();
    QVERIFY(room.contains(helpFrame));
    QVERIFY(!helpFrame.intersects(game.form->frameGeometry()));
    QVERIFY(!helpFrame.intersects(shapes->frameGeometry()));
    // Moved, the help stays too, also when it is closed and opened again.
    help->move(helpFrame.topLeft() + QPoint(0, 40));
    game.action("mnuZoom100")->trigger();
    QCOMPARE(help->pos(), helpFrame.topLeft() + QPoint(0, 40));
    QVERIFY(help->close());
    QVERIFY(OpenBeside(game, Window::Help) == help);
    QCOMPARE(help->pos(), helpFrame.topLeft() + QPoint(0, 40));
    QCOMPARE(shapes->pos(), put);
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
