// Vertical shear: design shear of uniform and partial loads, the trough capacity and the loop.
//
// Fixture deck VX60 1.00: area 1500 mm2/m, neutral axis 30 mm, trough widths 500 (top) and
// 400 (bottom) mm/m; 130 mm slab, so dp_eff = 100 mm; grade 30 normal-weight concrete.
// At dp_eff = 100: p = 1500 x 100 / (100 x 1000) = 1.5 %, r = 400 / 100 = 4,
//   vc = 0.79 x 1.5^0.33333 x 4^0.25 x (30/25)^0.33333 / 1.25 = 1.087232 N/mm2,
// below 0.8 sqrt 30 = 4.382 and 5; trapezoidal trough width (500 + 400) / 2 = 450 mm/m;
//   capacity = 100 x 450 x 1.087232 / 1000 = 48.925 kN/m.

#include <cmath>

#include "engine/PartialLoads.h"
#include "engine/VerticalShear.h"
#include "tests/engine/CompositeFixture.h"

namespace {

using namespace basVxDsn;
using compositetest::CompositeTest;

constexpr float kVc = 1.087232f;

class VerticalShear : public CompositeTest {
protected:
    void SetUp() override {
        CompositeTest::SetUp();
        deck::ProfileType("T");
    }
    void Strips() {
        int16_t code = kCondVerticalShear;
        PartialLoadSupportWidths(code);
        PartialLoadReactions(code);
    }
};

TEST_F(VerticalShear, UniformLoadAndTrapezoidalTroughs) {
    react.shr_slab = 2.0f;
    react.UDL_tot = 12.5f;
    modVxw::VSEffectiveWidthFrom(7.7f);
    VerticalShearCapacity();
    EXPECT_EQ(deckout.vs_design_shear, 14.5f);
    EXPECT_EQ(deckout.vs_crit_load, 1);
    EXPECT_EQ(deckout.vs_crit_side, "L");
    EXPECT_EQ(modVxw::VSEffectiveWidthFrom(), 7.7f); // untouched without partial loads
    EXPECT_EQ(deckout.dp_eff, 100.0f);
    EXPECT_EQ(deckout.vs_trough_width, 450.0f);
    EXPECT_NEAR(deckout.vs_deck_pct, 1.5f, 1e-6f);
    EXPECT_NEAR(deckout.vs_vc, kVc, 1e-5f);
    EXPECT_NEAR(deckout.vs_capacity, 48.925f, 0.001f);

    deck::ProfileType("R"); // re-entrant: the top width alone
    VerticalShearCapacity();
    EXPECT_EQ(deckout.vs_trough_width, 500.0f);
}

struct StressCase {
    const char *what;
    float area, na_height, fcu;
    int16_t concrete;
    float pct, vc;
};

TEST_F(VerticalShear, ConcreteShearStressLimits) {
    // vc = 0.79 p^0.33333 r^0.25 (min(fcu, 40) / 25)^0.33333 / 1.25, then the limits.
    const StressCase cases[] = {
        // 3600 mm2/m over 100 mm: 3.6 % used as 3.
        {"steel percentage capped", 3600, 30, 30, 0, 3.0f, 1.369823f},
        // Ds 130, na 129.9: dp_eff 0.1 mm, r = 4000. Formula 8.48 (grade 40 used) > 0.8 sqrt 50
        // = 5.657 > 5: vc = 5.
        {"grade 50 normal weight", 1500, 129.9f, 50, 0, 3.0f, 5.0f},
        // Lightweight: 0.8 x 8.48 = 6.78 > 0.63 sqrt 50 = 4.455 > 4: vc = 4.
        {"grade 50 lightweight", 1500, 129.9f, 50, 1, 3.0f, 4.0f},
        // Lightweight grade 30: 0.8 x 7.70 = 6.16 > 0.63 sqrt 30 = 3.4507 (below 4).
        {"grade 30 lightweight", 1500, 129.9f, 30, 1, 3.0f, 3.450652f},
    };
    for (const StressCase &c : cases) {
        deckran.area = c.area;
        deckran.na_height = c.na_height;
        deck::ConcreteGrade(c.fcu);
        deck::ConcreteType(c.concrete);
        VerticalShearCapacity();
        EXPECT_NEAR(deckout.vs_deck_pct, c.pct, 1e-5f) << c.what;
        EXPECT_NEAR(deckout.vs_vc, c.vc, 1e-5f) << c.what;
    }
}

TEST_F(VerticalShear, DeepSlabAndHighGradeUseTheirLimits) {
    // dp_eff 450 mm: r = 0.889 used as 1; p = 1500 x 100 / 450000 = 0.3333 %:
    // vc = 0.79 x 0.3333^0.33333 x 1 x 1.2^0.33333 / 1.25 = 0.465663.
    deckout.Ds_curr = 480;
    VerticalShearCapacity();
    EXPECT_NEAR(deckout.vs_vc, 0.465663f, 1e-5f);
    // Grade 50 enters the formula as 40: the same stress as grade 40 at the fixture depth.
    deckout.Ds_curr = 130;
    deck::ConcreteGrade(40.0f);
    VerticalShearCapacity();
    const float at40 = deckout.vs_vc;
    deck::ConcreteGrade(50.0f);
    VerticalShearCapacity();
    EXPECT_EQ(deckout.vs_vc, at40);
    EXPECT_NEAR(at40, 1.196652f, 1e-5f); // (40/25)^0.33333 in place of (30/25)^0.33333
}

TEST_F(VerticalShear, PartialLoadStrips) {
    // Two equal loads at the same x but far apart across the slab give equal strip shears: the
    // lower-numbered is critical. A third, nearer the right support, is critical there.
    // Strip width for vertical shear of a 1 m x 1 m load centred 2 m in: bm + L/4 = 2.14 m.
    AreaLoad(1, 1.5f, 1.0f, 1.5f, 1.0f, 5.0);
    AreaLoad(2, 1.5f, 1.0f, 7.5f, 1.0f, 5.0);
    PaIn::NumLoads(2);
    react = React{};
    react.UDL_tot = 4.0f;
    Strips();
    VerticalShearCapacity();
    // (4 x 2.14 + 1.4 x 5 / 2) / 2.14 = 4 + 3.5 / 2.14 = 5.63551 kN/m, left (tie goes left).
    EXPECT_NEAR(deckout.vs_design_shear, 4.0f + 3.5f / 2.14f, 1e-5f);
    EXPECT_EQ(deckout.vs_crit_load, 1);
    EXPECT_EQ(deckout.vs_crit_side, "L");
    EXPECT_NEAR(modVxw::VSEffectiveWidthFrom(), 2.0f - 1.07f, 1e-5f);
    EXPECT_NEAR(modVxw::VSEffectiveWidthTo(), 2.0f + 1.07f, 1e-5f);

    // Load 3: 20 kN/m2 at x 3..4 (centre 0.5 m from the right support), mid-width:
    // lp = 0.5, B = 0.5 x 0.875 x 0.5 = 0.21875, b = 1.14 + 0.4375 = 1.5775 m;
    // VR = 4 x 1.5775 + 28 x 3.5 / 4 = 30.81 kN, per metre 19.5309.
    AreaLoad(3, 3.0f, 1.0f, 4.5f, 1.0f, 20.0);
    PaIn::NumLoads(3);
    Strips();
    VerticalShearCapacity();
    EXPECT_EQ(deckout.vs_crit_load, 3);
    EXPECT_EQ(deckout.vs_crit_side, "R");
    EXPECT_NEAR(deckout.vs_design_shear, (4.0f * 1.5775f + 24.5f) / 1.5775f, 1e-4f);
}

TEST_F(VerticalShear, NoStripShearLeavesTheWidthsAlone) {
    // Unpropped, no uniform load and a partial load without load: no strip shear above 0. The
    // critical load was never set (0), so there is no width to copy.
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 0.0);
    PaIn::NumLoads(1);
    react = React{};
    deckout.vs_crit_load = 0;
    modVxw::VSEffectiveWidthFrom(7.7f);
    modVxw::VSEffectiveWidthTo(8.8f);
    Strips();
    VerticalShearCapacity();
    EXPECT_EQ(deckout.vs_design_shear, 0.0f);
    EXPECT_EQ(deckout.vs_crit_load, 0);
    EXPECT_EQ(modVxw::VSEffectiveWidthFrom(), 7.7f);
    EXPECT_EQ(modVxw::VSEffectiveWidthTo(), 8.8f);
}

TEST_F(VerticalShear, EqualAtThreeDecimalsPasses) {
    // Re-entrant trough of 113.5425 mm/m: capacity 100 x 113.5425 x 1.087232 / 1000 = 12.3447
    // -> 12.345; design 12.3453, above it -> 12.345: the check passes on the rounded figures.
    deck::ProfileType("R");
    deckran.trough_top_per_m = 113.5425f;
    deck::AnalysisAndDesign("N");
    react.UDL_tot = 12.3453f;
    VerticalShearLoop();
    EXPECT_EQ(deckout.vs_capacity, 12.345f);
    EXPECT_EQ(deckout.vs_design_shear, 12.345f);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(VerticalShear, LoopDeepensTheSlabOnly) {
    // Capacity 100 x 450 x vc at each depth: 48.93 (130), 49.93, 50.91, 51.86, 52.79, 53.69,
    // 54.58 (160): a design shear of 54 kN/m passes at 160 mm, gauge unchanged.
    deck::MaxSlabDepth(170);
    react.UDL_tot = 54.0f;
    VerticalShearLoop();
    EXPECT_EQ(deckout.Ds_curr, 160);
    EXPECT_EQ(deckout.gauge_curr, 1.0f);
    EXPECT_NEAR(deckout.vs_capacity, 54.577f, 0.001f);
    EXPECT_EQ(deckout.check_failed, "N");
    EXPECT_EQ(runrpt, 1);
    EXPECT_EQ(last_run(kLastRunVerticalShear), (ConfigPair{1.0f, 160.0f}));
}

TEST_F(VerticalShear, LoopEndsFailedAtTheLargestDepthOrAtOnceForAnalysisOnly) {
    react.UDL_tot = 54.0f;
    VerticalShearLoop(); // maximum 150 mm: 52.79 < 54
    EXPECT_EQ(deckout.Ds_curr, 150);
    EXPECT_EQ(deckout.gauge_curr, 1.0f);
    EXPECT_EQ(deckout.check_failed, "Y");

    ResetResults();
    deckout.Ds_curr = 130;
    deck::AnalysisAndDesign("N");
    VerticalShearLoop();
    EXPECT_EQ(deckout.Ds_curr, 130);
    EXPECT_EQ(deckout.check_failed, "Y");
}

} // namespace
