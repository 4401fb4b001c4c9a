// Start table of the X piece for the four rectangles.
#include "model/StartCells.h"

#include <cstring>

namespace kilu {
namespace {

// Lists the cells where the X piece may begin a game and applies a chosen one to the game state.
// StartCellAt matches a board cell to a position and hands it to PlaceStartX, which writes the X
// cells, flip flags, answer range, key and file name. Both work on the height in state.RectKind,
// so SetUpRectangle has to run first; running it afterwards would wipe X again. The short
// constants keep the two flip columns of the table readable.
constexpr bool L = true, T = true, n = false;

// The cell indexes follow the board stride: centre (2, 1) at stride 4 is 2 * 4 + 1 = 9, with
// neighbours 5, 8, 10 and 13. A flip flag is set where the centre lies on the middle row or
// column, such as column 7 of 15. Answer numbers count from 0 and include both ends, while the
// text counts from 1: 145 to 162 reads (146-163).
constexpr StartCell AllStarts[] = {
    {3, 1, 2, 1, {5, 8, 9, 10, 13}, "0301", "", 0, 1, "(1-2)", n, T},
    {3, 2, 3, 1, {9, 12, 13, 14, 17}, "0302", "", 0, 0, "", n, T},
    {3, 3, 4, 1, {13, 16, 17, 18, 21}, "0303", "", 0, 0, "", n, T},
    {3, 4, 5, 1, {17, 20, 21, 22, 25}, "0304", "", 0, 0, "", n, T},
    {3, 5, 6, 1, {21, 24, 25, 26, 29}, "0305", "", 0, 0, "", n, T},
    {3, 6, 7, 1, {25, 28, 29, 30, 33}, "0306", "", 0, 0, "", n, T},
    {3, 7, 8, 1, {29, 32, 33, 34, 37}, "0307", "", 0, 0, "", n, T},
    {3, 8, 9, 1, {33, 36, 37, 38, 41}, "0308", "", 0, 0, "", n, T},
    {4, 1, 2, 1, {6, 10, 11, 12, 16}, "0401", "VIDER4_1.ANS", 0, 144, "(1-145)", n, n},
    {4, 2, 3, 1, {11, 15, 16, 17, 21}, "0402", "VIDER4_2.ANS", 145, 162, "(146-163)", n, n},
    {4, 3, 4, 1, {16, 20, 21, 22, 26}, "0403", "VIDER4_3.ANS", 163, 229, "(164-230)", n, n},
    {4, 4, 5, 1, {21, 25, 26, 27, 31}, "0404", "VIDER4_4.ANS", 230, 310, "(231-311)", n, n},
    {4, 5, 6, 1, {26, 30, 31, 32, 36}, "0405", "VIDER4_5.ANS", 311, 333, "(312-334)", n, n},
    {4, 6, 7, 1, {31, 35, 36, 37, 41}, "0406", "VIDER4_6.ANS", 334, 367, "(335-368)", L, n},
    {5, 1, 1, 2, {2, 7, 8, 9, 14}, "0501", "VIDER5_1.ANS", 0, 81, "(1-82)", n, T},
    {5, 2, 2, 1, {7, 12, 13, 14, 19}, "0502", "VIDER5_2.ANS", 82, 241, "(83-242)", n, n},
    {5, 3, 2, 2, {8, 13, 14, 15, 20}, "0503", "VIDER5_3.ANS", 242, 298, "(243-299)", n, T},
    {5, 4, 3, 1, {13, 18, 19, 20, 25}, "0504", "VIDER5_4.ANS", 299, 477, "(300-478)", n, n},
    {5, 5, 3, 2, {14, 19, 20, 21, 26}, "0505", "VIDER5_5.ANS", 478, 550, "(479-551)", n, T},
    {5, 6, 4, 1, {19, 24, 25, 26, 31}, "0506", "VIDER5_6.ANS", 551, 685, "(552-686)", n, n},
    {5, 7, 4, 2, {20, 25, 26, 27, 32}, "0507", "VIDER5_7.ANS", 686, 746, "(687-747)", n, T},
    {5, 8, 5, 1, {25, 30, 31, 32, 37}, "0508", "VIDER5_8.ANS", 747, 984, "(748-985)", n, n},
    {5, 9, 5, 2, {26, 31, 32, 33, 38}, "0509", "VIDER5_9.ANS", 985, 1009, "(986-1010)", n, T},
    {6, 1, 1, 2, {2, 8, 9, 10, 16}, "0601", "VIDER6_1.ANS", 0, 441, "(1-442)", n, n},
    {6, 2, 2, 1, {8, 14, 15, 16, 22}, "0602", "VIDER6_2.ANS", 442, 830, "(443-831)", n, n},
    {6, 3, 2, 2, {9, 15, 16, 17, 23}, "0603", "VIDER6_3.ANS", 831, 1092, "(832-1093)", n, n},
    {6, 4, 3, 1, {15, 21, 22, 23, 29}, "0604", "VIDER6_4.ANS", 1093, 1434, "(1094-1435)", n, n},
    {6, 5, 3, 2, {16, 22, 23, 24, 30}, "0605", "VIDER6_5.ANS", 1435, 1710, "(1436-1711)", n, n},
    {6, 6, 4, 1, {22, 28, 29, 30, 36}, "0606", "VIDER6_6.ANS", 1711, 2001, "(1712-2002)", n, n},
    {6, 7, 4, 2, {23, 29, 30, 31, 37}, "0607", "VIDER6_7.ANS", 2002, 2338, "(2003-2339)", n, n},
};

// Start index of each height's block in AllStarts, closed by the total, so block sizes are
// differences: height 5 begins at 14 and has 23 - 14 = 9 entries. Adding a start cell shifts every
// later number.
constexpr std::size_t FirstOfKind[5] = {0, 8, 14, 23, 30};

}  // namespace

std::span<const StartCell> StartCellsOf(int rectKind)
{
    if (rectKind < 3 || rectKind > 6)
        return {};
    const std::size_t first = FirstOfKind[rectKind - 3];
    return std::span<const StartCell>(AllStarts + first, FirstOfKind[rectKind - 2] - first);
}

const StartCell* FindStartCell(int rectKind, int position)
{
    for (const StartCell& start : StartCellsOf(rectKind))
        if (start.position == position)
            return &start;
    return nullptr;
}

bool StartCellAt(GameState& state, int column, int row)
{
    for (const StartCell& start : StartCellsOf(state.RectKind))
        if (start.column == column && start.row == row) {
            PlaceStartX(state, start.position);
            return true;
        }
    return false;
}

void PlaceStartX(GameState& state, int position)
{
    // An unknown height or position ends here with the state unchanged.
    const StartCell* start = FindStartCell(state.RectKind, position);
    if (!start)
        return;
    state.CanFlipLeftRight = false;
    state.CanFlipTopBottom = false;
    // Overwrites the five cells without testing them, so the board should be freshly set up.
    for (std::uint8_t index : start->xCells)
        state.Board[index] = 'X';
    state.CanFlipLeftRight = start->CanFlipLeftRight;
    state.CanFlipTopBottom = start->CanFlipTopBottom;
    // For 3x20 positions 2 to 8 both numbers are 0, which looks like a range of one answer;
    // HasOwnAnswers tells them apart by the empty text.
    state.AnswerFirst = start->AnswerFirst;
    state.AnswerLast = start->AnswerLast;
    // The 3x20 starts without answers of their own clear the text rather than keep a stale one.
    state.AnswerRangeText.assign(start->AnswerRangeText);
    // The key is exactly four characters, two digits of height and two of position, and a
    // string_view promises no terminator, so one is added.
    std::memcpy(state.AnswerKey.data(), start->AnswerKey.data(), 4);
    state.AnswerKey[4] = '\0';
    if (!start->ShapeFileName.empty())
        state.ShapeFileName.assign(start->ShapeFileName);
    // PlacedCount and PlacementOrder stay as they are: X comes in addition to the eleven pieces
    // that PlacedCount shows at a completion.
    state.PieceState[PieceX] = PieceUsed;
    state.PlayPhase = Phase::StartCell;
}

}  // namespace kilu
