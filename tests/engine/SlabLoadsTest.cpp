// Slab loads: concrete weight, self weights and their reactions, uniform-load reactions and the
// modular ratio weighted by the permanent share of the load.

#include <cmath>
#include <gtest/gtest.h>

#include "engine/NumericRules.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ConstructionFixture.h"

namespace {

using namespace basVxDsn;
using constructiontest::EngineTest;

class SlabLoadsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDeck("VX60", "0.90"); // dp 60 mm, 0.04 m3/m2 in the troughs, deck 0.09 kN/m2
    }
};

TEST_F(SlabLoadsTest, ConcreteWeightIsConcreteAboveTheProfilePlusTheTroughs) {
    deckout.Ds_curr = 130;
    // (0.130 - 0.060 + 0.04) m3/m2 x 2400 kg/m3 x 0.00981 = 0.11 x 23.544 = 2.58984 kN/m2
    EXPECT_NEAR(ConcreteWeight("W"), 2.58984f, 2e-6f);
    EXPECT_EQ(RoundN(ConcreteWeight("W"), 3), 2.590f);
    // dry 2350 kg/m3: 0.11 x 23.0535 = 2.535885
    EXPECT_NEAR(ConcreteWeight("D"), 2.535885f, 2e-6f);
    EXPECT_EQ(ConcreteWeight("w"), 0.0f); // only the capital codes name a density
    EXPECT_EQ(ConcreteWeight("X"), 0.0f);
}

TEST_F(SlabLoadsTest, DryPondingIsAddedOnlyWhenTheDeflectionExceedsOneTenthOfTheDepth) {
    deckout.Ds_curr = 120;
    deckout.ConStageEffSpan = 3.0f;
    // Without ponding: deck 0.09 + dry concrete (0.06 + 0.04) x 23.0535 + mesh 0.03 = 2.42535
    deckout.d = 12.0f; // 120 / 10 = 12 is not less than 12
    SelfWeights(3);
    EXPECT_NEAR(slab_self, 2.42535f, 2e-6f);
    EXPECT_EQ(deckout.comp_self_wt, slab_self);

    // 12.1 mm over 3 m: a shallow circular segment has area 2/3 L s to within (s/L)^2, so the
    // ponded concrete weighs 2/3 x 0.0121 x 23.0535 = 0.185965 kN/m2.
    deckout.d = 12.1f;
    SelfWeights(3);
    EXPECT_NEAR(slab_self, 2.42535f + 0.185965f, 1e-5f);
}

TEST_F(SlabLoadsTest, PondedWeightStaysRightForEverySag) {
    // Sag of half the chord (50 mm on 0.1 m): a semicircle, area pi (L/2)^2 / 2, weight pi L / 8 x
    // rho g: pi x 0.1 / 8 x 23.0535 = 0.905309 kN/m2.
    EXPECT_NEAR(PondedConcreteWeight(0.1f, 50.0f, 2350.0f), 0.905309, 1e-6);
    // Sag 0.08 on a chord of 0.1: R = (0.0025 + 0.0064) / 0.16 = 0.055625 m; the major segment
    // is the circle less the minor segment of angle 2 asin(L / 2R): 1.724980 kN/m2.
    const double deep = PondedConcreteWeight(0.1f, 80.0f, 2350.0f);
    EXPECT_NEAR(deep, 1.724980, 1e-5);
    // The weight keeps growing with the sag and never turns negative.
    double previous = 0;
    for (int s_mm = 5; s_mm <= 200; s_mm += 5) {
        const double w = PondedConcreteWeight(0.1f, static_cast<float>(s_mm), 2350.0f);
        EXPECT_TRUE(std::isfinite(w));
        EXPECT_GT(w, previous) << "sag " << s_mm << " mm";
        previous = w;
    }
    EXPECT_EQ(PondedConcreteWeight(0.0f, 10.0f, 2350.0f), 0.0);
    EXPECT_EQ(PondedConcreteWeight(3.0f, 0.0f, 2350.0f), 0.0);
    // A sag of 10^-36 mm ponds nothing (its radius of curvature exceeds any single value).
    EXPECT_EQ(PondedConcreteWeight(3.0f, 1.0e-36f, 2350.0f), 0.0);
}

TEST_F(SlabLoadsTest, DeepSagInTheCompositeSelfWeightNeverMakesItNegative) {
    // A failed construction stage can leave a sag far beyond half the effective span.
    deckout.Ds_curr = 120;
    deckout.ConStageEffSpan = 0.1f;
    deckout.d = 80.0f;
    SelfWeights(4);
    // 2.42535 + the major segment of the test above, 1.724980
    EXPECT_NEAR(slab_self, 2.42535f + 1.724980f, 1e-5f);
}

TEST_F(SlabLoadsTest, MeshAndBarWeights) {
    deckout.Ds_curr = 120;
    fire::ReinforcementType(1); // steel fibres: no mesh
    EXPECT_EQ(basStrovane::ExtraFactor(), 0.0);
    SelfWeights(3);
    EXPECT_NEAR(slab_self, 2.39535f, 2e-6f); // 0.09 + 2.30535

    fire::ReinforcementType(0);
    EXPECT_EQ(basStrovane::ExtraFactor(), 0.03);
    deckout.nbars_curr = 1;
    deck::qs_fire_rate(0.5f); // no fire design: bars weigh nothing
    SelfWeights(3);
    EXPECT_NEAR(slab_self, 2.42535f, 2e-6f);
    deck::qs_fire_rate(1.0f); // bars add 0.03
    SelfWeights(3);
    EXPECT_NEAR(slab_self, 2.45535f, 2e-6f);
}

TEST_F(SlabLoadsTest, ReactionsOfTheSelfWeightByMode) {
    deckout.Ds_curr = 120; // unfactored self weight 2.42535 kN/m2 (see above)
    deck::qs_inp_span(4.0f);
    SelfWeights(1);
    // moment: factored 1.4 x 2.42535 = 3.39549, reaction x 4 / 2 = 6.79098
    EXPECT_NEAR(slab_self, 3.39549f, 2e-6f);
    EXPECT_NEAR(react.mom_slab, 6.79098f, 4e-6f);
    EXPECT_NEAR(deckout.comp_self_wt, 2.42535f, 2e-6f);

    SelfWeights(2); // unpropped: the deck carries the slab, no reaction
    EXPECT_NEAR(slab_self, 3.39549f, 2e-6f);
    EXPECT_EQ(react.shr_slab, 0.0f);
    deck::NumberOfProps(1);
    SelfWeights(2);
    EXPECT_NEAR(react.shr_slab, 6.79098f, 4e-6f);

    SelfWeights(5); // fire limit state: unfactored, 2.42535 x 2 = 4.8507
    EXPECT_NEAR(slab_self, 2.42535f, 2e-6f);
    EXPECT_NEAR(react.fire_slab, 4.8507f, 4e-6f);
}

TEST_F(SlabLoadsTest, UniformLoadReactions) {
    deck::qs_inp_span(4.0f);
    loads::DeadLoad(2.0f);
    loads::SuperLoad(5.0f);
    UDL::Temporary(3.0f);
    UDL::Permanent(1.0f);
    UDL::Partitions(1.0f);
    UdlReactions();
    // (1.4 x 2 + 1.6 x 5) x 4 / 2 = 21.6
    EXPECT_NEAR(react.UDL_tot, 21.6f, 2e-5f);
    // (2 + 0.8 x 3 + 1 + 1) x 4 / 2 = 12.8
    EXPECT_NEAR(react.UDL_fire, 12.8f, 2e-5f);
}

TEST_F(SlabLoadsTest, ModularRatioFollowsThePermanentShareOfTheLoad) {
    deck::qs_inp_span(5.0f);
    slab_self = 3.0f;
    loads::DeadLoad(1.0f);
    loads::SuperLoad(4.0f);

    // All of the super load permanent: the long-term ratio exactly, 18 normal weight, 25
    // lightweight.
    UDL::Permanent(3.0f);
    UDL::Partitions(1.0f);
    EXPECT_EQ(LoadTotals(0), 18.0f);
    deck::ConcreteType(1);
    EXPECT_EQ(LoadTotals(0), 25.0f);
    deck::ConcreteType(0);

    // Half of it temporary: total (1 + 4 + 3) x 5 = 40, permanent 5 x (0 + 2 + 3 + 1) = 30,
    // 6 + 30 / 40 x 12 = 15.
    UDL::Permanent(2.0f);
    UDL::Partitions(0.0f);
    EXPECT_FLOAT_EQ(LoadTotals(0), 15.0f);
}

TEST_F(SlabLoadsTest, ModularRatioOfAPartialLoadStripUsesItsRowOnly) {
    deck::qs_inp_span(5.0f);
    slab_self = 3.0f;
    loads::DeadLoad(1.0f);
    loads::SuperLoad(4.0f);
    UDL::Permanent(2.0f);
    PaIn::NumLoads(2);
    Pa(1).be = 0.5f;
    pa_tdm(StripOf{1}, LoadOf{1}) = 2.0f;
    pa_tpm(StripOf{1}, LoadOf{1}) = 1.0f;
    pa_ttm(StripOf{1}, LoadOf{1}) = 3.0f;
    pa_tdm(StripOf{1}, LoadOf{2}) = 1.0f;
    pa_ttm(StripOf{1}, LoadOf{2}) = 1.0f;
    pa_tdm(StripOf{2}, LoadOf{1}) = 100.0f; // another strip's row: not counted
    pa_tdm(StripOf{1}, LoadOf{3}) = 100.0f; // a load beyond NumLoads: not counted
    // uniform 8 x 5 x 0.5 = 20; Pd 3, Pp 1, Pt 4: total 28;
    // permanent 0.5 x 5 x (0 + 2 + 3 + 1) + 3 + 1 = 19; 6 + 19 / 28 x 12 = 14.142857
    EXPECT_NEAR(LoadTotals(1), 14.142857f, 2e-6f);
}

TEST_F(SlabLoadsTest, ModularRatioWithNoLoadAtAllIsTheLongTermRatio) {
    deck::qs_inp_span(0.0f);
    slab_self = 3.0f;
    EXPECT_EQ(LoadTotals(0), 18.0f);
}

TEST_F(SlabLoadsTest, TraceBlocksOfTheSelfWeight) {
    TraceOn();
    deckout.Ds_curr = 120;
    deck::qs_inp_span(4.0f);
    SelfWeights(5);
    // Every value is held in single precision: the density factor 2350 x 0.00981 = 23.0535 is
    // held as 23.0534992, the dry concrete (0.06 + 0.04) x 23.0534992 as 2.3053498 (shown
    // 2.30535), the self weight 0.09 + 2.3053498 + 0.03 as 2.4253497 (shown 2.42535), and its
    // reaction 2.4253497 x 4 / 2 = 4.8506994 shows as 4.850699.
    const std::vector<std::string> expected = {
        "Log(s) Added [2003-07-18] {",  "    wetdry = [D]",
        "    deckout.Ds_curr = [120]",  "    deckran.dp = [60]",
        "    deckran.volconc = [0.04]", "    deck.qs_wc_wet = [2400]",
        "    deck.qs_wc_dry = [2350]",  "Log(s) Added [2003-07-18] }",
        "Log(s) Added [2003-07-18] {",  "    conc_wgt = [2.30535]",
        "    deckran.wsw = [0.09]",     "    mesh_wt = [0.03]",
        "    deck.qs_fire_rate = [1]",  "    deckout.nbars_curr = [0]",
        "    reinf_wt = [0.03]",        "Log(s) Added [2003-07-18] }",
        "Log(s) Added [2003-07-18] {",  "    slab_self = [2.42535]",
        "    deck.qs_inp_span = [4]",   "    react.fire_slab = [4.850699]",
        "Log(s) Added [2003-07-18] }"};
    EXPECT_EQ(trace_, expected);
}

} // namespace
