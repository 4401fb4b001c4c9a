// The hint in the main window: its menu item, key and tool tip, the mark on the board, and one click
// (or the keyboard's Return) on the mark putting the chosen piece down.
#include "draw/BoardPainter.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "platform/Canvas.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>

using namespace kilu;
using kilutest::Placement;
using kilutest::WindowGame;

namespace {

bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

HintMark* Mark(const WindowGame& game)
{
    return game.mainImg()->findChild<HintMark*>();
}

// The logical point over the middle of design pixel `design` of the board picture (at ratio 1).
QPoint On(const Picture* picture, QPoint design)
{
    const PixelScale& scale = picture->scale();
    return QPoint((scale.x(design.x()) + scale.x(design.x() + 1)) / 2,
                  (scale.y(design.y()) + scale.y(design.y() + 1)) / 2);
}

QImage OnScreen(const WindowGame& game)
{
    return game.mainImg()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first completion of 6x10 start 1 in search order is the fixtures' tiling, and 442 boards
// complete X alone there (the start's answers in the archive).
const QString XAloneCount = QStringLiteral("この形から完成できるのは 442 通り");

}  // namespace

class HintTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // The item in the オプション menu has the key H, shown beside it, and a tool tip naming it;
    // the key acts only where the item is enabled, in PickPiece, and never plays a piece.
    void itemKeyAndTip_data();
    void itemKeyAndTip();
    // The hint marks the anchor cell with a disc over the picture, at any zoom, and one click on it,
    // or one Return whether the keyboard's frame showed or not, puts the piece down and takes the
    // mark away; the held key's repeat does nothing more.
    void oneClickPlaces_data();
    void oneClickPlaces();
    // A board that cannot be finished: a beep, the text, nothing chosen and no mark.
    void noCompletion();
};

void HintTest::itemKeyAndTip_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("acts");
    QTest::newRow("StartCell") << Phase::StartCell << false;
    QTest::newRow("PickPiece") << Phase::PickPiece << true;
    QTest::newRow("PickOrient") << Phase::PickOrient << false;
    QTest::newRow("OrientChosen") << Phase::OrientChosen << false;
    QTest::newRow("Moving") << Phase::Moving << false;
}

void HintTest::itemKeyAndTip()
{
    QFETCH(Phase, phase);
    QFETCH(bool, acts);
    WindowGame game;
    QAction* item = game.action("mnuHint");
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("ヒント(&H)"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_H));
    QCOMPARE(item->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(item->toolTip(), QStringLiteral("この形から完成できる数と、次に置く駒と場所 (H)"));
    const QList<QObject*> places = item->associatedObjects();
    QCOMPARE(places.size(), 1);
    const auto* options = qobject_cast<QMenu*>(places.first());
    QVERIFY(options);
    QCOMPARE(options->title(), QStringLiteral("オプション(&O)"));
    QVERIFY(options->toolTipsVisible());

    if (phase != Phase::StartCell)
        game.placeX();
    if (phase == Phase::PickOrient || phase == Phase::OrientChosen || phase == Phase::Moving)
        game.clickPalette(PieceT);
    if (phase == Phase::OrientChosen || phase == Phase::Moving)
        game.clickIcon(1);
    if (phase == Phase::Moving)
        game.clickIcon(1);
    QCOMPARE(game.state().PlayPhase, phase);
    QCOMPARE(item->isEnabled(), acts);

    QVERIFY(Activate(game.form.get()));
    game.setPanelText(QStringLiteral("印"));
    const GameState before = game.state();
    QTest::keyClick(game.form.get(), Qt::Key_H);
    QCOMPARE(game.prompter.beeps, 0);
    if (!acts) {
        QCOMPARE(game.panelText(), QStringLiteral("印"));
        QVERIFY(game.state() == before);
        QVERIFY(Mark(game)->isHidden());
        return;
    }
    QCOMPARE(game.panelText(), XAloneCount);
    QCOMPARE(game.state().PlayPhase, Phase::OrientChosen);
    QVERIFY(Mark(game)->isVisible());
    // The menu item does as the key does; the hint itself is no longer offered with a piece in hand.
    QVERIFY(!item->isEnabled());
}

void HintTest::oneClickPlaces_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<bool>("frameShown");
    QTest::newRow("click") << 100 << false << false;
    QTest::newRow("click at 200 %") << 200 << false << false;
    QTest::newRow("Return") << 100 << true << false;
    QTest::newRow("Return, the frame shown elsewhere") << 100 << true << true;
}

void HintTest::oneClickPlaces()
{
    QFETCH(int, zoom);
    QFETCH(bool, byKeys);
    QFETCH(bool, frameShown);
    WindowGame game;
    game.form->setZoom(zoom);
    QVERIFY(Activate(game.form.get()));
    Picture* board = game.mainImg();
    const StartCell* start = FindStartCell(6, 1);
    kilutest::Click(board, On(board, kilutest::CellPoint(start->column, start->row)));
    const auto* cursor = game.mainImg()->findChild<BoardCursor*>();
    if (frameShown) {
        QTest::keyClick(game.form.get(), Qt::Key_Right);
        QTest::keyClick(game.form.get(), Qt::Key_Right);
        QVERIFY(cursor->isVisible());
    }
    const QImage before = OnScreen(game);
    const QRect frameBefore = cursor->geometry();

    game.action("mnuHint")->trigger();
    QCOMPARE(game.panelText(), XAloneCount);
    const Placement l = kilutest::PlacementsOf(kilutest::Tiling6x10, 10, 6)[PieceL];
    QCOMPARE(QPoint(l.column, l.row), QPoint(0, 0));
    QCOMPARE(game.state().SelectedPiece, PieceL);
    QCOMPARE(game.state().SelectedOrientation, l.orientation);

    // The disc lies in the middle of the cell's square, over the picture, which it leaves as it was.
    HintMark* mark = Mark(game);
    QVERIFY(mark && mark->isVisible());
    QCOMPARE(QPoint(mark->column(), mark->row()), QPoint(0, 0));
    const QRect square = ToQRect(board->scale().rect(geometry::BoardSquare(0, 0)));
    QVERIFY(square.contains(mark->geometry()));
    QCOMPARE(mark->geometry().center(), square.center());
    QVERIFY(mark->width() >= square.width() / 3);
    const QImage hinted = OnScreen(game);
    QCOMPARE(At(hinted, square.center().x(), square.center().y()), HintMark::DiscColor);
    QCOMPARE(At(hinted, square.left() + 1, square.top() + 1), CellColor(EmptyCell));
    QCOMPARE(At(board->image(), square.center().x(), square.center().y()), CellColor(EmptyCell));
    QVERIFY(QAccessible::queryAccessibleInterface(board)
                ->text(QAccessible::Description)
                .endsWith(QStringLiteral("ヒント: 列 1 行 1 に置けます")));
    // Elsewhere the screen shows what it showed before, but for the chooser's icons and mark and a
    // frame that moved to the mark.
    QImage rest = hinted;
    QPainter restore(&rest);
    QList<QRect> changes{ToQRect(board->scale().rect(layout::ChooserPanelRect)), mark->geometry()};
    if (frameShown)
        changes << frameBefore << cursor->geometry();
    for (const QRect& changed : changes)
        restore.drawImage(changed.topLeft(), before.copy(changed));
    restore.end();
    QCOMPARE(rest, before);

    if (byKeys) {
        // The keyboard's cell went to the mark, and the frame with it where it showed.
        QCOMPARE(cursor->isVisible(), frameShown);
        QCOMPARE(QPoint(cursor->column(), cursor->row()), QPoint(0, 0));
        QTest::keyClick(game.form.get(), Qt::Key_Return);
        QCOMPARE(game.state().PlacedCount, 1);
        QVERIFY(cursor->isVisible());
        // The key held down: its repeats do not take the piece off again.
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(game.form.get(), &repeat);
        }
    } else {
        kilutest::Click(board, On(board, kilutest::CellPoint(0, 0)));
    }
    QCOMPARE(game.state().PlacedCount, 1);
    QCOMPARE(game.state().PlacementOrder[0], PieceL);
    QCOMPARE(game.state().cell(0, 0), 'L');
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QVERIFY(mark->isHidden());
    QCOMPARE(At(OnScreen(game), square.center().x(), square.center().y()), PieceColors()[PieceL]);
    QVERIFY(!QAccessible::queryAccessibleInterface(board)->text(QAccessible::Description).contains("ヒント"));
}

void HintTest::noCompletion()
{
    WindowGame game;
    game.placeX();
    // I along the top from column 1 shuts the two cells above X's left arm in.
    game.place(kilutest::PlacementOfCells(PieceI, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    QCOMPARE(game.state().PlacedCount, 1);
    const GameState before = game.state();
    const QImage picture = game.board();
    game.action("mnuHint")->trigger();
    QCOMPARE(game.prompter.beeps, 1);
    QCOMPARE(game.panelText(), QStringLiteral("この形ではもう完成できません"));
    QVERIFY(game.state() == before);
    QCOMPARE(game.board(), picture);
    QVERIFY(Mark(game)->isHidden());
}

KILU_TEST(HintTest);
#include "HintTest.moc"
