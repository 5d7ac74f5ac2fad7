// Effective widths, distribution tables and strip reactions of partial loads.
//
// Every case: span L = 4 m, slab width 10 m, slab 130 mm on a 60 mm profile without screed, so
// a load disperses (130 - 60) / 1000 = 0.07 m on each side: the dispersed width is
// bm = DimAcrossSpan + 0.14 m.

#include <cmath>

#include "engine/PartialLoads.h"
#include "tests/engine/CompositeFixture.h"

namespace {

using namespace basVxDsn;
using compositetest::CompositeTest;

constexpr float kTol = 1e-5f;

class PartialLoads : public CompositeTest {
protected:
    void Widths(int16_t code) {
        int16_t flag = code;
        PartialLoadSupportWidths(flag);
    }
    void Reactions(int16_t code) {
        int16_t flag = code;
        PartialLoadReactions(flag);
    }
    static float Tdm(int lc, int lcl) { return pa_tdm(StripOf{lc}, LoadOf{lcl}); }
};

TEST_F(PartialLoads, MidSpanLoadOnAWideSlabWidensByTheDistanceFromTheSupports) {
    // 1 m x 1 m load centred at x = 2 m (lp = L/2) and y = 5 m: bm = 1.14 m; moment and shear
    // bond widen by 2 lp (1 - lp/L) = L/2 = 2 m, vertical shear by half that.
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 5.0, 2.0, 1.0);
    PaIn::NumLoads(1);

    Widths(kCondMoment);
    EXPECT_NEAR(Pa(1).be, 1.14f + 2.0f, kTol); // bm + L/2
    EXPECT_NEAR(pa_widths(1).mom_from, 5.0f - 1.57f, kTol);
    EXPECT_NEAR(pa_widths(1).mom_to, 5.0f + 1.57f, kTol);
    // Intensities over the effective width keep each component's total.
    EXPECT_NEAR(Pa(1).dead_m, 5.0f / 3.14f, kTol);
    EXPECT_NEAR(Pa(1).perm_m, 2.0f / 3.14f, kTol);
    EXPECT_NEAR(Pa(1).temp_m, 1.0f / 3.14f, kTol);
    EXPECT_NEAR(Pa(1).super_m, 3.0f / 3.14f, kTol);
    // The load's own entries are its whole components: q x 1 m x 1 m.
    EXPECT_NEAR(Tdm(1, 1), 5.0f, kTol);
    EXPECT_NEAR((pa_tsm(StripOf{1}, LoadOf{1})), 3.0f, kTol);
    EXPECT_NEAR((pa_tpm(StripOf{1}, LoadOf{1})), 2.0f, kTol);
    EXPECT_NEAR((pa_ttm(StripOf{1}, LoadOf{1})), 1.0f, kTol);

    Widths(kCondVerticalShear);
    EXPECT_NEAR(Pa(1).br, 1.14f + 1.0f, kTol); // bm + L/4
    EXPECT_NEAR(pa_widths(1).shr_from, 5.0f - 1.07f, kTol);
    EXPECT_NEAR(Pa(1).dead_s, 5.0f / 2.14f, kTol);
    EXPECT_NEAR(Pa(1).super_s, 3.0f / 2.14f, kTol);
    EXPECT_NEAR((pa_tds(StripOf{1}, LoadOf{1})), 5.0f, kTol);
    EXPECT_NEAR((pa_tss(StripOf{1}, LoadOf{1})), 3.0f, kTol);

    Widths(kCondShearBond);
    EXPECT_NEAR(Pa(1).br, Pa(1).be, kTol); // shear bond widens as moment does
}

TEST_F(PartialLoads, LoadCentredOnASupportKeepsItsDispersedWidth) {
    // A line load across the slab on the left support (lp = 0): no widening for any check.
    AreaLoad(1, 0.0f, 0.0f, 4.0f, 2.0f, 5.0);
    PaIn::NumLoads(1);
    for (int16_t code : {kCondMoment, kCondVerticalShear, kCondShearBond}) {
        Widths(code);
        const float width = code == kCondMoment ? Pa(1).be : Pa(1).br;
        EXPECT_NEAR(width, 2.14f, kTol) << "code " << code; // bm = 2 + 0.14
    }
}

TEST_F(PartialLoads, AnEdgeCutsTheWidthButTheLoadKeepsItsTotal) {
    // 0.4 m wide strip along the edge Y = 0 at mid-span, 4 kN/m2: yc = 0.2, half = 0.27, B = 1.
    // left = min(0.2, 0.27 + 1) = 0.2 (so the width starts at 0), right = 1.27: be = 1.47 m,
    // less than bm + 2B = 2.54 m.
    AreaLoad(1, 1.5f, 1.0f, 0.0f, 0.4f, 4.0);
    PaIn::NumLoads(1);
    Widths(kCondMoment);
    EXPECT_NEAR(Pa(1).be, 1.47f, kTol);
    EXPECT_NEAR(pa_widths(1).mom_from, 0.0f, kTol);
    EXPECT_NEAR(pa_widths(1).mom_to, 1.47f, kTol);
    // Spread over the narrower width, the intensity rises by 2.54 / 1.47 over the uncut one.
    EXPECT_NEAR(Pa(1).dead_m, 4.0f * 0.4f / 1.47f, kTol);
    // Own entry: 4 kN/m2 x 0.4 m x 1 m, whatever the width.
    EXPECT_NEAR(Tdm(1, 1), 1.6f, kTol);
}

TEST_F(PartialLoads, TablesAreIndexedStripThenContributingLoad) {
    // Load 1: the edge strip of the previous case, width [0, 1.47]. Load 2: 10 kN/m2 on
    // y 1.0..1.4 at mid-span: yc = 1.2, left = min(1.2, 1.27) = 1.2, right = 1.27, width
    // [0, 2.47]. Load 3: on y 8..9: width [8.5 - 1.57, 10] = [6.93, 10], clear of both.
    AreaLoad(1, 1.5f, 1.0f, 0.0f, 0.4f, 4.0);
    AreaLoad(2, 1.5f, 1.0f, 1.0f, 0.4f, 10.0);
    AreaLoad(3, 1.5f, 1.0f, 8.0f, 1.0f, 3.0);
    PaIn::NumLoads(3);
    Widths(kCondMoment);
    ASSERT_NEAR(pa_widths(2).mom_to, 2.47f, kTol);
    ASSERT_NEAR(pa_widths(3).mom_from, 6.93f, kTol);

    // Strip 2 holds all of load 1 (its whole width lies inside): its full 1.6 kN.
    EXPECT_NEAR(Tdm(2, 1), 1.6f, kTol);
    // Strip 1 holds 1.47 m of load 2's 2.47 m width: 1.47 x 1 x 10 x 0.4 / 2.47.
    EXPECT_NEAR(Tdm(1, 2), 1.47f * 4.0f / 2.47f, kTol);
    // Widths that do not meet give nothing either way.
    EXPECT_EQ(Tdm(1, 3), 0.0f);
    EXPECT_EQ(Tdm(3, 1), 0.0f);
    EXPECT_EQ(Tdm(2, 3), 0.0f);
    EXPECT_NEAR(Tdm(3, 3), 3.0f, kTol);
}

TEST_F(PartialLoads, WidthsThatOnlyTouchShareNothing) {
    // Load 1 on the edge: shear-bond width [0, 1.47]. Load 2 on y 2.54..2.94: yc = 2.74,
    // half = 0.27, B = 1, so its width starts at 2.74 - 1.27 = 1.47, where load 1's ends
    // (to float precision).
    AreaLoad(1, 1.5f, 1.0f, 0.0f, 0.4f, 4.0);
    AreaLoad(2, 1.5f, 1.0f, 2.54f, 0.4f, 4.0);
    PaIn::NumLoads(2);
    Widths(kCondShearBond);
    ASSERT_NEAR(pa_widths(2).shr_from, pa_widths(1).shr_to, kTol);
    EXPECT_LT((pa_tds(StripOf{1}, LoadOf{2})), 1e-5f);
    EXPECT_LT((pa_tds(StripOf{2}, LoadOf{1})), 1e-5f);
}

TEST_F(PartialLoads, ShearBondWidthsComeBackAsTheShearCodeAndKeepTheirReportCopies) {
    AreaLoad(1, 1.5f, 1.0f, 4.5f, 1.0f, 5.0, 2.0, 1.0);
    PaIn::NumLoads(1);
    int16_t flag = kCondShearBond;
    PartialLoadSupportWidths(flag);
    EXPECT_EQ(flag, kCondVerticalShear);
    EXPECT_NEAR((pa_tds_a(StripOf{1}, LoadOf{1})), 5.0f, kTol);
    EXPECT_NEAR((pa_tss_a(StripOf{1}, LoadOf{1})), 3.0f, kTol);
    EXPECT_EQ((pa_tds_b(StripOf{1}, LoadOf{1})), 0.0f);

    // A vertical-shear call after it fills the _b copies and leaves the _a copies alone. Both
    // hold the whole load here, so change the load to tell them apart.
    PaIn::DeadLoad(1, 7.0);
    Widths(kCondVerticalShear);
    EXPECT_NEAR((pa_tds(StripOf{1}, LoadOf{1})), 7.0f, kTol);
    EXPECT_NEAR((pa_tds_b(StripOf{1}, LoadOf{1})), 7.0f, kTol);
    EXPECT_NEAR((pa_tds_a(StripOf{1}, LoadOf{1})), 5.0f, kTol);
}

TEST_F(PartialLoads, StripReactionsByCheckCode) {
    // One 1 m x 1 m load centred 1 m from the left support (aL = 1, bR = 3): dead 5 kN,
    // permanent super 2 kN, temporary super 1 kN on its own strip. Factors 1.4, 1.6, fire 0.8.
    AreaLoad(1, 0.5f, 1.0f, 4.5f, 1.0f, 5.0, 2.0, 1.0);
    PaIn::NumLoads(1);
    Widths(kCondMoment);

    Reactions(kCondMoment);
    EXPECT_NEAR(Pa(1).mom_l, (1.6f * 3 + 1.4f * 5) * 3 / 4, kTol); // 8.85 kN
    Reactions(kCondShearBond);                                     // super-load deflection
    EXPECT_NEAR(Pa(1).sdef_l, 3.0f * 3 / 4, kTol);
    Reactions(kCondTotalLoadDeflection);
    EXPECT_NEAR(Pa(1).tdef_l, 8.0f * 3 / 4, kTol);
    Reactions(kCondFire);
    EXPECT_NEAR(Pa(1).fire_l, (2.0f + 5.0f + 0.8f * 1.0f) * 3 / 4, kTol); // 5.85 kN

    Widths(kCondVerticalShear);
    Reactions(kCondVerticalShear);
    EXPECT_NEAR(Pa(1).shr_l, 11.8f * 3 / 4, kTol);
    EXPECT_NEAR(Pa(1).shr_r, 11.8f * 1 / 4, kTol);
    // A second call starts again from 0 rather than adding to the first.
    Reactions(kCondVerticalShear);
    EXPECT_NEAR(Pa(1).shr_l, 11.8f * 3 / 4, kTol);
}

TEST_F(PartialLoads, ReactionIsLoadTimesLeverOverSpan) {
    // 9 kN of dead load on strip 1, centred 2.5 m from the left support of a 5.5 m span:
    // mom_l = (1.4 x 9) x 3 / 5.5 = 6.8727273 kN, formed as load x lever, then / span. Taking
    // lever / span first lands one step of single precision lower (6.8727269).
    deck::qs_inp_span(5.5f);
    AreaLoad(1, 2.0f, 1.0f, 4.5f, 1.0f, 0.0);
    PaIn::NumLoads(1);
    pa_tdm(StripOf{1}, LoadOf{1}) = 9.0f;
    Reactions(kCondMoment);
    EXPECT_EQ(Pa(1).mom_l, static_cast<float>(double(loads::DeadLoadFactor()) * 9.0 * 3.0 / 5.5));
    EXPECT_NEAR(Pa(1).mom_l, 6.8727273f, 1e-6f);
}

TEST_F(PartialLoads, NoSpanAndNoWidthGiveFiniteValues) {
    // Degenerate inputs the forms do not let through must still give numbers, not NaN.
    AreaLoad(1, 0.0f, 0.0f, 0.0f, 0.0f, 5.0);
    PaIn::NumLoads(1);
    deck::qs_inp_span(0.0f);
    deck::SlabWidth(0.0f);
    deckout.Ds_curr = 60; // no concrete above the profile: no dispersal either
    Widths(kCondMoment);
    Reactions(kCondMoment);
    EXPECT_EQ(Pa(1).be, 0.0f);
    EXPECT_EQ(Pa(1).dead_m, 0.0f);
    EXPECT_EQ(Tdm(1, 1), 0.0f);
    EXPECT_EQ(Pa(1).mom_l, 0.0f);
}

} // namespace
