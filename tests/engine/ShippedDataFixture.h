#pragma once
// Designs on the reference data the build ships beside the test program (DECKPROP.BIN,
// MINDEPTH.BIN and the fire tables), set up the way a new design document and the entry forms
// set them up.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "tests/designs/SampleDesigns.h"

namespace shippeddatatest {

// What the forms would hold for a plain office floor on VX60: one unpropped 3.0 m span, a
// 130 mm normal-weight C30 slab that may deepen to 200 mm, 1.0 kN/m2 of finishes and ceilings,
// 3.5 kN/m2 of super load (2.5 occupancy, 1.0 partitions), no fire rating.
inline void SetOfficeSlab() {
    sampledesigns::LoadSampleDesign("OfficeSlab.VXF");
}

// Partial load n of a type (0 area, 1 line, 2 point), its dead, permanent and temporary super
// loads (kN/m2), its corner at (x, y) m, its sizes along and across the span (m), and "Y" when
// it is treated as concentrated.
inline void SetPartialLoad(int16_t n, int16_t type, double dead, double perm, double temp, float x,
                           float y, float along, float across, const char *concentrated) {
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

class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetDiagnosticsSource({});
        SetTraceSink([this](const std::string &line) { trace_.push_back(line); });
        SetReferenceDataFolder(vx::ProgramFolder());
        ResetDesignData(profiles_);
        LoadFireTables();
        SetOfficeSlab();
    }

    void TearDown() override {
        SetDiagnosticsSource({});
        SetTraceSink({});
        SetReferenceDataFolder({});
    }

    // The application creates its two fire tables once at start-up; so do the tests.
    static void LoadFireTables() {
        if (!g_objFireTable)
            g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
        if (!g_objStrovaneFireTable)
            g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
    }

    void TraceOn() {
        SetDiagnosticsSource([] { return true; });
    }

    bool HasLine(const std::string &line) const {
        return std::find(trace_.begin(), trace_.end(), line) != trace_.end();
    }
    int CountLines(const std::string &line) const {
        return static_cast<int>(std::count(trace_.begin(), trace_.end(), line));
    }

    ProfileCollection profiles_;
    std::vector<std::string> trace_;
};

} // namespace shippeddatatest
