// Time of a new design document and of one whole design run on the shipped reference data, over
// a fixed set of designs that between them take every route of the engine. Run it from a
// release build:
//     build/release/bin/engine_bench
// "time" is per document or per design. BM_NewDocument makes the design document's data afresh
// (profile data, profile index, minimum depths, reset inputs). BM_DesignRun times every design
// of the set once per iteration (the inputs as the forms store them, then the run as the front
// end asks for it) and counts the median of those times as the iteration's, so its figure is
// the median design, not a mean over a mix of short and long ones. BM_OneDesign/<n> times
// design n alone. --benchmark_repetitions sets the repetitions (10 when not given); they report
// median, mean and spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/EngineData.h"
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

namespace {

namespace fs = std::filesystem;

void Common(const char *profile, const char *gauge, float span_m, int depth_mm) {
    deck::CompositeDesign("Y");
    deck::AnalysisAndDesign("Y");
    deck::qs_profile(profile);
    deck::Gauge(gauge);
    deck::qs_inp_span(span_m);
    deck::NumberOfSpans(1);
    deck::UnequalSpans("N");
    deck::NumberOfProps(0);
    deck::SupportWidth(0);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(static_cast<int16_t>(depth_mm));
    deck::MaxSlabDepth(static_cast<int16_t>(depth_mm + 60));
    deck::qs_fire_rate(0.0f);
    deck::ConcreteType(0);
    deck::ConcreteGrade(30.0f);
    deck::qs_wc_wet(2400);
    deck::qs_wc_dry(2350);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
    loads::ConstructionLoad(1.5f);
    UDL::Finishes(0.5f);
    UDL::Ceilings(0.5f);
    UDL::Temporary(2.5f);
    UDL::Partitions(1.0f);
    UDL::Permanent(0.0f);
    fire::ReinforcementType(0);
    fire::Mesh("Min");
    fire::BarsPerTrough("0");
    fire::SpanLocation("E");
    PaIn::NumLoads(0);
}

void PartialLoad(int16_t n, int16_t type, double dead, double perm, double temp, float x, float y,
                 float along, float across, const char *concentrated) {
    PaIn::LoadType(n, type);
    PaIn::DeadLoad(n, dead);
    PaIn::SuperLoadPerm(n, perm);
    PaIn::SuperLoadTemp(n, temp);
    PaIn::XStart(n, x);
    PaIn::YStart(n, y);
    PaIn::DimAlongSpan(n, along);
    PaIn::DimAcrossSpan(n, across);
    PaIn::Concentrated(n, concentrated);
}

// One design of the set: what the forms store, and which front end runs it (steel fibres are
// designed in the wizard only).
struct BenchDesign {
    design_run::FrontEnd frontEnd;
    std::function<void()> inputs;
};

const std::vector<BenchDesign> &Designs() {
    using design_run::FrontEnd;
    static const std::vector<BenchDesign> designs = {
        // Office floor, one span.
        {FrontEnd::Expert, [] { Common("VX60", "0.90", 3.0f, 130); }},
        // Two spans over one prop, an hour's fire with the minimum mesh.
        {FrontEnd::Wizard,
         [] {
             Common("VX80", "0.90", 3.6f, 140);
             deck::NumberOfSpans(2);
             deck::NumberOfProps(1);
             deck::qs_fire_rate(1.0f);
         }},
        // Area, line and concentrated loads, half an hour's fire.
        {FrontEnd::Expert,
         [] {
             Common("VX60", "1.00", 3.2f, 140);
             deck::qs_fire_rate(0.5f);
             PaIn::NumLoads(3);
             PartialLoad(1, 0, 2.0, 1.0, 1.0, 0.8f, 0.5f, 1.0f, 1.0f, "N");
             PartialLoad(2, 1, 8.0, 2.0, 0.0, 1.5f, 0.0f, 0.1f, 3.0f, "N");
             PartialLoad(3, 2, 400.0, 200.0, 0.0, 1.4f, 1.4f, 0.1f, 0.1f, "Y");
         }},
        // An hour and a half, the design choosing the bars.
        {FrontEnd::Expert,
         [] {
             Common("VX80", "1.00", 3.4f, 150);
             deck::qs_fire_rate(1.5f);
             fire::BarsPerTrough("M");
             fire::BarDiameter(12);
             fire::BarHeight(30);
         }},
        // Steel fibres alone.
        {FrontEnd::Wizard,
         [] {
             Common("VX60", "0.90", 3.0f, 140);
             deck::qs_fire_rate(1.0f);
             fire::ReinforcementType(1);
         }},
        // Deep deck on one long span.
        {FrontEnd::Expert,
         [] {
             Common("VX146", "1.00", 5.4f, 250);
             deck::qs_fire_rate(1.0f);
         }},
        // Permanent shuttering.
        {FrontEnd::Expert,
         [] {
             Common("VX50", "0.90", 2.4f, 130);
             deck::CompositeDesign("N");
         }},
        // Analysis only of a slab that fails.
        {FrontEnd::Expert,
         [] {
             Common("VX60", "0.90", 3.8f, 130);
             deck::AnalysisAndDesign("N");
         }},
        // Two unequal spans on two props, two hours with a heavier mesh and one bar per trough,
        // and a point load.
        {FrontEnd::Wizard,
         [] {
             Common("VX80", "1.00", 3.4f, 160);
             deck::NumberOfSpans(2);
             deck::UnequalSpans("Y");
             deck::NumberOfProps(2);
             deck::qs_fire_rate(2.0f);
             fire::Mesh("A252");
             fire::BarsPerTrough("1");
             fire::BarDiameter(12);
             fire::BarHeight(30);
             PaIn::NumLoads(1);
             PartialLoad(1, 2, 60.0, 30.0, 0.0, 1.7f, 1.5f, 0.1f, 0.1f, "Y");
         }},
    };
    return designs;
}

void RunOne(const BenchDesign &design) {
    design.inputs();
    const results::DesignResults results = design_run::RunDesign(design.frontEnd);
    benchmark::DoNotOptimize(results.out.crit_ratio);
}

void BM_NewDocument(benchmark::State &state) {
    for (auto _ : state) {
        ProfileCollection profiles;
        ResetDesignData(profiles);
        benchmark::DoNotOptimize(profiles.Count());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewDocument);

void BM_DesignRun(benchmark::State &state) {
    using Clock = std::chrono::steady_clock;
    const auto &designs = Designs();
    std::vector<double> seconds(designs.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const Clock::time_point start = Clock::now();
            RunOne(designs[i]);
            seconds[i] = std::chrono::duration<double>(Clock::now() - start).count();
        }
        // The set has an odd number of designs: the middle one is the median.
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        state.SetIterationTime(seconds[seconds.size() / 2]);
    }
}
BENCHMARK(BM_DesignRun)->UseManualTime();

// Each design of the set on its own (argument: its position in the set).
void BM_OneDesign(benchmark::State &state) {
    const auto &design = Designs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        RunOne(design);
}
BENCHMARK(BM_OneDesign)->DenseRange(0, 8);

} // namespace

int main(int argc, char **argv) {
    // The design document writes its profile index into the per-user folder; keep the
    // benchmark's away from the user's own.
    const fs::path scratch = fs::temp_directory_path() / "vx_engine_bench";
    fs::create_directories(scratch);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);

    SetReferenceDataFolder(vx::ProgramFolder());
    ProfileCollection profiles;
    ResetDesignData(profiles);
    g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());

    // Medians need repetitions: ten unless the command line says otherwise.
    std::vector<char *> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=10";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    const auto given = [&](const char *flag) {
        return std::any_of(args.begin(), args.end(), [&](const char *arg) {
            return std::strncmp(arg, flag, std::strlen(flag)) == 0;
        });
    };
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!given("--benchmark_report_aggregates_only") &&
        !given("--benchmark_display_aggregates_only"))
        args.push_back(aggregatesOnly);
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
