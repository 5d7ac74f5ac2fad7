// The composite detailed word-processor document of an office slab with five partial loads and
// an hour's fire rating, from the report run to the saved document: what a user waits on after
// choosing the report and the document's name. Timed warm, as the second and later documents of
// a session, and as the first document of a process, when the template is read and parsed for
// the first time: each of those runs is a fresh process, this program started again with
// --first-document. Run it from a release build on one core:
//     taskset -c 2 build/release/bin/word_report_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/BenchDesigns.h"
#include "bench/BenchWordDocuments.h"
#include "bench/FreshProcessTiming.h"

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
    const QString argument = QString::fromLatin1(kFirstDocumentFlag) + dir.path();
    if (!benchsupport::RunTimedChild(argument)) {
        state.SkipWithError("the document process failed");
        return;
    }
    benchsupport::TimeFreshProcesses(state, argument);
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
    return benchsupport::PrintTimesOf([&] { return documents.Write("repDetailed", path); }) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFirstDocumentFlag, std::strlen(kFirstDocumentFlag)) == 0)
            return FirstDocument(argv[i] + std::strlen(kFirstDocumentFlag));
    return benchsupport::RunOnOfficeFloor(argc, argv, "vx_word_report_bench", kPartialLoads);
}
