// The composite detailed word-processor document of a slab with five partial loads, from the
// report run to the saved document: what a user waits on after choosing the report and the
// document's name. Run it from a release build:
//     build/release/bin/word_report_bench
#include <benchmark/benchmark.h>

#include "BenchDesigns.h"
#include "BenchWordDocuments.h"

namespace {

void BM_CompositeDetailedDocument(benchmark::State &state) {
    benchsupport::WriteWordDocuments(state, "repDetailed");
}
BENCHMARK(BM_CompositeDetailedDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return benchsupport::RunOnOfficeFloor(argc, argv, "vx_word_report_bench", 5);
}
