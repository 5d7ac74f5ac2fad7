// The composite detailed word-processor document of an office slab with five partial loads and
// an hour's fire rating, from the report run to the saved document: what a user waits on after
// choosing the report and the document's name. Timed warm, as the second and later documents of
// a session, and as the first document of a process, when the template is read and parsed for
// the first time: each of those runs is a fresh process, this program started again with
// --first-document. Run it from a release build on one core:
//     taskset -c 2 build/release/bin/word_report_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "bench/BenchDesigns.h"
#include "bench/BenchWordDocuments.h"

namespace {

constexpr int kPartialLoads = 5;
constexpr const char *kFirstDocumentFlag = "--first-document=";

void BM_CompositeDetailedDocument(benchmark::State &state) {
    QTemporaryDir dir;
    benchsupport::WriteWordDocuments(state, "repDetailed", dir.path().toStdString());
}
BENCHMARK(BM_CompositeDetailedDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each iteration a fresh process, which prints the wall and processor time of its one document
// in microseconds.
// The processes share one template folder, as a user's sessions do: the template is written
// once, by the process before the first timed one.
void BM_FirstCompositeDetailedDocumentOfProcess(benchmark::State &state) {
    QTemporaryDir dir;
    double micros = 0, cpuMicros = 0;
    auto runChild = [&] {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kFirstDocumentFlag) + dir.path()});
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return false;
        const QStringList times =
            QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
        bool wallOk = false, cpuOk = false;
        micros = times.value(0).toDouble(&wallOk);
        cpuMicros = times.value(1).toDouble(&cpuOk);
        return wallOk && cpuOk;
    };
    if (!runChild()) {
        state.SkipWithError("the document process failed");
        return;
    }
    for (auto _ : state) {
        if (!runChild()) {
            state.SkipWithError("the document process failed");
            break;
        }
        state.SetIterationTime(micros / 1e6);
        // On a busy machine the wall time carries other programs' share of the core.
        state.counters["cpu_ms"] = cpuMicros / 1e3;
    }
}
BENCHMARK(BM_FirstCompositeDetailedDocumentOfProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The child: everything a session has before its first document, then that document alone,
// timed.
int FirstDocument(const std::string &folder) {
    benchsupport::UseScratchFolder("vx_word_report_bench");
    int argc = 1;
    char name[] = "word_report_bench";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    benchsupport::LoadReferenceData();
    benchsupport::DesignOfficeFloor(kPartialLoads);
    benchsupport::WordDocuments documents(folder);
    const std::string path = folder + "/first.docx";
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    if (!documents.Write("repDetailed", path))
        return 1;
    const std::clock_t cpu = std::clock() - cpuStart;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.0f %.0f\n", std::chrono::duration<double, std::micro>(elapsed).count(),
                1e6 * static_cast<double>(cpu) / CLOCKS_PER_SEC);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFirstDocumentFlag, std::strlen(kFirstDocumentFlag)) == 0)
            return FirstDocument(argv[i] + std::strlen(kFirstDocumentFlag));
    return benchsupport::RunOnOfficeFloor(argc, argv, "vx_word_report_bench", kPartialLoads);
}
