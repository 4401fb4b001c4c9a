// Board templates, orientation tables, fit test and X start cells of the four rectangles.
#include "model/BoardOps.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QtTest>

using namespace kilu;
using kilutest::RectangleState;

// Checks the board model of the four rectangles, 3x20, 4x15, 5x12 and 6x10, against hand-written
// numbers. The numbers rest on one layout: cells are stored column by column with a wall after the
// last row, so index = column * (height + 1) + row. The board tests start from
// RectangleState(kind) and keep the state in a local variable, so no slot depends on another
// having run. A slot with a matching _data slot runs once per row of that table, and its QFETCH
// names and types must agree with the addColumn calls.
class ModelTest : public QObject {
    Q_OBJECT
  private slots:
    // Every rectangle's template: inside cells empty, a wall closing each column, wall tail.
    void templateAndWalls_data();
    void templateAndWalls();
    // Configuration fields loaded per rectangle.
    void configuration_data();
    void configuration();
    // An unknown kind leaves the whole record untouched.
    void unknownKindChangesNothing();
    // The 3x20 file is set by the rectangle; others keep the previous name until X is placed.
    void shapeFileNameAcrossRectangles();
    // ResetPieces frees everything but leaves the board letters.
    void resetPiecesKeepsBoard();
    // The 6x10 table is exactly the offset column of the orientation list.
    void orientTable6x10MatchesList_data();
    void orientTable6x10MatchesList();
    // Other strides follow offset = dc*stride + dr; short rectangles drop too-tall orientations.
    void orientTableOtherStrides();
    void orientMaxAndChooser_data();
    void orientMaxAndChooser();
    // Fit test at the board's edges and walls.
    void fitsAt_data();
    void fitsAt();
    void putAndTake();
    // Each start cell: the clicked cell, X cells, key, file, range, flips.
    void startCells_data();
    void startCells();
    void refusedStartCells_data();
    void refusedStartCells();
};

void ModelTest::templateAndWalls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("3x20") << 3 << 20 << 3;
    QTest::newRow("4x15") << 4 << 15 << 4;
    QTest::newRow("5x12") << 5 << 12 << 5;
    QTest::newRow("6x10") << 6 << 10 << 6;
}

// Walks the raw Board array and turns the index back into a column and a row, so the unused tail
// past the last column is checked along with the playing cells.
void ModelTest::templateAndWalls()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    const GameState state = RectangleState(kind);
    QCOMPARE(state.BoardWidth, width);
    QCOMPARE(state.BoardHeight, height);
    // The extra row is the wall cell under each column. In 6x10 the stride is 7, so column 0 is
    // cells 0 to 5 with its wall at 6, and column 1 starts at 7.
    QCOMPARE(state.BoardStride, height + 1);
    int empty = 0;
    for (int i = 0; i < BoardSize; ++i) {
        // An index past the last column gives column >= width and so counts as outside. In 6x10
        // that starts at 70, which is why the tail must hold walls too.
        const int column = i / (height + 1), row = i % (height + 1);
        const bool inside = column < width && row < height;
        QCOMPARE(state.Board[i], inside ? EmptyCell : WallCell);
        empty += inside;
    }
    // The four sizes have the same area, 3*20 = 4*15 = 5*12 = 6*10 = 60, which is twelve pieces of
    // five cells.
    QCOMPARE(empty, 60);
    QVERIFY(std::all_of(state.PieceState.begin(), state.PieceState.end(), [](auto s) { return s == PieceFree; }));
    QVERIFY(std::all_of(state.PlacementOrder.begin(), state.PlacementOrder.end(), [](auto s) { return s == NoPiece; }));
}

// The pixel values follow from 25 pixels per cell, a board origin of 30 and an inclusive right and
// bottom edge. For 3x20, right is 30 + 20*25 - 1 = 529 and bottom is 30 + 3*25 - 1 = 104. In the
// four rows the button top lies 40 above the client height, for example 185 - 40 = 145. A change
// to the cell size or the origin has to be carried through these numbers.
void ModelTest::configuration_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("answerFile");
    QTest::addColumn<QString>("shapeCaption");
    QTest::addColumn<QString>("answerCaption");
    QTest::addColumn<int>("iWidth");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("buttonTop");
    QTest::newRow("3x20") << 3 << 529 << 104 << "BKILU320.DAT"
                          << "完成形閲覧 KILU3*20"
                          << "全解答閲覧 KILU3*20" << 40 << 560 << 185 << 145;
    QTest::newRow("4x15") << 4 << 404 << 129 << "BKILU415.DAT"
                          << "完成形閲覧 KILU4*15"
                          << "全解答閲覧 KILU4*15" << 40 << 435 << 210 << 170;
    QTest::newRow("5x12") << 5 << 329 << 154 << "BKILU512.DAT"
                          << "完成形閲覧 KILU5*12"
                          << "全解答閲覧 KILU5*12" << 80 << 360 << 225 << 185;
    QTest::newRow("6x10") << 6 << 279 << 179 << "BKILU610.DAT"
                          << "完成形閲覧 KILU6*10"
                          << "全解答閲覧 KILU6*10" << 80 << 340 << 260 << 220;
}

void ModelTest::configuration()
{
    QFETCH(int, kind);
    const GameState state = RectangleState(kind);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QCOMPARE(state.BoardRect.left, 30);
    QCOMPARE(state.BoardRect.top, 30);
    QCOMPARE(state.BoardRect.right, right);
    QCOMPARE(state.BoardRect.bottom, bottom);
    QFETCH(QString, answerFile);
    QFETCH(QString, shapeCaption);
    QFETCH(QString, answerCaption);
    QCOMPARE(QString::fromStdString(state.AnswerFileName.str()), answerFile);
    QCOMPARE(QString::fromStdString(state.ShapeBrowserCaption.str()), shapeCaption);
    QCOMPARE(QString::fromStdString(state.AnswerBrowserCaption.str()), answerCaption);
    QFETCH(int, iWidth);
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, buttonTop);
    QCOMPARE(state.IChooserWidth, iWidth);
    QCOMPARE(state.BrowserClientWidth, clientWidth);
    QCOMPARE(state.BrowserClientHeight, clientHeight);
    QCOMPARE(state.BrowserButtonTop, buttonTop);
    // Chooser sources: bottom from the rows, I's right from its width.
    for (int k = 0; k < PaletteCount; ++k) {
        const PixelRect source = state.ChooserSource[k];
        QCOMPARE(source.bottom, source.top + 40 * state.ChooserRows[k]);
        QCOMPARE(source.right, k == PieceI ? 160 + iWidth : (source.left == 0 ? 159 : 319));
    }
}

void ModelTest::unknownKindChangesNothing()
{
    GameState state = RectangleState(6);
    // Values that a fresh setup would not leave behind are planted first, so a setup that cleared
    // the board or the counters before looking at the kind would be noticed.
    state.Board[3] = 'N';
    state.PlacedCount = 4;
    state.RectKind = 7;
    // The copy is taken after RectKind becomes 7, so the comparison expects the unknown kind
    // itself to stay in the record as well.
    const GameState before = state;
    SetUpRectangle(state);
    QVERIFY(before == state);
}

// One state is taken through several rectangles on purpose, because the file name left by the
// previous one is what is being tested. A fresh state per step would hide it.
void ModelTest::shapeFileNameAcrossRectangles()
{
    GameState state = RectangleState(3);
    QCOMPARE(state.ShapeFileName.view(), "VIDER320.ANS");
    state.RectKind = 4;
    SetUpRectangle(state);
    // Column 3, row 1 is start position 2 of 4x15, which selects VIDER4_2.ANS. That name must then
    // survive the switch to 6x10 below.
    QVERIFY(StartCellAt(state, 3, 1));
    QCOMPARE(state.ShapeFileName.view(), "VIDER4_2.ANS");
    state.RectKind = 6;
    SetUpRectangle(state);
    QCOMPARE(state.ShapeFileName.view(), "VIDER4_2.ANS");
    state.RectKind = 3;
    SetUpRectangle(state);
    // Column 5, row 1 is position 4 of 3x20, hence key "0304": two digits for the rectangle and
    // two for the position. First and last are both 0 because this position has a single answer.
    QVERIFY(StartCellAt(state, 5, 1));
    QCOMPARE(state.ShapeFileName.view(), "VIDER320.ANS");
    QCOMPARE(state.answerKeyText(), "0304");
    QCOMPARE(state.AnswerFirst, 0);
    QCOMPARE(state.AnswerLast, 0);
}

void ModelTest::resetPiecesKeepsBoard()
{
    GameState state = RectangleState(6);
    // Puts real X letters on the board before the copy is taken, so the comparison has something
    // to lose. The piece N is marked used in the bookkeeping without being drawn.
    PlaceStartX(state, 1);
    state.PieceState[PieceN] = PieceUsed;
    state.PlacementOrder[0] = PieceN;
    state.PlacedCount = 1;
    state.SearchStop = state.SavedByAnalysis = true;
    const auto board = state.Board;
    ResetPieces(state);
    // After the call X counts as free although its letters are still on the board. Code that wants
    // an empty board must clear the cells separately.
    QCOMPARE(state.Board, board);
    QCOMPARE(state.PieceState[PieceX], PieceFree);
    QCOMPARE(state.PlacementOrder[0], NoPiece);
    QCOMPARE(state.PlacedCount, 0);
    QVERIFY(!state.SearchStop && !state.SavedByAnalysis);
}

// The columns of a row are piece, orientation and four offsets. The anchor is the fifth cell and
// is not listed, since its offset is 0. With stride 7, N0 = 7, 14, 15, 22 means one column right,
// two right, two right and one down, three right and one down. An offset such as 5 in N4 is 7 - 2:
// one column right and two rows up.
void ModelTest::orientTable6x10MatchesList_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<int>>("offsets");
    // The order of orientations matters, not just the set. Pieces 0, 1 and 3 keep their
    // four-row-tall orientations at 4 to 7, so 3x20 can drop them by lowering the maximum from 7
    // to 3.
    const int rows[][6] = {
        {0, 0, 7, 14, 15, 22},  {0, 1, 6, 7, 13, 20},  {0, 2, 7, 13, 14, 20}, {0, 3, 7, 8, 15, 22},
        {0, 4, 1, 5, 6, 7},     {0, 5, 1, 8, 9, 10},   {0, 6, 1, 2, 9, 10},   {0, 7, 1, 2, 6, 7},
        {1, 0, 7, 14, 15, 21},  {1, 1, 7, 8, 14, 21},  {1, 2, 7, 13, 14, 21}, {1, 3, 6, 7, 14, 21},
        {1, 4, 5, 6, 7, 8},     {1, 5, 6, 7, 8, 9},    {1, 6, 1, 2, 3, 9},    {1, 7, 1, 2, 3, 8},
        {2, 0, 7, 14, 15, 16},  {2, 1, 7, 12, 13, 14}, {2, 2, 1, 2, 9, 16},   {2, 3, 1, 2, 7, 14},
        {3, 0, 7, 14, 21, 22},  {3, 1, 1, 7, 14, 21},  {3, 2, 7, 14, 20, 21}, {3, 3, 1, 8, 15, 22},
        {3, 4, 4, 5, 6, 7},     {3, 5, 7, 8, 9, 10},   {3, 6, 1, 2, 3, 10},   {3, 7, 1, 2, 3, 7},
        {4, 0, 1, 7, 14, 15},   {4, 1, 2, 7, 8, 9},    {4, 2, 1, 2, 7, 9},    {4, 3, 1, 8, 14, 15},
        {5, 0, 7, 8, 15, 16},   {5, 1, 6, 7, 12, 13},  {5, 2, 1, 8, 9, 16},   {5, 3, 1, 6, 7, 13},
        {6, 0, 7, 8, 9, 15},    {6, 1, 7, 8, 13, 14},  {6, 2, 6, 7, 8, 15},   {6, 3, 1, 6, 7, 14},
        {6, 4, 6, 7, 8, 13},    {6, 5, 1, 8, 9, 15},   {6, 6, 5, 6, 7, 13},   {6, 7, 6, 7, 14, 15},
        {7, 0, 7, 8, 9, 16},    {7, 1, 1, 7, 13, 14},  {7, 2, 5, 6, 7, 12},   {7, 3, 1, 8, 15, 16},
        {8, 0, 7, 8, 9, 14},    {8, 1, 7, 13, 14, 15}, {8, 2, 1, 2, 8, 15},   {8, 3, 5, 6, 7, 14},
        {9, 0, 1, 7, 8, 14},    {9, 1, 1, 6, 7, 8},    {9, 2, 1, 2, 8, 9},    {9, 3, 6, 7, 13, 14},
        {9, 4, 1, 7, 8, 15},    {9, 5, 1, 2, 7, 8},    {9, 6, 1, 7, 8, 9},    {9, 7, 7, 8, 14, 15},
        {10, 0, 7, 14, 21, 28}, {10, 1, 1, 2, 3, 4},   {11, 0, 6, 7, 8, 14},
    };
    for (const auto& row : rows)
        QTest::addRow("%c%d", PieceLetters[row[0]], row[1])
            << row[0] << row[1] << QList<int>{row[2], row[3], row[4], row[5]};
}

void ModelTest::orientTable6x10MatchesList()
{
    QFETCH(int, piece);
    QFETCH(int, orientation);
    QFETCH(QList<int>, offsets);
    const OrientTable table = BuildOrientTable(6);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(int(table[piece][orientation][k]), offsets[k]);
    // Increasing positive offsets mean that the anchor is the piece's lowest cell index: the top
    // cell of its leftmost column.
    QVERIFY(std::is_sorted(table[piece][orientation].begin(), table[piece][orientation].end()));
}

void ModelTest::orientTableOtherStrides()
{
    // N0 in terms of the stride s is s, 2s, 2s+1, 3s+1. For 3x20, s is 4, which gives 4, 8, 9, 13;
    // for 4x15, s is 5, which gives 5, 10, 11, 16.
    QCOMPARE(BuildOrientTable(3)[PieceN][0], (Orientation{4, 8, 9, 13}));
    QCOMPARE(BuildOrientTable(4)[PieceN][0], (Orientation{5, 10, 11, 16}));
    QCOMPARE(BuildOrientTable(5)[PieceN][0], (Orientation{6, 12, 13, 19}));
    // Orientations a rectangle does not allow stay zero.
    QCOMPARE(BuildOrientTable(3)[PieceL][4], (Orientation{0, 0, 0, 0}));
    QCOMPARE(BuildOrientTable(4)[PieceI][1], (Orientation{0, 0, 0, 0}));
    QCOMPARE(BuildOrientTable(5)[PieceI][1], (Orientation{1, 2, 3, 4}));
    // Every orientation of every rectangle has its four offsets increasing and at most 28.
    for (int kind = 3; kind <= 6; ++kind) {
        const auto table = BuildOrientTable(kind);
        const auto maxima = OrientMaxFor(kind);
        int count = 0;
        for (int p = 0; p < PieceCount; ++p)
            for (int o = 0; o <= maxima[p]; ++o, ++count) {
                QVERIFY(table[p][o][0] > 0 && table[p][o][3] <= 28);
                QVERIFY(std::is_sorted(table[p][o].begin(), table[p][o].end()));
            }
        // The maxima are the highest valid index, so a piece has maximum + 1 orientations. The
        // full set is 63; 4x15 loses the upright I, and 3x20 also loses four each from pieces 0, 1
        // and 3: 62 - 12 = 50.
        QCOMPARE(count, kind == 3 ? 50 : kind == 4 ? 62 : 63);
    }
}

// The two lists belong together: a piece with maximum 7 has eight orientations and takes two
// chooser rows, the others take one. The exception is the last entry of 6x10, where X has 0 rows.
void ModelTest::orientMaxAndChooser_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("orientMax");
    QTest::addColumn<QList<int>>("chooserRows");
    QTest::newRow("3x20") << 3 << QList<int>{3, 3, 3, 3, 3, 3, 7, 3, 3, 7, 0, 0}
                          << QList<int>{1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1};
    QTest::newRow("4x15") << 4 << QList<int>{7, 7, 3, 7, 3, 3, 7, 3, 3, 7, 0, 0}
                          << QList<int>{2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1};
    QTest::newRow("5x12") << 5 << QList<int>{7, 7, 3, 7, 3, 3, 7, 3, 3, 7, 1, 0}
                          << QList<int>{2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1};
    QTest::newRow("6x10") << 6 << QList<int>{7, 7, 3, 7, 3, 3, 7, 3, 3, 7, 1, 0}
                          << QList<int>{2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 0};
}

void ModelTest::orientMaxAndChooser()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, orientMax);
    QFETCH(QList<int>, chooserRows);
    const GameState state = RectangleState(kind);
    for (int k = 0; k < PieceCount; ++k) {
        QCOMPARE(int(state.OrientMax[k]), orientMax[k]);
        QCOMPARE(int(state.ChooserRows[k]), chooserRows[k]);
    }
}

// The anchors are raw board indices, so they can be checked by adding the offsets from the 6x10
// list, or the same shapes at stride 4 for 3x20.
void ModelTest::fitsAt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<bool>("fits");
    // N1 has offset 6, which from anchor 0 is the wall below column 0. Rows above the board need
    // no test of their own, because going up from the top row leads to the wall of the column
    // before.
    QTest::newRow("N1 at 0 hits the wall under column 0") << 6 << 0 << 1 << 0 << false;
    QTest::newRow("N0 at 0") << 6 << 0 << 0 << 0 << true;
    // Two rows up from the top of column 1 is 7 - 2 = 5, a free cell at the bottom of column 0.
    // That cell alone would pass; the piece is refused because its next offset, 6, lands on the
    // wall.
    QTest::newRow("N4 at 0 aliases index 5 then hits wall 6") << 6 << 0 << 4 << 0 << false;
    QTest::newRow("N4 at 2") << 6 << 0 << 4 << 2 << true;
    // Anchor 63 is the top of column 9, the last one, so the next cell is 70, the first one past
    // the board.
    QTest::newRow("I0 in column 9 runs into the tail") << 6 << 10 << 0 << 63 << false;
    QTest::newRow("I0 at column 5 ends in column 9") << 6 << 10 << 0 << 35 << true;
    QTest::newRow("I1 standing in 6x10") << 6 << 10 << 1 << 0 << true;
    // From anchor 2 the cells are 2 to 6, and 6 is the wall.
    QTest::newRow("I1 one row too low") << 6 << 10 << 1 << 2 << false;
    QTest::newRow("3x20 I0 at 0") << 3 << 10 << 0 << 0 << true;
    // Column 16 starts at 16 * 4 = 64, and the fifth cell is 64 + 16 = 80, just past column 19.
    // From column 15 the last cell is 76, the top of column 19.
    QTest::newRow("3x20 I0 at column 16") << 3 << 10 << 0 << 64 << false;
    QTest::newRow("3x20 I0 at column 15") << 3 << 10 << 0 << 60 << true;
    // Index 68 is column 9, row 5. Offset 1 of P0 leads to 69, the wall of the last column.
    QTest::newRow("last cell of 6x10, P0 below the board") << 6 << 9 << 0 << 68 << false;
    QTest::newRow("anchor itself on a wall") << 6 << 0 << 0 << 6 << false;
}

void ModelTest::fitsAt()
{
    QFETCH(int, kind);
    QFETCH(int, piece);
    QFETCH(int, orientation);
    QFETCH(int, anchor);
    QFETCH(bool, fits);
    const GameState state = RectangleState(kind);
    QCOMPARE(FitsAt(state, piece, orientation, anchor), fits);
}

void ModelTest::putAndTake()
{
    GameState state = RectangleState(6);
    // N4 from anchor 2 adds 1, 5, 6 and 7, covering cells 2, 3, 7, 8 and 9.
    PutPiece(state, PieceN, 4, 2);
    for (int index : {2, 3, 7, 8, 9})
        QCOMPARE(state.Board[index], std::uint8_t('N'));
    QVERIFY(!FitsAt(state, PieceN, 0, 0));  // cell 7 is now taken
    // Any byte but EmptyCell blocks, also 0.
    state.Board[40] = 0;
    QVERIFY(!FitsAt(state, PieceI, 0, 12));
    // Position 5 of 6x10 centres X on 23, clear of N's cells. TakePiece gets no orientation or
    // anchor, just the piece, so X standing beside N shows that the two are removed separately.
    PlaceStartX(state, 5);
    TakePiece(state, PieceN);
    for (int index : {2, 3, 7, 8, 9})
        QCOMPARE(state.Board[index], EmptyCell);
    TakePiece(state, PieceX);
    for (int index : {16, 22, 23, 24, 30})
        QCOMPARE(state.Board[index], EmptyCell);
    // Taking pieces off must leave walls alone; a lost wall would let later pieces run from one
    // column into the next.
    QCOMPARE(state.Board[6], WallCell);
}

// First and last are zero-based and inclusive, while the range text counts from one: 145 to 162 is
// shown as "(146-163)", and the text is empty when there is one answer. Within a rectangle the
// ranges follow on without gaps, except in 3x20, where they begin at 0 for every position. The
// left-right flag is true where X stands on the middle column, column 7 of 4x15, and the
// top-bottom flag where it stands on the middle row, row 1 of 3x20 or row 2 of 5x12.
void ModelTest::startCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("xCells");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<bool>("topBottom");
    struct Row {
        int kind, column, row, position;
        QList<int> x;
        const char *key, *file;
        int first, last;
        const char* range;
        bool lr, tb;
    };
    const Row rows[] = {
        {3, 2, 1, 1, {5, 8, 9, 10, 13}, "0301", "VIDER320.ANS", 0, 1, "(1-2)", false, true},
        {3, 3, 1, 2, {9, 12, 13, 14, 17}, "0302", "VIDER320.ANS", 0, 0, "", false, true},
        {3, 4, 1, 3, {13, 16, 17, 18, 21}, "0303", "VIDER320.ANS", 0, 0, "", false, true},
        {3, 5, 1, 4, {17, 20, 21, 22, 25}, "0304", "VIDER320.ANS", 0, 0, "", false, true},
        {3, 6, 1, 5, {21, 24, 25, 26, 29}, "0305", "VIDER320.ANS", 0, 0, "", false, true},
        {3, 7, 1, 6, {25, 28, 29, 30, 33}, "0306", "VIDER320.ANS", 0, 0, "", false, true},
        {3, 8, 1, 7, {29, 32, 33, 34, 37}, "0307", "VIDER320.ANS", 0, 0, "", false, true},
        {3, 9, 1, 8, {33, 36, 37, 38, 41}, "0308", "VIDER320.ANS", 0, 0, "", false, true},
        {4, 2, 1, 1, {6, 10, 11, 12, 16}, "0401", "VIDER4_1.ANS", 0, 144, "(1-145)", false, false},
        {4, 3, 1, 2, {11, 15, 16, 17, 21}, "0402", "VIDER4_2.ANS", 145, 162, "(146-163)", false, false},
        {4, 4, 1, 3, {16, 20, 21, 22, 26}, "0403", "VIDER4_3.ANS", 163, 229, "(164-230)", false, false},
        {4, 5, 1, 4, {21, 25, 26, 27, 31}, "0404", "VIDER4_4.ANS", 230, 310, "(231-311)", false, false},
        {4, 6, 1, 5, {26, 30, 31, 32, 36}, "0405", "VIDER4_5.ANS", 311, 333, "(312-334)", false, false},
        {4, 7, 1, 6, {31, 35, 36, 37, 41}, "0406", "VIDER4_6.ANS", 334, 367, "(335-368)", true, false},
        {5, 1, 2, 1, {2, 7, 8, 9, 14}, "0501", "VIDER5_1.ANS", 0, 81, "(1-82)", false, true},
        {5, 2, 1, 2, {7, 12, 13, 14, 19}, "0502", "VIDER5_2.ANS", 82, 241, "(83-242)", false, false},
        {5, 2, 2, 3, {8, 13, 14, 15, 20}, "0503", "VIDER5_3.ANS", 242, 298, "(243-299)", false, true},
        {5, 3, 1, 4, {13, 18, 19, 20, 25}, "0504", "VIDER5_4.ANS", 299, 477, "(300-478)", false, false},
        {5, 3, 2, 5, {14, 19, 20, 21, 26}, "0505", "VIDER5_5.ANS", 478, 550, "(479-551)", false, true},
        {5, 4, 1, 6, {19, 24, 25, 26, 31}, "0506", "VIDER5_6.ANS", 551, 685, "(552-686)", false, false},
        {5, 4, 2, 7, {20, 25, 26, 27, 32}, "0507", "VIDER5_7.ANS", 686, 746, "(687-747)", false, true},
        {5, 5, 1, 8, {25, 30, 31, 32, 37}, "0508", "VIDER5_8.ANS", 747, 984, "(748-985)", false, false},
        {5, 5, 2, 9, {26, 31, 32, 33, 38}, "0509", "VIDER5_9.ANS", 985, 1009, "(986-1010)", false, true},
        {6, 1, 2, 1, {2, 8, 9, 10, 16}, "0601", "VIDER6_1.ANS", 0, 441, "(1-442)", false, false},
        {6, 2, 1, 2, {8, 14, 15, 16, 22}, "0602", "VIDER6_2.ANS", 442, 830, "(443-831)", false, false},
        {6, 2, 2, 3, {9, 15, 16, 17, 23}, "0603", "VIDER6_3.ANS", 831, 1092, "(832-1093)", false, false},
        {6, 3, 1, 4, {15, 21, 22, 23, 29}, "0604", "VIDER6_4.ANS", 1093, 1434, "(1094-1435)", false, false},
        {6, 3, 2, 5, {16, 22, 23, 24, 30}, "0605", "VIDER6_5.ANS", 1435, 1710, "(1436-1711)", false, false},
        {6, 4, 1, 6, {22, 28, 29, 30, 36}, "0606", "VIDER6_6.ANS", 1711, 2001, "(1712-2002)", false, false},
        {6, 4, 2, 7, {23, 29, 30, 31, 37}, "0607", "VIDER6_7.ANS", 2002, 2338, "(2003-2339)", false, false},
    };
    for (const Row& r : rows)
        QTest::addRow("%s", r.key) << r.kind << r.column << r.row << r.position << r.x << r.key << r.file << r.first
                                   << r.last << r.range << r.lr << r.tb;
}

void ModelTest::startCells()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(QList<int>, xCells);
    GameState state = RectangleState(kind);
    // Stale values are planted because many rows expect an empty text and false flags. Without
    // them, a start cell that forgot to write these fields would still pass.
    state.AnswerRangeText.assign("(stale)");
    state.CanFlipLeftRight = state.CanFlipTopBottom = true;
    QVERIFY(StartCellAt(state, column, row));
    QCOMPARE(FindStartCell(kind, position)->column, column);
    int xCount = 0;
    for (int i = 0; i < BoardSize; ++i)
        if (state.Board[i] == 'X') {
            // Membership here and the count of five below together prove that the X cells match
            // the list exactly, as the listed indices differ from one another.
            QVERIFY(xCells.contains(i));
            ++xCount;
        }
    QCOMPARE(xCount, 5);
    // The centre is (column, row) and the others its four neighbours.
    QCOMPARE(xCells[2], column * (kind + 1) + row);
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, range);
    QFETCH(bool, leftRight);
    QFETCH(bool, topBottom);
    QCOMPARE(QString::fromLatin1(state.AnswerKey.data()), key);
    // The key is four characters plus a terminator. The line before reads it as a C string and
    // relies on this zero byte.
    QCOMPARE(state.AnswerKey[4], '\0');
    QCOMPARE(QString::fromStdString(state.ShapeFileName.str()), file);
    QCOMPARE(state.AnswerFirst, first);
    QCOMPARE(state.AnswerLast, last);
    QCOMPARE(QString::fromStdString(state.AnswerRangeText.str()), range);
    QCOMPARE(state.CanFlipLeftRight, leftRight);
    QCOMPARE(state.CanFlipTopBottom, topBottom);
    // X is marked used but is neither counted in PlacedCount nor entered in PlacementOrder, so
    // code that undoes placed pieces by that order does not meet X there.
    QCOMPARE(state.PieceState[PieceX], PieceUsed);
    QCOMPARE(state.PlacedCount, 0);
    QCOMPARE(state.PlacementOrder[0], NoPiece);
    QCOMPARE(state.PlayPhase, Phase::StartCell);
}

// Several of these cells are mirror images of accepted ones: in 6x10, (5,1) mirrors (4,1) because
// 9 - 5 = 4, and (2,3) mirrors (2,2). Others fail by shape: X centred on (1,1) cuts off the corner
// cell, and on the first or last row it would stick out of the board.
void ModelTest::refusedStartCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("5x12 corner-cutting (1,1)") << 5 << 1 << 1;
    QTest::newRow("5x12 (6,2)") << 5 << 6 << 2;
    QTest::newRow("6x10 (1,1)") << 6 << 1 << 1;
    QTest::newRow("6x10 (5,1)") << 6 << 5 << 1;
    QTest::newRow("6x10 row 3") << 6 << 2 << 3;
    QTest::newRow("3x20 (10,1)") << 3 << 10 << 1;
    QTest::newRow("3x20 row 0") << 3 << 4 << 0;
    QTest::newRow("3x20 row 2") << 3 << 4 << 2;
    QTest::newRow("4x15 (8,1)") << 4 << 8 << 1;
    QTest::newRow("4x15 row 2") << 4 << 3 << 2;
}

void ModelTest::refusedStartCells()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(int, row);
    GameState state = RectangleState(kind);
    const GameState before = state;
    QVERIFY(!StartCellAt(state, column, row));
    // The whole record is compared, so a refusal must be decided before anything is written,
    // including the key, the file name and the phase.
    QVERIFY(before == state);
}

// The moc include must stay at the end of this source, since a class with Q_OBJECT declared in a
// .cpp needs its generated code compiled in the same unit, after the class.
KILU_TEST(ModelTest);
#include "ModelTest.moc"
