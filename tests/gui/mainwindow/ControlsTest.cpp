// Each control of the main window reaches the game as the call it stands for: a press of a button
// on a pixel of the board picture or the palette, a pointer move, a key, a tool button or menu
// item; the same call made straight on the game of a second window leaves both alike.
#include "support/GameMoves.h"
#include "support/SceneChanges.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QKeyEvent>
#include <QtTest>

using namespace kilu;
using kilutest::WindowGame;

namespace {

QPoint PointOf(const QString& text)
{
    const QStringList xy = text.split(QLatin1Char(','));
    return QPoint(xy.value(0).toInt(), xy.value(1).toInt());
}

// A key as "V", "Shift+V", "Ctrl+V", "Keypad+3", "Right", "Return" …
QKeyCombination KeyOf(const QString& text)
{
    static const std::pair<const char*, Qt::Key> named[] = {
        {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},     {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},   {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"Backspace", Qt::Key_Backspace},
    };
    Qt::KeyboardModifiers modifiers;
    QString name = text;
    for (const auto& [prefix, modifier] :
         {std::pair{"Shift+", Qt::ShiftModifier}, {"Ctrl+", Qt::ControlModifier}, {"Keypad+", Qt::KeypadModifier}}) {
        if (name.startsWith(QLatin1String(prefix))) {
            modifiers |= modifier;
            name = name.mid(static_cast<qsizetype>(qstrlen(prefix)));
        }
    }
    for (const auto& [word, key] : named)
        if (name == QLatin1String(word))
            return QKeyCombination(modifiers, key);
    return QKeyCombination(modifiers, Qt::Key(name.front().toUpper().unicode()));
}

// Works the window's controls: steps apart by ';', each "click x,y", "middle x,y", "right x,y",
// "press x,y", "move x,y", "release x,y" on the board picture at design pixel (x, y), "palette x,y"
// a click on the palette, "key K" a key pressed and let go, "repeat K" its repeat, "button Name" a
// tool button's click, "item Name" a menu item chosen.
void Work(const WindowGame& game, const QString& controls)
{
    for (const QString& step : controls.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString what = step.trimmed().section(QLatin1Char(' '), 0, 0);
        const QString where = step.trimmed().section(QLatin1Char(' '), 1);
        Picture* board = game.mainImg();
        if (what == QLatin1String("click")) {
            kilutest::Click(board, PointOf(where));
        } else if (what == QLatin1String("middle")) {
            kilutest::Click(board, PointOf(where), Qt::MiddleButton);
        } else if (what == QLatin1String("right")) {
            kilutest::Click(board, PointOf(where), Qt::RightButton);
        } else if (what == QLatin1String("press")) {
            QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, PointOf(where));
        } else if (what == QLatin1String("move")) {
            kilutest::Move(board, PointOf(where));
        } else if (what == QLatin1String("release")) {
            QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, PointOf(where));
        } else if (what == QLatin1String("palette")) {
            kilutest::Click(game.imgPice(), PointOf(where));
        } else if (what == QLatin1String("key")) {
            const QKeyCombination key = KeyOf(where);
            QTest::keyClick(game.form.get(), key.key(), key.keyboardModifiers());
        } else if (what == QLatin1String("repeat")) {
            const QKeyCombination key = KeyOf(where);
            QKeyEvent repeat(QEvent::KeyPress, key.key(), key.keyboardModifiers(), QString(), true);
            QApplication::sendEvent(game.form.get(), &repeat);
        } else if (what == QLatin1String("button")) {
            game.clickButton(qPrintable(where));
        } else if (what == QLatin1String("item")) {
            game.action(qPrintable(where))->trigger();
        } else {
            QFAIL(qPrintable(QStringLiteral("no control ") + step));
        }
    }
}

bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // A table of controls and the game calls they make (support/GameMoves.h): after the same
    // start, the window worked by the control and a second window's game given the call show
    // the same scene and the same pictures, and hold the same game.
    void controlCallsTheGame_data();
    void controlCallsTheGame();
};

void ControlsTest::controlCallsTheGame_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("call");
    // On 6x10 X's centre on start 1 is cell (1, 2), whose pixels run from (55, 80) to (79, 104); the
    // board's last pixel is (278, 178). The chooser's icons start at (400, 220), 40 pixels apart,
    // F's block ends at x 559; a palette cell is 30 pixels high.
    QTest::newRow("a cell's centre") << ""
                                     << "click 67,92"
                                     << "c1,2";
    QTest::newRow("a cell's first pixel") << ""
                                          << "click 55,80"
                                          << "c1,2";
    QTest::newRow("the board's last pixel") << ""
                                            << "click 278,178"
                                            << "c9,5";
    QTest::newRow("right of the board") << ""
                                        << "click 279,100"
                                        << "g";
    QTest::newRow("the middle button") << ""
                                       << "middle 67,92"
                                       << "c1,2";
    QTest::newRow("the right button") << "c1,2 p2"
                                      << "right 67,92"
                                      << "r1,2";
    QTest::newRow("the first icon's first pixel") << "c1,2 p6"
                                                  << "click 401,221"
                                                  << "o0";
    QTest::newRow("the second row") << "c1,2 p6"
                                    << "click 441,261"
                                    << "o5";
    QTest::newRow("the block's last pixel") << "c1,2 p6"
                                            << "click 558,259"
                                            << "o3";
    // With orientation 2 marked a press taken for another icon would move the mark.
    QTest::newRow("right of the block") << "c1,2 p6 o2"
                                        << "click 559,240"
                                        << "g";
    QTest::newRow("the chooser's title") << "c1,2 p6 o2"
                                         << "click 450,210"
                                         << "g";
    QTest::newRow("past I's one icon on 4x15") << "rect4 c2,1 p10"
                                               << "click 441,221"
                                               << "g";
    QTest::newRow("a palette cell") << "c1,2"
                                    << "palette 15,75"
                                    << "p2";
    QTest::newRow("the palette's first pixel") << "c1,2"
                                               << "palette 15,0"
                                               << "p0";
    QTest::newRow("the palette's last pixel") << "c1,2"
                                              << "palette 15,329"
                                              << "p10";
    QTest::newRow("a drag from the marked icon") << "c1,2 p2 o2"
                                                 << "press 500,240; move 42,117; release 42,117"
                                                 << "O2 m0,3 R0,3";
    QTest::newRow("a pointer move") << "c1,2 p2 o2 o2"
                                    << "move 167,117"
                                    << "m5,3";
    QTest::newRow("the arrows") << "c1,2"
                                << "key Right; key Left; key Up; key Down"
                                << "right left up down";
    // The frame on X's star.
    QTest::newRow("Return") << "down right down down"
                            << "key Return"
                            << "ret";
    QTest::newRow("Enter") << "down right down down"
                           << "key Enter"
                           << "ret";
    QTest::newRow("Space") << "down right down down"
                           << "key Space"
                           << "ret";
    QTest::newRow("Escape") << "c1,2 p2"
                            << "key Escape"
                            << "esc";
    QTest::newRow("a piece's letter") << "c1,2"
                                      << "key V"
                                      << "kV";
    QTest::newRow("with Shift") << "c1,2"
                                << "key Shift+V"
                                << "kV";
    QTest::newRow("with Ctrl") << "c1,2"
                               << "key Ctrl+V"
                               << "";
    QTest::newRow("a digit") << "c1,2 p2"
                             << "key 3"
                             << "k3";
    QTest::newRow("a digit of the keypad") << "c1,2 p2"
                                           << "key Keypad+3"
                                           << "k3";
    QTest::newRow("a held arrow") << "c1,2 right"
                                  << "repeat Right"
                                  << "right*";
    QTest::newRow("a held letter") << "c1,2"
                                   << "key V; repeat V"
                                   << "kV kV*";
    QTest::newRow("the hint's key") << "c1,2"
                                    << "key H"
                                    << "hint";
    QTest::newRow("the hint's item") << "c1,2"
                                     << "item mnuHint"
                                     << "hint";
    QTest::newRow("the take-back button") << "c1,2 +I"
                                          << "button BtnBack"
                                          << "back";
    QTest::newRow("the take-back key") << "c1,2 +I"
                                       << "key Backspace"
                                       << "back";
    QTest::newRow("the mirror button") << "rect5 c1,2 +L"
                                       << "button MirrBtn"
                                       << "mirror";
    QTest::newRow("the clear-board button") << "c1,2 +I"
                                            << "button BtnNew"
                                            << "new";
}

void ControlsTest::controlCallsTheGame()
{
    QFETCH(QString, before);
    QFETCH(QString, control);
    QFETCH(QString, call);
    WindowGame window;
    WindowGame direct;
    window.prompter.answers = {true};
    direct.prompter.answers = {true};
    QVERIFY(Activate(window.form.get()));
    kilutest::PlayMoves(window.game(), before);
    kilutest::PlayMoves(direct.game(), before);
    QVERIFY(window.scene() == direct.scene());
    const Scene start = window.scene();

    Work(window, control);
    kilutest::PlayMoves(direct.game(), call);
    QVERIFY2(window.scene() == direct.scene(),
             qPrintable(kilutest::Changes(direct.scene(), window.scene()).join(QStringLiteral("; "))));
    GameState state = window.state();
    state.ProgramDir = direct.state().ProgramDir;
    QVERIFY(state == direct.state());
    QCOMPARE(window.board(), direct.board());
    QCOMPARE(window.palette(), direct.palette());
    QCOMPARE(window.prompter.questions, direct.prompter.questions);
    QCOMPARE(window.prompter.beeps, direct.prompter.beeps);
    // A control of no call changes nothing.
    if (call.isEmpty())
        QVERIFY(window.scene() == start);
}

KILU_TEST(ControlsTest);
#include "ControlsTest.moc"
