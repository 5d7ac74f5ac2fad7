// The design run as the two front ends ask for it: what each computes before the design, the
// gauge list it designs along, and a new document whose per-user folder cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Loads.h"
#include "model/ReferenceFiles.h"
#include "model/Udl.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/ShippedDataFixture.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace basVxDsn;
using design_run::FrontEnd;
using shippeddatatest::ShippedDataTest;

class DesignRunTest : public ShippedDataTest {};

TEST_F(DesignRunTest, OnlyTheWizardComputesTheSteelFibreFireLoad) {
    // The office slab at an hour with mesh. Effective fire load without partial loads:
    // dead 1.0 + permanent 0.5 + partitions 1.0 + temporary 2.5 x fire factor 0.8 = 4.5 kN/m2.
    deck::qs_fire_rate(1.0f);
    UDL::Permanent(0.5f);
    loads::FireLoadFactor(0.8f);

    design_run::RunDesign(FrontEnd::Expert);
    EXPECT_EQ(basStrovane::FireLoad, 0.0f); // it starts at 0 and the expert form never sets it
    const float expertRatio = deckout.crit_ratio;
    const float expertGauge = deckout.gauge_curr;
    const int expertDepth = deckout.Ds_curr;

    design_run::RunDesign(FrontEnd::Wizard);
    EXPECT_FLOAT_EQ(basStrovane::FireLoad, 4.5f);
    // A mesh design does not read the fibre load: both front ends reach the same design.
    EXPECT_EQ(deckout.crit_ratio, expertRatio);
    EXPECT_EQ(deckout.gauge_curr, expertGauge);
    EXPECT_EQ(deckout.Ds_curr, expertDepth);
}

// The results carry the steel-fibre fire load of the run that worked it out, and only of that
// run: one that works out none (a permanent shuttering design, the expert form) reports 0, not
// the load an earlier design left behind.
TEST_F(DesignRunTest, ARunThatWorksOutNoFibreFireLoadReportsNone) {
    sampledesigns::LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF");
    // No partial loads: dead 1.0 + partitions 1.0 + temporary 2.5 x fire factor 0.8 = 4.0 kN/m2.
    EXPECT_FLOAT_EQ(design_run::RunDesign(FrontEnd::Wizard).fibreFireLoad_kN_m2, 4.0f);

    sampledesigns::LoadSampleDesign("ShutteringOnlyVX60.VXF");
    EXPECT_EQ(design_run::RunDesign(FrontEnd::Wizard).fibreFireLoad_kN_m2, 0.0f);

    sampledesigns::LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF");
    design_run::RunDesign(FrontEnd::Wizard);
    sampledesigns::LoadSampleDesign("DoubleSpanVX60.VXF");
    EXPECT_EQ(design_run::RunDesign(FrontEnd::Expert).fibreFireLoad_kN_m2, 0.0f);
}

// With partial loads the fire load comes from the fire moment of this slab's own loads and self
// weight; the construction-stage deflection of a deeper-deflecting slab designed before must not
// add its ponded concrete to it, nor to the fibre check that reads it.
TEST_F(DesignRunTest, AFibreFireLoadWithPartialLoadsIsTheSameWhateverWasDesignedBefore) {
    auto fibresWithAnAreaLoad = [] {
        sampledesigns::LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF");
        PaIn::NumLoads(1);
        shippeddatatest::SetPartialLoad(1, 0, 2.0, 1.0, 1.5, 0.5f, 0.5f, 1.0f, 1.0f, "N");
    };
    fibresWithAnAreaLoad();
    const results::DesignResults first = design_run::RunDesign(FrontEnd::Wizard);
    ASSERT_TRUE(first.fibreFireTableUsed);
    // A 4.2 m span of the same deck deflects far more than a tenth of its depth when wet.
    shippeddatatest::SetOfficeSlab();
    deck::qs_inp_span(4.2f);
    design_run::RunDesign(FrontEnd::Wizard);
    fibresWithAnAreaLoad();
    const results::DesignResults after = design_run::RunDesign(FrontEnd::Wizard);
    EXPECT_EQ(after.fibreFireLoad_kN_m2, first.fibreFireLoad_kN_m2);
    EXPECT_EQ(after.out.Mfc, first.out.Mfc);
    EXPECT_EQ(after.out.crit_ratio, first.out.crit_ratio);
}

TEST_F(DesignRunTest, ANewDocumentOnAnUnwritablePerUserFolderDesignsASlab) {
    vxtest::UnwritablePerUserFolder unwritable;
    trace_.clear();
    ProfileCollection profiles;
    ASSERT_NO_THROW(ResetDesignData(profiles));
    shippeddatatest::SetOfficeSlab();
    deck::qs_inp_span(2.5f); // well inside what the lightest VX60 deck spans as entered
    ASSERT_NO_THROW(design_run::RunDesign(FrontEnd::Expert));
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");
    EXPECT_EQ(deckout.gauge_curr, 0.9f);
    EXPECT_EQ(deckout.Ds_curr, 130);
    // The index that could not be written is logged once.
    ASSERT_EQ(trace_.size(), 1u);
    EXPECT_NE(trace_[0].find("prop.tmp"), std::string::npos) << trace_[0];
}

TEST_F(DesignRunTest, TheRunAnswersTheResultsTheEngineLeft) {
    deck::qs_fire_rate(1.0f);
    PaIn::NumLoads(1);
    shippeddatatest::SetPartialLoad(1, 2, 3.0, 2.0, 0.0, 1.2f, 1.0f, 0.2f, 0.2f, "Y");
    const results::DesignResults r = design_run::RunDesign(FrontEnd::Expert);
    EXPECT_EQ(r.resultText, modVxw::ResultText());
    EXPECT_EQ(r.failureText, modVxw::FailureText());
    EXPECT_EQ(r.out.gauge_curr, deckout.gauge_curr);
    EXPECT_EQ(r.out.Ds_curr, deckout.Ds_curr);
    EXPECT_EQ(r.out.crit_check, deckout.crit_check);
    EXPECT_EQ(r.out.crit_ratio, deckout.crit_ratio);
    EXPECT_EQ(r.out.Mu, deckout.Mu);
    EXPECT_EQ(r.out.punch_capacity, deckout.punch_capacity);
    EXPECT_EQ(r.out.mesh_curr, deckout.mesh_curr);
    EXPECT_EQ(r.profile.gauge, deckran.gauge);
    EXPECT_EQ(r.profile.yield, deckran.yield);
    EXPECT_EQ(r.meshFireTableUsed, g_objFireTable->Used());
    EXPECT_EQ(r.fibreFireTableUsed, g_objStrovaneFireTable->Used());
    EXPECT_EQ(r.pa_zero_perimeter(1), pa_zero_perimeter(1));
    EXPECT_EQ(r.pa_widths(1).mom_from, pa_widths(1).mom_from);
    EXPECT_EQ(r.pa_tdm(StripOf{1}, LoadOf{1}), pa_tdm(StripOf{1}, LoadOf{1}));
    EXPECT_EQ(r.sbEffectiveWidthFrom_m, modVxw::SBEffectiveWidthFrom());
    EXPECT_EQ(r.vsEffectiveWidthTo_m, modVxw::VSEffectiveWidthTo());
}

TEST_F(DesignRunTest, AFireRatedRunWorksOutItsMinimumDepthRoundingHalvesToEven) {
    // The insulation check takes the minimum depth as a whole number of millimetres; a
    // tabulated half rounds to the even neighbour, as every integer assignment does.
    deck::qs_fire_rate(1.0f);
    for (const auto &[tabulated_mm, used_mm] : {std::pair{90.5f, 90}, std::pair{91.5f, 92}}) {
        MinDepthRecord record;
        record.ProfileType = "T";
        record.ConcreteCode = "NW";
        record.FireRating = 1.0f;
        record.MinimumDepth = tabulated_mm;
        mindepth_file = MinDepthFile::FromRecords({record});
        EXPECT_EQ(design_run::RunDesign(FrontEnd::Expert).out.min_depth, used_mm) << tabulated_mm;
    }
}

TEST_F(DesignRunTest, ARunAsksTheTraceSwitchOnceAndWritesItsWholeTrace) {
    // The fullest design on the wizard (partial loads, end anchors, fire with mesh and bars)
    // traces every step of the engine.
    const auto run = [this](std::function<bool()> source) {
        sampledesigns::LoadSampleDesign("DoubleSpanVX60Fullest.VXF");
        SetDiagnosticsSource(std::move(source));
        trace_.clear();
        design_run::RunDesign(FrontEnd::Wizard);
        SetDiagnosticsSource({});
        // The design's own lines begin with the date and time of the run.
        std::vector<std::string> lines = trace_;
        for (std::string &line : lines)
            if (line.rfind("New Design ", 0) == 0)
                line = "New Design";
        return lines;
    };
    const std::vector<std::string> allOn = run([] { return true; });
    ASSERT_GT(allOn.size(), 100u);
    ASSERT_EQ(std::count(allOn.begin(), allOn.end(), "New Design"), 1);

    // The setting is turned off a moment after the run began: the run still writes all of it.
    int asks = 0;
    const std::vector<std::string> offMidway = run([&asks] { return ++asks == 1; });
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(offMidway, allOn);

    // And the other way round: a run that began with the trace off writes nothing.
    asks = 0;
    EXPECT_TRUE(run([&asks] { return ++asks > 1; }).empty());
    EXPECT_EQ(asks, 1);

    // Outside a run every trace line asks the setting again.
    asks = 0;
    SetDiagnosticsSource([&asks] { return ++asks > 0; });
    trace_.clear();
    deck::qs_profile("VX80");
    deck::qs_profile("VX60");
    SetDiagnosticsSource({});
    EXPECT_EQ(asks, 2);
    EXPECT_EQ(trace_.size(), 4u);
}

// A profile data file listing one gauge twice (the same gauge under two gauge texts).
class RepeatedGaugeTest : public enginetest::EngineFixture {
protected:
    struct DeckSpec {
        const char *name;
        const char *gaugeText;
        float gauge;
    };
    void SetUp() override {
        const std::vector<DeckSpec> decks = {{"VX60", "0.90", 0.9f},
                                             {"VX60", "1.00", 1.0f},
                                             {"VX60", "1.0", 1.0f},
                                             {"VX60", "1.20", 1.2f},
                                             {"VX80", "0.90", 0.9f}};
        StartEngine(decks, [](const DeckSpec &, DeckProfileRecord &r) {
            r.NominalDepth = 60;
            r.TotalTroughWidTopPerM = 600;
            r.TotalTroughWidBotPerM = 400;
        });
    }
};

TEST_F(RepeatedGaugeTest, TheDesignRunListsARepeatedGaugeOnce) {
    deck::qs_profile("VX60");
    deck::Gauge("1.00");
    design_run::UseEnteredProfile();
    // One entry per gauge, in file order, as the gauge list of the forms shows them; a design
    // stepping from 1.00 goes on to 1.20, never to 1.00 again.
    EXPECT_EQ(gauge_list(1), 0.9f);
    EXPECT_EQ(gauge_list(2), 1.0f);
    EXPECT_EQ(gauge_list(3), 1.2f);
    EXPECT_EQ(gauge_list(4), 0.0f);
    EXPECT_EQ(deckran.gauge, 1.0f);
    EXPECT_EQ(deck::ProfileType(), "T");
}

} // namespace
