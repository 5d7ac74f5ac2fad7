// Time to open and to save a design file, on the shipped reference data. Run it from a release
// build:
//     build/release/bin/designfile_bench --benchmark_repetitions=10
// BM_ReadAndApply reads a saved design, checks it and gives it to the data model;
// BM_OpenWithNewDocument adds the reset of a new design document that Open does first;
// BM_CaptureAndWrite takes the design from the data model and replaces the file atomically
// (temporary file, flush to the disk, rename), so it depends on the file system of the
// temporary folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"
#include "platform/Folders.h"
#include "shell/designfile/DesignFileModel.h"
#include "shell/designfile/DesignFileStorage.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    return fs::temp_directory_path() / "vx_designfile_bench";
}

fs::path DesignPath() {
    return Scratch() / "bench.VXF";
}

ProfileCollection &Profiles() {
    static ProfileCollection profiles;
    return profiles;
}

// A design with partial loads and a load make-up, so every rule of the reader runs.
void SetSampleDesign() {
    deck::qs_inp_span(3.6f);
    deck::SlabDepth(150);
    UDL::Finishes(1.25f);
    UDL::Services(0.3f);
    PaIn::NumLoads(2);
    for (int16_t n = 1; n <= 2; ++n) {
        PaIn::DeadLoad(n, 1.1 * n);
        PaIn::SuperLoadPerm(n, 0.7);
        PaIn::XStart(n, 0.5f * n);
    }
}

void BM_ReadAndApply(benchmark::State &state) {
    for (auto _ : state) {
        const designfile::DecodeResult read = designfile::ReadDesignFile(DesignPath());
        if (!read)
            state.SkipWithError(read.error.c_str());
        else
            designfile::ApplyDesign(*read.record, Profiles());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadAndApply)->Unit(benchmark::kMicrosecond);

void BM_OpenWithNewDocument(benchmark::State &state) {
    for (auto _ : state) {
        const designfile::DecodeResult read = designfile::ReadDesignFile(DesignPath());
        ProfileCollection profiles;
        ResetDesignData(profiles);
        if (read)
            designfile::ApplyDesign(*read.record, profiles);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenWithNewDocument)->Unit(benchmark::kMicrosecond);

void BM_CaptureAndWrite(benchmark::State &state) {
    for (auto _ : state) {
        const std::string error =
            designfile::WriteDesignFile(DesignPath(), designfile::CaptureDesign());
        if (!error.empty())
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_CaptureAndWrite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    // A new design document writes its profile index into the per-user folder; keep the
    // benchmark's away from the user's own.
    fs::create_directories(Scratch());
    setenv("XDG_CONFIG_HOME", Scratch().c_str(), 1);
    SetReferenceDataFolder(vx::ProgramFolder());
    ResetDesignData(Profiles());
    SetSampleDesign();
    if (const std::string error =
            designfile::WriteDesignFile(DesignPath(), designfile::CaptureDesign());
        !error.empty())
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Scratch());
    return 0;
}
