// Benchmarks of the search on the same boards, side by side with the search as it stood before
// the compact board and the plain byte-by-byte search. The walled search, which the game keeps for
// boards the compact one does not take, is that earlier search unchanged, so it is the reference.
// The stepped search, which the analysis drives one completion at a time, stands beside them.
#include "solver/Search.h"

#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "solver/SearchHost.h"
#include "solver/SteppedSearch.h"
#include "solver/WalledSearch.h"
#include "support/PlainSearch.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using kilu::GameState;

// Never saves, always goes on: the search runs through every completion.
class RunThroughHost : public kilu::SearchHost {
  public:
    void showCompletion() override {}
    bool ask(kilu::SearchQuestion question) override { return question == kilu::SearchQuestion::GoOn; }
    void saveDone(kilu::SaveOutcome) override {}
    kilu::LocalDateTime now() override { return {}; }
};

using SearchFunction = void (*)(GameState&, kilu::SearchHost&, std::uint8_t, std::uint8_t, kilu::SearchCounters*);

// Every completion of the stepped search, stopped at and gone on from each, as the analysis goes.
void SteppedThrough(GameState& state, kilu::SearchHost&, std::uint8_t depth, std::uint8_t cell,
                    kilu::SearchCounters* counters)
{
    kilu::SteppedSearch search(depth, cell);
    while (search.next(state, counters)) {
    }
}

GameState XOnlyBoard(int rectKind, int position)
{
    GameState state;
    state.RectKind = static_cast<std::int16_t>(rectKind);
    kilu::SetUpRectangle(state);
    kilu::PlaceStartX(state, position);
    return state;
}

// Every start cell of the rectangle, or of all four for kind 0.
std::vector<GameState> XOnlyBoards(int rectKind)
{
    std::vector<GameState> boards;
    for (int kind = 3; kind <= 6; ++kind) {
        if (rectKind != 0 && kind != rectKind)
            continue;
        for (const kilu::StartCell& start : kilu::StartCellsOf(kind))
            boards.push_back(XOnlyBoard(kind, start.position));
    }
    return boards;
}

struct Placement {
    int piece, orientation, column, row;
};

// 6x10 boards with X and three pieces, as a player leaves them before asking for the analysis.
std::vector<GameState> PartialBoards()
{
    struct Fixture {
        int position;
        std::array<Placement, 3> pieces;
    };
    const Fixture fixtures[] = {
        {1, {{{kilu::PieceY, 2, 2, 1}, {kilu::PieceL, 1, 0, 0}, {kilu::PieceI, 1, 9, 0}}}},
        {2, {{{kilu::PieceL, 7, 0, 0}, {kilu::PieceZ, 1, 6, 1}, {kilu::PieceI, 0, 3, 0}}}},
        {4, {{{kilu::PieceN, 3, 0, 3}, {kilu::PieceL, 3, 0, 4}, {kilu::PieceI, 0, 5, 5}}}},
        {7, {{{kilu::PieceY, 2, 6, 5}, {kilu::PieceZ, 3, 3, 3}, {kilu::PieceP, 0, 6, 0}}}},
    };
    std::vector<GameState> boards;
    for (const Fixture& fixture : fixtures) {
        GameState state = XOnlyBoard(6, fixture.position);
        for (const Placement& placement : fixture.pieces) {
            const int anchor = kilu::CellIndex(state, placement.column, placement.row);
            if (!kilu::FitsAt(state, placement.piece, placement.orientation, anchor))
                return {};
            kilu::PutPiece(state, placement.piece, placement.orientation, anchor);
            state.PieceState[placement.piece] = kilu::PieceUsed;
            state.PlacementOrder[state.PlacedCount++] = static_cast<std::uint8_t>(placement.piece);
        }
        boards.push_back(state);
    }
    return boards;
}

// Boards as a player leaves them after the first move: X on start 1 and one piece away from it,
// one board on each rectangle. The rows give the piece's cells ('.' for every other cell).
std::vector<GameState> OnePieceBoards()
{
    struct Fixture {
        int rectKind;
        std::vector<const char*> rows;
    };
    const Fixture fixtures[] = {
        {3, {".................VVV", "...................V", "...................V"}},
        {4, {"......IIIII....", "...............", "...............", "..............."}},
        {5, {"............", "............", "............", "............", ".......IIIII"}},
        {6, {".........I", ".........I", ".........I", ".........I", ".........I", ".........."}},
    };
    std::vector<GameState> boards;
    for (const Fixture& fixture : fixtures) {
        GameState state = XOnlyBoard(fixture.rectKind, 1);
        std::uint8_t piece = kilu::NoPiece;
        for (int row = 0; row < state.BoardHeight; ++row)
            for (int column = 0; column < state.BoardWidth; ++column) {
                const auto code = static_cast<std::uint8_t>(fixture.rows[row][column]);
                if (code == '.')
                    continue;
                std::uint8_t& cell = state.Board[kilu::CellIndex(state, column, row)];
                if (cell != kilu::EmptyCell)
                    return {};
                cell = code;
                piece = kilu::PieceOfLetter(code);
            }
        if (piece == kilu::NoPiece)
            return {};
        state.PieceState[piece] = kilu::PieceUsed;
        state.PlacementOrder[state.PlacedCount++] = piece;
        boards.push_back(state);
    }
    return boards;
}

// Boards with `down` pieces down, X among them (8 .. 11): the first completions of the 6x10 and
// 5x12 boards from start 1 (of the rectangles `kinds`), each with its last palette pieces taken off again.
std::vector<GameState> NearlyFullBoards(int down, std::vector<int> kinds = {6, 5})
{
    class Collect : public kilu::SearchHost {
      public:
        explicit Collect(GameState& state) : m_state(state) {}
        void showCompletion() override { boards.push_back(m_state); }
        bool ask(kilu::SearchQuestion question) override
        {
            return question == kilu::SearchQuestion::GoOn && boards.size() < 4;
        }
        void saveDone(kilu::SaveOutcome) override {}
        kilu::LocalDateTime now() override { return {}; }
        std::vector<GameState> boards;

      private:
        GameState& m_state;
    };
    std::vector<GameState> boards;
    for (int kind : kinds) {
        GameState state = XOnlyBoard(kind, 1);
        const GameState start = state;
        Collect host(state);
        kilu::PrepareCandidates(state);
        kilu::Search(state, host, 0, 0);
        for (GameState full : host.boards) {
            GameState board = start;
            board.Board = full.Board;
            board.PieceState.fill(kilu::PieceUsed);
            for (int piece = down - 1; piece < kilu::PaletteCount; ++piece) {
                for (std::uint8_t& cell : board.Board)
                    if (cell == static_cast<std::uint8_t>(kilu::PieceLetters[piece]))
                        cell = kilu::EmptyCell;
                board.PieceState[piece] = kilu::PieceFree;
            }
            boards.push_back(board);
        }
    }
    return boards;
}

// One untimed pass over the boards before they are measured, so that what the search keeps from one
// search to the next (its move tables) is there, as it is in the game from the second search on.
[[gnu::noinline]] void WarmUp(const std::vector<GameState>& boards, SearchFunction search)
{
    RunThroughHost host;
    for (GameState state : boards) {
        kilu::PrepareCandidates(state);
        search(state, host, 0, 0, nullptr);
    }
}

// One pass of the measured searches, kept out of line so that a profiler can count them on their
// own (callgrind --toggle-collect='*SearchAll*').
[[gnu::noinline]] kilu::SearchCounters SearchAll(const std::vector<GameState>& boards, std::vector<GameState>& work,
                                                 kilu::SearchHost& host, SearchFunction search)
{
    kilu::SearchCounters counters;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        GameState& state = work[i];
        state.Board = boards[i].Board;
        state.PieceState = boards[i].PieceState;
        kilu::PrepareCandidates(state);
        search(state, host, 0, 0, &counters);
    }
    return counters;
}

void RunAll(benchmark::State& bench, const std::vector<GameState>& boards, SearchFunction search)
{
    if (boards.empty()) {
        bench.SkipWithError("fixture does not fit");
        return;
    }
    WarmUp(boards, search);
    RunThroughHost host;
    kilu::SearchCounters counters;
    std::vector<GameState> work = boards;
    for (auto _ : bench) {
        counters = SearchAll(boards, work, host, search);
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
    bench.counters["placements"] = static_cast<double>(counters.placements);
    bench.counters["completions"] = static_cast<double>(counters.completions);
}

// Every completion of the X-only boards of one rectangle (0: all four), every start cell.
template <SearchFunction Fn> void BM_XOnly(benchmark::State& bench)
{
    RunAll(bench, XOnlyBoards(static_cast<int>(bench.range(0))), Fn);
}

// One partial 6x10 board with X and three pieces.
template <SearchFunction Fn> void BM_Partial6x10(benchmark::State& bench)
{
    const std::vector<GameState> boards = PartialBoards();
    const auto index = static_cast<std::size_t>(bench.range(0));
    RunAll(bench, index < boards.size() ? std::vector<GameState>{boards[index]} : std::vector<GameState>{}, Fn);
}

// The whole set of partial boards: 0 for the four 6x10 boards with X and three pieces, 1 for the
// four boards with X and one piece.
template <SearchFunction Fn> void BM_PartialSet(benchmark::State& bench)
{
    RunAll(bench, bench.range(0) == 0 ? PartialBoards() : OnePieceBoards(), Fn);
}

// Boards with 8 .. 11 pieces down (the argument), X among them.
template <SearchFunction Fn> void BM_NearlyFull(benchmark::State& bench)
{
    RunAll(bench, NearlyFullBoards(static_cast<int>(bench.range(0))), Fn);
}

// The 6x10 boards alone with 8 .. 11 pieces down, one search after another on one rectangle as in a
// game, where the boards above take turns between two.
template <SearchFunction Fn> void BM_NearlyFull6x10(benchmark::State& bench)
{
    RunAll(bench, NearlyFullBoards(static_cast<int>(bench.range(0)), {6}), Fn);
}

}  // namespace

BENCHMARK(BM_XOnly<kilu::WalledSearch>)
    ->Name("XOnly/Reference")
    ->Arg(0)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XOnly<kilu::Search>)
    ->Name("XOnly/Search")
    ->Arg(0)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XOnly<kilu::PlainSearch>)
    ->Name("XOnly/Plain")
    ->Arg(0)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XOnly<SteppedThrough>)->Name("XOnly/Stepped")->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Partial6x10<kilu::WalledSearch>)
    ->Name("Partial6x10/Reference")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Partial6x10<kilu::Search>)->Name("Partial6x10/Search")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Partial6x10<kilu::PlainSearch>)
    ->Name("Partial6x10/Plain")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_PartialSet<kilu::WalledSearch>)
    ->Name("PartialSet/Reference")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartialSet<kilu::Search>)->Name("PartialSet/Search")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartialSet<kilu::PlainSearch>)->Name("PartialSet/Plain")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartialSet<SteppedThrough>)->Name("PartialSet/Stepped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_NearlyFull<kilu::WalledSearch>)
    ->Name("NearlyFull/Reference")
    ->DenseRange(8, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearlyFull<kilu::Search>)->Name("NearlyFull/Search")->DenseRange(8, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearlyFull<kilu::PlainSearch>)->Name("NearlyFull/Plain")->DenseRange(8, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearlyFull<SteppedThrough>)->Name("NearlyFull/Stepped")->DenseRange(8, 11)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_NearlyFull6x10<kilu::WalledSearch>)
    ->Name("NearlyFull6x10/Reference")
    ->DenseRange(8, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearlyFull6x10<kilu::Search>)
    ->Name("NearlyFull6x10/Search")
    ->DenseRange(8, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearlyFull6x10<kilu::PlainSearch>)
    ->Name("NearlyFull6x10/Plain")
    ->DenseRange(8, 11)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
