// Ultimate moment: the zero-shear search, the design moment of uniform and partial loads, the
// stress-block capacity and the check loop's stepping.
//
// Fixture deck VX60 1.00: area 1500 mm2/m, yield 350 N/mm2, neutral axis 30 mm, profile 60 mm;
// 130 mm slab, grade 30, span 4 m; load factors 1.4 and 1.6.

#include <cmath>

#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "engine/UltimateMoment.h"
#include "engine/ZeroShearPoint.h"
#include "tests/engine/CompositeFixture.h"

namespace {

using namespace basVxDsn;
using compositetest::CompositeTest;

class UltimateMoment : public CompositeTest {
protected:
    // A slab that weighs nothing (no dry density, steel fibres instead of mesh), so the design
    // moment comes from the entered loads alone.
    void Weightless() {
        deck::qs_wc_dry(0.0f);
        fire::ReinforcementType(1);
    }
    void Strips() {
        int16_t code = kCondMoment;
        PartialLoadSupportWidths(code);
        PartialLoadReactions(code);
    }
};

TEST_F(UltimateMoment, ZeroShearSearch) {
    // Uniform strip load of 40 kN over 4 m with RL = 20 kN: zero shear at mid-span.
    nload = 0;
    StartZeroShearSearch(4.0f);
    float x0 = -1;
    ZeroShearPoint(20.0f, 0, x0, 40.0f);
    EXPECT_NEAR(x0, 2.0f, 0.001f);

    // A reaction of 0.001 kN or less stops at once at mid-span.
    StartZeroShearSearch(4.0f);
    ZeroShearPoint(0.001f, 0, x0, 40.0f);
    EXPECT_EQ(x0, 2.0f);

    // A load of no length acts as a point load: 10 kN at 1 m with RL = 7.5 kN. The shear jumps
    // from +7.5 to -2.5 there, so the search closes in on 1 m to the interval tolerance.
    nload = 1;
    pload(1) = 10.0f;
    start(1) = 1.0f;
    load_len(1) = 0.0f;
    StartZeroShearSearch(4.0f);
    ZeroShearPoint(7.5f, 1, x0, 0.0f);
    EXPECT_NEAR(x0, 1.0f, 0.001f);
}

TEST_F(UltimateMoment, UniformLoadMoment) {
    // L^2 (1.4 x 5 + 3.0 + 1.6 x 3) / 8 = 16 x 14.8 / 8 = 29.6 kNm/m at L/2, critical load 1.
    loads::DeadLoad(5.0f);
    loads::SuperLoad(3.0f);
    slab_self = 3.0f; // already factored
    int16_t code = kCondMoment;
    PartialLoadMoments(code);
    EXPECT_NEAR(deckout.Mu, 29.6f, 1e-4f);
    EXPECT_EQ(deckout.mom_x, 2.0f);
    EXPECT_EQ(deckout.mom_crit_load, 1);
}

TEST_F(UltimateMoment, PartialLoadOverTheWholeSlabActsAsAUniformLoad) {
    // 5 kN/m2 dead over the full 10 m x 4 m: strip width 10 m, 1.4 x 5 x 16 / 8 = 14 kNm/m.
    Weightless();
    AreaLoad(1, 0.0f, 4.0f, 0.0f, 10.0f, 5.0);
    PaIn::NumLoads(1);
    react = React{};
    slab_self = 0;
    Strips();
    EXPECT_NEAR(Pa(1).be, 10.0f, 1e-5f);
    int16_t code = kCondMoment;
    PartialLoadMoments(code);
    EXPECT_NEAR(deckout.Mu, 14.0f, 1e-4f);
    EXPECT_NEAR(deckout.mom_x, 2.0f, 0.001f);
    EXPECT_EQ(deckout.mom_crit_load, 1);
}

TEST_F(UltimateMoment, PatchLoadOnItsStripWithTheUniformLoad) {
    // 20 kN/m2 dead on 1 m x 1 m at x 0.5..1.5, mid-width: lp = 1 m, B = 1 x (1 - 1/4) = 0.75,
    // be = 1.14 + 1.5 = 2.64 m; factored P = 28 kN, its left reaction 28 x 3/4 = 21 kN.
    // Super load 2.5 kN/m2 (4 kN/m2 factored): 8 kN per metre at each support, 10.56 kN/m on
    // the strip. RL = 8 x 2.64 + 21 = 42.12 kN.
    // Shear 42.12 - 10.56 x - 28 (x - 0.5) = 0 at x0 = 56.12 / 38.56 = 1.45539 m;
    // M = x0 RL - 10.56 x0^2 / 2 - 28 (x0 - 0.5)^2 / 2 = 37.338 kNm, / 2.64 = 14.143 kNm/m.
    Weightless();
    loads::SuperLoad(2.5f);
    AreaLoad(1, 0.5f, 1.0f, 4.5f, 1.0f, 20.0);
    PaIn::NumLoads(1);
    slab_self = 0;
    react = React{};
    react.UDL_tot = 1.6f * 2.5f * 4.0f / 2.0f;
    Strips();
    ASSERT_NEAR(Pa(1).be, 2.64f, 1e-5f);
    int16_t code = kCondMoment;
    PartialLoadMoments(code);
    const double x0 = 56.12 / 38.56;
    const double M = x0 * 42.12 - 10.56 * x0 * x0 / 2 - 28 * (x0 - 0.5) * (x0 - 0.5) / 2;
    EXPECT_NEAR(deckout.mom_x, x0, 0.001);
    EXPECT_NEAR(deckout.Mu, M / 2.64, 1e-3);
    EXPECT_EQ(deckout.mom_crit_load, 1);
}

struct CapacityCase {
    const char *what;
    float area_mm2;
    int16_t Ds;
    float Dconc, lever, Fc, Mc;
    bool atLimit;
};

TEST_F(UltimateMoment, StressBlockCapacity) {
    // Ft = 350 x 0.93 x area; x = Ft / (0.45 x 30 x 1000); dp_eff = Ds - 30;
    // D_max = min(Ds - 60, 0.45 dp_eff); lever = min(0.95 dp_eff, dp_eff - Dconc / 2).
    const CapacityCase cases[] = {
        // 1500: Ft 488250, x = 36.1667 < 45; lever = 100 - 18.0833; Mc = 488250 x 81.9167.
        {"deck governs", 1500, 130, 36.16667f, 81.91667f, 488250, 39.99581f, false},
        // 3000 in 100 mm: Ft 976500, x = 72.33 > D_max = min(40, 31.5); Fc = 13500 x 31.5.
        {"concrete governs", 3000, 100, 31.5f, 54.25f, 425250, 23.06981f, true},
        // 100: x = 2.41 mm, lever capped at 0.95 x 100.
        {"lever capped", 100, 130, 2.411111f, 95.0f, 32550, 3.09225f, false},
    };
    for (const CapacityCase &c : cases) {
        deckran.area = c.area_mm2;
        deckout.Ds_curr = c.Ds;
        float Ft = 0;
        const float D_max = MomentCapacity(Ft);
        EXPECT_NEAR(deckout.Dconc, c.Dconc, 1e-4f) << c.what;
        EXPECT_NEAR(deckout.lever, c.lever, 1e-4f) << c.what;
        EXPECT_NEAR(deckout.Fc, c.Fc, 0.1f) << c.what;
        EXPECT_NEAR(deckout.Mc, c.Mc, 1e-4f) << c.what;
        EXPECT_LE(deckout.lever, 0.95f * deckout.dp_eff) << c.what;
        EXPECT_EQ(deckout.Dconc >= D_max, c.atLimit) << c.what;
    }
}

TEST_F(UltimateMoment, CapacityEqualToTheDesignMomentAtThreeDecimalsPasses) {
    // Mc = 39.99581 -> 39.996. Mu = 1.4 gk x 16 / 8 = 39.9959 (above Mc before rounding) ->
    // 39.996: the check passes on the rounded figures.
    Weightless();
    deck::AnalysisAndDesign("N");
    loads::DeadLoad(float(39.9959 / 2.8));
    MomentLoop();
    EXPECT_EQ(deckout.Mc, 39.996f);
    EXPECT_EQ(deckout.Mu, 39.996f);
    EXPECT_EQ(deckout.check_failed, "N");
    EXPECT_EQ(last_run(kLastRunMoment), (ConfigPair{1.0f, 130.0f}));
}

TEST_F(UltimateMoment, AnalysisOnlyRecordsTheFailure) {
    Weightless();
    deck::AnalysisAndDesign("N");
    loads::DeadLoad(20.0f); // Mu = 56 kNm/m against 39.996
    MomentLoop();
    EXPECT_EQ(deckout.Mu, 56.0f);
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.0f);
    EXPECT_EQ(deckout.Ds_curr, 130);
    EXPECT_EQ(runrpt, 0);
}

TEST_F(UltimateMoment, DeckGoverningStepsTheGaugeFirst) {
    // Mu = 2.8 x 15 = 42 kNm/m > 39.996. VX60 1.10 (area 1650): Ft = 537075, x = 39.78 mm,
    // lever = 100 - 19.89, Mc = 43.024: passes at 1.10 mm in the same 130 mm slab.
    Weightless();
    loads::DeadLoad(15.0f);
    MomentLoop();
    EXPECT_EQ(deckout.gauge_curr, 1.1f);
    EXPECT_EQ(deckran.area, 1650.0f);
    EXPECT_EQ(deckout.Ds_curr, 130);
    EXPECT_NEAR(deckout.Mc, 43.024f, 0.001f);
    EXPECT_EQ(runrpt, 1);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(UltimateMoment, StressBlockAtItsLimitDeepensTheSlabAtOnce) {
    // Area 3000 in 100 mm: Mc = 23.070 (concrete governs). Mu = 2.8 x 25 / 2.8 = 25 kNm/m.
    // 105 mm: D_max = min(45, 33.75), lever = 75 - 16.875, Mc = 455625 x 58.125 = 26.483.
    Weightless();
    deckran.area = 3000;
    deckout.Ds_curr = 100;
    loads::DeadLoad(float(25.0 / 2.8));
    MomentLoop();
    EXPECT_EQ(deckout.Ds_curr, 105);
    EXPECT_EQ(deckout.gauge_curr, 1.0f); // no heavier gauge tried
    EXPECT_NEAR(deckout.Mc, 26.483f, 0.001f);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(UltimateMoment, StripsFollowTheDeeperSlabWhenTheConstructionStageStepsTheGauge) {
    // Concrete-governed deck in 100 mm as above, UDL moment 2.8 x 8.5 = 23.8 kNm/m plus a
    // small central patch: fails at 100 mm, passes at 105 mm (Mc 26.483 at any gauge here).
    // A construction load of 5.38 kN/m2 passes the construction stage at 100 mm
    // (1.4 x 0.94 + 1.6 x 5.38 = 9.93 <= Wu = 8 x 20 / 16 = 10) and fails it at 105 mm
    // (10.09 > 10), so the construction stage steps the gauge after the slab has deepened.
    // The moment strips must then be those of the 105 mm slab: be = bm + L/2 with
    // bm = 1 + 2 x (105 - 60) / 1000 = 1.09 m.
    Weightless();
    loads::ConstructionLoad(5.38f);
    deckran.area = 3000;
    deckout.Ds_curr = 100;
    loads::DeadLoad(8.5f);
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 1.0);
    PaIn::NumLoads(1);
    UdlReactions(); // as the design does before its checks
    MomentLoop();
    ASSERT_EQ(deckout.Ds_curr, 105);
    EXPECT_GT(deckout.gauge_curr, 1.0f); // the construction stage stepped it
    EXPECT_NEAR(Pa(1).be, 1.09f + 2.0f, 1e-5f);
    EXPECT_NEAR(pa_widths(1).mom_from, 5.0f - 1.545f, 1e-5f);
}

TEST_F(UltimateMoment, NothingLeftToChangeEndsFailed) {
    Weightless();
    loads::DeadLoad(40.0f); // Mu = 112 kNm/m: no gauge or depth up to 150 mm carries it
    MomentLoop();
    EXPECT_EQ(deckout.gauge_curr, 1.2f);
    EXPECT_EQ(deckout.Ds_curr, 150);
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_LT(deckout.Mc, deckout.Mu);
    EXPECT_EQ(last_run(kLastRunMoment), (ConfigPair{1.2f, 150.0f}));
}

} // namespace
