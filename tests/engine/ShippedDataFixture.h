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

namespace shippeddatatest {

// What the forms would hold for a plain office floor on VX60: one unpropped 3.0 m span, a
// 130 mm normal-weight C30 slab that may deepen to 200 mm, 1.0 kN/m2 of finishes and ceilings,
// 3.5 kN/m2 of super load (2.5 occupancy, 1.0 partitions), no fire rating.
inline void SetOfficeSlab() {
    deck::CompositeDesign("Y");
    deck::AnalysisAndDesign("Y");
    deck::qs_profile("VX60");
    deck::Gauge("0.90");
    deck::qs_inp_span(3.0f);
    deck::NumberOfSpans(1);
    deck::UnequalSpans("N");
    deck::NumberOfProps(0);
    deck::SupportWidth(0);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(130);
    deck::MaxSlabDepth(200);
    deck::ScreedDepth(0);
    deck::qs_fire_rate(0.0f);
    deck::ConcreteType(0);
    deck::ConcreteGrade(30.0f);
    deck::qs_wc_wet(2400);
    deck::qs_wc_dry(2350);
    deck::ModularRatio(0);
    deck::EndAnchorsPerMetre(0);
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
