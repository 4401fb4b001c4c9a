// The main window as the player drives it: its layout, pictures, texts, commands and settings file.
#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "draw/BoardPainter.h"
#include "draw/BoardSheets.h"
#include "files/SettingsFile.h"
#include "files/UserName.h"
#include "game/Quips.h"
#include "mainwindow/MainFormLayout.h"
#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace kilu;
using kilutest::CellPoint;
using kilutest::Click;
using kilutest::IconPoint;
using kilutest::Move;
using kilutest::PalettePoint;
using kilutest::PathText;
using kilutest::Placement;
using kilutest::Tiling6x10;
using kilutest::Way;
using kilutest::WindowGame;

namespace {

const QImage& PaletteIcons()
{
    static const QImage icons = MakePaletteIcons();
    return icons;
}

// Palette cell k shows `look` copied from the palette icons.
bool ShowsLook(const WindowGame& game, int k, PaletteLook look)
{
    return Region(game.palette(), layout::PaletteCell(k, PaletteLook::Free)) ==
           Region(PaletteIcons(), layout::PaletteCell(k, look));
}

// The 23 x 23 interior of cell (c, r) is all one colour.
bool CellPainted(const WindowGame& game, int c, int r, QColor color)
{
    const QImage cell = game.board().copy(31 + 25 * c, 31 + 25 * r, 23, 23).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixelColor(x, y) != color)
                return false;
    return true;
}

bool IsOneOf(const QString& text, auto table)
{
    return std::any_of(table.begin(), table.end(),
                       [&](std::string_view remark) { return QString::fromUtf8(remark) == text; });
}

constexpr PixelRect ChooserBody{400, 220, 559, 300};
constexpr PixelRect ChooserPanel{395, 189, 565, 304};

bool ChooserEmpty(const WindowGame& game)
{
    static const QImage shipped = MakeMainImg();
    return Region(game.board(), ChooserBody) == Region(shipped, ChooserBody);
}

// Where piece k lies in the 6x10 tiling.
Placement InTiling(int k)
{
    return kilutest::PlacementsOf(Tiling6x10, 10, 6)[k];
}

void PlaceX(const WindowGame& game, int c = 1, int r = 2)
{
    game.clickCell(c, r);
}

// Shortcuts act in the active window only.
bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void Press(QWidget* widget, const QKeySequence& key)
{
    const QKeyCombination combination = key[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

QString ClassName(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// Works a control and says what the player saw happen besides the panel: the modal dialog it
// opened (closed again by its Cancel), the windows that came up, the questions asked and what was
// told.
QStringList Outcome(WindowGame& game, const QString& control)
{
    QList<QWidget*> shownBefore;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shownBefore << window;
    QStringList seen;
    const kilutest::ModalDriver driver([&seen](QDialog& dialog) {
        seen << QStringLiteral("dialog ") + ClassName(&dialog);
        dialog.reject();
    });
    game.use(control);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !shownBefore.contains(window))
            seen << QStringLiteral("window ") + ClassName(window);
    for (const QString& question : game.prompter.questions)
        seen << QStringLiteral("ask ") + question;
    for (const QString& text : game.prompter.told)
        seen << QStringLiteral("tell ") + text;
    return seen;
}

}  // namespace

Q_DECLARE_METATYPE(Placement)

class MainFormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // Caption, fixed client size, the built-in pictures and the state the game starts in.
    void startsIntoStartCell();
    // Every control at its place and size, with its hint.
    void layout_data();
    void layout();
    // The four menus with their items and separators, in order.
    void menus_data();
    void menus();
    // A whole 6x10 game from the start cell to the finishing remark, placed by clicks, carried, or
    // dragged from the marked icon and let go on the cell.
    void wholeGame_data();
    void wholeGame();
    // Cancelling or failing a carry leaves the board picture exactly as before the pick-up.
    void carryLeavesNoTrace_data();
    void carryLeavesNoTrace();
    // A drag from the marked icon let go off the board, even over the palette, keeps the piece
    // following the pointer until the next click.
    void releaseOffTheBoard();
    // The mirror of symmetric starts, and twice gives back the board byte for byte.
    void mirror_data();
    void mirror();
    // Mirroring while a piece is carried keeps the carried picture clean.
    void mirrorWhileCarrying();
    // Each command button and menu item reaches its command, and none acts while a piece is carried
    // (help excepted); the board and the game stay as they were.
    void commands_data();
    void commands();
    // Each command's button and menu item are one action, whose key the menu shows beside the
    // caption and the tool tip after the hint. In every phase the controls show enabled (the
    // mirror button shown) exactly when the game says the command acts, in a glyph of their own
    // when disabled, and the key gives the command once when it acts and does nothing otherwise.
    void commandControls_data();
    void commandControls();
    // Clearing the board asks first; Yes starts again on the same rectangle and closes the
    // browsers, No changes nothing.
    void newSet_data();
    void newSet();
    // BtnQuit asks, the menu item does not.
    void quit_data();
    void quit();
    // The settings file written at close and read at the next start.
    void settingsRoundTrip();
    // Two games open on one folder, one given a name and a place, the other a zoom and an About
    // box's corner: whichever closes last, the file keeps all four.
    void twoGamesKeepBothChoices_data();
    void twoGamesKeepBothChoices();
    // A settings file that cannot be written is reported and the window still closes.
    void settingsWriteFailure();
    // The second press of a double click counts as nothing on the board and the palette, through
    // the platform's own path: a piece placed stays, a piece taken stays in hand.
    void doubleClickIsOneClick();
    // A second button during a palette press, and a release outside the palette.
    void paletteMouseOddities();
};

void MainFormTest::startsIntoStartCell()
{
    WindowGame game;
    TMainForm& form = *game.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("キルー KILU16W.EXE"));
    QCOMPARE(form.centralWidget()->size(), QSize(632, 368));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));

    const GameState& s = game.state();
    QCOMPARE(s.PlayPhase, Phase::StartCell);
    QCOMPARE(game.panelText(), QStringLiteral("駒Ｘを置く位置を＊から選択して下さい。"));
    QCOMPARE(s.RectKind, 6);
    QCOMPARE(s.SelectedPiece, NoPiece);
    QCOMPARE(s.SelectedOrientation, NoPiece);
    QCOMPARE(s.ChooserPiece, NoPiece);
    QCOMPARE(s.Board, BoardTemplate(*FindRectConfig(6)));
    QCOMPARE(s.PlacedCount, 0);
    QCOMPARE(QString::fromStdString(s.ProgramDir.str()), game.dir.path());
    QVERIFY(!game.mirrBtn()->isVisible());
    QVERIFY(game.button("BtnEturan")->isVisible());
    QCOMPARE(game.board(), MakeMainImg());
    QCOMPARE(game.palette(), MakePalettePicture());
}

void MainFormTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("hint");
    QTest::newRow("MainImg") << "MainImg" << QRect(0, 0, 598, 332) << "";
    QTest::newRow("PanelPice") << "PanelPice" << QRect(598, 0, 34, 332) << "";
    QTest::newRow("ImgPice") << "ImgPice" << QRect(2, 1, 30, 330) << "";
    QTest::newRow("PanelSub") << "PanelSub" << QRect(0, 332, 632, 36) << "";
    QTest::newRow("MsgPanel") << "MsgPanel" << QRect(1, 2, 308, 32) << "";
    const std::pair<const char*, const char*> buttons[] = {
        {"BtnHebi", "長方形選択"}, {"BtnAbort", "バージョン情報"}, {"BtnHelp", "ヘルプ"},
        {"BtnAuto", "自動解析"},   {"BtnUty", "作成者名変更"},     {"BtnSave", "完成形保存"},
        {"BtnLoad", "完成形閲覧"}, {"BtnNew", "初期表示"},         {"BtnBack", "前に置いた駒削除"},
        {"BtnQuit", "アプリ終了"},
    };
    int x = 310;
    for (const auto& [name, hint] : buttons) {
        QTest::newRow(name) << name << QRect(x, 2, 32, 32) << QString::fromUtf8(hint);
        x += 32;
    }
    QTest::newRow("BtnEturan") << "BtnEturan" << QRect(16, 288, 32, 32) << "全回答閲覧";
    QTest::newRow("MirrBtn") << "MirrBtn" << QRect(16, 248, 97, 33) << "";
}

void MainFormTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, hint);
    WindowGame game;
    auto* widget = game.form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // The hint comes first; a button's key follows it in brackets (commandControls).
    QCOMPARE(widget->toolTip().section(QStringLiteral(" ("), 0, 0), hint);
    if (name == QLatin1String("MsgPanel")) {
        QCOMPARE(widget->font().pixelSize(), 15);
        QVERIFY(widget->font().families().contains(QStringLiteral("IPAexMincho")));
        QCOMPARE(game.msgPanel()->frameShadow(), QFrame::Sunken);
    }
}

void MainFormTest::menus_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("file") << "ファイル(&F)"
                          << QStringList{"mnuSave 完成形保存(&S)... | Ctrl+S", "-", "mnuQuit 終了(&X)"};
    QTest::newRow("view") << "表示(&V)"
                          << QStringList{"mnuEturan 完成形閲覧(&L)... | Ctrl+L",
                                         "-",
                                         "mnuNew 盤のクリア(&C)... | Ctrl+N",
                                         "-",
                                         "mnuUndo 元に戻す(&Z) | Ctrl+Z",
                                         "mnuRedo やり直し(&Y) | Ctrl+Shift+Z",
                                         "-",
                                         "mnuZoomIn 拡大(&I) | Ctrl++",
                                         "mnuZoomOut 縮小(&O) | Ctrl+-",
                                         "-",
                                         "mnuZoom100 100%(&1) | Ctrl+0",
                                         "mnuZoom150 150%(&5)",
                                         "mnuZoom200 200%(&2)",
                                         "mnuZoom300 300%(&3)",
                                         "-",
                                         "mnuLanguage 言語(&G)"};
    QTest::newRow("options") << "オプション(&O)"
                             << QStringList{"mnuRect 長方形選択(&R)... | Ctrl+R",
                                            "mnuUser ユーザー名変更(&N)... | Ctrl+U", "-", "mnuHint ヒント(&H) | H"};
    QTest::newRow("help") << "ヘルプ(&H)"
                          << QStringList{"mnuMokuji 目次(&C)... | F1", "mnuKeys キー操作一覧(&K)...", "-",
                                         "mnuAbort バージョン情報(&A)... | Ctrl+I"};
}

void MainFormTest::menus()
{
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    WindowGame game;
    const auto* bar = game.control<QMenuBar>("MainMenu1");
    QVERIFY(bar);
    QCOMPARE(bar, game.form->menuBar());
    QMenu* menu = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == title)
            menu = action->menu();
    QVERIFY(menu);
    QStringList shown;
    for (QAction* action : menu->actions()) {
        QString item = action->isSeparator() ? QStringLiteral("-") : action->objectName() + ' ' + action->text();
        // The key the menu shows beside the caption.
        if (!action->shortcut().isEmpty())
            item += QStringLiteral(" | ") + action->shortcut().toString(QKeySequence::PortableText);
        shown << item;
    }
    QCOMPARE(shown, items);
}

void MainFormTest::wholeGame_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("by clicks") << int(Way::Click);
    QTest::newRow("carried") << int(Way::Drag);
    QTest::newRow("dragged and let go") << int(Way::Release);
}

void MainFormTest::wholeGame()
{
    QFETCH(int, way);
    WindowGame game;
    const QImage shipped = game.board();
    const std::vector<Placement> placements = kilutest::PlacementsOf(Tiling6x10, 10, 6);
    QCOMPARE(placements.size(), std::size_t(PaletteCount));

    PlaceX(game);
    // Any order: the tiling fixes where each piece goes.
    const int order[PaletteCount] = {PieceI, PieceV, PieceL, PieceZ, PieceN, PieceY,
                                     PieceT, PieceP, PieceU, PieceW, PieceF};
    for (int i = 0; i < PaletteCount; ++i) {
        const Placement& p = placements[order[i]];
        game.place(p, Way(way));
        const GameState& s = game.state();
        QCOMPARE(s.PlayPhase, Phase::PickPiece);
        QCOMPARE(s.PlacedCount, i + 1);
        QCOMPARE(s.PlacementOrder[i], std::uint8_t(p.piece));
        QCOMPARE(s.PieceState[p.piece], PieceUsed);
        QCOMPARE(s.SelectedPiece, NoPiece);
        QCOMPARE(s.ChooserPiece, NoPiece);
        QVERIFY(ShowsLook(game, p.piece, PaletteLook::Placed));
        QVERIFY(ChooserEmpty(game));
        if (i + 1 < PaletteCount)
            QVERIFY2(IsOneOf(game.panelText(), QuipTable()), qPrintable(game.panelText()));
        else
            QVERIFY2(IsOneOf(game.panelText(), FinishQuipTable()), qPrintable(game.panelText()));
    }

    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(game.state().cell(c, r), std::uint8_t(Tiling6x10[r][c]));
            QVERIFY(CellPainted(game, c, r, CellColor(std::uint8_t(Tiling6x10[r][c]))));
        }
    // Nothing outside the board's cells and the chooser panel was touched on the way.
    QImage outside = game.board();
    QImage expected = shipped;
    for (QImage* image : {&outside, &expected}) {
        FillRect(*image, PixelRect{30, 30, 280, 180}, Qt::black);
        FillRect(*image, ChooserPanel, Qt::black);
    }
    QCOMPARE(outside, expected);
}

void MainFormTest::carryLeavesNoTrace_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("right click") << "right click";
    QTest::newRow("refused drop") << "refused drop";
    QTest::newRow("refused release of a drag") << "refused release";
}

void MainFormTest::carryLeavesNoTrace()
{
    QFETCH(QString, end);
    const bool dragged = end == QLatin1String("refused release");
    WindowGame game;
    PlaceX(game);
    game.clickPalette(PieceL);
    game.clickIcon(4);
    // Moves before the pick-up draw nothing.
    Move(game.mainImg(), CellPoint(5, 3));
    const QImage chosen = game.board();

    if (dragged)
        QTest::mousePress(game.mainImg(), Qt::LeftButton, Qt::NoModifier, IconPoint(4));
    else
        game.clickIcon(4);
    QCOMPARE(game.state().PlayPhase, Phase::Moving);
    QVERIFY(game.board() != chosen);
    for (const QPoint at : {QPoint(2, 2), QPoint(596, 330), QPoint(430, 200), CellPoint(5, 3), QPoint(100, 5)}) {
        Move(game.mainImg(), at);
        QVERIFY(game.board() != chosen);
    }
    game.setPanelText(QStringLiteral("印"));
    if (end == QLatin1String("right click")) {
        Click(game.mainImg(), QPoint(100, 5), Qt::RightButton);
        QCOMPARE(game.panelText(), QString());
    } else {
        if (dragged) {
            Move(game.mainImg(), CellPoint(1, 2));
            QTest::mouseRelease(game.mainImg(), Qt::LeftButton, Qt::NoModifier, CellPoint(1, 2));
        } else {
            game.clickCell(1, 2);
        }
        QCOMPARE(game.panelText(), QStringLiteral("置けませんよ！"));
    }
    QCOMPARE(game.state().PlayPhase, Phase::OrientChosen);
    QCOMPARE(game.board(), chosen);
    QCOMPARE(game.state().SelectedOrientation, 4);

    // The marked icon picks it up again, and this time it lands.
    game.clickIcon(4);
    QCOMPARE(game.state().PlayPhase, Phase::Moving);
    Move(game.mainImg(), CellPoint(5, 3));
    game.clickCell(5, 3);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QCOMPARE(game.state().cell(6, 0), std::uint8_t('L'));
    QCOMPARE(game.state().cell(5, 3), std::uint8_t('L'));
    QVERIFY(IsOneOf(game.panelText(), QuipTable()));
}

void MainFormTest::releaseOffTheBoard()
{
    WindowGame game;
    QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
    QWindow* window = game.form->windowHandle();
    const auto on = [&](QWidget* widget, QPoint p) { return widget->mapTo(game.form.get(), p); };
    PlaceX(game);
    const Placement l = InTiling(PieceL);
    game.clickPalette(PieceL);
    game.clickIcon(l.orientation);
    const QImage chosen = game.board();
    QSignalSpy palettePresses(game.imgPice(), &Picture::mousePressed);
    QSignalSpy paletteReleases(game.imgPice(), &Picture::mouseReleased);

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, on(game.mainImg(), IconPoint(l.orientation)));
    QTest::mouseMove(window, on(game.mainImg(), CellPoint(l.column, l.row)));
    QTest::mouseMove(window, on(game.imgPice(), PalettePoint(PieceN)));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, on(game.imgPice(), PalettePoint(PieceN)));
    QCOMPARE(palettePresses.count(), 0);
    QCOMPARE(paletteReleases.count(), 0);
    QCOMPARE(game.state().PlayPhase, Phase::Moving);
    QCOMPARE(game.state().PlacedCount, 0);

    // Back over the board the piece still follows, and the next click puts it down.
    Move(game.mainImg(), CellPoint(l.column, l.row));
    QVERIFY(game.board() != chosen);
    game.clickCell(l.column, l.row);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QCOMPARE(game.state().PieceState[PieceL], PieceUsed);
    QVERIFY(ShowsLook(game, PieceL, PaletteLook::Placed));
}

void MainFormTest::mirror_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Placement>("piece");
    QTest::newRow("3x20 start 4") << 3 << QPoint(5, 1) << "前後反転" << Placement{PieceL, 0, 7, 0};
    QTest::newRow("5x12 start 1") << 5 << QPoint(1, 2) << "前後反転" << Placement{PieceL, 0, 3, 0};
    QTest::newRow("4x15 start 6") << 4 << QPoint(7, 1) << "左右反転" << Placement{PieceL, 0, 0, 0};
    QTest::newRow("6x10 start 1") << 6 << QPoint(1, 2) << "" << Placement{PieceL, 0, 4, 0};
}

void MainFormTest::mirror()
{
    QFETCH(int, rectKind);
    QFETCH(QPoint, start);
    QFETCH(QString, caption);
    QFETCH(Placement, piece);
    WindowGame game;
    game.useRectangle(rectKind);
    PlaceX(game, start.x(), start.y());
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    if (caption.isEmpty()) {
        QVERIFY(game.mirrBtn()->isHidden());
        return;
    }
    QVERIFY(game.mirrBtn()->isVisible());
    QCOMPARE(game.mirrBtn()->text(), caption);
    game.place(piece, Way::Click);
    QCOMPARE(game.state().PlacedCount, 1);
    // A piece in hand stays in hand across the mirror.
    game.clickPalette(PieceT);
    game.clickIcon(1);
    game.setPanelText(QStringLiteral("印"));
    const GameState before = game.state();
    const QImage chooser = Region(game.board(), ChooserPanel);

    QTest::mouseClick(game.mirrBtn(), Qt::LeftButton);
    const GameState& s = game.state();
    const int w = s.BoardWidth, h = s.BoardHeight;
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            const std::uint8_t was =
                caption == QStringLiteral("左右反転") ? before.cell(w - 1 - c, r) : before.cell(c, h - 1 - r);
            QCOMPARE(s.cell(c, r), was);
            QVERIFY(CellPainted(game, c, r, CellColor(was)));
        }
    for (int i = 0; i < BoardSize; ++i)
        if (before.Board[i] == WallCell)
            QCOMPARE(s.Board[i], WallCell);
    QCOMPARE(s.PieceState, before.PieceState);
    QCOMPARE(s.PlacementOrder, before.PlacementOrder);
    QCOMPARE(s.PlayPhase, Phase::OrientChosen);
    QCOMPARE(s.SelectedPiece, std::uint8_t(PieceT));
    QCOMPARE(s.SelectedOrientation, 1);
    QCOMPARE(Region(game.board(), ChooserPanel), chooser);
    QCOMPARE(game.panelText(), QStringLiteral("印"));

    QTest::mouseClick(game.mirrBtn(), Qt::LeftButton);
    QCOMPARE(s.Board, before.Board);
    GameState after = s;
    after.ScratchBoard = before.ScratchBoard;
    QVERIFY(after == before);
}

void MainFormTest::mirrorWhileCarrying()
{
    WindowGame game;
    game.useRectangle(4);
    PlaceX(game, 7, 1);
    game.place(Placement{PieceL, 0, 0, 0}, Way::Click);
    game.clickPalette(PieceV);
    game.clickIcon(0);
    const QImage chosen = game.board();
    const auto board = game.state().Board;

    game.clickIcon(0);
    Move(game.mainImg(), CellPoint(1, 0));
    QTest::mouseClick(game.mirrBtn(), Qt::LeftButton);
    QCOMPARE(game.state().PlayPhase, Phase::Moving);
    QCOMPARE(game.state().cell(14, 0), std::uint8_t('L'));
    Move(game.mainImg(), CellPoint(12, 1));
    Move(game.mainImg(), CellPoint(0, 0));
    QTest::mouseClick(game.mirrBtn(), Qt::LeftButton);
    Move(game.mainImg(), CellPoint(2, 2));
    Click(game.mainImg(), CellPoint(2, 2), Qt::RightButton);
    QCOMPARE(game.state().Board, board);
    QCOMPARE(game.board(), chosen);
}

void MainFormTest::commands_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("carrying");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("beeps");

    // With X alone on the board: too few pieces for the analysis, nothing complete to save. Only
    // help acts while a piece is carried.
    const struct {
        const char* control;
        const char* seen;
        const char* panel;
        int beeps;
        bool whileCarrying;
    } commands[] = {
        {"BtnAuto", "", "駒を３個以上置いて下さい！", 1, false},
        {"BtnSave", "", "まだ完成してまへん！ ﾒﾒ", 2, false},
        {"mnuSave", "", "まだ完成してまへん！ ﾒﾒ", 2, false},
        {"BtnLoad", "window TShowPat", "", 0, false},
        {"mnuEturan", "window TShowPat", "", 0, false},
        {"BtnEturan", "window TShowAll", "", 0, false},
        {"BtnUty", "dialog TUserDlg", "", 0, false},
        {"mnuUser", "dialog TUserDlg", "", 0, false},
        {"BtnAbort", "dialog TAboutBox", "", 0, false},
        {"mnuAbort", "dialog TAboutBox", "", 0, false},
        {"BtnHebi", "dialog TRectDlg", "印", 0, false},
        {"mnuRect", "dialog TRectDlg", "印", 0, false},
        // Undo takes back as the take-back does; nothing has been taken back to redo.
        {"mnuUndo", "", "いやーん！ 裸になっちゃう！", 1, false},
        {"mnuRedo", "", "印", 0, false},
        {"BtnHelp", "window HelpWindow", "印", 0, true},
        {"mnuMokuji", "window HelpWindow", "印", 0, true},
    };
    for (const auto& command : commands) {
        const QStringList seen = *command.seen ? QStringList{QString::fromUtf8(command.seen)} : QStringList();
        QTest::addRow("%s", command.control)
            << command.control << false << seen << QString::fromUtf8(command.panel) << command.beeps;
        QTest::addRow("%s while carrying", command.control)
            << command.control << true << (command.whileCarrying ? seen : QStringList()) << QStringLiteral("印") << 0;
    }
}

void MainFormTest::commands()
{
    QFETCH(QString, control);
    QFETCH(bool, carrying);
    QFETCH(QStringList, seen);
    QFETCH(QString, panel);
    QFETCH(int, beeps);
    WindowGame game;
    PlaceX(game);
    game.writeBrowsable();
    if (carrying) {
        game.clickPalette(PieceW);
        game.clickIcon(0);
        game.clickIcon(0);
        QCOMPARE(game.state().PlayPhase, Phase::Moving);
    }
    game.setPanelText(QStringLiteral("印"));
    const GameState before = game.state();
    const QImage picture = game.board();

    QCOMPARE(Outcome(game, control), seen);
    QCOMPARE(game.panelText(), panel);
    QCOMPARE(game.prompter.beeps, beeps);
    QVERIFY(game.state() == before);
    QCOMPARE(game.board(), picture);
}

void MainFormTest::commandControls_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("tip");
    const struct {
        const char* button;
        const char* menuItem;
        Command command;
        QKeySequence key;
        const char* tip;
        QKeySequence secondKey{};
    } controls[] = {
        {"BtnHebi", "mnuRect", Command::ChooseRectangle, QKeySequence(Qt::CTRL | Qt::Key_R), "長方形選択 (Ctrl+R)"},
        {"BtnAbort", "mnuAbort", Command::About, QKeySequence(Qt::CTRL | Qt::Key_I), "バージョン情報 (Ctrl+I)"},
        {"BtnHelp", "mnuMokuji", Command::Help, QKeySequence(Qt::Key_F1), "ヘルプ (F1)"},
        {"BtnAuto", "", Command::Analyse, QKeySequence(Qt::CTRL | Qt::Key_A), "自動解析 (Ctrl+A)"},
        {"BtnUty", "mnuUser", Command::CreatorName, QKeySequence(Qt::CTRL | Qt::Key_U), "作成者名変更 (Ctrl+U)"},
        {"BtnSave", "mnuSave", Command::Save, QKeySequence(Qt::CTRL | Qt::Key_S), "完成形保存 (Ctrl+S)"},
        {"BtnLoad", "mnuEturan", Command::BrowseShapes, QKeySequence(Qt::CTRL | Qt::Key_L), "完成形閲覧 (Ctrl+L)"},
        {"BtnNew", "mnuNew", Command::ClearBoard, QKeySequence(Qt::CTRL | Qt::Key_N), "初期表示 (Ctrl+N)"},
        {"BtnBack", "", Command::TakeBack, QKeySequence(Qt::Key_Backspace), "前に置いた駒削除 (Backspace)"},
        {"BtnQuit", "", Command::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q), "アプリ終了 (Ctrl+Q)"},
        {"BtnEturan", "", Command::BrowseAnswers, QKeySequence(Qt::CTRL | Qt::Key_E), "全回答閲覧 (Ctrl+E)"},
        // The menu's quit asks nothing: another command than the button's, without its key.
        {"", "mnuQuit", Command::Quit, QKeySequence(), ""},
        {"", "mnuKeys", Command::Keys, QKeySequence(), ""},
        {"", "mnuHint", Command::Hint, QKeySequence(Qt::Key_H), "この形から完成できる数と、次に置く駒と場所 (H)"},
        // The mirror button has no tool tip.
        {"MirrBtn", "", Command::Mirror, QKeySequence(Qt::CTRL | Qt::Key_M), ""},
        // Items without a button or a tool tip; redo has two keys.
        {"", "mnuUndo", Command::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
        {"", "mnuRedo", Command::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "",
         QKeySequence(Qt::CTRL | Qt::Key_Y)},
    };
    for (const auto& control : controls) {
        QList<QKeySequence> keys;
        for (const QKeySequence& key : {control.key, control.secondKey})
            if (!key.isEmpty())
                keys << key;
        QTest::addRow("%s", *control.button ? control.button : control.menuItem)
            << control.button << control.menuItem << control.command << keys << QString::fromUtf8(control.tip);
    }
}

void MainFormTest::commandControls()
{
    QFETCH(QString, button);
    QFETCH(QString, menuItem);
    QFETCH(Command, command);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, tip);
    WindowGame game;
    QAbstractButton* shown = button.isEmpty() ? nullptr : game.button(qPrintable(button));
    QVERIFY(button.isEmpty() || shown);
    auto* tool = qobject_cast<QToolButton*>(shown);
    QAction* action = nullptr;
    if (tool)
        action = tool->defaultAction();
    else if (shown && shown->actions().size() == 1)
        action = shown->actions().first();
    if (!menuItem.isEmpty()) {
        QAction* item = game.action(qPrintable(menuItem));
        QVERIFY(item);
        QVERIFY(!action || item == action);
        action = item;
        // An item of one of the menus, which shows the key beside the caption.
        const QList<QObject*> places = item->associatedObjects();
        QVERIFY(std::any_of(places.begin(), places.end(), [](QObject* place) {
            const auto* menu = qobject_cast<QMenu*>(place);
            return menu && menu->menuAction()->associatedObjects().contains(menu->parentWidget());
        }));
    }
    QVERIFY(action);
    QCOMPARE(action->shortcuts(), keys);
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(action->autoRepeat(),
             command == Command::TakeBack || command == Command::Undo || command == Command::Redo);
    if (!tip.isEmpty())
        QCOMPARE(action->toolTip(), tip);
    if (shown)
        QCOMPARE(shown->toolTip(), tool ? tip : QString());

    QVERIFY(Activate(game.form.get()));
    QSignalSpy triggered(action, &QAction::triggered);
    QList<QImage> enabledLooks, disabledLooks;
    const auto check = [&](const char* phase) {
        const bool acts = game.game().commandAvailable(command);
        QVERIFY2(action->isEnabled() == acts, phase);
        if (tool) {
            QVERIFY2(tool->isEnabled() == acts, phase);
            (acts ? enabledLooks : disabledLooks) << tool->grab().toImage();
        } else if (shown) {
            QVERIFY2(shown->isVisible() == acts, phase);
        }
        for (const QKeySequence& key : keys) {
            if (acts)
                break;
            Press(game.form.get(), key);
            QVERIFY2(triggered.isEmpty(), phase);
        }
    };
    // 5x12 start 1 offers the mirror.
    game.useRectangle(5);
    check("StartCell");
    game.placeX(1);
    check("PickPiece");
    game.clickPalette(PieceN);
    check("PickOrient");
    game.clickIcon(0);
    check("OrientChosen");
    game.clickIcon(0);
    QCOMPARE(game.state().PlayPhase, Phase::Moving);
    check("Moving");
    Click(game.mainImg(), CellPoint(5, 3), Qt::RightButton);
    Click(game.mainImg(), CellPoint(5, 3), Qt::RightButton);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    check("PickPiece again");
    // Each look is the same in every phase, and the two differ.
    for (const QList<QImage>* looks : {&enabledLooks, &disabledLooks})
        QVERIFY(std::all_of(looks->begin(), looks->end(), [&](const QImage& look) { return look == looks->first(); }));
    if (!enabledLooks.isEmpty() && !disabledLooks.isEmpty())
        QVERIFY(enabledLooks.first() != disabledLooks.first());
    // Every command acts with X down and nothing in hand, redo once a piece has been taken back.
    // Whatever a key opens is closed again, and a question is answered No.
    const kilutest::ModalDriver driver([](QDialog& dialog) { dialog.reject(); });
    for (const QKeySequence& key : keys) {
        if (command == Command::Redo) {
            game.lay("I");
            game.game().run(Command::Undo);
        }
        QVERIFY(game.game().commandAvailable(command));
        const qsizetype before = triggered.count();
        Press(game.form.get(), key);
        QCOMPARE(triggered.count(), before + 1);
        QVERIFY(!driver.timedOut);
        if (command == Command::Redo)
            QCOMPARE(game.state().PlacedCount, 1);
    }
}

void MainFormTest::newSet_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("yes");
    QTest::newRow("BtnNew yes") << "BtnNew" << true;
    QTest::newRow("BtnNew no") << "BtnNew" << false;
    QTest::newRow("menu yes") << "mnuNew" << true;
}

void MainFormTest::newSet()
{
    QFETCH(QString, control);
    QFETCH(bool, yes);
    WindowGame game;
    game.useRectangle(4);
    const QImage empty = game.board();

    // Outside PickPiece nothing is asked.
    game.use(control);
    PlaceX(game, 7, 1);
    game.place(Placement{PieceL, 0, 0, 0}, Way::Click);
    game.clickPalette(PieceV);
    game.use(control);
    QVERIFY(game.prompter.questions.isEmpty());
    game.clickPalette(PieceV);

    game.openBrowsers();
    const auto* shapes = game.shapeBrowser();
    const auto* answers = game.answerBrowser();
    QVERIFY(shapes && shapes->isVisible());
    QVERIFY(answers && answers->isVisible());
    game.setPanelText(QStringLiteral("印"));
    const GameState before = game.state();
    const QImage picture = game.board();
    game.prompter.answers = {yes};
    game.use(control);
    QCOMPARE(game.prompter.questions, QStringList{QStringLiteral("現在の駒組みが失われますがいいですか？")});
    const GameState& s = game.state();
    if (!yes) {
        QVERIFY(s == before);
        QVERIFY(shapes->isVisible());
        QVERIFY(answers->isVisible());
        QVERIFY(game.mirrBtn()->isVisible());
        QCOMPARE(game.panelText(), QStringLiteral("印"));
        QCOMPARE(game.board(), picture);
        return;
    }
    QCOMPARE(s.PlayPhase, Phase::StartCell);
    QCOMPARE(s.RectKind, 4);
    QCOMPARE(s.Board, BoardTemplate(*FindRectConfig(4)));
    QCOMPARE(s.PlacedCount, 0);
    QCOMPARE(s.SelectedPiece, NoPiece);
    QVERIFY(std::all_of(s.PieceState.begin(), s.PieceState.end(), [](auto v) { return v == PieceFree; }));
    QVERIFY(game.mirrBtn()->isHidden());
    QVERIFY(!shapes->isVisible());
    QVERIFY(!answers->isVisible());
    QCOMPARE(game.panelText(), QStringLiteral("駒Ｘを置く位置を＊から選択"));
    QCOMPARE(game.board(), empty);
    QCOMPARE(game.palette(), MakePalettePicture());
    PlaceX(game, 7, 1);
    QCOMPARE(s.PlayPhase, Phase::PickPiece);
}

void MainFormTest::quit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("closes");
    QTest::newRow("BtnQuit yes") << "BtnQuit" << true << true << true;
    QTest::newRow("BtnQuit no") << "BtnQuit" << false << true << false;
    QTest::newRow("menu") << "mnuQuit" << false << false << true;
    QTest::newRow("close box") << "" << false << false << true;
}

void MainFormTest::quit()
{
    QFETCH(QString, control);
    QFETCH(bool, answer);
    QFETCH(bool, asks);
    QFETCH(bool, closes);
    WindowGame game;
    PlaceX(game);
    game.prompter.answers = {answer};
    const GameState before = game.state();
    if (control.isEmpty())
        game.form->close();
    else
        game.use(control);

    QCOMPARE(game.prompter.questions, asks ? QStringList{QStringLiteral("もう止めちゃうの？")} : QStringList());
    QCOMPARE(game.form->isVisible(), !closes);
    QCOMPARE(QFile::exists(game.path(QStringLiteral("ZUVAD16.INI"))), closes);
    if (!closes)
        QVERIFY(game.state() == before);
}

void MainFormTest::settingsRoundTrip()
{
    WindowGame game;
    const QString file = game.path(QStringLiteral("ZUVAD16.INI"));
    QCOMPARE(PathText(game.form->settingsPath()), file);
    QCOMPARE(game.form->pos(), QPoint(10, 10));
    QVERIFY(game.form->close());

    // First run: every default written, CRLF line ends.
    const Settings written = LoadSettings(game.form->settingsPath());
    QVERIFY(written.positions == DialogPositions{});
    QCOMPARE(written.userName, MakeUserName(DefaultUserName(Language::Japanese)));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    QVERIFY(bytes.contains("[Point]\r\n"));
    QVERIFY(bytes.contains("[User]\r\nName="));
    raw.close();

    // A moved window and a changed name come back at the next start; a corner partly off the
    // screen is kept as it was and the window opens moved just onto the screen.
    game.open();
    game.form->move(123, -45);
    game.game().setUserName("KILU");
    game.game().positions().aboutDlg = ScreenPoint{300, 200};
    QVERIFY(game.form->close());
    game.open();
    QCOMPARE(game.form->pos(), QPoint(123, 0));
    QCOMPARE(game.state().Positions.mainWindow, (ScreenPoint{123, -45}));
    QCOMPARE(game.state().Positions.aboutDlg, (ScreenPoint{300, 200}));
    QCOMPARE(game.state().UserName, MakeUserName("KILU"));
    QVERIFY(game.prompter.told.isEmpty());
}

void MainFormTest::twoGamesKeepBothChoices_data()
{
    QTest::addColumn<bool>("nameFirst");  // the window given the name closes first
    QTest::newRow("the name's window closes first") << true;
    QTest::newRow("the zoom's window closes first") << false;
}

void MainFormTest::twoGamesKeepBothChoices()
{
    QFETCH(bool, nameFirst);
    WindowGame names;
    auto zooms = std::make_unique<TMainForm>(names.prompter, names.seed, names.dir.path());
    zooms->show();
    names.game().setUserName("Taro");
    names.form->move(50, 60);
    zooms->setZoom(150);
    zooms->game().positions().aboutDlg = ScreenPoint{300, 200};

    TMainForm* first = nameFirst ? names.form.get() : zooms.get();
    TMainForm* last = nameFirst ? zooms.get() : names.form.get();
    QVERIFY(first->close());
    QVERIFY(last->close());
    QVERIFY(names.prompter.told.isEmpty());
    const Settings written = LoadSettings(names.form->settingsPath());
    QCOMPARE(written.userName, MakeUserName("Taro"));
    QCOMPARE(written.positions.mainWindow, (ScreenPoint{50, 60}));
    QCOMPARE(written.zoom, 150);
    QCOMPARE(written.positions.aboutDlg, (ScreenPoint{300, 200}));
}

void MainFormTest::settingsWriteFailure()
{
    WindowGame game;
    QVERIFY(QDir(game.dir.path()).mkdir(QStringLiteral("ZUVAD16.INI")));
    QVERIFY(game.form->close());
    QVERIFY(!game.form->isVisible());
    QCOMPARE(game.prompter.told.size(), 1);
    QVERIFY2(game.prompter.told.front().contains(game.path(QStringLiteral("ZUVAD16.INI"))),
             qPrintable(game.prompter.told.front()));
}

void MainFormTest::doubleClickIsOneClick()
{
    WindowGame game;
    QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
    QWindow* window = game.form->windowHandle();
    const auto doubleClick = [&](QWidget* widget, QPoint p) {
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, widget->mapTo(game.form.get(), p));
    };
    QSignalSpy boardPresses(game.mainImg(), &Picture::mousePressed);
    QSignalSpy palettePresses(game.imgPice(), &Picture::mousePressed);

    doubleClick(game.mainImg(), CellPoint(1, 2));
    QCOMPARE(boardPresses.count(), 1);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);

    // On a palette cell: the piece is taken and stays in hand.
    const Placement u = InTiling(PieceU);
    doubleClick(game.imgPice(), PalettePoint(PieceU));
    QCOMPARE(palettePresses.count(), 1);
    QCOMPARE(game.state().PlayPhase, Phase::PickOrient);
    QCOMPARE(game.state().ChooserPiece, std::uint8_t(PieceU));
    QVERIFY(ShowsLook(game, PieceU, PaletteLook::Selected));

    // On an icon: marked, not picked up.
    doubleClick(game.mainImg(), IconPoint(u.orientation));
    QCOMPARE(game.state().PlayPhase, Phase::OrientChosen);
    QCOMPARE(game.state().SelectedOrientation, u.orientation);

    // On a board cell: the piece goes down and stays there.
    doubleClick(game.mainImg(), CellPoint(u.column, u.row));
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QCOMPARE(game.state().PlacedCount, 1);
    QCOMPARE(game.state().PieceState[PieceU], PieceUsed);
    QVERIFY(ShowsLook(game, PieceU, PaletteLook::Placed));
    QVERIFY(IsOneOf(game.panelText(), QuipTable()));

    // The palette takes the next click as a new press, and a second one puts the piece back.
    game.clickPalette(PieceN);
    QCOMPARE(game.state().ChooserPiece, std::uint8_t(PieceN));
    game.clickPalette(PieceN);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QVERIFY(ShowsLook(game, PieceN, PaletteLook::Free));
    QCOMPARE(boardPresses.count(), 3);
}

void MainFormTest::paletteMouseOddities()
{
    WindowGame game;
    QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
    PlaceX(game);

    // The right button pressed and let go during a press on N belongs to that press.
    QTest::mousePress(game.imgPice(), Qt::LeftButton, Qt::NoModifier, PalettePoint(PieceN));
    QTest::mousePress(game.imgPice(), Qt::RightButton, Qt::NoModifier, PalettePoint(PieceY));
    QTest::mouseRelease(game.imgPice(), Qt::RightButton, Qt::NoModifier, PalettePoint(PieceY));
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    QTest::mouseRelease(game.imgPice(), Qt::LeftButton, Qt::NoModifier, PalettePoint(PieceN));
    QCOMPARE(game.state().PlayPhase, Phase::PickOrient);
    QCOMPARE(game.state().ChooserPiece, std::uint8_t(PieceN));
    QVERIFY(ShowsLook(game, PieceY, PaletteLook::Free));
    QVERIFY(ShowsLook(game, PieceN, PaletteLook::Selected));

    // A release over the board still ends the press on the palette, and the board sees no press.
    QWindow* window = game.form->windowHandle();
    QSignalSpy boardPresses(game.mainImg(), &Picture::mousePressed);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier,
                      game.imgPice()->mapTo(game.form.get(), PalettePoint(PieceZ)));
    QTest::mouseMove(window, game.mainImg()->mapTo(game.form.get(), CellPoint(5, 3)));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                        game.mainImg()->mapTo(game.form.get(), CellPoint(5, 3)));
    QCOMPARE(boardPresses.count(), 0);
    QCOMPARE(game.state().PlayPhase, Phase::PickOrient);
    QCOMPARE(game.state().ChooserPiece, std::uint8_t(PieceZ));
    QVERIFY(ShowsLook(game, PieceN, PaletteLook::Free));

    // A press whose release never came is finished by the next press on the board.
    QTest::mousePress(game.imgPice(), Qt::LeftButton, Qt::NoModifier, PalettePoint(PieceT));
    QTest::mousePress(game.mainImg(), Qt::LeftButton, Qt::NoModifier, IconPoint(1));
    QTest::mouseRelease(game.mainImg(), Qt::LeftButton, Qt::NoModifier, IconPoint(1));
    QCOMPARE(game.state().ChooserPiece, std::uint8_t(PieceT));
    QCOMPARE(game.state().PlayPhase, Phase::OrientChosen);
    QCOMPARE(game.state().SelectedOrientation, 1);
}

KILU_TEST(MainFormTest);
#include "MainFormTest.moc"
