// Whole design runs on the shipped reference data. Each case asserts what the design rules fix:
// the verdict, where the configuration may and may not go (gauge and depth reached) and, where
// it is plain, the governing check. Where the configuration moved, the test confirms by analysis
// runs (the same design, configuration held) that the entered configuration fails and the one
// reached passes; the numbers themselves belong to the checks' own tests.
//
// The reference data is illustrative; the README of data/ states the one figure used here: a
// 130 mm normal-weight slab on VX60 1.00 spans about 2.95 m unpropped at the construction stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ConfigurationStepping.h"
#include "engine/DesignVerdict.h"
#include "enginedata/EngineData.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"
#include "tests/engine/ShippedDataFixture.h"

namespace {

using namespace basVxDsn;
using shippeddatatest::SetPartialLoad;
using shippeddatatest::ShippedDataTest;

struct Outcome {
    bool passed = false;
    bool checkFailed = false;
    float gauge = 0;
    int depth = 0;
    std::string failureText;
    Module3::CheckRatios ratios;
};

class EndToEndTest : public ShippedDataTest {
protected:
    Outcome Run(design_run::FrontEnd frontEnd = design_run::FrontEnd::Expert) {
        design_run::RunDesign(frontEnd);
        Outcome o;
        o.passed = modVxw::ResultText() == "Passed Design";
        o.checkFailed = deckout.check_failed == "Y";
        o.gauge = deckout.gauge_curr;
        o.depth = deckout.Ds_curr;
        o.failureText = modVxw::FailureText();
        o.ratios = Module3::CheckRatiosOf(deckout);
        ExpectVerdictAgreesWithRatios();
        return o;
    }

    // The same design analysed at a given gauge and depth, nothing stepped.
    Outcome AnalyseAt(const std::string &gaugeText, int depth) {
        const std::string gauge = deck::Gauge(), ad = deck::AnalysisAndDesign();
        const int16_t entered = deck::SlabDepth();
        deck::Gauge(gaugeText);
        deck::SlabDepth(static_cast<int16_t>(depth));
        deck::AnalysisAndDesign("N");
        const Outcome o = Run();
        EXPECT_EQ(deckout.gauge_curr, std::stof(gaugeText)); // analysis never steps
        EXPECT_EQ(deckout.Ds_curr, depth);
        deck::Gauge(gauge);
        deck::SlabDepth(entered);
        deck::AnalysisAndDesign(ad);
        return o;
    }

    // Whether the deck alone carries the wet concrete at a gauge (construction stage only).
    bool ConstructionPassesAt(const std::string &gaugeText) {
        const std::string composite = deck::CompositeDesign();
        deck::CompositeDesign("N");
        const Outcome o = AnalyseAt(gaugeText, deck::SlabDepth());
        deck::CompositeDesign(composite);
        return !o.checkFailed;
    }

    static void ExpectVerdictAgreesWithRatios() {
        const Module3::CheckRatios r = Module3::CheckRatiosOf(deckout);
        if (deck::CompositeDesign() == "N") {
            EXPECT_EQ(modVxw::ResultText() == "Passed Design",
                      r[results::kConstructionCheck] <= 1.001f);
            return;
        }
        // Every check counts, fire only above half an hour, when its ratio is not left at 0.
        float worst = 0;
        for (float x : r.of)
            worst = std::max(worst, x);
        EXPECT_FLOAT_EQ(deckout.crit_ratio, worst);
        EXPECT_EQ(modVxw::ResultText() == "Passed Design", worst <= 1.001f);
    }
};

TEST_F(EndToEndTest, ShortUnproppedSpanPassesAsEntered) {
    // 2.5 m is well inside the construction-stage span of the lightest VX60 deck, and the wet
    // concrete on the bare deck governs an unpropped floor under office loads.
    deck::qs_inp_span(2.5f);
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_EQ(o.gauge, 0.90f);
    EXPECT_EQ(o.depth, 130);
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_EQ(pass_count, 1);
}

TEST_F(EndToEndTest, ConstructionStageTakesTheLightestGaugeThatCarriesTheWetConcrete) {
    // 3.0 m is beyond what VX60 1.00 spans unpropped, so the deck must be 1.10 or heavier.
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_GE(o.gauge, 1.10f);
    EXPECT_EQ(o.depth, 130);
    EXPECT_EQ(deckout.crit_check, 1);
    // The gauge reached is the first, going up, at which the construction stage passes.
    std::string lightest;
    for (const char *g : {"0.90", "1.00", "1.10", "1.20"})
        if (lightest.empty() && ConstructionPassesAt(g))
            lightest = g;
    EXPECT_EQ(GaugeText(o.gauge), lightest);
}

TEST_F(EndToEndTest, OnePropHalvesTheConstructionSpan) {
    deck::NumberOfProps(1);
    const Outcome o = Run();
    EXPECT_FLOAT_EQ(deckout.ConStageEffSpan, 1.5f); // 3.0 / 2
    EXPECT_TRUE(o.passed);
    EXPECT_EQ(o.gauge, 0.90f);
    EXPECT_EQ(o.depth, 130);
    EXPECT_NE(deckout.crit_check, 1); // the propped deck is far from its limit
}

TEST_F(EndToEndTest, TwoSpansOverAProp) {
    deck::qs_profile("VX80");
    deck::NumberOfSpans(2);
    deck::NumberOfProps(1);
    deck::qs_inp_span(3.6f);
    deck::SlabDepth(140);
    const Outcome o = Run();
    EXPECT_FLOAT_EQ(deckout.ConStageEffSpan, 1.8f); // 3.6 / 2
    EXPECT_TRUE(o.passed);
    EXPECT_EQ(o.gauge, 0.90f);
    EXPECT_EQ(o.depth, 140);
}

TEST_F(EndToEndTest, PermanentShutteringRunsOnlyTheConstructionStage) {
    deck::CompositeDesign("N");
    deck::qs_inp_span(2.0f);
    // Results of an earlier composite run that the shuttering run must clear or leave alone.
    deckout.Mu = deckout.Mc = deckout.sl_defl = deckout.tl_defl = 9.0f;
    deckout.crit_ratio = 0.5f;
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_EQ(deckout.crit_check, 0);
    EXPECT_EQ(pass_count, 0);
    for (float v :
         {deckout.Mu, deckout.Mc, deckout.sb_design_shear, deckout.sb_total_capacity,
          deckout.vs_design_shear, deckout.vs_capacity, deckout.punch_design,
          deckout.punch_capacity, deckout.sl_defl, deckout.tl_defl, deckout.Mf, deckout.Mfc})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(deckout.crit_ratio, 0.5f);
    EXPECT_EQ(modVxw::FailureText(),
              "Critical Ratio = " + vx::Format(Module3::ConstructionRatio(deckout), "0.000"));
}

TEST_F(EndToEndTest, PermanentShutteringBeyondTheHeaviestGaugeFails) {
    // 4.5 m is half as long again as any VX60 deck spans unpropped: every gauge is tried and
    // the heaviest fails.
    deck::CompositeDesign("N");
    deck::qs_inp_span(4.5f);
    const Outcome o = Run();
    EXPECT_FALSE(o.passed);
    EXPECT_EQ(modVxw::ResultText(), "Failed Design");
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_EQ(o.gauge, 1.20f);
    EXPECT_EQ(o.depth, 130);
    EXPECT_TRUE(o.checkFailed);
}

TEST_F(EndToEndTest, AnalysisOnlyNeverChangesTheConfiguration) {
    deck::AnalysisAndDesign("N");
    deck::qs_inp_span(4.5f);
    Outcome o = Run();
    EXPECT_EQ(o.gauge, 0.90f);
    EXPECT_EQ(o.depth, 130);
    EXPECT_EQ(pass_count, 1);
    EXPECT_TRUE(o.checkFailed);
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_EQ(modVxw::FailureText().rfind("Failed Construction Stage", 0), 0u);

    // Two props carry the wet concrete; ten kN/m2 of super load over 4.5 m overloads the
    // composite slab, and still nothing moves.
    deck::NumberOfProps(2);
    loads::SuperLoad(10.0f);
    UDL::Temporary(9.0f);
    o = Run();
    EXPECT_EQ(o.gauge, 0.90f);
    EXPECT_EQ(o.depth, 130);
    EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage");
}

TEST_F(EndToEndTest, HeavyLoadDeepensTheSlabUntilEveryCheckPasses) {
    deck::NumberOfProps(2);
    deck::qs_inp_span(4.0f);
    loads::SuperLoad(10.0f);
    UDL::Temporary(9.0f);
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_GT(o.depth, 130);
    EXPECT_LE(o.depth, 200);
    EXPECT_EQ((o.depth - 130) % 5, 0);
    EXPECT_GT(pass_count, 1);
    EXPECT_TRUE(AnalyseAt("0.90", 130).checkFailed);
    EXPECT_FALSE(AnalyseAt(GaugeText(o.gauge), o.depth).checkFailed);
}

TEST_F(EndToEndTest, NoDeeperSlabAllowedEndsFailed) {
    deck::NumberOfProps(2);
    deck::qs_inp_span(4.0f);
    deck::MaxSlabDepth(130);
    loads::SuperLoad(10.0f);
    UDL::Temporary(9.0f);
    const Outcome o = Run();
    EXPECT_FALSE(o.passed);
    EXPECT_TRUE(o.checkFailed);
    EXPECT_EQ(o.depth, 130);
    EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage");
}

TEST_F(EndToEndTest, ShearBondNeverTakesVX60Beyond1_1mm) {
    // A heavy line of load across a propped span: shear bond governs, and once the deck is
    // 1.10 mm only a deeper slab may help it.
    deck::NumberOfProps(1);
    PaIn::NumLoads(1);
    SetPartialLoad(1, 2, 5000.0, 0.0, 0.0, 1.45f, 1.45f, 0.1f, 0.1f, "Y");
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_LE(o.gauge, 1.10f);
    EXPECT_GT(o.depth, 130);
    EXPECT_EQ(deckout.crit_check, 3);
    EXPECT_GT(AnalyseAt("1.10", 130).ratios[results::kShearBondCheck], 1.0f);
    EXPECT_GT(deckout.punch_capacity, 0.0f); // the load is concentrated: punching was checked
}

TEST_F(EndToEndTest, PartialLoadsAddToTheLoadEffects) {
    deck::NumberOfProps(1);
    deck::AnalysisAndDesign("N");
    Run();
    const float Mu = deckout.Mu, Vsb = deckout.sb_design_shear, tl = deckout.tl_defl;
    EXPECT_EQ(deckout.punch_capacity, 0.0f); // no concentrated load: no punching check

    // An area load, a line load across the slab and a point load, none concentrated.
    PaIn::NumLoads(3);
    SetPartialLoad(1, 0, 2.0, 1.0, 1.0, 0.8f, 0.5f, 1.0f, 1.0f, "N");
    SetPartialLoad(2, 1, 8.0, 2.0, 0.0, 1.5f, 0.0f, 0.1f, 3.0f, "N");
    SetPartialLoad(3, 2, 400.0, 200.0, 0.0, 1.4f, 1.4f, 0.1f, 0.1f, "N");
    const Outcome o = Run();
    EXPECT_GT(deckout.Mu, Mu);
    EXPECT_GT(deckout.sb_design_shear, Vsb);
    EXPECT_GT(deckout.tl_defl, tl);
    EXPECT_EQ(deckout.punch_capacity, 0.0f);
    EXPECT_EQ(o.gauge, 0.90f);
}

TEST_F(EndToEndTest, HalfHourFireNeedsOnlyTheMinimumMeshAndInsulation) {
    deck::NumberOfProps(1);
    deck::qs_fire_rate(0.5f);
    deck::ScreedDepth(10);
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_EQ(deckout.mesh_curr.str(), mesh_size.str());
    EXPECT_EQ(deckout.Mf, 0.0f); // no fire moment design
    EXPECT_NE(deckout.crit_check, 8);
    EXPECT_EQ(deckout.ins_provided, 140.0f); // 130 slab + 10 screed
    // Trapezoidal deck, half an hour: minimum depth 50 + the whole 60 mm profile.
    EXPECT_EQ(deckout.ins_required, 110.0f);
}

TEST_F(EndToEndTest, HourFireWithMeshIsJudgedByItsMomentRatio) {
    deck::NumberOfProps(1);
    deck::SlabDepth(140);
    deck::qs_fire_rate(1.0f);
    const Outcome o = Run();
    EXPECT_TRUE(o.ratios.fire_counted);
    EXPECT_GT(deckout.Mf, 0.0f);
    EXPECT_EQ(deckout.ins_provided, 140.0f);
    // Trapezoidal deck, an hour: minimum depth 90 + half the 60 mm profile.
    EXPECT_EQ(deckout.ins_required, 120.0f);
    EXPECT_EQ(deckout.nbars_curr, 0); // no bars entered
    // Fire never moves the configuration.
    deck::qs_fire_rate(0.0f);
    const Outcome cold = Run();
    EXPECT_EQ(cold.gauge, o.gauge);
    EXPECT_EQ(cold.depth, o.depth);
}

TEST_F(EndToEndTest, FireBarsChosenByTheDesign) {
    // A single span at an hour and a half: the mesh over the deck alone cannot carry the fire
    // moment, so the design adds bars from the entered diameter up.
    deck::qs_profile("VX80");
    deck::Gauge("1.00");
    deck::qs_inp_span(3.4f);
    deck::SlabDepth(150);
    deck::qs_fire_rate(1.5f);
    fire::BarsPerTrough("M");
    fire::BarDiameter(12);
    fire::BarHeight(40);
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_GE(deckout.nbars_curr, 1);
    EXPECT_GE(deckout.bar_dia_curr, 12);
    EXPECT_LE(o.ratios[results::kFireCheck], 1.001f);
}

TEST_F(EndToEndTest, SteelFibresUseTheFibreTable) {
    deck::NumberOfProps(1);
    deck::SlabDepth(140);
    deck::qs_fire_rate(1.0f);
    fire::ReinforcementType(1);
    fire::BarsPerTrough("0");
    // Steel fibres are designed in the wizard, which computes their fire load first.
    const Outcome o = Run(design_run::FrontEnd::Wizard);
    // The fire "moment" of the fibre route is the effective span against the table's span.
    EXPECT_FLOAT_EQ(deckout.Mf, g_objStrovaneFireTable->EffectiveSpan(3.0f, 0.0f));
    EXPECT_GT(deckout.Mfc, 0.0f);
    EXPECT_TRUE(o.ratios.fire_counted);
    EXPECT_EQ(deckout.nbars_curr, 0);
}

TEST_F(EndToEndTest, DeepDeckOnAProp) {
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    deck::NumberOfProps(1);
    deck::qs_inp_span(4.0f);
    deck::SlabDepth(220);
    deck::MaxSlabDepth(300);
    deck::qs_fire_rate(1.0f);
    fire::BarsPerTrough("M");
    fire::BarDiameter(12);
    fire::BarHeight(70);
    const Outcome o = Run();
    EXPECT_TRUE(o.passed);
    EXPECT_GE(deckout.nbars_curr, 1);        // "M" starts the deep deck with one bar
    EXPECT_EQ(deckout.ins_required, 215.0f); // fixed depth of the deep deck, NW, an hour
    EXPECT_EQ(deckout.ins_provided, 220.0f);
}

TEST_F(EndToEndTest, DeepDeckOnALongSpanHasItsOwnConstructionStage) {
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    deck::qs_inp_span(5.4f);
    deck::SlabDepth(250);
    deck::MaxSlabDepth(320);
    const Outcome o = Run();
    EXPECT_GT(deckout.ConStageEffSpan, 3.0f);
    if (!ConstructionPassesAt("1.00")) {
        EXPECT_EQ(o.gauge, 1.20f); // the stage steps the deck while it fails
    }
    if (!ConstructionPassesAt("1.20")) {
        EXPECT_FALSE(o.passed);
        EXPECT_EQ(o.failureText.rfind("Failed Construction Stage", 0), 0u);
    }
}

TEST_F(EndToEndTest, LightweightConcreteTwoUnequalSpans) {
    deck::qs_profile("VX80");
    deck::NumberOfSpans(2);
    deck::UnequalSpans("Y");
    deck::NumberOfProps(0);
    deck::qs_inp_span(3.2f);
    deck::SlabDepth(140);
    deck::ConcreteType(1);
    deck::qs_wc_wet(1900);
    deck::qs_wc_dry(1800);
    deck::qs_fire_rate(1.0f);
    const Outcome o = Run();
    EXPECT_TRUE(o.ratios.fire_counted);
    // Trapezoidal deck, lightweight concrete, an hour: minimum depth 80 + half the 80 mm profile.
    EXPECT_EQ(deckout.ins_required, 120.0f);
    EXPECT_GE(o.depth, 140);
}

} // namespace
