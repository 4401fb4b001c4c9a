// The main window and its windows driven from the keyboard: the help key, Escape in the browsers
// and the help, and playing by keys as the mouse plays.
#include "help/HelpWindow.h"
#include "mainwindow/BoardCursor.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAccessible>
#include <QPainter>
#include <QPointer>
#include <QTextBrowser>
#include <QtTest>

#include <string_view>
#include <vector>

using namespace kilu;
using kilutest::Placement;
using kilutest::WindowGame;

namespace {

// Shortcuts act in the active window only.
bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

HelpWindow* Help(const WindowGame& game)
{
    return game.form->findChild<HelpWindow*>();
}

BoardCursor* Cursor(const WindowGame& game)
{
    return game.mainImg()->findChild<BoardCursor*>();
}

void Key(const WindowGame& game, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(game.form.get(), Qt::Key(key), modifiers);
}

// The arrow keys that bring the frame to cell (c, r): the first shows it where it is.
void CursorTo(const WindowGame& game, int c, int r)
{
    BoardCursor* cursor = Cursor(game);
    QVERIFY(cursor);
    if (cursor->isHidden())
        Key(game, Qt::Key_Down);
    QVERIFY(cursor->isVisible());
    for (int i = 0; i < 40 && cursor->column() != c; ++i)
        Key(game, cursor->column() < c ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < 40 && cursor->row() != r; ++i)
        Key(game, cursor->row() < r ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(c, r));
}

// One move of the player, made by the mouse or by its keys.
struct Step {
    enum Kind { Cell, CellBySpace, Palette, Icon, Cancel, Back } kind;
    int a = 0, b = 0;
};

// "c1,2" a press on cell (1, 2) (Return), "s1,2" the same by Space, "p3" palette piece 3, "o1"
// orientation icon 1, "esc" the right button, "back" BtnBack.
std::vector<Step> Steps(const QString& script)
{
    std::vector<Step> steps;
    for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList numbers = word.mid(1).split(QLatin1Char(','));
        const int a = numbers.value(0).toInt();
        const int b = numbers.value(1).toInt();
        if (word == QLatin1String("esc"))
            steps.push_back({Step::Cancel});
        else if (word == QLatin1String("back"))
            steps.push_back({Step::Back});
        else if (word.startsWith(QLatin1Char('c')))
            steps.push_back({Step::Cell, a, b});
        else if (word.startsWith(QLatin1Char('s')))
            steps.push_back({Step::CellBySpace, a, b});
        else if (word.startsWith(QLatin1Char('p')))
            steps.push_back({Step::Palette, a});
        else
            steps.push_back({Step::Icon, a});
    }
    return steps;
}

void ByMouse(const WindowGame& game, const Step& step)
{
    switch (step.kind) {
    case Step::Cell:
    case Step::CellBySpace:
        game.clickCell(step.a, step.b);
        break;
    case Step::Palette:
        game.clickPalette(step.a);
        break;
    case Step::Icon:
        game.clickIcon(step.a);
        break;
    case Step::Cancel:
        kilutest::Click(game.mainImg(), QPoint(450, 10), Qt::RightButton);
        break;
    case Step::Back:
        game.clickButton("BtnBack");
        break;
    }
}

void ByKeys(const WindowGame& game, const Step& step)
{
    switch (step.kind) {
    case Step::Cell:
    case Step::CellBySpace:
        CursorTo(game, step.a, step.b);
        Key(game, step.kind == Step::Cell ? Qt::Key_Return : Qt::Key_Space);
        break;
    case Step::Palette:
        Key(game, PieceLetters[step.a]);
        break;
    case Step::Icon:
        Key(game, Qt::Key_1 + step.a);
        break;
    case Step::Cancel:
        Key(game, Qt::Key_Escape);
        break;
    case Step::Back:
        Key(game, Qt::Key_Backspace);
        break;
    }
}

// X on start 1 and every piece of the rectangle's tiling, every other one carried to its place.
std::vector<Step> WholeGame(const GameState& state)
{
    const StartCell* start = FindStartCell(state.RectKind, 1);
    std::vector<Step> steps{{Step::Cell, start->column, start->row}};
    const kilutest::BoardBytes board = kilutest::BoardOf(state, kilutest::TilingOf(state.RectKind));
    bool carry = false;
    for (char letter : std::string_view("IVLNYTPUWFZ")) {
        const Placement p = kilutest::PlacementIn(state, board, letter);
        steps.push_back({Step::Palette, p.piece});
        steps.push_back({Step::Icon, p.orientation});
        if (carry)
            steps.push_back({Step::Icon, p.orientation});
        steps.push_back({carry ? Step::CellBySpace : Step::Cell, p.column, p.row});
        carry = !carry;
    }
    return steps;
}

// Two games alike to the player: the record, the pictures, the panel and the beeps.
void CompareGames(const WindowGame& keys, const WindowGame& mouse)
{
    GameState state = keys.form->game().state();
    const GameState& expected = mouse.form->game().state();
    QCOMPARE(state.PlayPhase, expected.PlayPhase);
    QCOMPARE(state.SelectedPiece, expected.SelectedPiece);
    QCOMPARE(state.SelectedOrientation, expected.SelectedOrientation);
    QCOMPARE(state.PlacedCount, expected.PlacedCount);
    QCOMPARE(state.Board, expected.Board);
    state.ProgramDir = expected.ProgramDir;
    QVERIFY(state == expected);
    QCOMPARE(keys.board(), mouse.board());
    QCOMPARE(keys.palette(), mouse.palette());
    QCOMPARE(keys.panelText(), mouse.panelText());
    QCOMPARE(keys.prompter.beeps, mouse.prompter.beeps);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // F1, shown beside the help menu's caption, opens the help at its contents. (Every command's key:
    // MainFormTest::commandControls.)
    void f1OpensHelp();
    // Escape closes a browser or the help from any of its controls, as the close box does: the
    // browser's corner is not remembered and its command opens it afresh.
    void escapeCloses_data();
    void escapeCloses();
    // Piece letters, 1-8, the arrows with Return or Space, Escape and Backspace do what the mouse
    // does with the same presses, to the pixel.
    void keysPlayAsMouse_data();
    void keysPlayAsMouse();
    // A whole game on every rectangle by keys alone ends as the same game by the mouse.
    void wholeGameByKeys_data();
    void wholeGameByKeys();
    // The cursor frame: hidden until an arrow key, moved by them within the rectangle, drawn over
    // the board picture without changing it, and following the mouse's presses on the board.
    void cursorFrame_data();
    void cursorFrame();
    // A carried piece follows the keyboard's cursor when the arrows move it and the pointer when the
    // mouse moves, and Return drops it where it shows: the game ends as the mouse's.
    void carriedFollowsKeys();
    // Keys with Ctrl or Alt do not play; Shift changes nothing; a held key is one press, a held
    // arrow runs on.
    void keyModifiersAndRepeats();
    // The board's accessible description follows the keyboard cursor's cell.
    void cursorDescribed();
    // At 200 % the cursor frame lies on the zoomed cell as at 100 %, twice as large.
    void cursorZoomed();
};

void KeyboardTest::f1OpensHelp()
{
    WindowGame game;
    game.placeX();
    game.writeBrowsable();
    QVERIFY(Activate(game.form.get()));
    QTest::keyClick(game.form.get(), Qt::Key_F1);
    QVERIFY(kilutest::Shown(Help(game)));
    QVERIFY(Help(game)->Browser->toPlainText().contains(QStringLiteral("Help")));
    QVERIFY(game.prompter.told.isEmpty());
}

void KeyboardTest::escapeCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("shapes, scroll bar") << "shapes"
                                        << "ScrollBar1";
    QTest::newRow("shapes, close button") << "shapes"
                                          << "BtnOk";
    QTest::newRow("answers, scroll bar") << "answers"
                                         << "ScrollBar1";
    QTest::newRow("answers, close button") << "answers"
                                           << "BtnOk";
    QTest::newRow("help, text") << "help"
                                << "Browser";
}

void KeyboardTest::escapeCloses()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    WindowGame game;
    game.placeX();
    game.openBrowsers();
    const std::optional<ScreenPoint>* place = nullptr;
    const char* command = nullptr;
    QPointer<QWidget> opened;
    if (window == QLatin1String("shapes")) {
        opened = game.shapeBrowser();
        place = &game.state().Positions.showPat;
        command = "BtnLoad";
    } else if (window == QLatin1String("answers")) {
        opened = game.answerBrowser();
        place = &game.state().Positions.showAll;
        command = "BtnEturan";
    } else {
        game.clickButton("BtnHelp");
        opened = Help(game);
    }
    QVERIFY(kilutest::Shown(opened));
    const std::optional<ScreenPoint> remembered = place ? *place : std::nullopt;
    opened->move(opened->pos() + QPoint(30, 20));  // the player drags it
    auto* focus = opened->findChild<QWidget*>(control);
    QVERIFY(focus);
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(opened.isNull() || opened->isHidden());
    if (!place)
        return;
    QCOMPARE(*place, remembered);
    // Closed, not merely hidden: the command opens a window built afresh.
    game.clickButton(command);
    QVERIFY(opened.isNull());
    QVERIFY(kilutest::Shown(window == QLatin1String("shapes") ? static_cast<QWidget*>(game.shapeBrowser())
                                                              : static_cast<QWidget*>(game.answerBrowser())));
}

void KeyboardTest::keysPlayAsMouse_data()
{
    QTest::addColumn<QString>("script");
    // On 6x10 with X on start 1 at (1, 2): L (piece 3) in orientation 1 fills (0..3, 0) and (0, 1),
    // N (0) in orientation 0 lies at (1, 4) and Y (1) in orientation 2 at (2, 1).
    QTest::newRow("X on its star") << "c1,2";
    QTest::newRow("X by Space") << "s1,2";
    QTest::newRow("cell without a star") << "c0,0";
    QTest::newRow("letters and numbers before X") << "p3 o1 c1,2";
    QTest::newRow("placed") << "c1,2 p3 o1 c0,0";
    QTest::newRow("refused") << "c1,2 p3 o1 c9,5";
    QTest::newRow("carried and dropped") << "c1,2 p3 o1 o1 s0,0";
    QTest::newRow("carried and refused") << "c1,2 p3 o1 o1 c9,5";
    QTest::newRow("mark moved") << "c1,2 p5 o0 o3 o2";
    QTest::newRow("number past the icons") << "c1,2 p10 o3 o1";
    QTest::newRow("letter again puts it back") << "c1,2 p3 p3";
    QTest::newRow("another letter") << "c1,2 p3 o1 p8";
    QTest::newRow("placed piece taken off") << "c1,2 p3 o1 c0,0 c0,1";
    QTest::newRow("placed piece's letter") << "c1,2 p3 o1 c0,0 p3";
    QTest::newRow("Escape with nothing in hand") << "c1,2 esc";
    QTest::newRow("Escape with a piece") << "c1,2 p3 esc";
    QTest::newRow("Escape with an orientation") << "c1,2 p3 o1 esc";
    QTest::newRow("Escape while carrying") << "c1,2 p3 o1 o1 esc";
    QTest::newRow("carried again after Escape") << "c1,2 p3 o1 o1 esc o1 c0,0";
    QTest::newRow("Backspace") << "c1,2 p3 o1 c0,0 p0 o0 c1,4 back";
    QTest::newRow("Backspace with a piece in hand") << "c1,2 p3 o1 c0,0 p0 o0 back";
    QTest::newRow("Backspace on X alone") << "c1,2 back";
    QTest::newRow("Backspace three times") << "c1,2 p3 o1 c0,0 p0 o0 c1,4 p1 o2 c2,1 back back back";
}

void KeyboardTest::keysPlayAsMouse()
{
    QFETCH(QString, script);
    WindowGame mouse;
    WindowGame keys;
    QVERIFY(Activate(keys.form.get()));
    for (const Step& step : Steps(script)) {
        ByMouse(mouse, step);
        ByKeys(keys, step);
        CompareGames(keys, mouse);
    }
}

void KeyboardTest::wholeGameByKeys_data()
{
    QTest::addColumn<int>("rectKind");
    for (int rectKind : {6, 5, 4, 3})
        QTest::addRow("%d", rectKind) << rectKind;
}

void KeyboardTest::wholeGameByKeys()
{
    QFETCH(int, rectKind);
    WindowGame mouse;
    WindowGame keys;
    mouse.useRectangle(rectKind);
    keys.useRectangle(rectKind);
    QVERIFY(Activate(keys.form.get()));
    for (const Step& step : WholeGame(keys.state())) {
        ByMouse(mouse, step);
        ByKeys(keys, step);
    }
    QCOMPARE(keys.state().PlacedCount, PaletteCount);
    CompareGames(keys, mouse);
}

void KeyboardTest::cursorFrame_data()
{
    QTest::addColumn<int>("rectKind");
    for (int rectKind : {6, 3})
        QTest::addRow("%d", rectKind) << rectKind;
}

void KeyboardTest::cursorFrame()
{
    QFETCH(int, rectKind);
    WindowGame game;
    game.useRectangle(rectKind);
    QVERIFY(Activate(game.form.get()));
    BoardCursor* cursor = Cursor(game);
    QVERIFY(cursor);
    const QImage picture = game.board();
    const auto onScreen = [&] { return game.mainImg()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage bare = onScreen();
    QCOMPARE(bare, picture.convertToFormat(QImage::Format_RGB32));

    // Return before any arrow only shows the frame, at the first cell: no press, so the prompt stays.
    QVERIFY(cursor->isHidden());
    const QString prompt = game.panelText();
    Key(game, Qt::Key_Return);
    QVERIFY(cursor->isVisible());
    QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(0, 0));
    QCOMPARE(game.state().PlayPhase, Phase::StartCell);
    QCOMPARE(game.panelText(), prompt);

    // Drawn over the grid lines round the square and the square's edge; elsewhere the picture.
    Key(game, Qt::Key_Right);
    Key(game, Qt::Key_Down);
    QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(1, 1));
    QImage shown = onScreen();
    const QRect frame = ToQRect(layout::CursorFrame(1, 1));
    QCOMPARE(frame, QRect(54, 54, 27, 27));
    for (const QPoint outer : {frame.topLeft(), frame.bottomRight(), frame.topLeft() + QPoint(1, 13)})
        QCOMPARE(At(shown, outer.x(), outer.y()), BoardCursor::OuterColor);
    for (const QPoint inner : {frame.topLeft() + QPoint(2, 2), frame.bottomRight() - QPoint(2, 2)})
        QCOMPARE(At(shown, inner.x(), inner.y()), BoardCursor::InnerColor);
    const QRect square = frame.adjusted(3, 3, -3, -3);
    QCOMPARE(shown.copy(square), bare.copy(square));
    QPainter mask(&shown);
    mask.drawImage(frame.topLeft(), bare.copy(frame));
    mask.end();
    QCOMPARE(shown, bare);
    QCOMPARE(game.board(), picture);

    // Clamped to the rectangle in every direction.
    for (int i = 0; i < 25; ++i) {
        Key(game, Qt::Key_Right);
        Key(game, Qt::Key_Down);
    }
    QCOMPARE(QPoint(cursor->column(), cursor->row()),
             QPoint(game.state().BoardWidth - 1, game.state().BoardHeight - 1));
    for (int i = 0; i < 25; ++i) {
        Key(game, Qt::Key_Left);
        Key(game, Qt::Key_Up);
    }
    QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(0, 0));
    // Moving on leaves the old place as the picture shows it.
    Key(game, Qt::Key_Right);
    shown = onScreen();
    // The two frames share the grid lines between the cells.
    const QRect old = ToQRect(layout::CursorFrame(0, 0)).adjusted(0, 0, -2, 0);
    QCOMPARE(shown.copy(old), bare.copy(old));

    // A press of the mouse on a cell brings the frame there; the keys go on from it.
    game.placeX();
    const StartCell* start = FindStartCell(rectKind, 1);
    QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(start->column, start->row));
    QVERIFY(cursor->isVisible());
    const QRect there = ToQRect(layout::CursorFrame(start->column, start->row));
    QCOMPARE(At(onScreen(), there.left(), there.top()), BoardCursor::OuterColor);

    // A new board hides the frame and puts it back on the first cell.
    game.prompter.answers = {true};
    game.clickButton("BtnNew");
    QCOMPARE(game.state().PlayPhase, Phase::StartCell);
    QVERIFY(cursor->isHidden());
    QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(0, 0));
    QCOMPARE(onScreen(), game.board().convertToFormat(QImage::Format_RGB32));
}

void KeyboardTest::carriedFollowsKeys()
{
    WindowGame keys;
    WindowGame mouse;
    QVERIFY(Activate(keys.form.get()));
    keys.placeX();
    mouse.placeX();
    // V in orientation 2 has its anchor on (0, 3) in the tiling.
    const Placement v{PieceV, 2, 0, 3};
    Key(keys, 'V');
    Key(keys, Qt::Key_1 + v.orientation);
    Key(keys, Qt::Key_1 + v.orientation);
    QCOMPARE(keys.state().PlayPhase, Phase::Moving);
    // The carried piece's anchor square is yellow.
    const auto anchorOn = [&](int c, int r) {
        const QRect square = ToQRect(geometry::BoardSquare(c, r));
        return At(keys.board(), square.center().x(), square.center().y()) == QColor(255, 255, 0);
    };
    // The frame shows where the mouse pressed last, X's cell, and the piece goes there with it.
    Key(keys, Qt::Key_Down);
    QVERIFY(anchorOn(1, 2));
    Key(keys, Qt::Key_Left);
    Key(keys, Qt::Key_Down);
    QVERIFY(anchorOn(0, 3));
    QVERIFY(!anchorOn(1, 2));
    // The pointer takes it, and the keys take it back.
    kilutest::Move(keys.mainImg(), kilutest::CellPoint(6, 4));
    QVERIFY(anchorOn(6, 4));
    QVERIFY(!anchorOn(0, 3));
    Key(keys, Qt::Key_Right);
    Key(keys, Qt::Key_Left);
    QVERIFY(anchorOn(0, 3));
    QVERIFY(!anchorOn(6, 4));
    Key(keys, Qt::Key_Return);
    mouse.place(v);
    QCOMPARE(keys.state().cell(0, 3), std::uint8_t('V'));
    CompareGames(keys, mouse);
}

void KeyboardTest::keyModifiersAndRepeats()
{
    WindowGame game;
    QVERIFY(Activate(game.form.get()));
    game.placeX();
    Key(game, Qt::Key_T, Qt::ControlModifier);
    Key(game, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    Key(game, Qt::Key_T, Qt::ShiftModifier);
    QCOMPARE(game.state().PlayPhase, Phase::PickOrient);
    QCOMPARE(game.state().SelectedPiece, PieceT);

    // Held, the letter would put the piece back at its second press.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"), true);
        QApplication::sendEvent(game.form.get(), &repeat);
    }
    QCOMPARE(game.state().PlayPhase, Phase::PickOrient);
    QCOMPARE(game.state().SelectedPiece, PieceT);

    // The frame shows on X's cell (1, 2), which the mouse pressed last.
    Key(game, Qt::Key_Right);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(game.form.get(), &repeat);
    }
    QCOMPARE(QPoint(Cursor(game)->column(), Cursor(game)->row()), QPoint(4, 2));
}

void KeyboardTest::cursorDescribed()
{
    WindowGame game;
    QVERIFY(Activate(game.form.get()));
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(game.mainImg())->text(QAccessible::Description);
    };
    QTest::keyClick(game.form.get(), Qt::Key_Right);
    QVERIFY2(description().startsWith(QStringLiteral("列 1 行 1: 空き")), qPrintable(description()));
    QTest::keyClick(game.form.get(), Qt::Key_Right);
    QTest::keyClick(game.form.get(), Qt::Key_Down);
    QTest::keyClick(game.form.get(), Qt::Key_Down);
    QVERIFY2(description().startsWith(QStringLiteral("列 2 行 3: ＊")), qPrintable(description()));
    QTest::keyClick(game.form.get(), Qt::Key_Return);
    QVERIFY2(description().startsWith(QStringLiteral("列 2 行 3: X")), qPrintable(description()));
}

void KeyboardTest::cursorZoomed()
{
    WindowGame game;
    QVERIFY(Activate(game.form.get()));
    QTest::keyClick(game.form.get(), Qt::Key_Right);
    QTest::keyClick(game.form.get(), Qt::Key_Right);
    QTest::keyClick(game.form.get(), Qt::Key_Down);
    const QWidget* frame = game.form->findChild<QWidget*>(QStringLiteral("BoardCursor"));
    QVERIFY(frame && frame->isVisible());
    const QRect plain = frame->geometry();
    QCOMPARE(plain, ToQRect(layout::CursorFrame(1, 1)));
    game.action("mnuZoom200")->trigger();
    QCOMPARE(frame->geometry(), QRect(plain.topLeft() * 2, plain.size() * 2));
    game.action("mnuZoom100")->trigger();
    QCOMPARE(frame->geometry(), plain);
}

KILU_TEST(KeyboardTest);
#include "KeyboardTest.moc"
