// Shear bond with end anchors.
//
// Fixture deck VX60 1.00: area 1500 mm2/m, mr 150, kr 0.02, neutral axis 30 mm; 130 mm slab
// (dp_eff = 100 mm), grade 30, span 4 m. VX60 test values: 1.1 x 1270.18 = 1397.198 mm2/m is
// below 1500, so A' = 1397.198; 1.1 x 39 = 42.9 is not below 30, so f' = 30.
// With Lv = 1 m and b = 1 m:
//   Vs = (150 x 1397.198 / 10^6 + 0.02 x sqrt 30) x 100 / 1.25
//      = (0.2095797 + 0.1095445) x 80 = 25.52994 kN/m.

#include <cmath>

#include "engine/PartialLoads.h"
#include "engine/ShearBond.h"
#include "tests/engine/CompositeFixture.h"

namespace {

using namespace basVxDsn;
using compositetest::CompositeTest;

constexpr float kVs = 25.52994f;

class ShearBond : public CompositeTest {
protected:
    void Strips() {
        int16_t code = kCondShearBond;
        PartialLoadSupportWidths(code);
        PartialLoadReactions(code); // code 2 by now
    }
};

TEST_F(ShearBond, UniformLoadUsesAQuarterSpan) {
    react.shr_slab = 1.5f;
    react.UDL_tot = 12.0f;
    modVxw::SBEffectiveWidthFrom(7.7f);
    ShearBondCapacity();
    EXPECT_EQ(deckout.Lv, 1.0f); // L / 4
    EXPECT_EQ(deckout.sb_design_shear, 13.5f);
    EXPECT_NEAR(deckout.sb_capacity, kVs, 1e-4f);
    EXPECT_EQ(deckout.anchor_capacity, 0.0f);
    EXPECT_EQ(deckout.sb_total_capacity, deckout.sb_capacity);
    EXPECT_EQ(deckout.sb_crit_load, 1);
    EXPECT_EQ(deckout.sb_crit_side, "L");
    EXPECT_EQ(modVxw::SBEffectiveWidthFrom(), 7.7f); // untouched without partial loads
}

struct LimitCase {
    const char *profile;
    float area, fcu;
    float areaUsed, strengthUsed;
};

TEST_F(ShearBond, TestValuesCapTheAreaAndStrength) {
    const LimitCase cases[] = {
        {"VX60", 1500, 30, 1397.198f, 30}, // area above 1.1 x 1270.18
        {"VX60", 1200, 45, 1200, 42.9f},   // 1.1 x 39
        {"VX80", 1500, 40, 1500, 38.39f},  // 1.1 x 34.9 below grade 40
        {"VX80", 1900, 30, 1875.863f, 30}, // 1.1 x 1705.33
        {"VX50", 1500, 40, 1500, 33},      // own area; 1.1 x 30
        {"VX146", 2000, 30, 2000, 30},     // "VX14": own area, grade below 33
        {"AB99", 1500, 30, 0, 0},          // no test values
    };
    for (const LimitCase &c : cases) {
        deck::qs_profile(c.profile);
        deckran.area = c.area;
        deck::ConcreteGrade(c.fcu);
        float areaUsed = -1, strengthUsed = -1;
        ShearBondTestLimits(areaUsed, strengthUsed);
        EXPECT_NEAR(areaUsed, c.areaUsed, 1e-3f) << c.profile << " " << c.area;
        EXPECT_NEAR(strengthUsed, c.strengthUsed, 1e-4f) << c.profile << " " << c.fcu;
    }
}

TEST_F(ShearBond, EndAnchorsAddAtMostHalfTheBondResistance) {
    // Anchor design strength Pd = 0.4 x 100 kN; stress block Dc = 488250 / 13500 = 36.1667 mm.
    // Va = anchors x Pd x (100 - 18.0833) / (1 x 1000); Ve = Va / 2 up to Vs / 2.
    struct Case {
        const char *what;
        float perMetre;
        int32_t reinforcement;
        float reduction;
        int16_t concrete;
        float Ve;
    };
    const Case cases[] = {
        {"mesh", 2, 0, 1, 0, 2 * 40 * 81.91667f / 1000 / 2},                   // 3.27667
        {"fibres, lightweight", 2, 1, 0.5f, 1, 2 * 18 * 81.91667f / 1000 / 2}, // Pd 40x0.5x0.9
        {"unknown reinforcement", 2, 2, 1, 0, 0},
        {"many anchors", 20, 0, 1, 0, kVs / 2}, // 32.77 stops at half of Vs
    };
    for (const Case &c : cases) {
        deck::EndAnchorsPerMetre(c.perMetre);
        fire::ReinforcementType(c.reinforcement);
        deck::StrovaneReductionFactor(c.reduction);
        deck::ConcreteType(c.concrete);
        float A = 0, f = 0;
        ShearBondTestLimits(A, f);
        const ShearBondResistance r = ShearBondResistanceOf(1.0f, 1.0f, A, f);
        EXPECT_NEAR(r.Vs, kVs, 1e-4f) << c.what;
        EXPECT_NEAR(r.Ve, c.Ve, 1e-4f) << c.what;
        EXPECT_NEAR(r.Vs_tot, r.Vs + r.Ve, 1e-5f) << c.what;
        EXPECT_LE(r.Vs_tot, 1.5f * r.Vs + 1e-5f) << c.what;
    }
}

TEST_F(ShearBond, PartialLoadOverTheWholeSlabGivesAQuarterSpanToo) {
    // 5 kN/m2 dead over the whole 10 m x 4 m slab: strip 10 m wide, 200 kN, factored 280 kN,
    // 140 kN at each support, 14 kN/m. The factored self weight (3 kN/m2) of an unpropped slab
    // adds nothing: not to the reactions (react.shr_slab 0), not to the strip load.
    AreaLoad(1, 0.0f, 4.0f, 0.0f, 10.0f, 5.0);
    PaIn::NumLoads(1);
    react = React{};
    slab_self = 3.0f;
    Strips();
    ShearBondCapacity();
    EXPECT_NEAR(deckout.Lv, 1.0f, 1e-3f);
    EXPECT_NEAR(deckout.sb_design_shear, 14.0f, 1e-4f);
    EXPECT_NEAR(deckout.sb_capacity, kVs, 1e-2f);
    EXPECT_EQ(deckout.sb_crit_side, "L"); // equal ratios go left
    EXPECT_EQ(deckout.sb_crit_load, 1);
    EXPECT_NEAR(modVxw::SBEffectiveWidthFrom(), 0.0f, 1e-5f);
    EXPECT_NEAR(modVxw::SBEffectiveWidthTo(), 10.0f, 1e-5f);
}

TEST_F(ShearBond, LoadNearTheRightSupportIsCriticalThere) {
    // 20 kN/m2 dead on 1 m x 1 m at x 3..4, mid-width: factored 28 kN centred 0.5 m from the
    // right support: RL = 28 x 0.5 / 4 = 3.5 kN, RR = 24.5 kN. Strip width: lp = 0.5,
    // B = 0.5 x (1 - 0.125) = 0.4375, b = 1.14 + 0.875 = 2.015 m.
    // Zero shear at 3 + 3.5 / 28 = 3.125 m; shear area 3.5 x 3 + 3.5 x 0.125 / 2 = 10.71875;
    // Lv = 2 x 10.71875 / 28 = 0.765625 m.
    // Vs per metre = (150 x 1397.198 / 765625 + 0.1095445) x 80 = 30.66249 kN/m.
    AreaLoad(1, 3.0f, 1.0f, 4.5f, 1.0f, 20.0);
    PaIn::NumLoads(1);
    react = React{};
    Strips();
    ASSERT_NEAR(Pa(1).br, 2.015f, 1e-5f);
    ShearBondCapacity();
    EXPECT_EQ(deckout.sb_crit_side, "R");
    EXPECT_NEAR(deckout.sb_design_shear, 24.5f / 2.015f, 1e-4f);
    EXPECT_NEAR(deckout.Lv, 0.765625f, 1e-3f);
    EXPECT_NEAR(deckout.sb_capacity, 30.66249f, 0.05f);
}

TEST_F(ShearBond, StripsWithoutAnyLoadGiveZeroResults) {
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 0.0);
    PaIn::NumLoads(1);
    react = React{};
    deckout.sb_crit_load = 0; // nothing has set it since the program started
    modVxw::SBEffectiveWidthFrom(7.7f);
    Strips();
    ShearBondCapacity();
    EXPECT_EQ(deckout.sb_design_shear, 0.0f);
    EXPECT_EQ(deckout.sb_total_capacity, 0.0f);
    EXPECT_EQ(deckout.Lv, 0.0f);
    EXPECT_EQ(deckout.sb_crit_load, 0);
    EXPECT_EQ(modVxw::SBEffectiveWidthFrom(), 7.7f);
}

TEST_F(ShearBond, NoShearSpanLeavesTheBondToKrAlone) {
    // The mr share and the anchors divide by the shear span; without one they give nothing:
    // Vs = 0.02 x sqrt 30 x 100 / 1.25 = 8.76356 kN/m, no anchor share.
    deck::EndAnchorsPerMetre(2.0f);
    float A = 0, f = 0;
    ShearBondTestLimits(A, f);
    const ShearBondResistance r = ShearBondResistanceOf(0.0f, 1.0f, A, f);
    EXPECT_NEAR(r.Vs, 8.76356f, 1e-4f);
    EXPECT_EQ(r.Va, 0.0f);
    EXPECT_EQ(r.Vs_tot, r.Vs);
}

TEST_F(ShearBond, ANegativeShearSpanKeepsTheFormula) {
    // Only a span of exactly nothing is left out; any other span goes through the formula, so
    // a negative one lowers the resistance instead of raising it to the kr share alone.
    // Lv = -1 m: Vs = (-0.2095797 + 0.1095445) x 80 = -8.002816 kN/m;
    // Va = 2 x 40 x (100 - 36.16667 / 2) / -1000 = -6.553333; Ve = Va / 2 = -3.276667, and
    // half of Vs (-4.001408) is less than that, so Ve = -4.001408; Vs_tot = -12.004224.
    deck::EndAnchorsPerMetre(2.0f);
    float A = 0, f = 0;
    ShearBondTestLimits(A, f);
    const ShearBondResistance r = ShearBondResistanceOf(-1.0f, 1.0f, A, f);
    EXPECT_NEAR(r.Vs, -8.002816f, 1e-4f);
    EXPECT_NEAR(r.Va, -6.553333f, 1e-4f);
    EXPECT_NEAR(r.Ve, -4.001408f, 1e-4f);
    EXPECT_NEAR(r.Vs_tot, -12.004224f, 1e-4f);
}

TEST_F(ShearBond, ResistanceIsWorkedInDoubleAndHeldAtEachNamedValue) {
    // The root of f' is part of the double expression for Vs (a root taken in single precision
    // moves the last digit, for example at f' = 24 and Lv = 1 m). The anchor strength Pd is held
    // once after 0.4 x strength x reduction and again after the lightweight factor 0.9.
    deck::ConcreteGrade(24.0f); // VX60: f' = 24, below 1.1 x 39
    deck::EndAnchorsPerMetre(2.0f);
    deck::EndAnchorStrength(50.0f);
    fire::ReinforcementType(1);
    deck::StrovaneReductionFactor(0.55f);
    deck::ConcreteType(1);
    float A = 0, f = 0;
    ShearBondTestLimits(A, f);
    ASSERT_EQ(f, 24.0f);
    const ShearBondResistance r = ShearBondResistanceOf(1.0f, 1.0f, A, f);

    // Vs = (mr A' / (Lv 10^6) + kr sqrt f') dp_eff b / 1.25, dp_eff = 130 - 30 = 100 mm.
    const float Vs = static_cast<float>((150.0 * A / 1.0e6 + double(0.02f) * std::sqrt(24.0)) *
                                        100.0 * 1.0 / 1.25);
    EXPECT_EQ(r.Vs, Vs);
    // Ft = 350 x 0.93 x 1500 = 488250 N; x = 488250 / (24 x 450) = 45.2083 mm above
    // D_max = min(130 - 60, 0.45 x 100) = 45 mm, so Dc = 45.
    const float Pd = static_cast<float>(static_cast<float>(0.4 * 50.0 * double(0.55f)) * 0.9);
    const float Va = static_cast<float>(2.0 * 1.0 * Pd * (100.0 - 45.0 / 2.0) / (1.0 * 1000.0));
    EXPECT_EQ(r.Va, Va);
    EXPECT_EQ(r.Ve, static_cast<float>(0.5 * Va));
}

TEST_F(ShearBond, UnknownProfileFailsEveryConfiguration) {
    deck::qs_profile("AB99");
    deck::AnalysisAndDesign("N");
    react.UDL_tot = 5.0f;
    ShearBondLoop();
    EXPECT_EQ(deckout.sb_capacity, 0.0f);
    EXPECT_EQ(deckout.sb_total_capacity, 0.0f);
    EXPECT_EQ(deckout.check_failed, "Y");
}

TEST_F(ShearBond, ResistanceEqualToTheDesignShearAtThreeDecimalsPasses) {
    // Vs = 25.52994 -> 25.530; design 25.5301 (above it) -> 25.530.
    deck::AnalysisAndDesign("N");
    react.UDL_tot = 25.5301f;
    ShearBondLoop();
    EXPECT_EQ(deckout.sb_total_capacity, 25.53f);
    EXPECT_EQ(deckout.sb_design_shear, 25.53f);
    EXPECT_EQ(deckout.check_failed, "N");
    EXPECT_EQ(last_run(kLastRunShearBond), (ConfigPair{1.0f, 130.0f}));
}

TEST_F(ShearBond, Vx60StopsAt1Point1AndThenDeepens) {
    // A' is capped for every VX60 gauge from 1.00 up, so only depth helps:
    // Vs = 0.3191242 x (Ds - 30) x 0.8 against 30 kN/m needs Ds - 30 >= 117.5: 150 mm.
    // The gauge steps once, 1.00 -> 1.10, and never to 1.20.
    react.UDL_tot = 30.0f;
    ShearBondLoop();
    EXPECT_EQ(deckout.gauge_curr, 1.1f);
    EXPECT_EQ(deckout.Ds_curr, 150);
    EXPECT_NEAR(deckout.sb_total_capacity, 30.636f, 0.001f);
    EXPECT_EQ(deckout.check_failed, "N");
    EXPECT_EQ(runrpt, 1);
}

} // namespace
