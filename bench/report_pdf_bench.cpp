// The composite detailed report of an office slab with five partial loads and an hour's fire
// rating, from the report procedure to the PDF file: what a user waits on between "Print" (no
// printer, so to PDF) and the file. Timed warm, as the second and later reports of a session,
// and as the first report of a process, when fonts, the logo and Qt's PDF machinery are met
// for the first time: each of those runs is a fresh process, this program started again with
// --first-report. Run it from a release build on one core:
//     taskset -c 2 build/release/bin/report_pdf_bench
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "bench/BenchDesigns.h"
#include "bench/BenchReportSources.h"
#include "bench/FreshProcessTiming.h"
#include "platform/printview/PdfOutput.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/clsReports.h"

namespace {

constexpr int kPartialLoads = 5;
constexpr const char *kFirstReportFlag = "--first-report=";

// One detailed report to a PDF file; the number of pages.
int DetailedReportToPdf(const std::string &path) {
    benchsupport::BenchApplication application;
    benchsupport::BenchDocument document;
    clsReports reports(application, document);
    vx::printview::PrintCanvas canvas;
    reports.CallReport("repDetailed", canvas, document.Results());
    vx::printview::WritePdf(canvas.Model(), path);
    return canvas.PageCount();
}

void BM_DetailedReportToModel(benchmark::State &state) {
    benchsupport::BenchApplication application;
    benchsupport::BenchDocument document;
    clsReports reports(application, document);
    for (auto _ : state) {
        vx::printview::PrintCanvas canvas;
        reports.CallReport("repDetailed", canvas, document.Results());
        benchmark::DoNotOptimize(canvas.PageCount());
    }
}
BENCHMARK(BM_DetailedReportToModel)->Unit(benchmark::kMillisecond);

void BM_DetailedReportToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("detailed.pdf").toStdString();
    int pages = 0;
    for (auto _ : state)
        pages = DetailedReportToPdf(path);
    state.counters["pages"] = pages;
    state.counters["pdf_KB"] =
        static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / 1024.0;
}
BENCHMARK(BM_DetailedReportToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each iteration a fresh process, which prints the times of its one report.
void BM_FirstDetailedReportOfProcessToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    benchsupport::TimeFreshProcesses(state, QString::fromLatin1(kFirstReportFlag) +
                                                dir.filePath("first.pdf"));
}
BENCHMARK(BM_FirstDetailedReportOfProcessToPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The child: everything a session has before its first report, then that report alone, timed.
int FirstReport(const std::string &path) {
    benchsupport::UseScratchFolder("vx_report_pdf_bench");
    int argc = 1;
    char name[] = "report_pdf_bench";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    benchsupport::LoadReferenceData();
    benchsupport::DesignOfficeFloor(kPartialLoads);
    return benchsupport::PrintTimesOf([&path] { return DetailedReportToPdf(path) > 0; }) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFirstReportFlag, std::strlen(kFirstReportFlag)) == 0)
            return FirstReport(argv[i] + std::strlen(kFirstReportFlag));
    return benchsupport::RunOnOfficeFloor(argc, argv, "vx_report_pdf_bench", kPartialLoads);
}
