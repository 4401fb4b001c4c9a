// Fuzz target: the board text of kilutool solve, and the completions the search finds for the
// nearly full boards it accepts.
#include "tools/BoardText.h"

#include "FuzzCheck.h"
#include "model/GameState.h"
#include "tools/CompletionCollector.h"

#include <array>
#include <string>
#include <string_view>

namespace {

using kilu::FuzzCheck;

// Boards with more free pieces take the search too long for a fuzzer's pace.
constexpr int MaxFreePieces = 2;

// Checks one completion against the board it grew from.
void CheckCompletion(const kilu::GameState& done, const std::array<std::uint8_t, kilu::BoardSize>& given)
{
    const int width = done.BoardWidth, height = done.BoardHeight, stride = done.BoardStride;
    std::array<int, kilu::PieceCount> cells{};
    for (int i = 0; i < kilu::BoardSize; ++i) {
        // Cells are stored column by column: i / stride is the column and i % stride the row. With
        // a stride of 7, i = 15 would be column 2, row 1.
        const bool inside = i / stride < width && i % stride < height;
        const std::uint8_t code = done.Board[static_cast<std::size_t>(i)];
        // Walls and given pieces must come back unchanged. A given piece inside the rectangle goes
        // on to be counted below, while a wall holds no piece and stops here.
        if (!inside || given[static_cast<std::size_t>(i)] != kilu::EmptyCell) {
            FuzzCheck(code == given[static_cast<std::size_t>(i)], "a completion keeps the given pieces and the walls");
            if (!inside)
                continue;
        }
        const std::uint8_t piece = kilu::PieceOfLetter(code);
        // Must come before the count, since NoPiece is no index into cells.
        FuzzCheck(piece != kilu::NoPiece, "a completion covers every cell");
        ++cells[piece];
    }
    // A piece laid twice would count 10 and one left out 0.
    for (int count : cells)
        FuzzCheck(count == 5, "a completion holds every piece once, five cells each");
    // The counts say nothing of shape: five scattered cells of one letter would pass them, so the
    // board is put to the parser as well.
    kilu::GameState reread;
    FuzzCheck(kilu::ReadBoardText(kilu::BoardRowsText(done.Board.data(), width, height), reread).empty(),
              "a completion is a board the parser accepts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kilu::GameState state;
    const std::string problem = kilu::ReadBoardText(text, state);
    if (!problem.empty()) {
        FuzzCheck(problem.find('\n') == std::string::npos, "a refusal is one line");
        return 0;
    }

    // Pieces are compared along with cells, so the printed rows must carry all the parser needs to
    // rebuild both.
    const std::string rows = kilu::BoardRowsText(state.Board.data(), state.BoardWidth, state.BoardHeight);
    kilu::GameState reread;
    FuzzCheck(kilu::ReadBoardText(rows, reread).empty() && reread.Board == state.Board &&
                  reread.PieceState == state.PieceState,
              "an accepted board prints as text that reads back the same");

    int freePieces = 0;
    // Each comparison adds 0 or 1. With three or more free pieces the input ends after the round
    // trip above.
    for (int piece = 0; piece < kilu::PaletteCount; ++piece)
        freePieces += state.PieceState[static_cast<std::size_t>(piece)] == kilu::PieceFree;
    if (freePieces > MaxFreePieces)
        return 0;
    // Copied before the search is given state, so the comparison holds whatever the search does
    // with it.
    const std::array<std::uint8_t, kilu::BoardSize> given = state.Board;
    std::uint64_t seen = 0;
    const std::uint64_t found = kilu::EnumerateCompletions(state, [&](const kilu::GameState& done) {
        ++seen;
        CheckCompletion(done, given);
    });
    // A board with no completion passes too, as 0 == 0.
    FuzzCheck(found == seen, "the count is the completions handed over");
    return 0;
}
