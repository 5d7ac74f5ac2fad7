// The construction stage of the standard profiles: effective span, strength, deflection with
// ponding, span capacities and gauge stepping.
//
// Hand calculations use the VX60 fixture decks (ConstructionFixture.h). For a 130 mm slab the wet
// concrete weighs (0.07 + 0.04) x 2400 x 0.00981 = 2.58984 kN/m2, so with the mesh (0.03) the
// wet weight Twtw is 2.70984 on the 0.90 deck (0.09 kN/m2) and 2.71984 on the 1.00 deck; with
// factors 1.4 and 1.6 and a construction load of 1.5 kN/m2, Alf = 1.4 Twtw + 2.4.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine/ConstructionStage.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ConstructionFixture.h"

namespace {

using namespace basVxDsn;
using constructiontest::EngineTest;

class ConstructionStageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDeck("VX60", "0.90");
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::SlabDepth(130);
        deckout.Ds_curr = 130;
        loads::ConstructionLoad(1.5f);
    }

    static void ExpectFiniteResults() {
        for (float v : {deckout.d, deckout.allow_d, deckout.Lmom, deckout.Ldef, deckout.Llim,
                        deckout.cons_self_wt, deckout.ConStageEffSpan})
            EXPECT_TRUE(std::isfinite(v));
    }
};

struct EffectiveSpanCase {
    float supportWidth_mm;
    float span_m;
    int16_t props;
    float profileDepth_mm;
    float expected_m;
};

TEST_F(ConstructionStageTest, EffectiveSpan) {
    const EffectiveSpanCase cases[] = {
        {0, 3.0f, 0, 60, 3.0f},        // no support width: the span
        {100, 3.0f, 0, 60, 2.96f},     // clear 3.0 - 0.1 + 0.06 = 2.96 < 3.0
        {100, 3.0f, 0, 120, 3.0f},     // clear 3.02 is not smaller than the span
        {0, 3.0f, 1, 60, 1.5f},        // one prop halves it
        {0, 3.0f, 2, 60, 1.0f},        // two props take a third
        {0, 3.0f, 3, 60, 0.0f},        // any other count gives 0
        {100, 4.5f, 2, 60, 1.4866667f} // (4.5 - 0.1 + 0.06) / 3
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(
            ConstructionEffectiveSpan(c.supportWidth_mm, c.span_m, c.props, c.profileDepth_mm),
            c.expected_m)
            << c.supportWidth_mm << " " << c.span_m << " " << c.props;
}

TEST_F(ConstructionStageTest, TinySupportWidthCountsAsNone) {
    TraceOn();
    ConstructionEffectiveSpan(0.00005f, 3.0f, 0, 60.0f);
    ASSERT_EQ(trace_.size(), 2u);
    EXPECT_EQ(trace_[0], "Construction Stage Eff. Span: SupportWidth  = 5E-05 InputSpan = 3 "
                         "NoProps = 0 ProfileDepth = 60");
    EXPECT_EQ(trace_[1], "Construction Stage Eff. Span: ClearDist = 0 L1 = 3 ConStageEffSpan = 3");
}

TEST_F(ConstructionStageTest, LoadCapacities) {
    deckout.ConStageEffSpan = 2.5f;
    float Wu = 0, Wser = 0;
    ASSERT_TRUE(ConstructionLoadCapacity("Y", Wu, Wser));
    EXPECT_FLOAT_EQ(Wu, 7.68f); // 8 x 6.0 / 2.5^2
    EXPECT_EQ(Wser, 0.0f);
    ASSERT_TRUE(ConstructionLoadCapacity("N", Wu, Wser));
    EXPECT_FLOAT_EQ(Wu, 8.91648f); // 8 x (6.0 + 0.5 x 0.46 x 4.2) / 6.25
    EXPECT_FLOAT_EQ(Wser, 5.376f); // 8 x 4.2 / 6.25
    deckout.ConStageEffSpan = 0;
    EXPECT_FALSE(ConstructionLoadCapacity("Y", Wu, Wser));
    EXPECT_EQ(Wu, 0.0f);
}

TEST_F(ConstructionStageTest, DeflectionCoefficientsByArrangement) {
    // With p = 1, L = 1 and I = 10^9 / 210 the deflection equals the coefficient itself.
    deckout.ConStageEffSpan = 1.0f;
    deckran.inertia = static_cast<float>(1.0e9 / 210.0);
    struct Case {
        int16_t spans, props;
        const char *unequal;
        double coefficient;
    } cases[] = {{1, 0, "N", 5.0 / 384.0},
                 {1, 1, "N", 1.0 / 185.0},
                 {2, 0, "Y", 1.0 / 128.0},
                 {2, 0, "N", 1.0 / 185.0},
                 {2, 2, "N", 1.0 / 185.0}};
    for (const auto &c : cases) {
        deck::NumberOfSpans(c.spans);
        deck::NumberOfProps(c.props);
        deck::UnequalSpans(c.unequal);
        float d = -1;
        ASSERT_TRUE(UdlDeflection(1.0f, "cnst", d));
        EXPECT_NEAR(d, c.coefficient, 1e-7) << c.spans << c.props << c.unequal;
    }
    float d = -1;
    deck::NumberOfSpans(3);
    EXPECT_FALSE(UdlDeflection(1.0f, "cnst", d));
    deck::NumberOfSpans(1);
    deck::NumberOfProps(-1);
    EXPECT_FALSE(UdlDeflection(1.0f, "cnst", d));
    EXPECT_EQ(d, -1.0f); // left as passed
    deck::NumberOfProps(0);
    deckran.inertia = 0;
    EXPECT_FALSE(UdlDeflection(1.0f, "cnst", d));

    // Composite stage: 5/384 over the input span with the composite inertia.
    deck::qs_inp_span(2.0f);
    comp_I_avg = static_cast<float>(16.0e9 / 210.0);
    ASSERT_TRUE(UdlDeflection(1.0f, "comp", d));
    EXPECT_NEAR(d, 5.0 / 384.0, 1e-7);
    comp_I_avg = 0;
    EXPECT_FALSE(UdlDeflection(1.0f, "comp", d));
    EXPECT_FALSE(UdlDeflection(1.0f, "other", d));
}

TEST_F(ConstructionStageTest, SingleSpanWithoutPondingHandCalculation) {
    TraceOn();
    deck::qs_inp_span(2.5f);
    ConstructionStage();
    // Alf = 1.4 x 2.70984 + 2.4 = 6.193776 <= Wu = 8 x 6.0 / 6.25 = 7.68: strength passes.
    // d = 5/384 x 2.70984 x 2.5^4 x 10^9 / (210 x 50 x 10^4) = 13.12663 mm, below the
    // allowable and ponding limits min(20, 2500 / 180) = 13.88889: no ponding.
    EXPECT_EQ(deckout.ConStageEffSpan, 2.5f);
    EXPECT_EQ(deckout.gauge_curr, 0.90f);
    EXPECT_EQ(deckout.cons_defl_mode, 0);
    EXPECT_EQ(deckout.d, 13.13f);
    EXPECT_EQ(deckout.allow_d, 13.89f);
    // Lmom = sqrt(8 x 6.0 / 6.193776) = 2.783831 -> 2.784
    EXPECT_EQ(deckout.Lmom, 2.784f);
    // L1 = (20 x 80640 x 5 x 10^5 / (10^9 x 5 x 2.70984))^0.25 = 2.777533,
    // L2 = (80640 x 5 x 10^5 / (10^6 x 180 x 5 x 2.70984))^0.33333 = 2.547460
    EXPECT_NEAR(deckout.Ldef, 2.547460f, 2e-6f);
    EXPECT_EQ(deckout.Llim, 2.547f);
    EXPECT_EQ(deckout.cons_ratio_mode, "N");
    EXPECT_NEAR(deckout.cons_self_wt, 2.70984f, 2e-6f);
    EXPECT_EQ(deckout.check_failed, "N");

    EXPECT_TRUE(HasLine("     d = 13.12663 , allow d = 13.88889  ponding = 0  pw = 0"));
    EXPECT_TRUE(HasLine("     deflection fails?  N  n = 0"));
    EXPECT_TRUE(HasLine("     Lult = 0  Lserv = 0  Lmom = 2.783831"));
    EXPECT_FALSE(HasLine("    beam_ld = 0")); // not the VX146 route
}

TEST_F(ConstructionStageTest, PondingIsIteratedAtMostFourTimes) {
    TraceOn();
    deck::qs_inp_span(2.6f);
    deck::ConstructionStageMaxDeflection(30.0f);
    deck::ConstructionStageSpanOver(130.0f);
    ConstructionStage();
    // d = 13.12663 x (2.6 / 2.5)^4 = 15.35629 lies between the ponding limit
    // min(20, 2600 / 180) = 14.44444 and the allowable min(30, 2600 / 130) = 20: iterate with
    // the ponded weight of a circular segment; the fourth pass gives 16.85551 mm (Pw 0.2645578,
    // app_load 2.974398), and there the iteration stops.
    EXPECT_EQ(CountLinesStartingWith("    Pw = "), 4);
    EXPECT_EQ(deckout.cons_defl_mode, 1);
    EXPECT_EQ(deckout.d, 16.86f);
    EXPECT_EQ(deckout.allow_d, 20.0f);
    EXPECT_NEAR(deckout.cons_self_wt, 2.974398f, 2e-6f); // app_load, above Twtw
    // Rd = 16.86 / 20 = 0.843 is not above Rm = 2.6 / 2.784 = 0.9339: the span capacity is
    // the moment one.
    EXPECT_EQ(deckout.cons_ratio_mode, "N");
    EXPECT_EQ(deckout.Ldef, 0.0f);
    EXPECT_EQ(deckout.Llim, 2.784f);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(ConstructionStageTest, PondingCountIsSharedAcrossGaugeSteps) {
    TraceOn();
    deck::qs_inp_span(2.66f);
    deck::ConstructionStageMaxDeflection(18.5f);
    deck::ConstructionStageSpanOver(130.0f);
    ConstructionStage();
    // Ponding limit min(20, 2660 / 180) = 14.77778, allowable min(18.5, 2660 / 130) = 18.5.
    // 0.90: d = 13.12663 x (2.66 / 2.5)^4 = 16.82363; pass 1 (Pw 0.2640721) gives 18.46308,
    // below 18.5 (one pass counted); pass 2 (Pw 0.2898077) gives 18.62286: fails, the deck
    // steps to 1.00. 1.00: d = 13.76158 x (2.66 / 2.6)^4 = 15.07653; passes 2, 3 and 4 give
    // 16.38831, 16.50245 and 16.51238 (app_load 2.978870), and the fourth counted pass of the
    // call ends the iteration: five ponding passes in all, three on the heavier deck.
    EXPECT_EQ(CountLinesStartingWith("    Pw = "), 5);
    EXPECT_TRUE(HasLine("     deflection fails?  N  n = 4"));
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(deckout.cons_defl_mode, 1);
    EXPECT_EQ(deckout.d, 16.51f);
    EXPECT_EQ(deckout.allow_d, 18.5f);
    EXPECT_NEAR(deckout.cons_self_wt, 2.978870f, 2e-6f);
    // Lmom = sqrt(8 x 6.6 / (1.4 x 2.71984 + 2.4)) = 2.916412 -> 2.916; Rd = 16.51 / 18.5 =
    // 0.8924 is not above Rm = 2.66 / 2.916 = 0.9122.
    EXPECT_EQ(deckout.cons_ratio_mode, "N");
    EXPECT_EQ(deckout.Llim, 2.916f);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(ConstructionStageTest, DeflectionStepUsesTheDeckWeightOfTheNewGauge) {
    deck::qs_inp_span(2.6f);
    ConstructionStage();
    // 0.90: d = 15.35629 >= min(20, 14.44444): fails, the deck steps to 1.00, where
    // Twtw = 2.71984 and d = 5/384 x 2.71984 x 2.6^4 x 10^9 / (210 x 56 x 10^4) = 13.76158.
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(deckran.gauge, 1.00f);
    EXPECT_EQ(deckout.d, 13.76f);
    EXPECT_EQ(deckout.allow_d, 14.44f);
    EXPECT_NEAR(deckout.cons_self_wt, 2.71984f, 2e-6f); // not the 0.90 deck's 2.70984
    // Lmom = sqrt(8 x 6.6 / (1.4 x 2.71984 + 2.4)) = 2.916412 -> 2.916; the deflection
    // capacity from Twtw of 1.00: L2 = (80640 x 56 x 10^4 / (10^6 x 180 x 5 x 2.71984))^0.33333
    // = 2.642287
    EXPECT_EQ(deckout.Lmom, 2.916f);
    EXPECT_NEAR(deckout.Ldef, 2.642287f, 2e-6f);
    EXPECT_EQ(deckout.Llim, 2.642f);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(ConstructionStageTest, AnalysisOnlyKeepsTheFailingGauge) {
    deck::qs_inp_span(2.6f);
    deck::AnalysisAndDesign("N");
    ConstructionStage();
    EXPECT_EQ(deckout.gauge_curr, 0.90f);
    EXPECT_EQ(deckout.d, 15.36f);
    EXPECT_EQ(deckout.allow_d, 14.44f);
    EXPECT_EQ(deckout.check_failed, "Y");
}

TEST_F(ConstructionStageTest, StrengthStepsTheGaugeUntilItPasses) {
    deck::qs_inp_span(2.5f);
    loads::ConstructionLoad(3.0f); // Wcf = 4.8
    ConstructionStage();
    // 0.90: Alf 8.593776 > Wu 7.68; 1.00: 1.4 x 2.71984 + 4.8 = 8.607776 > 8 x 6.6 / 6.25 =
    // 8.448; 1.10: 8.621776 <= 8 x 7.2 / 6.25 = 9.216.
    EXPECT_EQ(deckout.gauge_curr, 1.10f);
    EXPECT_EQ(deckran.gauge, 1.10f);
    EXPECT_EQ(profile_idx(2), 3);
    EXPECT_EQ(deckout.check_failed, "N");
}

TEST_F(ConstructionStageTest, FailingAtTheHeaviestGaugeEndsFailed) {
    deck::qs_inp_span(2.5f);
    loads::ConstructionLoad(10.0f);
    ConstructionStage();
    EXPECT_EQ(deckout.gauge_curr, 1.20f);
    EXPECT_EQ(deckout.check_failed, "Y");
}

TEST_F(ConstructionStageTest, AlfEqualToWuPasses) {
    // Over 2 m, Wu = 8 Ms / 4 = 2 Ms exactly: a moment capacity of Alf / 2 makes Wu equal to
    // Alf, one a step below it makes Wu smaller.
    deck::qs_inp_span(2.0f);
    deck::AnalysisAndDesign("N");
    TraceOn();
    ConstructionStage();
    const std::string prefix = "    Alf = ";
    const auto line = std::find_if(trace_.begin(), trace_.end(),
                                   [&](const auto &l) { return l.rfind(prefix, 0) == 0; });
    ASSERT_NE(line, trace_.end());
    const float Alf = std::stof(line->substr(prefix.size()));
    EXPECT_NEAR(Alf, 6.193776f, 1e-6f); // 1.4 x 2.70984 + 1.6 x 1.5

    trace_.clear();
    deckran.Msag = Alf / 2.0f;
    ConstructionStage();
    EXPECT_FALSE(HasLine("    Failed: Alf > Wu"));

    trace_.clear();
    deckran.Msag = std::nextafter(Alf / 2.0f, 0.0f);
    ConstructionStage();
    EXPECT_TRUE(HasLine("    Failed: Alf > Wu"));
}

TEST_F(ConstructionStageTest, HoggingServiceabilityDecidesOverTwoSpans) {
    TraceOn();
    deck::NumberOfSpans(2);
    deck::qs_inp_span(2.8f);
    deck::AnalysisAndDesign("N");
    ConstructionStage();
    // Wu = 8 x (6.0 + 0.5 x 0.46 x 4.2) / 2.8^2 = 7.108163 >= Alf 6.193776, but
    // Al x 1.077 = (1.5 + 2.70984) x 1.077 = 4.533998 > Wser = 8 x 4.2 / 7.84 = 4.285714.
    EXPECT_TRUE(HasLine("    Failed: (Al * 1.077) > Wser"));
    EXPECT_EQ(deckout.check_failed, "Y");
    // Lserv = sqrt(8 x 4.2 / 4.533998) = 2.722239 governs Lmom.
    EXPECT_EQ(deckout.Lmom, 2.722f);
}

TEST_F(ConstructionStageTest, ZeroEffectiveSpanFailsWithoutInfinities) {
    TraceOn();
    deck::qs_inp_span(3.0f);
    deck::NumberOfProps(3); // effective span 0
    deck::AnalysisAndDesign("N");
    ConstructionStage();
    EXPECT_EQ(deckout.ConStageEffSpan, 0.0f);
    EXPECT_TRUE(HasLine("    Failed: effective span is zero"));
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.Llim, 0.0f);
    EXPECT_EQ(deckout.cons_ratio_mode, "N");
    ExpectFiniteResults();
}

TEST_F(ConstructionStageTest, ZeroInertiaFailsWithoutInfinities) {
    TraceOn();
    deck::qs_inp_span(2.5f);
    deck::AnalysisAndDesign("N");
    // A damaged record: the deflection cannot be computed.
    ConstructionStage();
    trace_.clear();
    deckran.inertia = 0;
    deckout.check_failed = "N";
    ConstructionStage();
    EXPECT_TRUE(HasLine("    Failed: deflection cannot be computed (inertia or span arrangement)"));
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.Llim, 0.0f);
    EXPECT_EQ(deckout.Ldef, 0.0f);
    ExpectFiniteResults();
}

TEST_F(ConstructionStageTest, ZeroSpanOverFailsWithoutInfinities) {
    deck::qs_inp_span(2.5f);
    deck::AnalysisAndDesign("N");
    deck::ConstructionStageSpanOver(0.0f);
    ConstructionStage();
    EXPECT_EQ(deckout.check_failed, "Y");
    EXPECT_EQ(deckout.Llim, 0.0f);
    ExpectFiniteResults();
}

TEST_F(ConstructionStageTest, FireBarsAddTheirWeightWhateverTheRating) {
    deck::qs_inp_span(2.5f);
    deck::qs_fire_rate(0.0f);
    for (const char *bars : {"0", "M"}) {
        fire::BarsPerTrough(bars);
        ConstructionStage();
        EXPECT_NEAR(deckout.cons_self_wt, 2.70984f, 2e-6f) << bars;
    }
    for (const char *bars : {"1", "2"}) {
        fire::BarsPerTrough(bars);
        ConstructionStage();
        EXPECT_NEAR(deckout.cons_self_wt, 2.73984f, 2e-6f) << bars;
    }
}

} // namespace
