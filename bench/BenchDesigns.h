#pragma once
// The designed slab the report benchmarks report on, over the shipped reference data, the
// scratch per-user folder they keep away from the user's own, and their main program.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/BenchReportSources.h"
#include "engine/DesignRun.h"
#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "tests/designs/SampleDesigns.h"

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

// A two-span VX60 office floor 3 m wide with one-hour fire rating, designed with 1 or 5
// partial loads: a concentrated point load, then area and line loads across the floor.
inline void DesignOfficeFloor(int partialLoads) {
    if (partialLoads != 1 && partialLoads != 5)
        throw std::invalid_argument("No office floor design file with that many partial loads");
    sampledesigns::LoadSampleDesign(partialLoads == 1 ? "OfficeFloorOnePointLoad.VXF"
                                                      : "OfficeFloorFivePartialLoads.VXF");
    ReportedResults() = design_run::RunDesign(design_run::FrontEnd::Expert);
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
