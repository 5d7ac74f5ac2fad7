#pragma once
// The designed slab the report benchmarks report on, over the shipped reference data, the
// scratch per-user folder they keep away from the user's own, and their main program.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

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

namespace benchsupport {

// The design document writes its profile index into the per-user folder: the benchmark's goes
// to a folder of its own. Before the application object, with the offscreen platform.
inline void UseScratchFolder(const std::string &name) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(scratch);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// The profiles, minimum depths and both fire tables beside the program, and a reset design.
inline void LoadReferenceData() {
    static ProfileCollection profiles;
    SetReferenceDataFolder(vx::ProgramFolder());
    ResetDesignData(profiles);
    g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
}

// A two-span VX60 office floor 3 m wide with one-hour fire rating, designed with 1 to 5
// partial loads: a concentrated point load, then area and line loads across the floor.
inline void DesignOfficeFloor(int partialLoads) {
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
    PaIn::NumLoads(static_cast<int16_t>(partialLoads));
    PaIn::LoadType(1, 2);
    PaIn::DeadLoad(1, 60.0);
    PaIn::SuperLoadPerm(1, 30.0);
    PaIn::XStart(1, 1.5f);
    PaIn::YStart(1, 1.4f);
    PaIn::DimAlongSpan(1, 0.1f);
    PaIn::DimAcrossSpan(1, 0.1f);
    PaIn::Concentrated(1, "Y");
    // Area loads (type 0) and line loads (type 1) side by side across the slab.
    for (int16_t n = 2; n <= partialLoads; ++n) {
        const bool area = n % 2 == 0;
        PaIn::LoadType(n, area ? 0 : 1);
        PaIn::DeadLoad(n, area ? 2.0 : 6.0);
        PaIn::SuperLoadPerm(n, 1.0);
        PaIn::SuperLoadTemp(n, area ? 1.0 : 0.0);
        PaIn::XStart(n, 0.4f * static_cast<float>(n));
        PaIn::YStart(n, 0.5f * static_cast<float>(n - 2));
        PaIn::DimAlongSpan(n, area ? 0.8f : 0.1f);
        PaIn::DimAcrossSpan(n, area ? 0.8f : 1.0f);
        PaIn::Concentrated(n, "N");
    }
    design_run::RunDesign(design_run::FrontEnd::Expert);
}

// The main program of a report benchmark: its scratch folder, the offscreen application, the
// reference data and the office floor with that many partial loads designed, then the
// benchmarks.
inline int RunOnOfficeFloor(int argc, char **argv, const std::string &scratchFolder,
                            int partialLoads) {
    UseScratchFolder(scratchFolder);
    QGuiApplication app(argc, argv);
    LoadReferenceData();
    DesignOfficeFloor(partialLoads);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
