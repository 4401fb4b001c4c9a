// The main window's zoom: its layout and pictures at 150 and 200 %, a game played by the mouse at
// a zoom, the pictures drawn again when the zoom changes, the keys, and the setting kept.
#include "draw/BoardGeometry.h"
#include "platform/Canvas.h"
#include "support/FileBytes.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using namespace kilu;
using kilutest::WindowGame;
using kilutest::WriteFile;

namespace {

// The logical point over the middle of design pixel `design` of a picture (at ratio 1).
QPoint On(const Picture* picture, QPoint design)
{
    const PixelScale& scale = picture->scale();
    return QPoint((scale.x(design.x()) + scale.x(design.x() + 1)) / 2,
                  (scale.y(design.y()) + scale.y(design.y() + 1)) / 2);
}

// Two games alike but for the folder each keeps its files in.
bool SamePlay(const GameState& a, const GameState& b)
{
    GameState other = a;
    other.ProgramDir = b.ProgramDir;
    return other == b;
}

void WriteZoom(WindowGame& game, int percent)
{
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), "[View]\r\nZoom=" + QByteArray::number(percent) + "\r\n");
}

// X on start 1, I put down by clicks, V carried and dropped, then L chosen, its orientation marked,
// picked up and carried over the board: every kind of picture the window draws, by the mouse at
// the window's zoom.
void Play(WindowGame& game)
{
    Picture* board = game.mainImg();
    Picture* palette = game.imgPice();
    const auto click = [board](QPoint design) { kilutest::Click(board, On(board, design)); };
    const StartCell* start = FindStartCell(6, 1);
    click(kilutest::CellPoint(start->column, start->row));
    const kilutest::BoardBytes tiling = kilutest::BoardOf(game.state(), kilutest::TilingOf(6));
    const kilutest::Placement i = kilutest::PlacementIn(game.state(), tiling, 'I');
    kilutest::Click(palette, On(palette, kilutest::PalettePoint(i.piece)));
    click(kilutest::IconPoint(i.orientation));
    click(kilutest::CellPoint(i.column, i.row));
    const kilutest::Placement v = kilutest::PlacementIn(game.state(), tiling, 'V');
    kilutest::Click(palette, On(palette, kilutest::PalettePoint(v.piece)));
    click(kilutest::IconPoint(v.orientation));
    click(kilutest::IconPoint(v.orientation));
    for (const QPoint at : {QPoint(350, 300), QPoint(3, 320), kilutest::CellPoint(v.column, v.row)})
        kilutest::Move(board, On(board, at));
    click(kilutest::CellPoint(v.column, v.row));
    kilutest::Click(palette, On(palette, kilutest::PalettePoint(PieceL)));
    click(kilutest::IconPoint(4));
    click(kilutest::IconPoint(4));
    for (const QPoint at : {QPoint(300, 200), QPoint(151, 123)})
        kilutest::Move(board, On(board, at));
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // A zoom from the settings file: the client area, every control, font and icon that much
    // larger, and the pictures drawn for it with one cell pitch.
    void layout_data();
    void layout();
    // A game played by the mouse at a zoom reaches the same state as at 100 %; switched to 100 %
    // the window shows exactly the pictures of that game, and switched back the same ones again.
    void sameGameAtEveryZoom_data();
    void sameGameAtEveryZoom();
    // Ctrl++ and Ctrl+= step up, Ctrl+- down, Ctrl+0 back to 100 %; 300 % only where the screen
    // has room, the other levels always.
    void keys();
    // The zoom chosen is written to View/Zoom as the window closes and shown at the next start;
    // a zoom the screen has no room for is shown one level lower and kept as chosen.
    void remembered();
};

void ZoomTest::layout_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("msgPanel");
    QTest::addColumn<int>("msgFont");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<int>("pitch");
    QTest::newRow("150") << 150 << QSize(948, 552) << QRect(2, 3, 462, 48) << 23 << QSize(42, 42) << 38;
    QTest::newRow("200") << 200 << QSize(1264, 736) << QRect(2, 4, 616, 64) << 30 << QSize(56, 56) << 50;
}

void ZoomTest::layout()
{
    QFETCH(int, zoom);
    QFETCH(QSize, client);
    QFETCH(QRect, msgPanel);
    QFETCH(int, msgFont);
    QFETCH(QSize, icon);
    QFETCH(int, pitch);
    WindowGame game(20240611, false);
    WriteZoom(game, zoom);
    game.open();
    QCOMPARE(game.form->zoom(), zoom);
    QCOMPARE(game.form->shownZoom(), zoom);
    QCOMPARE(game.form->centralWidget()->size(), client);
    QCOMPARE(game.msgPanel()->geometry(), msgPanel);
    QCOMPARE(game.msgPanel()->font().pixelSize(), msgFont);
    const double z = zoom / 100.0;
    QCOMPARE(game.mainImg()->size(), QSize(qRound(598 * z), qRound(332 * z)));
    QCOMPARE(game.imgPice()->geometry(), QRect(qRound(2 * z), qRound(1 * z), qRound(30 * z), qRound(330 * z)));
    QCOMPARE(game.button("BtnEturan")->geometry(),
             QRect(qRound(16 * z), qRound(288 * z), qRound(32 * z), qRound(32 * z)));
    QCOMPARE(game.control<QToolButton>("BtnHelp")->iconSize(), icon);
    QCOMPARE(game.control<QToolButton>("BtnHelp")->icon().pixmap(icon).size(), icon);
    QVERIFY(game.action(qPrintable(QStringLiteral("mnuZoom%1").arg(zoom)))->isChecked());

    // The board picture for the zoom: one pitch for every cell, the shipped board's squares black.
    QCOMPARE(game.mainImg()->scale().pitch(), pitch);
    const QImage& board = game.board();
    QCOMPARE(board.size(), ToQSize(game.mainImg()->scale().size(598, 332)));
    const PixelScale& scale = game.mainImg()->scale();
    for (int c = 0; c < 10; ++c) {
        const QRect square = ToQRect(scale.rect(geometry::BoardSquare(c, 0)));
        QCOMPARE(square.size(), ToQRect(scale.rect(geometry::BoardSquare(0, 0))).size());
        QCOMPARE(At(board, square.left(), square.top()), QColor(0, 0, 0));
        QCOMPARE(At(board, square.left() - 1, square.top()), QColor(192, 192, 192));
    }
    QCOMPARE(game.palette().height(), 11 * static_cast<int>(30 * z));
}

void ZoomTest::sameGameAtEveryZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("150") << 150;
    QTest::newRow("200") << 200;
}

void ZoomTest::sameGameAtEveryZoom()
{
    QFETCH(int, zoom);
    WindowGame plain;
    Play(plain);
    QVERIFY(plain.game().carrying());

    WindowGame zoomed(20240611, false);
    WriteZoom(zoomed, zoom);
    zoomed.open();
    Play(zoomed);
    QVERIFY(zoomed.game().carrying());
    QVERIFY(SamePlay(zoomed.state(), plain.state()));
    const QImage board = zoomed.board(), palette = zoomed.palette();

    zoomed.action("mnuZoom100")->trigger();
    QCOMPARE(zoomed.form->shownZoom(), 100);
    QCOMPARE(zoomed.form->centralWidget()->size(), QSize(632, 368));
    QCOMPARE(zoomed.board(), plain.board());
    QCOMPARE(zoomed.palette(), plain.palette());

    zoomed.action(qPrintable(QStringLiteral("mnuZoom%1").arg(zoom)))->trigger();
    QCOMPARE(zoomed.board(), board);
    QCOMPARE(zoomed.palette(), palette);

    // The game goes on at the new zoom: the carried L put back by the right button leaves the
    // picture as the plain game's.
    kilutest::Click(plain.mainImg(), QPoint(200, 150), Qt::RightButton);
    kilutest::Click(zoomed.mainImg(), On(zoomed.mainImg(), QPoint(200, 150)), Qt::RightButton);
    QVERIFY(!zoomed.game().carrying());
    QVERIFY(SamePlay(zoomed.state(), plain.state()));
    zoomed.action("mnuZoom100")->trigger();
    QCOMPARE(zoomed.board(), plain.board());
}

void ZoomTest::keys()
{
    WindowGame game;
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    const QRect room = game.form->screen()->availableGeometry();
    const bool roomFor300 = room.width() >= 3 * 632 && room.height() >= 3 * 368 + game.form->menuBar()->height();
    QCOMPARE(game.action("mnuZoom300")->isEnabled(), roomFor300);
    QVERIFY(game.action("mnuZoom200")->isEnabled());
    QVERIFY(!game.action("mnuZoomOut")->isEnabled());

    const auto key = [&game](int k) {
        QTest::keyClick(game.form.get(), static_cast<Qt::Key>(k), Qt::ControlModifier);
        return game.form->shownZoom();
    };
    QCOMPARE(key(Qt::Key_Plus), 150);
    QCOMPARE(key(Qt::Key_Equal), 200);
    QCOMPARE(key(Qt::Key_Plus), roomFor300 ? 300 : 200);
    QCOMPARE(game.action("mnuZoomIn")->isEnabled(), false);
    QCOMPARE(key(Qt::Key_Minus), roomFor300 ? 200 : 150);
    QCOMPARE(key(Qt::Key_0), 100);
    QCOMPARE(key(Qt::Key_Minus), 100);
    QCOMPARE(game.form->zoom(), 100);
    QVERIFY(game.action("mnuZoom100")->isChecked());
}

void ZoomTest::remembered()
{
    const QByteArray view150 = "[View]\r\nZoom=150\r\n";
    WindowGame game;
    const QString file = game.path(QStringLiteral("ZUVAD16.INI"));
    game.action("mnuZoom150")->trigger();
    QVERIFY(game.form->close());
    QVERIFY(kilutest::ReadFile(file).contains(view150));
    QVERIFY(kilutest::ReadFile(file).contains("[Point]\r\nLeft=10\r\n"));

    game.open();
    QCOMPARE(game.form->shownZoom(), 150);
    QCOMPARE(game.form->centralWidget()->size(), QSize(948, 552));
    game.action("mnuZoom100")->trigger();
    QVERIFY(game.form->close());
    QVERIFY(kilutest::ReadFile(file).contains("[View]\r\nZoom=100\r\n"));

    // 300 % on a screen without room for it.
    const QRect room = game.form->screen()->availableGeometry();
    if (room.width() >= 3 * 632)
        QSKIP("the screen has room for 300 %");
    WriteZoom(game, 300);
    game.open();
    QCOMPARE(game.form->zoom(), 300);
    QCOMPARE(game.form->shownZoom(), 200);
    QVERIFY(game.form->close());
    QVERIFY(kilutest::ReadFile(file).contains("[View]\r\nZoom=300\r\n"));
}

KILU_TEST(ZoomTest);

#include "ZoomTest.moc"
