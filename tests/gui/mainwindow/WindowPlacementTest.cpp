// Remembered window corners off the screen: the main window at start-up, each dialog and browser as it opens.
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace kilu;
using kilutest::WindowGame;
using kilutest::WriteFile;

namespace {

// Help: the help viewer, opened beside the main window at the remembered main-window corner.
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

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }

    // A window wholly off the screen opens at its default corner; one partly on stays where it was
    // put. What is remembered changes only as before, by the window's own OK.
    void opensOnScreen_data();
    void opensOnScreen();
};

void WindowPlacementTest::opensOnScreen_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QPoint>("remembered");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("main window wholly right and below") << Window::Main << QPoint(5000, 5000) << QPoint(10, 10);
    QTest::newRow("main window wholly left") << Window::Main << QPoint(-700, 40) << QPoint(10, 10);
    // The window is 632 pixels wide, measured before it is first shown.
    QTest::newRow("main window just off the left") << Window::Main << QPoint(-632, 40) << QPoint(10, 10);
    QTest::newRow("main window by one pixel on the left") << Window::Main << QPoint(-631, 40) << QPoint(-631, 40);
    QTest::newRow("main window wholly below") << Window::Main << QPoint(40, 2000) << QPoint(10, 10);
    QTest::newRow("main window partly off the left") << Window::Main << QPoint(-100, 10) << QPoint(-100, 10);
    QTest::newRow("main window partly off the top") << Window::Main << QPoint(20, -100) << QPoint(20, -100);
    QTest::newRow("rectangle dialog wholly right") << Window::RectDlg << QPoint(5000, 120) << QPoint(175, 120);
    QTest::newRow("rectangle dialog partly off the top") << Window::RectDlg << QPoint(175, -50) << QPoint(175, -50);
    QTest::newRow("About box wholly below") << Window::AboutBox << QPoint(150, 5000) << QPoint(150, 110);
    QTest::newRow("About box partly off the right") << Window::AboutBox << QPoint(700, 110) << QPoint(700, 110);
    QTest::newRow("creator-name dialog wholly left") << Window::UserDlg << QPoint(-3000, 140) << QPoint(155, 140);
    QTest::newRow("shape browser wholly right and below") << Window::ShowPat << QPoint(5000, 5000) << QPoint(0, 0);
    QTest::newRow("shape browser partly off the bottom") << Window::ShowPat << QPoint(100, 500) << QPoint(100, 500);
    QTest::newRow("answer browser wholly above") << Window::ShowAll << QPoint(0, -5000) << QPoint(0, 0);
    QTest::newRow("answer browser partly off the left") << Window::ShowAll << QPoint(-300, 0) << QPoint(-300, 0);
    // The viewer is 600 pixels wide and opens 8 pixels right of the main window's frame, whose
    // decoration the platform decides: (0, 0) stands for that place.
    QTest::newRow("help beside the main window") << Window::Help << QPoint(10, 10) << QPoint();
    QTest::newRow("help with no screen beside the main window") << Window::Help << QPoint(700, 10) << QPoint(200, 10);
}

void WindowPlacementTest::opensOnScreen()
{
    QFETCH(Window, window);
    QFETCH(QPoint, remembered);
    QFETCH(QPoint, expected);
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The rows are worked out for the offscreen platform's one screen.
    QCOMPARE(screen->availableGeometry(), QRect(0, 0, 800, 800));

    WindowGame game(1, false);
    const QByteArray prefix = KeyPrefix(window);
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")),
              "[Point]\r\n" + prefix + "Left=" + QByteArray::number(remembered.x()) + "\r\n" + prefix +
                  "Top=" + QByteArray::number(remembered.y()) + "\r\n");
    // Something for either browser to show on 6x10 start 1.
    WriteFile(game.path(QStringLiteral("VIDER6_1.ANS")), QByteArray(123, 'I'));
    WriteFile(game.path(QStringLiteral("BKILU610.DAT")), QByteArray(442 * 72, 'I'));
    WriteFile(game.path(QStringLiteral("Redad16.eve")), "<html><body><a name=\"CONTENTS\"></a>Help</body></html>");
    game.open();
    const TMainForm& form = *game.form;
    const ScreenPoint stored{static_cast<std::int16_t>(remembered.x()), static_cast<std::int16_t>(remembered.y())};
    if (window == Window::Main) {
        QCOMPARE(form.pos(), expected);
        QVERIFY(screen->availableGeometry().intersects(form.frameGeometry()));
        return;
    }
    if (window == Window::Help) {
        game.button("BtnHelp")->click();
        QVERIFY(game.prompter.told.isEmpty());
        const QWidget* help = form.findChild<QWidget*>(QStringLiteral("HelpWindow"));
        QVERIFY(help && help->isVisible());
        const QPoint beside(form.frameGeometry().right() + 8, form.frameGeometry().top());
        QCOMPARE(help->pos(), expected.isNull() ? beside : expected);
        return;
    }
    game.placeX();
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);

    QWidget* opened = nullptr;
    QPoint corner;
    const DialogPositions& positions = game.state().Positions;
    ScreenPoint after{};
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
    case Window::ShowPat:
        game.button("BtnLoad")->click();
        opened = form.findChild<QWidget*>(QStringLiteral("ShowPat"));
        after = positions.showPat;
        break;
    default:
        game.button("BtnEturan")->click();
        opened = form.findChild<QWidget*>(QStringLiteral("ShowAll"));
        after = positions.showAll;
        break;
    }
    if (opened) {
        QVERIFY(opened->isVisible());
        corner = opened->pos();
        QVERIFY(screen->availableGeometry().intersects(opened->frameGeometry()));
    }
    QCOMPARE(corner, expected);
    QCOMPARE(after, stored);
}

KILU_TEST(WindowPlacementTest);
#include "WindowPlacementTest.moc"
