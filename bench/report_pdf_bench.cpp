// The composite detailed report of an office slab with five partial loads and an hour's fire
// rating, from the report procedure to the PDF file: what a user waits on between "Print" (no
// printer, so to PDF) and the file. Timed warm, as the second and later reports of a session,
// and as the first report of a process, when fonts, the logo and Qt's PDF machinery are met
// for the first time: each of those runs is a fresh process, this program started again with
// --first-report. Run it from a release build on one core:
//     taskset -c 2 build/release/bin/report_pdf_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "BenchDesigns.h"
#include "BenchReportSources.h"
#include "PdfOutput.h"
#include "PrintCanvas.h"
#include "clsReports.h"

namespace {

constexpr int kPartialLoads = 5;
constexpr const char *kFirstReportFlag = "--first-report=";

// One detailed report to a PDF file; the number of pages.
int DetailedReportToPdf(const std::string &path) {
    benchsupport::BenchApplication application;
    benchsupport::BenchDocument document;
    clsReports reports(application, document);
    vx::printview::PrintCanvas canvas;
    reports.CallReport("repDetailed", canvas);
    vx::printview::WritePdf(canvas.Model(), path);
    return canvas.PageCount();
}

void BM_DetailedReportToModel(benchmark::State &state) {
    benchsupport::BenchApplication application;
    benchsupport::BenchDocument document;
    clsReports reports(application, document);
    for (auto _ : state) {
        vx::printview::PrintCanvas canvas;
        reports.CallReport("repDetailed", canvas);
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

// Each iteration a fresh process, which prints the time of its one report in microseconds.
void BM_FirstDetailedReportOfProcessToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("first.pdf");
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kFirstReportFlag) + path});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the report process failed");
            break;
        }
        // The wall time and the processor time of the report, in microseconds.
        const QStringList times =
            QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
        bool wallOk = false, cpuOk = false;
        const double wall = times.value(0).toDouble(&wallOk);
        const double cpu = times.value(1).toDouble(&cpuOk);
        if (!wallOk || !cpuOk) {
            state.SkipWithError("the report process printed no time");
            break;
        }
        state.SetIterationTime(wall / 1e6);
        // On a shared machine the processor time is what the report itself costs.
        state.counters["cpu_ms"] = cpu / 1e3;
    }
}
BENCHMARK(BM_FirstDetailedReportOfProcessToPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

double ProcessCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The child: everything a session has before its first report, then that report alone, timed.
int FirstReport(const std::string &path) {
    benchsupport::UseScratchFolder("vx_report_pdf_bench");
    int argc = 1;
    char name[] = "report_pdf_bench";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    benchsupport::LoadReferenceData();
    benchsupport::DesignOfficeFloor(kPartialLoads);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMicros();
    DetailedReportToPdf(path);
    const double cpu = ProcessCpuMicros() - cpuStart;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.0f %.0f\n", std::chrono::duration<double, std::micro>(elapsed).count(), cpu);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFirstReportFlag, std::strlen(kFirstReportFlag)) == 0)
            return FirstReport(argv[i] + std::strlen(kFirstReportFlag));
    return benchsupport::RunOnOfficeFloor(argc, argv, "vx_report_pdf_bench", kPartialLoads);
}
