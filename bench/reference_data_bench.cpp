// Time of loading the two fire tables from the shipped files in the program folder, as start-up
// does before the main window first paints. Run it from a release build:
//     build/release/bin/reference_data_bench --benchmark_repetitions=10
// "time" is per whole table (read and parse); the repetitions report the median.
#include <benchmark/benchmark.h>

#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"

namespace {

void BM_LoadMeshFireTable(benchmark::State &state) {
    const auto folder = vx::ProgramFolder();
    for (auto _ : state) {
        auto table = clsFireTable::Load(folder);
        benchmark::DoNotOptimize(table->RecCount());
    }
}
BENCHMARK(BM_LoadMeshFireTable)->Unit(benchmark::kMillisecond);

void BM_LoadFibreFireTable(benchmark::State &state) {
    const auto folder = vx::ProgramFolder();
    for (auto _ : state) {
        auto table = StrovaneFireTable::Load(folder);
        benchmark::DoNotOptimize(table->RowCount());
    }
}
BENCHMARK(BM_LoadFibreFireTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
