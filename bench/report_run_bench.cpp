// A composite slab summary report of a designed slab, from the report procedure to the canvas's
// page model and on to a PDF file, and into a saved word-processor document: what a user waits
// on between choosing the report and seeing it. Run it from a release build:
//     build/release/bin/report_run_bench
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "bench/BenchDesigns.h"
#include "bench/BenchReportSources.h"
#include "bench/BenchWordDocuments.h"
#include "platform/printview/PdfOutput.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/clsReports.h"

namespace {

void BM_CompositeSummaryToModel(benchmark::State &state) {
    benchsupport::BenchApplication application;
    benchsupport::BenchDocument document;
    clsReports reports(application, document);
    for (auto _ : state) {
        vx::printview::PrintCanvas canvas;
        reports.CallReport("repSummary", canvas, document.Results());
        benchmark::DoNotOptimize(canvas.PageCount());
    }
}
BENCHMARK(BM_CompositeSummaryToModel)->Unit(benchmark::kMillisecond);

void BM_CompositeSummaryToPdf(benchmark::State &state) {
    benchsupport::BenchApplication application;
    benchsupport::BenchDocument document;
    clsReports reports(application, document);
    QTemporaryDir dir;
    const std::string path = dir.filePath("summary.pdf").toStdString();
    for (auto _ : state) {
        vx::printview::PrintCanvas canvas;
        reports.CallReport("repSummary", canvas, document.Results());
        // Input, loads and requirements; a long loads table runs onto one more page.
        if (canvas.PageCount() < 3) {
            state.SkipWithError(("the summary report is " + std::to_string(canvas.PageCount()) +
                                 " pages long, not three or more")
                                    .c_str());
            break;
        }
        vx::printview::WritePdf(canvas.Model(), path);
    }
}
BENCHMARK(BM_CompositeSummaryToPdf)->Unit(benchmark::kMillisecond);

// The template written to its folder first, as the program does once; each run then makes the
// document from it, fills its three pages and saves it.
void BM_CompositeSummaryToWordDocument(benchmark::State &state) {
    QTemporaryDir dir;
    benchsupport::WriteWordDocuments(state, "repSummary", dir.path().toStdString());
}
BENCHMARK(BM_CompositeSummaryToWordDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return benchsupport::RunOnOfficeFloor(argc, argv, "vx_report_run_bench", 1);
}
