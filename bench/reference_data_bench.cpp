// Time of loading the two fire tables from the shipped files in the program folder, over the
// loaded profile data whose every profile they must cover. Start-up loads each table once, into
// the fresh memory of a new process, the mesh table first: that is
// timed in a fresh process for every measurement (this program started again with
// --first-load=mesh or --first-load=fibre, which loads the tables in start-up's order and times
// the one named). A reload in a warm process, where the memory of the last table is reused, is
// timed beside it, and the reading of files of growing size that hold only unknown tags. Run it
// from a release build:
//     build/release/bin/reference_data_bench
// "time" is per whole table (read and parse); the repetitions report the median.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/FreshProcessTiming.h"
#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"

namespace {

constexpr const char *kFirstLoadFlag = "--first-load=";

// The profile data beside the program, loaded as the first design document loads it before the
// tables; its profile index goes to a throwaway per-user folder.
void LoadProfiles(const QTemporaryDir &perUserFolder) {
    static ProfileCollection profiles;
    setenv("XDG_CONFIG_HOME", qPrintable(perUserFolder.path()), 1);
    SetReferenceDataFolder(vx::ProgramFolder());
    ResetDesignData(profiles);
}

void BM_FirstLoadOfProcess(benchmark::State &state, const char *table) {
    benchsupport::TimeFreshProcesses(state, QString::fromLatin1(kFirstLoadFlag) + table);
}
BENCHMARK_CAPTURE(BM_FirstLoadOfProcess, MeshFireTable, "mesh")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_FirstLoadOfProcess, FibreFireTable, "fibre")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_WarmReloadMeshFireTable(benchmark::State &state) {
    const auto folder = vx::ProgramFolder();
    for (auto _ : state) {
        auto table = clsFireTable::Load(folder);
        benchmark::DoNotOptimize(table->RecCount());
    }
}
BENCHMARK(BM_WarmReloadMeshFireTable)->Unit(benchmark::kMillisecond);

void BM_WarmReloadFibreFireTable(benchmark::State &state) {
    const auto folder = vx::ProgramFolder();
    for (auto _ : state) {
        auto table = StrovaneFireTable::Load(folder);
        benchmark::DoNotOptimize(table->RowCount());
    }
}
BENCHMARK(BM_WarmReloadFibreFireTable)->Unit(benchmark::kMillisecond);

// Reading a fibre table file whose root holds only elements the scanner does not know (a table
// buried in tags of its own), of growing size: one tag to a line, and elements run together on
// one line. The time should grow with the file's size alone, each doubling of the size about
// doubling it; the fitted complexity is reported beside the times.
std::string UnknownTags(std::size_t bytes, bool oneLine) {
    const std::string element = oneLine ? "<Note>1</Note>" : "<Note>\r\n";
    std::string text = "<StrovaneFireTable>\r\n";
    text.reserve(bytes + 64);
    while (text.size() < bytes)
        text += element;
    return text + (oneLine ? "\r\n" : "") + "</StrovaneFireTable>\r\n";
}

void BM_ReadFileOfUnknownTags(benchmark::State &state, bool oneLine) {
    const std::string text = UnknownTags(static_cast<std::size_t>(state.range(0)), oneLine);
    for (auto _ : state) {
        auto table = StrovaneFireTable::FromText(text);
        benchmark::DoNotOptimize(table->RowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
void FileSizes(benchmark::internal::Benchmark *b) {
    for (const int64_t kilobytes : {100, 200, 400, 800, 1600})
        b->Arg(kilobytes * 1024);
}
BENCHMARK_CAPTURE(BM_ReadFileOfUnknownTags, OnePerLine, false)
    ->Apply(FileSizes)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ReadFileOfUnknownTags, OnOneLine, true)
    ->Apply(FileSizes)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The child: the tables in start-up's order, the one named timed. The tables stay loaded, as
// they do in the program.
int FirstLoad(const std::string &table) {
    const QTemporaryDir perUserFolder;
    LoadProfiles(perUserFolder);
    const auto folder = vx::ProgramFolder();
    std::unique_ptr<clsFireTable> mesh;
    std::unique_ptr<StrovaneFireTable> fibre;
    const auto loadMesh = [&] {
        mesh = clsFireTable::Load(folder);
        return mesh->RecCount() > 0;
    };
    // As start-up loads it: over the profile data, whose decks its depths are judged against.
    const auto loadFibre = [&] {
        fibre = StrovaneFireTable::Load();
        return fibre->RowCount() > 0;
    };
    if (table == "mesh")
        return benchsupport::PrintTimesOf(loadMesh) ? 0 : 1;
    if (table == "fibre")
        return loadMesh() && benchsupport::PrintTimesOf(loadFibre) ? 0 : 1;
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFirstLoadFlag, std::strlen(kFirstLoadFlag)) == 0)
            return FirstLoad(argv[i] + std::strlen(kFirstLoadFlag));
    QCoreApplication app(argc, argv);
    const QTemporaryDir perUserFolder;
    LoadProfiles(perUserFolder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
