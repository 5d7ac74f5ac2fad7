#pragma once
// A new design document on the reference data the build ships beside the test program, and the
// expert form's entries for a plain office floor on VX60 that passes every check of Select: one
// unpropped 3.0 m span (construction-stage effective span 3.0 m, so the recommended 1.5 kN/m2
// construction load), a 130 mm normal-weight C30 slab that may deepen to 200 mm, no fire rating.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "forms/expert/SelectChecks.h"
#include "forms/expert/SelectEntries.h"
#include "forms/expert/SelectStore.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/EnteredProfile.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "platform/Folders.h"

namespace selecttest {

using namespace expert_select;

inline ExpertEntries OfficeFloor() {
    ExpertEntries e;
    e.composite = true;
    e.analysisAndDesign = true;
    e.profile = "VX60";
    e.gauges = {"0.90 mm", "1.00 mm", "1.10 mm", "1.20 mm"};
    e.gaugeIndex = 0;
    e.span = "3.000";
    e.supportWidth = "";
    e.singleSpan = true;
    e.props = 0;
    e.endSpan = true;
    e.slabWidth = "3.000";
    e.slabDepth = "130";
    e.maxSlabDepth = "200";
    e.screedDepth = "";
    e.consLoad = "1.500";
    e.deadLoad = "1.000";
    e.superLoad = "3.500";
    e.fireRating = "0.0";
    e.fireRatingIndex = 0;
    e.mesh = "Min";
    e.bars = Bars::None;
    e.barCentres = "";
    e.barHeight = "";
    e.barDiameter = "6";
    e.barYield = "460";
    e.normalWeight = true;
    e.grade = "30";
    e.gradeIndex = 1;
    e.wetDensity = "2400";
    e.dryDensity = "2350";
    e.endAnchors = "";
    e.endAnchorStrength = "100.0";
    e.endAnchorHeight = "95";
    e.modularRatio = "";
    return e;
}

// The VX146 variant of the floor: the deep profile's single span, its construction-load floor
// of 1.5 kN/m2 and a slab above its 215 mm minimum.
inline ExpertEntries DeepDeckFloor() {
    ExpertEntries e = OfficeFloor();
    e.profile = "VX146";
    e.gauges = {"1.00 mm", "1.20 mm"};
    e.slabDepth = "250";
    e.maxSlabDepth = "300";
    e.endAnchorHeight = "195";
    return e;
}

// The entries with a fire rating chosen from the list.
inline ExpertEntries FireHours(ExpertEntries e, const char *rating = "1.0", int index = 2) {
    e.fireRating = rating;
    e.fireRatingIndex = index;
    return e;
}

class SelectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(vx::ProgramFolder());
        // The chain and the gate judge partial loads by the module's checks, as the program
        // gives them at start-up.
        forms::UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
        // Every test starts from the office floor passing Select: a box added to the form
        // without its value here would fail them all far from the cause, so the box is named.
        newDesign();
        const ChainStop stop = Select(OfficeFloor());
        if (stop.outcome != Outcome::Passed)
            ADD_FAILURE() << "OfficeFloor() of tests/forms/ExpertSelectFixture.h does not pass "
                             "Select: check "
                          << stop.check << " stops it with \"" << stop.message
                          << "\"; give the box it names a value there that passes";
        newDesign();
    }
    void TearDown() override {
        forms::UsePartialLoadCheck({});
        SetReferenceDataFolder({});
    }

    void newDesign() {
        ResetDesignData(profiles_);
        modVxw::ResetFormMemos();
    }

    // Select's first phases: store the entries, make the entered profile current, run the
    // chain.
    ChainStop Select(const ExpertEntries &entries, int from = 1) {
        StoreEntries(entries);
        design_run::UseEnteredProfile();
        return RunChecks(entries, Entered(), from);
    }

    // The entered profile as the profile data answer it; a design the shipped data lack is a
    // fault of the test.
    static EnteredProfile Entered() {
        const std::optional<EnteredProfile> profile = FindEnteredProfile();
        if (!profile)
            throw std::logic_error("no profile data for " + deck::qs_profile() + deck::Gauge());
        return *profile;
    }

    ProfileCollection profiles_;
};

} // namespace selecttest
