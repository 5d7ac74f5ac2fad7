// Start-up to the main window shown, against a bare Qt main window in the same run: what the
// program adds to the toolkit's own start. The title wait, the disclaimer and the client
// question are left out (they wait on the user); the title picture is not shown. Run it from
// a release build, with or without a display:
//     QT_QPA_PLATFORM=offscreen build/release/bin/startup_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

#include "bench/BenchProgram.h"
#include "forms/expert/MainWindowDesignHost.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/basMain.h"
#include "shell/mdiMain.h"

namespace {

void BareQtMainWindow(benchmark::State &state) {
    for (auto _ : state) {
        QMainWindow window;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BareQtMainWindow)->Unit(benchmark::kMillisecond);

void StartUpToMainWindow(benchmark::State &state) {
    // Messages (the missing title picture) are answered at once.
    vx::ui::MessageRecorder messages;
    const basMain::StartupServices services = bench::QuietStartupServices();
    for (auto _ : state) {
        const basMain::Outcome outcome = basMain::Main(services);
        QApplication::processEvents();
        benchmark::DoNotOptimize(outcome);
        state.PauseTiming();
        if (outcome != basMain::Outcome::Running)
            state.SkipWithError("start-up did not complete");
        basMain::ReleaseStartupObjects();
        messages.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::RunProgramBenchmarks(argc, argv);
}
