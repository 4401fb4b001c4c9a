// The scene's pictures drawn step by step, as a front end draws each scene the game reports,
// equal the last scene drawn at once on the pictures as shipped: what one step draws, a later one
// takes away again (a mark, the carried piece, a longer board's cells), at every scale.
#include "pictures/ScenePictures.h"

#include "model/CellCodes.h"
#include "model/RectConfig.h"
#include "pictures/ChooserSheets.h"
#include "pictures/RasterOps.h"
#include "support/TestRegistry.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace kilu;

namespace {

using Step = std::function<void(Scene&)>;

// The empty board of rectangle `kind` with its stars, as a new game on it shows it.
Step Rectangle(int kind)
{
    // The step runs long after this function has returned, so it holds kind by value.
    // FindRectConfig must know the kind, as its result is dereferenced at once.
    return [kind](Scene& scene) {
        const RectConfig* config = FindRectConfig(kind);
        scene.rectKind = static_cast<std::int16_t>(kind);
        scene.width = static_cast<std::int16_t>(config->BoardWidth);
        scene.height = static_cast<std::int16_t>(config->BoardHeight);
        // Replaces the whole board, so letters placed by earlier steps vanish; the chooser, the
        // carried piece and the palette stay as they were.
        scene.board = BoardTemplate(*config);
        scene.areaCleared = true;
        scene.starsShown = true;
    };
}

// Piece `piece`'s letter on the cells given, the stars gone.
Step Letters(int piece, std::vector<std::pair<int, int>> cells)
{
    // Adds to the letters already on the board. Cells are stored column by column with height + 1
    // bytes each, so at a height of 5 column 1, row 2 is byte 1 * 6 + 2 = 8. The height is read
    // when the step runs, so the cells must fit the board set by then.
    return [piece, cells](Scene& scene) {
        scene.starsShown = false;
        for (const auto& [column, row] : cells)
            scene.board[static_cast<std::size_t>(column * (scene.height + 1) + row)] =
                static_cast<std::uint8_t>(PieceLetters[piece]);
    };
}

Step Chooser(int piece, int marked)
{
    // The chooser stays open through the following steps until another Chooser changes its piece
    // or mark.
    return [piece, marked](Scene& scene) {
        scene.chooserPiece = piece;
        scene.markedOrientation = marked;
    };
}

Step Carried(int piece, int orientation, int x, int y)
{
    return [=](Scene& scene) {
        // Clears onCell and cell too, so a piece moved after lying on a cell does not keep that
        // cell.
        scene.carried = {};
        scene.carried.piece = piece;
        scene.carried.orientation = orientation;
        scene.carried.point = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    };
}

Step CarriedOnCell(int column, int row)
{
    // Leaves piece, orientation and point alone, so it has to follow a Carried step, which would
    // reset what is set here.
    return [=](Scene& scene) {
        scene.carried.onCell = true;
        scene.carried.cell = {column, row};
    };
}

Step Look(int piece, PaletteLook look)
{
    // Touches one palette entry, so looks given to different pieces add up over the steps.
    return [=](Scene& scene) { scene.palette[static_cast<std::size_t>(piece)] = look; };
}

// The cell 1, 2 and its four neighbours. Building the step only stores values; PieceLetters is
// read when it runs, so the order in which files initialise their globals does not matter.
const Step X = Letters(PieceX, {{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}});

}  // namespace

class ScenePicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // Every game is played at every scale, and only its final pictures are compared, pixel for
    // pixel.
    void stepByStepEqualsAtOnce_data();
    void stepByStepEqualsAtOnce();
    void titleOnThePanel();
};

void ScenePicturesTest::stepByStepEqualsAtOnce_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<std::vector<Step>>("steps");
    // The steps of a game build on each other, starting from a default Scene. Each game takes back
    // or replaces something it showed earlier, such as a mark moved from 5 to 2, since leftovers
    // are what the comparison is to find.
    const std::vector<std::pair<const char*, std::vector<Step>>> games{
        {"another piece chosen, its mark moved",
         {X, Chooser(PieceI, -1), Chooser(PieceI, 0), Chooser(3, 5), Chooser(3, 2)}},
        {"pieces placed, then the start cells again",
         {X, Letters(0, {{1, 4}, {2, 4}, {3, 4}, {3, 5}, {4, 5}}), Rectangle(6)}},
        {"a longer board, then a shorter one with the chooser open",
         {Rectangle(3), Chooser(2, 1), Rectangle(5), Letters(PieceX, {{3, 1}}), Rectangle(4)}},
        {"a piece carried, moved, onto a cell and put down",
         {X, Chooser(7, 0), Carried(7, 0, 200, 100), Carried(7, 0, 230, 140), Chooser(7, 1), Carried(7, 1, 230, 140),
          CarriedOnCell(5, 3), Carried(-1, -1, 0, 0), Letters(7, {{5, 3}, {6, 3}, {6, 4}, {6, 5}, {7, 5}})}},
        {"the palette's looks",
         {Look(0, PaletteLook::Selected), Look(0, PaletteLook::Placed), Look(10, PaletteLook::Selected),
          Look(10, PaletteLook::Free), Look(5, PaletteLook::Placed)}},
    };
    for (const double scale : {1.0, 1.5, 2.0})
        for (const auto& [name, steps] : games)
            QTest::addRow("%s at %g", name, scale) << scale << steps;
}

void ScenePicturesTest::stepByStepEqualsAtOnce()
{
    QFETCH(double, scale);
    QFETCH(std::vector<Step>, steps);
    const PixelScale boardScale = ScenePictures::BoardScale(scale);
    const PixelScale paletteScale = ScenePictures::PaletteScale(scale);

    ScenePictures stepping;
    Bitmap board = stepping.shippedBoard(boardScale);
    Bitmap palette = stepping.shippedPalette(paletteScale);
    // Kept to prove further down that the steps changed something.
    const Bitmap shippedBoard = board, shippedPalette = palette;
    Scene scene;
    for (const Step& step : steps) {
        // Starts from the scene before, so a step sets only what it changes, and drawing gets both
        // the scene now on the pictures and the one to come.
        Scene next = scene;
        step(next);
        stepping.drawBoard(board.view(), boardScale, scene, next);
        stepping.drawPalette(palette.view(), paletteScale, scene, next);
        // Only after both pictures are drawn, as each needs the old scene to know what to take
        // away.
        scene = next;
    }
    // Without this, drawing that did nothing at all would pass, as both ways would end with the
    // shipped pictures.
    QVERIFY(board != shippedBoard || palette != shippedPalette);

    // A second object, so nothing the first may have kept from its steps can reach the pictures it
    // is compared with.
    ScenePictures atOnce;
    Bitmap onceBoard = atOnce.shippedBoard(boardScale);
    Bitmap oncePalette = atOnce.shippedPalette(paletteScale);
    // The shipped pictures stand for a default Scene, so that is the scene to come from.
    atOnce.drawBoard(onceBoard.view(), boardScale, Scene{}, scene);
    atOnce.drawPalette(oncePalette.view(), paletteScale, Scene{}, scene);
    QVERIFY(board == onceBoard);
    QVERIFY(palette == oncePalette);
}

// The titler's pixels lie on the panel wherever the panel is drawn, and a new title replaces them
// once the pictures hear of it.
void ScenePicturesTest::titleOnThePanel()
{
    // The titler holds this by reference, so changing it later alters what the next call paints;
    // it must outlive the pictures.
    Colour ink = colours::Red;
    ScenePictures pictures([&ink](Bitmap& panel, const PixelScale& scale) {
        FillRect(panel.view(), scale.rect(60, ChooserTitleTop, 110, ChooserTitleTop + ChooserTitleHeight), ink);
    });
    const PixelScale scale = ScenePictures::BoardScale(2.0);
    // A point in the middle of the title: 85 is halfway between 60 and 110 on the panel, and the
    // panel's corner is at 395, 189 on the board.
    const int x = scale.x(395 + 85), y = scale.y(189 + ChooserTitleTop + ChooserTitleHeight / 2);
    Bitmap board = pictures.shippedBoard(scale);
    QCOMPARE(board.pixel(x, y), colours::Red);
    Scene chosen;
    chosen.chooserPiece = 3;
    // Nothing tells the pictures of the new colour yet, so the drawing below must still show the
    // red title.
    ink = colours::Blue;
    pictures.drawBoard(board.view(), scale, Scene{}, chosen);
    QCOMPARE(board.pixel(x, y), colours::Red);
    // From here on the old title no longer counts, and the next drawing that repaints the panel
    // has to show blue.
    pictures.titleChanged();
    pictures.drawBoard(board.view(), scale, chosen, Scene{});
    QCOMPARE(board.pixel(x, y), colours::Blue);
}

KILU_TEST(ScenePicturesTest);

#include "ScenePicturesTest.moc"
