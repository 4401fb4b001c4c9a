// The same-shape scan of a save over shape files of 1, 10^3 and 10^5 records, none of them the
// board's, so every record is read: the game's block reading beside the record-by-record reading
// it replaced.
#include "PerRecordScan.h"
#include "files/ShapeFile.h"
#include "model/StartCells.h"
#include "support/Tilings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

// A finished 6x10 board, its shape file in a folder of its own under the system's temporary one.
struct ShapeFileFixture {
    kilu::GameState state;
    std::filesystem::path dir;

    explicit ShapeFileFixture(long long records)
    {
        state = kilutest::RectangleState(6);
        kilu::PlaceStartX(state, 1);
        state.Board = kilutest::BoardOf(state, kilutest::TilingOf(6));
        std::string pattern = (std::filesystem::temp_directory_path() / "kilu-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
        state.ProgramDir.assign(dir.string());
        // The board with two cells of different pieces swapped: a whole board, never the same shape.
        kilu::GameState other = state;
        std::swap(other.Board[0], other.Board[4 * other.BoardStride]);
        const auto bytes = kilu::EncodeShapeRecord(kilu::MakeShapeRecord(other, {2024, 3, 7, 9, 5}));
        std::ofstream file(kilu::ShapeFilePath(state), std::ios::binary);
        for (long long n = 0; n < records; ++n)
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~ShapeFileFixture() { std::filesystem::remove_all(dir); }
};

template <kilu::SameShapeResult (*Scan)(const kilu::GameState&)> void SameShapeScan(benchmark::State& run)
{
    const ShapeFileFixture fixture(run.range(0));
    for (auto _ : run) {
        const kilu::SameShapeResult result = Scan(fixture.state);
        if (result != kilu::SameShapeResult::NotStored)
            run.SkipWithError("the board was found in a file that does not hold it");
        benchmark::DoNotOptimize(result);
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

void Register()
{
    for (const long long records : {1LL, 1000LL, 100000LL}) {
        benchmark::RegisterBenchmark("same-shape scan/blocks", SameShapeScan<kilu::CheckSameShapeDetailed>)
            ->Arg(records)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("same-shape scan/per record (before)",
                                     SameShapeScan<kilubench::PerRecordSameShapeScan>)
            ->Arg(records)
            ->Unit(benchmark::kMicrosecond);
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
