// Stepping a failing design to a heavier gauge or a deeper slab.

#include <gtest/gtest.h>

#include "engine/ConfigurationStepping.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ConstructionFixture.h"

namespace {

using namespace basVxDsn;
using constructiontest::EngineTest;

class ConfigurationSteppingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDeck("VX60", "1.00"); // gauges 0.90, 1.00, 1.10, 1.20: position 2
        deckout.Ds_curr = 150;
        deck::MaxSlabDepth(162);
    }
};

TEST_F(ConfigurationSteppingTest, DepthStepsOfFiveStopExactlyAtTheMaximum) {
    const int expected[] = {155, 160, 162};
    for (int depth : expected) {
        NextConfiguration("comp", "Y");
        EXPECT_EQ(new_slab, "Y");
        EXPECT_EQ(new_gauge, "N");
        EXPECT_EQ(deckout.Ds_curr, depth);
    }
    NextConfiguration("comp", "Y");
    EXPECT_EQ(new_slab, "N");
    EXPECT_EQ(deckout.Ds_curr, 162);
    EXPECT_EQ(deckout.gauge_curr, 1.00f); // the slab-only flag never touches the gauge
}

TEST_F(ConfigurationSteppingTest, CompositeStepTriesTheGaugeFirstThenTheDepth) {
    NextConfiguration("comp", "N");
    EXPECT_EQ(new_gauge, "Y");
    EXPECT_EQ(new_slab, "N");
    EXPECT_EQ(deckout.gauge_curr, 1.10f);
    EXPECT_EQ(profile_idx(2), 3);
    EXPECT_EQ(deckout.Ds_curr, 150);
    NextConfiguration("comp", "N");
    EXPECT_EQ(deckout.gauge_curr, 1.20f);
    NextConfiguration("comp", "N"); // heaviest gauge: the slab deepens instead
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(new_slab, "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.20f);
    EXPECT_EQ(deckout.Ds_curr, 155);
}

TEST_F(ConfigurationSteppingTest, ConstructionStageOnlyEverMakesTheDeckHeavier) {
    NextConfiguration("cnst", "Y"); // the slab-only flag plays no part here
    EXPECT_EQ(new_gauge, "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.10f);
    NextConfiguration("cnst", "N");
    NextConfiguration("cnst", "N"); // at 1.20, the heaviest
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(new_slab, "N");
    EXPECT_EQ(deckout.gauge_curr, 1.20f);
    EXPECT_EQ(deckout.Ds_curr, 150);
}

TEST_F(ConfigurationSteppingTest, ShearBondNeverStepsAVx60DeckFrom1point1) {
    NextConfiguration("cshb", "N"); // 1.00 is below 1.1: next gauge
    EXPECT_EQ(new_gauge, "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.10f);
    NextConfiguration("cshb", "N"); // at 1.10: deeper slab, though 1.20 exists
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(new_slab, "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.10f);
    EXPECT_EQ(deckout.Ds_curr, 155);
    NextConfiguration("comp", "N"); // other checks still step the gauge
    EXPECT_EQ(deckout.gauge_curr, 1.20f);
}

TEST_F(ConfigurationSteppingTest, ShearBondLimitNeverStepsPastTheHeaviestGauge) {
    // A VX60 range whose heaviest gauge, 1.00, lies below the shear-bond limit.
    max_gauge(profile_idx(1)) = 1.00f;
    num_gauges(profile_idx(1)) = 2;
    NextConfiguration("cshb", "N");
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(new_slab, "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(profile_idx(2), 2);
}

TEST_F(ConfigurationSteppingTest, NeverStepsIntoAnEmptySlotOfTheGaugeList) {
    // A damaged profile file whose heaviest gauge the list does not hold.
    max_gauge(profile_idx(1)) = 1.50f;
    gauge_list(3) = 0;
    gauge_list(4) = 0;
    NextConfiguration("cnst", "N");
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(profile_idx(2), 2);
    NextConfiguration("comp", "N"); // the composite step deepens the slab instead
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(new_slab, "Y");
}

TEST_F(ConfigurationSteppingTest, NoDeeperSlabWhenTheMaximumIsNotAboveTheDepth) {
    deck::MaxSlabDepth(150);
    NextConfiguration("comp", "Y");
    EXPECT_EQ(new_slab, "N");
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(deckout.Ds_curr, 150);
}

TEST_F(ConfigurationSteppingTest, UnknownStageChangesNothing) {
    new_gauge = "Y";
    new_slab = "Y";
    NextConfiguration("xxxx", "N");
    EXPECT_EQ(new_gauge, "N");
    EXPECT_EQ(new_slab, "N");
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(deckout.Ds_curr, 150);
}

TEST_F(ConfigurationSteppingTest, LoadingTheSteppedGaugeReadsItsRecord) {
    NextConfiguration("cnst", "N");
    LoadCurrentGaugeRecord();
    EXPECT_EQ(GaugeText(1.1f), "1.10");
    EXPECT_EQ(deckran.gauge, 1.10f);
    EXPECT_EQ(deckran.inertia, 62.0f * 1.0e4f); // 62 cm4/m in the file
}

} // namespace
