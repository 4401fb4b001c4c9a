// How long the hint takes on each X-only board: the count must come at once on every board.
#include "game/BoardHint.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

kilu::GameState XOnlyBoard(int rectKind, int position)
{
    kilu::GameState state;
    state.RectKind = static_cast<std::int16_t>(rectKind);
    kilu::SetUpRectangle(state);
    kilu::PlaceStartX(state, position);
    return state;
}

// One benchmark per start cell, named like "hint/6x10/start:1", with the completions counted.
void Register()
{
    for (int kind = 3; kind <= 6; ++kind)
        for (const kilu::StartCell& start : kilu::StartCellsOf(kind)) {
            const kilu::GameState state = XOnlyBoard(kind, start.position);
            const std::string name = "hint/" + std::to_string(state.BoardHeight) + "x" +
                                     std::to_string(state.BoardWidth) + "/start:" + std::to_string(start.position);
            benchmark::RegisterBenchmark(name.c_str(), [state](benchmark::State& run) {
                kilu::BoardHint hint;
                for (auto _ : run) {
                    hint = kilu::FindHint(state);
                    benchmark::DoNotOptimize(hint);
                }
                run.counters["completions"] = static_cast<double>(hint.completions);
            })->Unit(benchmark::kMillisecond);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
