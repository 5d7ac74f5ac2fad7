// The construction stage of a VX146 deck on one unpropped span above 3 m.
//
// Hand calculations use the VX146 fixture decks (ConstructionFixture.h): for a 250 mm slab the wet
// concrete weighs (0.104 + 0.07) x 2400 x 0.00981 = 4.096656 kN/m2, so on the 1.00 deck
// (0.16 kN/m2, 450 cm4/m, Ms 14 kNm/m) Twtw = 0.16 + 4.096656 + 0.03 = 4.286656 kN/m2.
// delta(p) = 5 p L^4 10^9 / (384 x 210 x I).

#include <cmath>
#include <gtest/gtest.h>

#include "engine/ConstructionStage.h"
#include "engine/ConstructionStageVX146.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ConstructionFixture.h"

namespace {

using namespace basVxDsn;
using constructiontest::EngineTest;

class Vx146Test : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDeck("VX146", "1.00");
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::SlabDepth(250);
        deckout.Ds_curr = 250;
        loads::ConstructionLoad(1.5f);
    }
    bool TookVx146Route() const { return CountLinesStartingWith("    beam_ld = ") == 1; }
};

TEST_F(Vx146Test, RouteNeedsAnUnproppedSingleSpanAboveThreeMetres) {
    TraceOn();
    deck::qs_inp_span(3.0f); // exactly 3.0: the standard check
    ConstructionStage();
    EXPECT_FALSE(TookVx146Route());
    EXPECT_EQ(CountLinesStartingWith("    Wu = "), 1);

    trace_.clear();
    deck::qs_inp_span(3.01f);
    ConstructionStage();
    EXPECT_TRUE(TookVx146Route());

    trace_.clear();
    deck::NumberOfProps(1); // propped: always the standard check
    deck::qs_inp_span(7.0f);
    ConstructionStage();
    EXPECT_FALSE(TookVx146Route());
}

TEST_F(Vx146Test, ProppedDeckTakesTheStandardCheckWithItsOwnPondingLimit) {
    TraceOn();
    deck::qs_inp_span(7.0f);
    deck::NumberOfProps(1); // effective span 3.5 m, continuous over the prop
    deck::AnalysisAndDesign("N");
    ConstructionStage();
    EXPECT_FALSE(TookVx146Route());
    // Ponding limit min(30, 3500 / 130) = 26.92308 mm.
    EXPECT_TRUE(HasLine("    L_over_180 = 26.92308"));
    EXPECT_TRUE(HasLine("    allow_pd = 26.92308"));
    // Al x 1.077 = (1.5 + 4.286656) x 1.077 = 6.232329 exceeds Wser = 8 x 9 / 3.5^2 = 5.877551,
    // but a VX146 deck has no hogging serviceability test; Alf = 8.401318 <= Wu =
    // 8 x (14 + 0.5 x 0.46 x 9) / 12.25 = 10.49469.
    EXPECT_FALSE(HasLine("    Failed: (Al * 1.077) > Wser"));
    EXPECT_FALSE(HasLine("    Failed: Alf > Wu"));
}

TEST_F(Vx146Test, BeamLoadIsTheConstructionLoadAbove1point5) {
    deck::qs_inp_span(3.6f);
    deck::AnalysisAndDesign("N");
    ConstructionStage();
    EXPECT_EQ(deckout.beam_ld, 0.0f);
    loads::ConstructionLoad(2.25f);
    ConstructionStage();
    EXPECT_EQ(deckout.beam_ld, 0.75f);
    // Other profiles carry no beam load.
    UseDeck("VX60", "0.90");
    ConstructionStage();
    EXPECT_EQ(deckout.beam_ld, 0.0f);
}

TEST_F(Vx146Test, PassingDeckHandCalculation) {
    deck::qs_inp_span(3.6f);
    ConstructionStage();
    // Limits: L_over_user = 3600 / 180 = 20, allow_d = min(20, 20) = 20.
    // Case 1: delta = 9.920546, ratio 0.4960273.
    // Case 2: four ponding cycles, pond = 0.7 delta / 1000 x 23.544: pond 0.1699815,
    //   delta 10.31393, ratio 0.5156966 replaces case 1 (cons_defl_mode 1).
    // Cases 3 and 4 repeat 1 and 2 (no beam load) against the same 20 mm: no replacement.
    EXPECT_EQ(deckout.d, 10.31f);
    EXPECT_EQ(deckout.allow_d, 20.0f);
    EXPECT_EQ(deckout.cons_defl_mode, 1);
    // Strength: qf = 1.4 x 4.286656 + 1.4 x 0.1699815 = 6.239292, Cl2f = 1.6 x 1.5 / 2 = 1.2;
    // Bmaxf = 3.6^2 / 8 x 7.439292 + (1.8^2 - 0.3^2) / 2 x 1.2 = 13.94165 <= 14;
    // LMax = 3.607675 -> Lmom 3.608.
    EXPECT_EQ(deckout.Lmom, 3.608f);
    // Rd = 10.31 / 20 = 0.5155 is not above Rm = 3.6 / 3.608 = 0.9978.
    EXPECT_EQ(deckout.cons_ratio_mode, "N");
    EXPECT_EQ(deckout.Ldef, 0.0f);
    EXPECT_EQ(deckout.Llim, 3.608f);
    EXPECT_NEAR(deckout.cons_self_wt, 4.286656f + 0.1699815f, 2e-6f); // Twtw + pond
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(Vx146Test, BeamLoadCasesGovernAgainstSpanOverN) {
    TraceOn();
    deck::qs_inp_span(3.6f);
    deck::AnalysisAndDesign("N");
    loads::ConstructionLoad(4.0f); // beam_ld 2.5
    ConstructionStage();
    // Case 3: Al = 4.286656 + 2.5, delta 15.70626, ratio to 20 = 0.7853130 replaces case 2's
    // 0.5156966; case 4 with ponding: delta 16.32907, ratio 0.8164535 replaces it again.
    EXPECT_TRUE(HasLine("    passed deck weight deflection check (with beam_Ld)"));
    EXPECT_TRUE(HasLine("    passed ponding deflection check (with beam_Ld)"));
    EXPECT_EQ(deckout.d, 16.33f);
    EXPECT_EQ(deckout.allow_d, 20.0f);
    EXPECT_EQ(deckout.cons_defl_mode, 1);
    // Strength: qf = 1.4 x (4.286656 + 2.5 + 0.1699815) = 9.739292;
    // Bmaxf = 1.62 x 10.939292 + 3.15 / 2 x 1.2 = 19.61165; 19.61165 / 14 = 1.400832 > 1.
    EXPECT_TRUE(HasLine("    BMRatio = 1.400832"));
    EXPECT_TRUE(HasLine("    failed BMRatio check"));
    EXPECT_EQ(deckout.check_failed, "Y");
    // cons_self_wt leaves the beam load out: Twtw + pond of case 2.
    EXPECT_NEAR(deckout.cons_self_wt, 4.456638f, 2e-6f);
}

TEST_F(Vx146Test, ReactionCheckOnlyWithASupportResistance) {
    TraceOn();
    deck::qs_inp_span(3.6f);
    deck::AnalysisAndDesign("N");
    // Ramf = (1 - 3 / 7.2) x 3 x 1.2 + 7.439292 x 1.8 = 15.49073 kN/m.
    deckran.Rt = 10.0f;
    ConstructionStage();
    EXPECT_TRUE(HasLine("    SWRatio = 1.549073"));
    EXPECT_TRUE(HasLine("    failed SWRatio check"));
    EXPECT_EQ(deckout.check_failed, "Y");

    trace_.clear();
    deckout.check_failed = "N";
    deckran.Rt = 0;
    ConstructionStage();
    EXPECT_TRUE(HasLine("    Rt = 0"));
    EXPECT_EQ(CountLinesStartingWith("    SWRatio = "), 0);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(Vx146Test, StrengthFormulas) {
    // L = 4, qf = 6, Cl2f = 1.2:
    // Raf = 7.2 x 2 + 1.2 x 1.5 = 16.2; Ramf = (1 - 3/8) x 3.6 + 14.4 = 16.65;
    // Bmaxf = 16 / 8 x 7.2 + (4 - 0.25) / 2 x 1.2 = 16.65.
    const auto s = vx146_detail::StrengthOf(6.0, 1.2, 4.0, 14.0);
    EXPECT_FLOAT_EQ(s.Raf, 16.2f);
    EXPECT_FLOAT_EQ(s.Ramf, 16.65f);
    EXPECT_FLOAT_EQ(s.Bmaxf, 16.65f);
    // LMax is the span whose mid-span moment equals Ms.
    ASSERT_TRUE(s.LMaxDefined);
    for (double Ms : {8.0, 14.0, 25.0}) {
        const auto atCapacity = vx146_detail::StrengthOf(6.0, 1.2, 4.0, Ms);
        const auto check = vx146_detail::StrengthOf(6.0, 1.2, atCapacity.LMax, Ms);
        EXPECT_NEAR(check.Bmaxf, Ms, Ms * 1e-6) << Ms;
    }
    EXPECT_FALSE(vx146_detail::StrengthOf(0.0, 0.0, 4.0, 14.0).LMaxDefined);
}

TEST_F(Vx146Test, FailingDeckStepsToTheHeaviestGauge) {
    deck::qs_inp_span(4.5f);
    loads::ConstructionLoad(2.25f);
    ConstructionStage();
    // Fails on both gauges (moment ratio above 1); the results describe the 1.20 deck
    // (0.19 kN/m2, 560 cm4/m, Ms 17): Twtw 4.316656, case 2 governs with delta 21.18386
    // against 20 mm; LMax 3.699076.
    EXPECT_EQ(deckout.gauge_curr, 1.20f);
    EXPECT_EQ(deckran.gauge, 1.20f);
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.d, 21.18f);
    EXPECT_EQ(deckout.allow_d, 20.0f);
    EXPECT_EQ(deckout.Lmom, 3.699f);
    // Rd = 21.18 / 20 = 1.059 is not above Rm = 4.5 / 3.699 = 1.2165.
    EXPECT_EQ(deckout.cons_ratio_mode, "N");
    EXPECT_EQ(deckout.Llim, 3.699f);
    EXPECT_NEAR(deckout.cons_self_wt, 4.665772f, 2e-6f);
}

TEST_F(Vx146Test, ZeroMomentCapacityFailsWithoutInfinities) {
    TraceOn();
    deck::qs_inp_span(3.6f);
    deck::AnalysisAndDesign("N");
    deckran.Msag = 0;
    ConstructionStage();
    EXPECT_TRUE(HasLine("    Failed: Ms is zero"));
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.Llim, 0.0f);
    for (float v : {deckout.d, deckout.allow_d, deckout.Lmom, deckout.Ldef, deckout.cons_self_wt})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Vx146Test, ZeroDeflectionLimitFailsWithoutInfinities) {
    deck::qs_inp_span(3.6f);
    deck::AnalysisAndDesign("N");
    deck::ConstructionStageMaxDeflection(0.0f);
    ConstructionStage();
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.Llim, 0.0f);
    for (float v : {deckout.d, deckout.allow_d, deckout.Lmom, deckout.Ldef, deckout.cons_self_wt})
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
