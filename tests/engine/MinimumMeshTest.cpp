#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/MinimumMesh.h"
#include "enginedata/EngineData.h"
#include "tests/engine/FireFixture.h"

using namespace firetest;
using namespace basVxDsn;

namespace {

class MinimumMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputs();
        StraightTroughDeck(); // nominal depth 60, troughs 400 / 200 mm per metre
        deckout.Ds_curr = 130;
        fire::Mesh("Min");
    }
};

TEST_F(MinimumMeshTest, SingleSpanOnASixtyMillimetreProfile) {
    // 0.1 % of the 70 mm above the profile: 70 mm2/m; twice that under concentrated loads.
    deck::NumberOfSpans(1);
    MinimumMesh();
    EXPECT_FLOAT_EQ(deckout.mesh_trans, 70.0f);
    EXPECT_FLOAT_EQ(deckout.mesh_supp, 0.0f);
    EXPECT_FLOAT_EQ(deckout.conc_load_reinf, 140.0f);
    EXPECT_EQ(mesh_size, "A98 ");
    EXPECT_EQ(mesh_dia, 5);
    EXPECT_FLOAT_EQ(mesh_area, 98.0f);
    EXPECT_FLOAT_EQ(min_mesh_area, 98.0f);
}

TEST_F(MinimumMeshTest, TwoSpansAddTheWholeSectionOverTheSupport) {
    // ((400 + 200) x 60 / 2 + 70 x 1000) x 0.001 = 88 mm2/m: still A98.
    deck::NumberOfSpans(2);
    MinimumMesh();
    EXPECT_FLOAT_EQ(deckout.mesh_supp, 88.0f);
    EXPECT_EQ(mesh_size, "A98 ");
}

TEST_F(MinimumMeshTest, DeepDeckStartsAtA142AndUsesTheOverallDepth) {
    // 146 mm profile: 0.2 % of (200 - 146) = 108 mm2/m, also over the supports and under
    // concentrated loads; never A98.
    deck::qs_profile("VX146");
    deckran.overall_depth = 146;
    deckout.Ds_curr = 170; // 0.2 % of 24 mm = 48 mm2/m would suit A98
    MinimumMesh();
    EXPECT_FLOAT_EQ(deckout.mesh_trans, 48.0f);
    EXPECT_FLOAT_EQ(deckout.mesh_supp, 48.0f);
    EXPECT_FLOAT_EQ(deckout.conc_load_reinf, 48.0f);
    EXPECT_EQ(mesh_size, "A142");
    EXPECT_EQ(mesh_dia, 6);
}

TEST_F(MinimumMeshTest, UserMeshIsKeptOnlyWhenLargeEnough) {
    // Ds 210: 150 mm2/m required.
    deckout.Ds_curr = 210;
    fire::Mesh("A142");
    MinimumMesh();
    EXPECT_EQ(mesh_size, "A193");
    EXPECT_FLOAT_EQ(min_mesh_area, 193.0f);
    EXPECT_EQ(mesh_dia, 7);
    // Ds 200: 140 required; A142 stays and the minimum becomes 142.
    deckout.Ds_curr = 200;
    MinimumMesh();
    EXPECT_EQ(mesh_size, "A142");
    EXPECT_FLOAT_EQ(min_mesh_area, 142.0f);
    EXPECT_FLOAT_EQ(mesh_area, 142.0f);
}

TEST_F(MinimumMeshTest, MoreThanTheHeaviestMeshKeepsTheRequirement) {
    // 0.2 % of 300 mm on the deep deck = 600 mm2/m: A393, and the requirement stays 600.
    deck::qs_profile("VX146");
    deckran.overall_depth = 146;
    deckout.Ds_curr = 446;
    MinimumMesh();
    EXPECT_EQ(mesh_size, "A393");
    EXPECT_FLOAT_EQ(mesh_area, 393.0f);
    EXPECT_FLOAT_EQ(min_mesh_area, 600.0f);
    // The reset returns to the mesh chosen, A393.
    SelectMesh("N");
    SelectMesh("Y");
    EXPECT_EQ(mesh_size, "A393");
    EXPECT_FLOAT_EQ(mesh_area, 393.0f);
    EXPECT_EQ(mesh_dia, 10);
}

TEST_F(MinimumMeshTest, SteppingAndResetting) {
    MinimumMesh(); // A98
    SelectMesh("N");
    EXPECT_EQ(mesh_size, "A142");
    SelectMesh("N");
    SelectMesh("N");
    EXPECT_EQ(mesh_size, "A252");
    SelectMesh("N");
    EXPECT_EQ(mesh_size, "A393");
    EXPECT_EQ(mesh_dia, 10);
    EXPECT_FLOAT_EQ(mesh_area, 393.0f);
    SelectMesh("N");
    EXPECT_EQ(mesh_size, "A393"); // no heavier mesh
    SelectMesh("Y");
    EXPECT_EQ(mesh_size, "A98 ");
    EXPECT_EQ(mesh_dia, 5);
    EXPECT_FLOAT_EQ(mesh_area, 98.0f);
}

TEST_F(MinimumMeshTest, UserA98OnTheDeepDeckTakesItsOwnWireDiameter) {
    deck::qs_profile("VX146");
    deckran.overall_depth = 146;
    deckout.Ds_curr = 170;
    mesh_dia = 8; // left by an earlier design
    fire::Mesh("A98");
    MinimumMesh();
    EXPECT_EQ(mesh_size, "A98 ");
    EXPECT_EQ(mesh_dia, 5);
}

} // namespace

#include "model/DesignTraceSwitch.h"

namespace {

TEST_F(MinimumMeshTest, TraceLines) {
    std::vector<std::string> lines;
    SetDiagnosticsSource([] { return true; });
    SetTraceSink([&](const std::string &l) { lines.push_back(l); });
    deck::NumberOfSpans(1);
    MinimumMesh();
    SetDiagnosticsSource({});
    SetTraceSink({});
    const std::vector<std::string> expected = {
        "", "Minimum mesh:", "    mesh_trans = 70  mesh_supp = 0 init min mesh = 70",
        "    mesh size = A98   mesh dia = 5"};
    EXPECT_EQ(lines, expected);
}

} // namespace
