// The design verdict on results set by hand: which ratio governs, the threshold, the texts, and
// results that a broken check could leave (no capacity, not a number).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/DesignVerdict.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"

namespace {

using namespace basVxDsn;

class VerdictTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineDataToStart();
        design_done = "Y";
        deck::CompositeDesign("Y");
        deck::qs_fire_rate(0.0f);
        // A construction stage well inside its capacity: span ratio 2.1 / 3.0 = 0.7.
        deckout.cons_ratio_mode = "N";
        deckout.ConStageEffSpan = 2.1f;
        deckout.Llim = 3.0f;
        deckout.Lmom = 3.0f;
        deckout.Ldef = 3.5f;
        // Composite checks each at a ratio of 0.5.
        SetRatio(deckout.Mu, deckout.Mc, 0.5f);
        SetRatio(deckout.sb_design_shear, deckout.sb_total_capacity, 0.5f);
        SetRatio(deckout.vs_design_shear, deckout.vs_capacity, 0.5f);
        SetRatio(deckout.sl_defl, deckout.sl_allow, 0.5f);
        SetRatio(deckout.tl_defl, deckout.tl_allow, 0.5f);
    }

    // A design value of ratio x a capacity of 10 (ratios of exact binary fractions stay exact).
    static void SetRatio(float &design, float &capacity, float ratio) {
        capacity = 10.0f;
        design = ratio * 10.0f;
    }

    static void Verdict() { Module3::DesignVerdict(1); }
};

TEST_F(VerdictTest, AllChecksPassCriticalRatioAndText) {
    SetRatio(deckout.Mu, deckout.Mc, 0.8567f); // moment governs: 8.567 / 10
    Verdict();
    EXPECT_EQ(deckout.crit_check, 2);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 0.8567f);
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");
    EXPECT_EQ(modVxw::FailureText(), "Critical Ratio = 0.857"); // three decimals
}

TEST_F(VerdictTest, EachCheckCanGovernAndATieKeepsTheEarlierCheck) {
    struct Case {
        float *design;
        float *capacity;
        int16_t check;
    };
    const Case cases[] = {
        {&deckout.Mu, &deckout.Mc, 2},
        {&deckout.sb_design_shear, &deckout.sb_total_capacity, 3},
        {&deckout.vs_design_shear, &deckout.vs_capacity, 4},
        {&deckout.punch_design, &deckout.punch_capacity, 5},
        {&deckout.sl_defl, &deckout.sl_allow, 6},
        {&deckout.tl_defl, &deckout.tl_allow, 7},
    };
    for (const Case &c : cases) {
        SetUp();
        SetRatio(*c.design, *c.capacity, 0.9f);
        Verdict();
        EXPECT_EQ(deckout.crit_check, c.check);
        EXPECT_FLOAT_EQ(deckout.crit_ratio, 0.9f);
    }
    // Moment and shear bond both at 0.95: the moment, checked first, stays critical.
    SetUp();
    SetRatio(deckout.Mu, deckout.Mc, 0.95f);
    SetRatio(deckout.sb_design_shear, deckout.sb_total_capacity, 0.95f);
    Verdict();
    EXPECT_EQ(deckout.crit_check, 2);
}

TEST_F(VerdictTest, ThresholdIsExclusive) {
    deckout.Mc = 1.0f;
    deckout.Mu = 1.001f; // ratio equal to the threshold passes
    Verdict();
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");
    EXPECT_EQ(modVxw::FailureText(), "Critical Ratio = 1.001");

    deckout.Mu = 1.0011f;
    Verdict();
    EXPECT_EQ(modVxw::ResultText(), "");
    EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage");
}

TEST_F(VerdictTest, ConstructionAndCompositeFailureTexts) {
    // Construction 1.2 (3.6 / 3.0) with every composite ratio below 1.
    deckout.ConStageEffSpan = 3.6f;
    SetRatio(deckout.Mu, deckout.Mc, 0.98f);
    Verdict();
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 1.2f);
    EXPECT_EQ(modVxw::ResultText(), "");
    EXPECT_EQ(modVxw::FailureText(), "Failed Construction Stage");

    // Construction 0.7 with a total-load deflection ratio of 1.3.
    SetUp();
    SetRatio(deckout.tl_defl, deckout.tl_allow, 1.3f);
    Verdict();
    EXPECT_EQ(deckout.crit_check, 7);
    EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage");

    // Both fail: the larger ratio names the check, the text names both stages.
    deckout.ConStageEffSpan = 4.5f; // 1.5
    Verdict();
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 1.5f);
    EXPECT_EQ(modVxw::FailureText(), "Failed Construction Stage, Failed Composite Stage");
}

TEST_F(VerdictTest, ConstructionRatioByDeflectionMode) {
    // "Y": deflection over its limit, 18.9 / 14.0 = 1.35; the span ratio (0.7) is not used.
    deckout.cons_ratio_mode = "Y";
    deckout.d = 18.9f;
    deckout.allow_d = 14.0f;
    deckout.Llim = 0.0f; // as the construction stage leaves it in this mode
    EXPECT_FLOAT_EQ(Module3::ConstructionRatio(deckout), 1.35f);
    Verdict();
    EXPECT_EQ(deckout.crit_check, 1);
}

TEST_F(VerdictTest, SpanDepthRatioReplacesTheDeflectionWhenUsed) {
    // Super-load deflection failed its limit but passes by span/depth: 30.0 / 32.0 = 0.9375.
    deckout.sl_defl = 25.0f;
    deckout.sl_allow = 32.0f;
    deckout.sl_span_depth = 30.0f;
    deckout.sl_use_ratio = 1;
    deckout.tl_use_ratio = 0;
    Verdict();
    EXPECT_EQ(deckout.crit_check, 6);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 0.9375f);
}

TEST_F(VerdictTest, PunchingFollowsTheRatioRule) {
    // No concentrated load: no punching demand and no capacity, ratio 0, never critical.
    deckout.punch_design = 0.0f;
    deckout.punch_capacity = 0.0f;
    Verdict();
    EXPECT_FLOAT_EQ(Module3::CheckRatiosOf(deckout)[results::kPunchingCheck], 0.0f);
    EXPECT_NE(deckout.crit_check, 5);
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");

    // A concentrated load against no punching capacity at all fails plainly.
    deckout.punch_design = 50.0f;
    Verdict();
    EXPECT_FLOAT_EQ(Module3::CheckRatiosOf(deckout)[results::kPunchingCheck], 999.999f);
    EXPECT_EQ(deckout.crit_check, 5);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 999.999f);
    EXPECT_EQ(modVxw::ResultText(), "");
    EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage");
}

TEST_F(VerdictTest, FireRatioOnlyAboveHalfAnHour) {
    deckout.Mf = 12.0f;
    deckout.Mfc = 10.0f; // 1.2
    deck::qs_fire_rate(0.5f);
    Verdict();
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");
    EXPECT_NE(deckout.crit_check, 8);

    deck::qs_fire_rate(0.6f);
    Verdict();
    EXPECT_EQ(deckout.crit_check, 8);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 1.2f);
    EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage");
}

TEST_F(VerdictTest, NoCapacityFailsAndNothingNotANumberPasses) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float design, capacity, ratio;
    };
    const Case cases[] = {
        {5.0f, 0.0f, 999.999f},  // something to carry and no capacity
        {5.0f, -1.0f, 999.999f}, // a negative capacity is no capacity
        {0.0f, 0.0f, 0.0f},      // nothing to carry and nothing to carry it
        {nan, 10.0f, 999.999f},  {5.0f, nan, 999.999f}, {nan, 0.0f, 999.999f},
        {inf, 10.0f, 999.999f},  {5.0f, inf, 999.999f},
    };
    for (const Case &c : cases) {
        SetUp();
        deckout.Mu = c.design;
        deckout.Mc = c.capacity;
        EXPECT_FLOAT_EQ(Module3::VerdictRatio(c.design, c.capacity), c.ratio)
            << c.design << " / " << c.capacity;
        Verdict();
        EXPECT_TRUE(std::isfinite(deckout.crit_ratio));
        if (c.ratio > 1.001f) {
            EXPECT_EQ(modVxw::FailureText(), "Failed Composite Stage")
                << c.design << " / " << c.capacity;
            EXPECT_EQ(deckout.crit_check, 2);
        } else {
            EXPECT_EQ(modVxw::ResultText(), "Passed Design");
        }
    }
}

TEST_F(VerdictTest, ConstructionStageWithoutCapacityFails) {
    // Three props: effective span 0 and the construction stage could give no capacity.
    deckout.ConStageEffSpan = 0.0f;
    deckout.Llim = 0.0f;
    deckout.check_failed = "Y";
    Verdict();
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 999.999f);
    EXPECT_EQ(modVxw::FailureText(), "Failed Construction Stage");

    deck::CompositeDesign("N");
    Verdict();
    EXPECT_EQ(modVxw::ResultText(), "Failed Design");
}

TEST_F(VerdictTest, PermanentShuttering) {
    deck::CompositeDesign("N");
    deckout.crit_ratio = 0.42f;             // the last composite verdict's
    SetRatio(deckout.Mu, deckout.Mc, 3.0f); // composite results play no part

    Verdict();
    EXPECT_EQ(deckout.crit_check, 0);
    EXPECT_EQ(modVxw::ResultText(), "Passed Design");
    EXPECT_EQ(modVxw::FailureText(), "Critical Ratio = 0.700");
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 0.42f);

    // Span 3.3 over capacity 3.0 = 1.1; bending 3.3 / Lmom 3.0, deflection 3.3 / Ldef 3.5.
    deckout.ConStageEffSpan = 3.3f;
    Verdict();
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_EQ(modVxw::ResultText(), "Failed Design");
    EXPECT_EQ(modVxw::FailureText(), "Bending Ratio   = 1.100, Deflection Ratio = 0.943");
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 0.42f);

    // After a ponding iteration the deflection ratio is d / allow_d: 15.5 / 12.4 = 1.25.
    deckout.cons_defl_mode = 1;
    deckout.d = 15.5f;
    deckout.allow_d = 12.4f;
    Verdict();
    EXPECT_EQ(modVxw::FailureText(), "Bending Ratio   = 1.100, Deflection Ratio = 1.250");
}

TEST_F(VerdictTest, EveryRatioZeroKeepsThePreviousCriticalCheck) {
    deckout.crit_check = 6;
    deckout.crit_ratio = 0.9f;
    deckout.ConStageEffSpan = 0.0f; // construction ratio 0 / 3.0 = 0
    deckout.Mu = deckout.sb_design_shear = deckout.vs_design_shear = 0.0f;
    deckout.sl_defl = deckout.tl_defl = 0.0f;
    Verdict();
    EXPECT_EQ(deckout.crit_check, 6);
    EXPECT_FLOAT_EQ(deckout.crit_ratio, 0.0f);
    EXPECT_EQ(modVxw::FailureText(), "Critical Ratio = 0.000");
}

TEST_F(VerdictTest, NothingHappensBeforeADesignHasRun) {
    modVxw::ResultText("earlier");
    modVxw::FailureText("earlier detail");
    deckout.crit_check = 4;
    design_done = "N";
    deckout.Mu = 20.0f; // would fail
    Verdict();
    EXPECT_EQ(modVxw::ResultText(), "earlier");
    EXPECT_EQ(modVxw::FailureText(), "earlier detail");
    EXPECT_EQ(deckout.crit_check, 4);
}

} // namespace
