// A composite slab summary report of a designed slab, from the report procedure to the canvas's
// page model and on to a PDF file, and into a saved word-processor document: what a user waits
// on between choosing the report and seeing it. Run it from a release build:
//     build/release/bin/report_run_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PdfOutput.h"
#include "PrintCanvas.h"
#include "clsReports.h"
#include "clsWordReports.h"
#include "engine/DesignRun.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "platform/ui/FileDialogs.h"
#include "wordoutput/WordOutput.h"

namespace {

namespace fs = std::filesystem;

class BenchApplication : public reports::ReportApplication {
public:
    std::string JobNumber() const override { return "J-1042"; }
    std::string JobDescription() const override { return "Office floor, level 2"; }
    std::string CompanyNameLong() const override { return "Quorvane Deck Systems"; }
    reports::ClientDetails Client() const override {
        return {"Hartfield Consulting Engineers",
                "1 High Street",
                "Town",
                "",
                "AB1 2CD",
                "01234 567890",
                "01234 567891",
                "design@hartfield.example"};
    }
    // A report run reads no setting.
    std::string PathToApplicationINI() const override { return {}; }
};

class BenchDocument : public reports::ReportDocument {
public:
    std::string FileName() const override { return "/home/eng/jobs/Level 2 slab.VXF"; }
};

// A two-span VX60 office floor with one-hour fire rating and a concentrated load, designed.
void DesignOfficeFloor() {
    deck::CompositeDesign("Y");
    deck::AnalysisAndDesign("Y");
    deck::qs_profile("VX60");
    deck::Gauge("0.90");
    deck::qs_inp_span(3.2f);
    deck::NumberOfSpans(2);
    deck::UnequalSpans("N");
    deck::NumberOfProps(0);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(130);
    deck::MaxSlabDepth(200);
    deck::qs_fire_rate(1.0f);
    deck::ConcreteType(0);
    deck::ConcreteGrade(30.0f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
    loads::ConstructionLoad(1.5f);
    UDL::Finishes(0.5f);
    UDL::Ceilings(0.5f);
    UDL::Temporary(2.5f);
    UDL::Partitions(1.0f);
    fire::ReinforcementType(0);
    fire::Mesh("Min");
    fire::BarsPerTrough("0");
    PaIn::NumLoads(1);
    PaIn::LoadType(1, 2);
    PaIn::DeadLoad(1, 60.0);
    PaIn::SuperLoadPerm(1, 30.0);
    PaIn::XStart(1, 1.5f);
    PaIn::YStart(1, 1.4f);
    PaIn::DimAlongSpan(1, 0.1f);
    PaIn::DimAcrossSpan(1, 0.1f);
    PaIn::Concentrated(1, "Y");
    design_run::RunDesign(design_run::FrontEnd::Expert);
}

void BM_CompositeSummaryToModel(benchmark::State &state) {
    BenchApplication application;
    BenchDocument document;
    clsReports reports(application, document);
    for (auto _ : state) {
        vx::printview::PrintCanvas canvas;
        reports.CallReport("repSummary", canvas);
        benchmark::DoNotOptimize(canvas.PageCount());
    }
}
BENCHMARK(BM_CompositeSummaryToModel)->Unit(benchmark::kMillisecond);

void BM_CompositeSummaryToPdf(benchmark::State &state) {
    BenchApplication application;
    BenchDocument document;
    clsReports reports(application, document);
    QTemporaryDir dir;
    const std::string path = dir.filePath("summary.pdf").toStdString();
    for (auto _ : state) {
        vx::printview::PrintCanvas canvas;
        reports.CallReport("repSummary", canvas);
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

// The template written to its folder on the first run, as the program does once; each run then
// makes the document from it, fills its three pages and saves it.
void BM_CompositeSummaryToWordDocument(benchmark::State &state) {
    BenchApplication application;
    BenchDocument document;
    QTemporaryDir dir;
    WordOutput word;
    word.PathToWordOutputINI(dir.filePath("QS25_WordOutput.INI").toStdString());
    word.PathToWordTemplates(dir.filePath("Word Templates").toStdString() + "/");
    word.Reports(
        std::make_shared<clsWordReports>(application, document, [&word] { return &word; }));
    vx::ui::ScriptedFileDialogs dialogs;
    const std::string path = dir.filePath("summary.docx").toStdString();
    for (auto _ : state) {
        dialogs.answer(path);
        word.Report("repSummary");
        if (!word.OutputToWordDocument()) {
            state.SkipWithError("the word-processor document was not written");
            break;
        }
    }
}
BENCHMARK(BM_CompositeSummaryToWordDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The design document writes its profile index into the per-user folder; keep the
    // benchmark's away from the user's own.
    const fs::path scratch = fs::temp_directory_path() / "vx_report_run_bench";
    fs::create_directories(scratch);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);

    SetReferenceDataFolder(vx::ProgramFolder());
    ProfileCollection profiles;
    ResetDesignData(profiles);
    g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
    DesignOfficeFloor();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
