#include <gtest/gtest.h>
#include <memory>

#include "engine/FireInsulation.h"
#include "engine/MinimumMesh.h"
#include "engine/basStrovane.h"
#include "enginedata/EngineData.h"
#include "model/StrovaneFireTable.h"
#include "tests/engine/FireFixture.h"

using namespace firetest;
using namespace basVxDsn;

namespace {

// ---- Insulation -----------------------------------------------------------------------------

class Insulation : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputs();
        StraightTroughDeck(); // nominal depth 60 mm
    }
};

TEST_F(Insulation, Vx50FromItsFixedDepths) {
    deck::qs_profile("VX50");
    deck::qs_fire_rate(1.5f);
    deck::ScreedDepth(10.0f);
    deckout.Ds_curr = 120;
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_provided, 130.0f); // 120 + 10 screed
    EXPECT_FLOAT_EQ(deckout.ins_required, 110.0f); // normal weight, 1.5 h
    deck::ConcreteType(1);
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 105.0f); // lightweight, 1.5 h
}

TEST_F(Insulation, TrapezoidalProfilesAddTheirDepthToTheTableDepth) {
    deckout.min_depth = 70;
    deck::qs_fire_rate(1.0f);
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 100.0f); // 70 + 60 / 2
    deck::qs_fire_rate(0.5f);
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 130.0f); // 70 + 60
    deck::qs_fire_rate(2.5f);
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 130.0f); // no rule: unchanged
    deck::ProfileType("R");
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 70.0f); // re-entrant: the table depth itself
}

TEST_F(Insulation, DeepDeckHasNoDepthAtThreeHours) {
    deck::qs_profile("VX146");
    deck::qs_fire_rate(3.0f);
    ResetResults();
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 0.0f);
    deck::qs_fire_rate(1.0f);
    deck::ConcreteType(1);
    FireInsulation();
    EXPECT_FLOAT_EQ(deckout.ins_required, 205.0f);
}

// ---- Steel fibres ---------------------------------------------------------------------------

class FibreFire : public FireDesignTest {
protected:
    // Each test starts without a fibre table: tests on the shipped data keep theirs loaded for
    // the rest of the process.
    void SetUp() override {
        FireDesignTest::SetUp();
        g_objStrovaneFireTable.reset();
    }
    void TearDown() override { g_objStrovaneFireTable.reset(); }
};

TEST_F(FibreFire, FireLoadWithoutPartialLoads) {
    // 1.0 + 0.5 + 1.0 + 2.5 x 0.8 = 4.5 kN/m2.
    loads::DeadLoad(1.0f);
    UDL::Permanent(0.5f);
    UDL::Partitions(1.0f);
    UDL::Temporary(2.5f);
    loads::FireLoadFactor(0.8f);
    deck::qs_inp_span(3.0f);
    EXPECT_EQ(basStrovane::ComputeFireLoad(), 0);
    EXPECT_FLOAT_EQ(basStrovane::FireLoad, 4.5f);
    EXPECT_EQ(deckout.Ds_curr, 130);
}

TEST_F(FibreFire, FireLoadOfAPartialLoadOverTheWholeSlab) {
    // The uniform equivalent of the design fire moment, less the self weight: the load itself,
    // 1.0 + 0.5 + 0.8 x 1.0 = 2.3 kN/m2 (to the accuracy of the zero-shear search).
    deck::qs_inp_span(3.0f);
    deck::SlabWidth(1.0f);
    fire::ReinforcementType(1);
    PaIn::NumLoads(1);
    PaIn::DimAlongSpan(1, 3.0f);
    PaIn::DimAcrossSpan(1, 1.0f);
    PaIn::DeadLoad(1, 1.0);
    PaIn::SuperLoadPerm(1, 0.5);
    PaIn::SuperLoadTemp(1, 1.0);
    basStrovane::ComputeFireLoad();
    EXPECT_NEAR(basStrovane::FireLoad, 2.3f, 5e-3);
}

TEST_F(FibreFire, CheckReadsTheFibreTableAtTheEffectiveSpan) {
    g_objStrovaneFireTable = StrovaneFireTable::FromText(
        "<Profile>VX60</Profile>\r\n<FireRating>1.0</FireRating>\r\n"
        "<DeckGauge>0.90</DeckGauge>\r\n<ConcreteType>N</ConcreteType>\r\n"
        "<Depth>130</Depth>\r\n<Load>4.0</Load>\r\n<Value>3.6</Value>\r\n");
    deck::qs_inp_span(3.2f);
    deck::SupportWidth(0.0f);
    basStrovane::FireLoad = 4.0f;
    mesh_size = "A142";
    deckout.mesh_curr = "A393"; // left by an earlier design
    basStrovane::CheckFibreFire();
    EXPECT_FLOAT_EQ(deckout.Mf, 3.125f);  // 3.2 - 0.075 m
    EXPECT_NEAR(deckout.Mfc, 3.5f, 1e-6); // the row's 3.6 less 0.1
    EXPECT_TRUE(g_objStrovaneFireTable->Used());
    // The design's mesh is the minimum mesh, not the previous design's.
    EXPECT_EQ(deckout.mesh_curr, "A142");
}

TEST_F(FibreFire, WithoutATableThereIsNoCapacity) {
    deck::qs_inp_span(3.0f);
    deck::SupportWidth(150.0f);
    basStrovane::CheckFibreFire();
    EXPECT_FLOAT_EQ(deckout.Mf, 2.85f);
    EXPECT_FLOAT_EQ(deckout.Mfc, 0.0001f);
}

} // namespace
