// The main window shows each scene the game reports as the scene says, whatever scenes came before:
// its pictures equal pictures drawn afresh from the scene, and its overlays, mirror button and
// message panel follow the scene.
#include "draw/BoardGeometry.h"
#include "draw/BoardPainter.h"
#include "draw/BoardSheets.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "pictures/TMakeMovePice.h"
#include "platform/Canvas.h"
#include "platform/TranslatedText.h"
#include "support/GameMoves.h"
#include "support/SceneChanges.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QtTest>

using namespace kilu;
using kilutest::WindowGame;

namespace {

// The board picture as `scene` shows it, drawn from the shipped pictures in the order of its
// layers: the board area, the start picture, the cells, the chooser's icons and mark, the carried
// piece.
QImage ExpectedBoard(const Scene& scene)
{
    QImage board = MakeMainImg();
    const RectConfig& config = *FindRectConfig(scene.rectKind);
    if (scene.areaCleared) {
        FillRect(board, ClearRect, Qt::white);
        CopyRect(board, config.BoardRect, MakeStartPictures(), layout::StartPictureSource(scene.rectKind));
    }
    if (!scene.starsShown)
        for (int c = 0; c < scene.width; ++c)
            for (int r = 0; r < scene.height; ++r)
                FillRect(board, geometry::BoardSquare(c, r), CellColor(scene.cell(c, r)));
    if (scene.chooserPiece >= 0) {
        const int piece = scene.chooserPiece;
        const PixelRect block =
            layout::ChooserRectFor(piece, config.IChooserWidth, ChooserRowsFor(scene.rectKind)[piece]);
        CopyRect(board, block, MakeOrientIconSheet(), ChooserSourceFor(config, piece));
    }
    if (scene.markedOrientation >= 0)
        InvertRect(board, layout::OrientationMark(scene.markedOrientation));
    if (scene.carried.shown()) {
        TMakeMovePice sprite;
        sprite.MakePice(scene.carried.piece, scene.carried.orientation);
        const ScreenPoint at = scene.carried.onCell
                                   ? layout::CarryPoint(scene.carried.cell.column, scene.carried.cell.row)
                                   : scene.carried.point;
        sprite.DrawSprite(PixelsOf(board), at.x, at.y);
    }
    return board;
}

// The palette as `scene` shows it: each cell's look from the palette icons.
QImage ExpectedPalette(const Scene& scene)
{
    QImage palette = MakePalettePicture();
    for (int k = 0; k < PaletteCount; ++k)
        if (scene.palette[k] != PaletteLook::Free)
            CopyRect(palette, layout::PaletteCell(k, PaletteLook::Free), MakePaletteIcons(),
                     layout::PaletteCell(k, scene.palette[k]));
    return palette;
}

}  // namespace

class SceneDrawingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // After every move of a script played on the game, the window's board picture and palette
    // are the scene's pictures drawn afresh, pixel for pixel; the keyboard's frame, the hint's
    // disc, the mirror button and the panel show what the scene holds.
    void drawsTheScene_data();
    void drawsTheScene();
};

void SceneDrawingTest::drawsTheScene_data()
{
    QTest::addColumn<QString>("moves");
    // The scripts of support/GameMoves.h on 6x10 with X on start 1 at (1, 2) unless they choose
    // another rectangle.
    QTest::newRow("X placed") << "c1,2";
    QTest::newRow("a piece pressed, not yet let go") << "c1,2 P6";
    QTest::newRow("two rows of icons, the mark moved") << "c1,2 p0 p6 o5 o0";
    QTest::newRow("another piece after a mark") << "c1,2 p6 o5 p2";
    QTest::newRow("I's two icons") << "c1,2 p10 o1";
    QTest::newRow("carried over the chooser, the board and off the picture") << "c1,2 p9 o4 o4 m6,4 m-1,-1 m22,11 m3,0";
    QTest::newRow("carried by the keys and the pointer") << "c1,2 p9 o4 o4 down right m6,4 left";
    QTest::newRow("refused by a click and by a drop") << "c1,2 p3 p3 p2 o2 c1,2 o2 c1,2";
    QTest::newRow("dragged and let go") << "c1,2 p2 o2 O2 m0,3 R0,3";
    QTest::newRow("placed, taken off, taken from the palette, taken back") << "c1,2 +I +V +L c0,5 p10 back";
    QTest::newRow("taken back with a piece in hand") << "c1,2 +I +V p3 o0 back";
    QTest::newRow("the hint, the frame, and Return") << "c1,2 right hint ret";
    QTest::newRow("the whole board") << "c1,2 +I +V +L +N +Y +T +P +U +W +F +Z";
    QTest::newRow("a new game") << "c1,2 +I p2 x new";
    QTest::newRow("3x20, mirrored under the carried piece") << "rect3 c2,1 +P p2 o0 o0 m3,1 mirror mirror x";
    QTest::newRow("4x15, I's one icon") << "rect4 c2,1 p10 o0";
    QTest::newRow("3x20, N's one row and P's two") << "rect3 c2,1 p0 p9 o6";
    QTest::newRow("back to 6x10 from 3x20") << "rect3 c2,1 +U rect6 c1,2";
    QTest::newRow("6x10 chosen again") << "c1,2 +I rect6 c1,2";
}

void SceneDrawingTest::drawsTheScene()
{
    QFETCH(QString, moves);
    WindowGame game;
    game.prompter.answers = {true, true, true};
    const auto* cursor = game.mainImg()->findChild<BoardCursor*>();
    const auto* mark = game.mainImg()->findChild<HintMark*>();
    QVERIFY(cursor && mark);
    QString played;
    for (const QString& move : moves.split(QLatin1Char(' '))) {
        kilutest::PlayMoves(game.game(), move);
        played += QLatin1Char(' ') + move;
        const Scene scene = game.scene();
        const QByteArray step = played.toUtf8();
        QVERIFY2(game.board() == ExpectedBoard(scene), step.constData());
        QVERIFY2(game.palette() == ExpectedPalette(scene), step.constData());
        QVERIFY2(cursor->isVisible() == scene.cursorShown, step.constData());
        QVERIFY2(cursor->geometry() == ToQRect(layout::CursorFrame(scene.cursor.column, scene.cursor.row)),
                 step.constData());
        QVERIFY2(mark->isVisible() == scene.hint.valid(), step.constData());
        if (scene.hint.valid())
            QVERIFY2(QPoint(mark->column(), mark->row()) == QPoint(scene.hint.column, scene.hint.row),
                     step.constData());
        QVERIFY2(game.mirrBtn()->isVisible() == scene.mirror.has_value(), step.constData());
        if (scene.mirror)
            QCOMPARE(game.mirrBtn()->text(),
                     *scene.mirror == MirrorKind::LeftRight ? QStringLiteral("左右反転") : QStringLiteral("前後反転"));
        QCOMPARE(game.panelText(), Translated(scene.message));
    }
}

KILU_TEST(SceneDrawingTest);
#include "SceneDrawingTest.moc"
