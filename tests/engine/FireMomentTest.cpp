#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/FireMoment.h"
#include "engine/FireSection.h"
#include "engine/MinimumMesh.h"
#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/DesignTraceSwitch.h"
#include "tests/engine/FireFixture.h"

using namespace firetest;
using namespace basVxDsn;

namespace {

// ---- Capacity by span situation -------------------------------------------------------------

class FireCapacityCombination : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputs();
        deck::NumberOfSpans(2);
        deck::qs_inp_span(4.0f);
    }
};

TEST_F(FireCapacityCombination, EndInternalSingleAndFibre) {
    // End span without partial loads: 0.25 x 5 + 0.5 x 4 + 0.5 x 2 x 3 = 6.25.
    fire::SpanLocation("E");
    EXPECT_FLOAT_EQ(CombinedFireCapacity(4.0f, 5.0f), 6.25f);
    // Internal span: Mh + Ms.
    fire::SpanLocation("I");
    EXPECT_FLOAT_EQ(CombinedFireCapacity(4.0f, 5.0f), 9.0f);
    // A single span or steel fibres: Ms alone.
    deck::NumberOfSpans(1);
    EXPECT_FLOAT_EQ(CombinedFireCapacity(4.0f, 5.0f), 4.0f);
    deck::NumberOfSpans(2);
    fire::ReinforcementType(1);
    EXPECT_FLOAT_EQ(CombinedFireCapacity(4.0f, 5.0f), 4.0f);
}

TEST_F(FireCapacityCombination, EndSpanWithPartialLoadsTakesAShareOfTheHogging) {
    fire::SpanLocation("E");
    PaIn::NumLoads(1);
    deckout.fire_mom_x = 0.6f * 4.0f; // r = 0.6 is capped at 0.45
    EXPECT_FLOAT_EQ(CombinedFireCapacity(4.0f, 5.0f), 4.0f + 0.45f * 5.0f);
    deckout.fire_mom_x = 0.3f * 4.0f; // r = 0.3
    EXPECT_NEAR(CombinedFireCapacity(4.0f, 5.0f), 4.0f + 0.3f * 5.0f, 1e-6);
}

TEST_F(FireCapacityCombination, NoCapacityGivesNoNaN) {
    fire::SpanLocation("E");
    EXPECT_EQ(CombinedFireCapacity(0.0f, 0.0f), 0.0f);
    EXPECT_TRUE(std::isfinite(CombinedFireCapacity(-0.5f, 0.0f)));
}

// ---- Bar arrangements -----------------------------------------------------------------------

class FireBars : public ::testing::Test {
protected:
    void SetUp() override { ResetInputs(); }
    static int16_t Next() {
        int16_t code = -1;
        NextFireBarConfiguration(code);
        return code;
    }
    static void Bars(int16_t n, int16_t dia) {
        deckout.nbars_curr = n;
        deckout.bar_dia_curr = dia;
    }
};

TEST_F(FireBars, DesignChosenBarsSkipDiametersBelowTheInput) {
    // 1 x 10 -> 2 x 8 is passed over (8 mm is below the input 10 mm) -> 1 x 12.
    fire::BarsPerTrough("M");
    fire::BarDiameter(10);
    deckout.max_bar_dia1 = 12;
    deckout.max_bar_dia2 = 12;
    Bars(1, 10);
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(deckout.nbars_curr, 1);
    EXPECT_EQ(deckout.bar_dia_curr, 12);
}

TEST_F(FireBars, DesignChosenBarsSkipSingleBarsThatDoNotFit) {
    // From 1 x 6: 1 x 8 does not fit as a single bar (largest 6), so two 6 mm bars.
    fire::BarsPerTrough("M");
    fire::BarDiameter(6);
    deckout.max_bar_dia1 = 6;
    deckout.max_bar_dia2 = 8;
    Bars(1, 6);
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(deckout.nbars_curr, 2);
    EXPECT_EQ(deckout.bar_dia_curr, 6);
    // With no bars yet the first arrangement is one bar of the input diameter.
    fire::BarDiameter(8);
    deckout.max_bar_dia1 = 32;
    Bars(0, 0);
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(deckout.nbars_curr, 1);
    EXPECT_EQ(deckout.bar_dia_curr, 8);
}

TEST_F(FireBars, TheSequenceEndsAtTwoThirtyTwos) {
    fire::BarsPerTrough("M");
    fire::BarDiameter(6);
    deckout.max_bar_dia1 = 32;
    deckout.max_bar_dia2 = 32;
    Bars(2, 25);
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(deckout.bar_dia_curr, 32);
    EXPECT_EQ(Next(), 1);
    EXPECT_EQ(deckout.nbars_curr, 2);
    EXPECT_EQ(deckout.bar_dia_curr, 32);
}

TEST_F(FireBars, FixedCountStepsTheDiameter) {
    fire::BarsPerTrough("1");
    fire::BarDiameter(6);
    deckout.max_bar_dia1 = 32;
    const std::vector<int> expected = {8, 10, 12, 16, 20, 25, 32};
    Bars(1, 6);
    for (int dia : expected) {
        EXPECT_EQ(Next(), 0);
        EXPECT_EQ(deckout.nbars_curr, 1);
        EXPECT_EQ(deckout.bar_dia_curr, dia);
    }
    EXPECT_EQ(Next(), 1); // one 32 mm bar is the last
}

TEST_F(FireBars, AStepBeyondTheLargestBarThatFitsIsRefused) {
    // Two 20 mm bars with 20 mm the largest pair that fits: 25 is refused.
    fire::BarsPerTrough("2");
    fire::BarDiameter(6);
    deckout.max_bar_dia2 = 20;
    Bars(2, 20);
    EXPECT_EQ(Next(), 1);
    EXPECT_EQ(deckout.nbars_curr, 2);
    EXPECT_EQ(deckout.bar_dia_curr, 20);
}

// ---- Bar fit --------------------------------------------------------------------------------

class BarFit : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputs();
        StraightTroughDeck();
    }
    static int16_t Check(const char *bars, int hb, int centres, int dia) {
        fire::BarsPerTrough(bars);
        fire::BarHeight(static_cast<int16_t>(hb));
        fire::BarCentres(static_cast<int16_t>(centres));
        fire::BarDiameter(static_cast<int16_t>(dia));
        return basWizard::CheckBarsFitTrough();
    }
};

TEST_F(BarFit, TwoBarsNeedATroughWiderThanTheirCentres) {
    // Straight trough 150 mm wide, centres 150 mm.
    deckran.min_trough_top = 150;
    deckran.min_trough_bot = 150;
    deckout.max_bar_dia1 = 99;
    EXPECT_EQ(Check("2", 50, 150, 6), 1);
    EXPECT_EQ(Check("M", 50, 150, 6), 1);
    EXPECT_EQ(deckout.max_bar_dia1, 99); // left as it was
    // One bar: l1 = 2 (75 - 25) = 100, lh = 2 (50 - 25) = 50, so up to 32 mm.
    EXPECT_EQ(Check("1", 50, 150, 6), 0);
    EXPECT_EQ(deckout.max_bar_dia1, 32);
    EXPECT_EQ(Check("1", 30, 150, 12), 2); // lh = 10: up to 10 mm
    EXPECT_EQ(deckout.max_bar_dia1, 10);
    EXPECT_EQ(Check("1", 27, 150, 6), 2); // lh = 4: no bar fits
    EXPECT_EQ(deckout.max_bar_dia1, 0);
}

TEST_F(BarFit, SlopingWebsNarrowTheTroughWithHeight) {
    // Trough 60 mm at the bottom and 120 mm at the top over 60 mm: web offset 30, angle
    // atan(0.5). At 40 mm up the trough is 2 x 20 + 60 = 100 mm wide. One bar:
    // l1 = 2 ((20 + 30) cos - 25) = 39.44, lh = 30: up to 25 mm. Two bars at 50 mm:
    // l2 = 2 ((20 + 5) cos - 25) < 0: none.
    deckran.min_trough_top = 120;
    deckran.min_trough_bot = 60;
    EXPECT_EQ(Check("M", 40, 50, 25), 0);
    EXPECT_EQ(deckout.max_bar_dia1, 25);
    EXPECT_EQ(deckout.max_bar_dia2, 0);
    EXPECT_EQ(Check("M", 40, 50, 32), 2);
    EXPECT_EQ(Check("2", 40, 50, 6), 2);
    EXPECT_EQ(Check("0", 40, 50, 32), 0);
}

// ---- Design fire moment and the check loop ---------------------------------------------------

class FireMomentDesign : public FireDesignTest {};

TEST_F(FireMomentDesign, UniformLoadMomentAtMidSpan) {
    // (self 2.5 + 1.0 + 0.5 + 1.0 + 0.8 x 2.5) x 3^2 / 8 = 7.0 x 9 / 8 = 7.875.
    slab_self = 2.5f;
    loads::DeadLoad(1.0f);
    UDL::Permanent(0.5f);
    UDL::Partitions(1.0f);
    UDL::Temporary(2.5f);
    loads::FireLoadFactor(0.8f);
    deck::qs_inp_span(3.0f);
    FirePartialLoadMoments();
    EXPECT_FLOAT_EQ(deckout.Mf, 7.875f);
    EXPECT_FLOAT_EQ(deckout.fire_mom_x, 1.5f);
    EXPECT_EQ(deckout.fire_crit_load, 1);
}

TEST_F(FireMomentDesign, PartialLoadOverTheWholeSlabActsAsAUniformLoad) {
    // A load of dead 1.0, permanent 0.5 and temporary 1.0 kN/m2 over the whole 3 m x 1 m slab:
    // per metre the same as a uniform 1.0 + 0.5 + 0.8 x 1.0 = 2.3 kN/m2 on top of the self
    // weight, at mid-span (to the 0.001 m of the zero-shear search).
    deck::qs_inp_span(3.0f);
    deck::SlabWidth(1.0f);
    UdlReactions();
    PaIn::NumLoads(1);
    PaIn::LoadType(1, 0);
    PaIn::XStart(1, 0.0f);
    PaIn::YStart(1, 0.0f);
    PaIn::DimAlongSpan(1, 3.0f);
    PaIn::DimAcrossSpan(1, 1.0f);
    PaIn::DeadLoad(1, 1.0);
    PaIn::SuperLoadPerm(1, 0.5);
    PaIn::SuperLoadTemp(1, 1.0);
    int16_t widths = 1, fireCheck = 5;
    PartialLoadSupportWidths(widths);
    PartialLoadReactions(fireCheck);
    SelfWeights(fireCheck);
    FirePartialLoadMoments();
    const double w = SelfWeight(130) + 2.3;
    EXPECT_NEAR(deckout.Mf, w * 9.0 / 8.0, 2e-3);
    EXPECT_NEAR(deckout.fire_mom_x, 1.5f, 2e-3);
    EXPECT_EQ(deckout.fire_crit_load, 1);
}

// Single span, mesh only, 250 deg C throughout (every factor 1), Ds 130: sagging capacity
// (dm - x/2) A 460 / 10^6 with x = A 460 / (30/1.3 x 0.67 x 1000); dm = 27.5 for A98 (5 mm
// wires), 28 for A142: A98 1.174, A142 1.691 kNm/m. Span 2 m and a dead load of 0.2 kN/m2 give
// Mf = (self weight + 0.2) x 4 / 8 = 1.433 kNm/m: A98 fails, A142 passes.
TEST_F(FireMomentDesign, HeavierMeshesUntilTheCapacityCarriesTheMoment) {
    deck::qs_inp_span(2.0f);
    loads::DeadLoad(0.2f);
    UdlReactions();
    int unused = 0;
    MinimumMesh(unused);
    ASSERT_EQ(mesh_size, "A98 ");
    FireMomentCapacityLoop();
    EXPECT_EQ(deckout.mesh_curr, "A142");
    EXPECT_NEAR(deckout.Mf, (SelfWeight(130) + 0.2) * 4.0 / 8.0, 1e-3);
    const double fc = 30.0 / 1.3 * 0.67 * 1000.0;
    const double Ms142 = (28.0 - 142 * 460 / fc / 2.0) * 142 * 460 / 1e6;
    EXPECT_NEAR(deckout.Mfc, Ms142, 1e-3);
    EXPECT_NEAR(deckout.fire_Ms, Ms142, 2e-6); // unrounded
    EXPECT_EQ(deckout.fire_Mh, 0.0f);          // single span
    // Three decimals are kept.
    EXPECT_FLOAT_EQ(deckout.Mfc, std::round(deckout.Mfc * 1000.0f) / 1000.0f);
}

TEST_F(FireMomentDesign, AnalysisOnlyKeepsTheFirstMesh) {
    deck::qs_inp_span(2.0f);
    loads::DeadLoad(0.2f);
    deck::AnalysisAndDesign("N");
    UdlReactions();
    MinimumMesh();
    FireMomentCapacityLoop();
    EXPECT_EQ(deckout.mesh_curr, "A98 ");
    EXPECT_LT(deckout.Mfc, deckout.Mf);
}

TEST_F(FireMomentDesign, WithoutBarsTheSearchStopsAtA393) {
    deck::qs_inp_span(8.0f);
    UdlReactions();
    MinimumMesh();
    FireMomentCapacityLoop();
    EXPECT_EQ(deckout.mesh_curr, "A393");
    EXPECT_LT(deckout.Mfc, deckout.Mf);
    EXPECT_EQ(deckout.nbars_curr, 0);
}

TEST_F(FireMomentDesign, BarsAreTriedWithTheMinimumMeshThenTheMeshesAgain) {
    // Far too long a span: every mesh, then every bar arrangement that fits (largest single
    // bar 12 mm, largest pair 10 mm), ending at 2 x 10 mm with A393.
    std::vector<std::string> lines;
    SetDiagnosticsSource([] { return true; });
    SetTraceSink([&](const std::string &l) { lines.push_back(l); });
    deck::qs_inp_span(20.0f);
    fire::BarsPerTrough("M");
    fire::BarDiameter(6);
    fire::BarHeight(30);
    fire::BarCentres(40);
    deckout.max_bar_dia1 = 12;
    deckout.max_bar_dia2 = 10;
    deckout.nbars_curr = 0; // "M" on this profile starts without bars
    deckout.bar_dia_curr = 6;
    UdlReactions();
    MinimumMesh();
    FireMomentCapacityLoop();
    SetDiagnosticsSource({});
    SetTraceSink({});
    EXPECT_EQ(deckout.mesh_curr, "A393");
    EXPECT_EQ(deckout.nbars_curr, 2);
    EXPECT_EQ(deckout.bar_dia_curr, 10);

    std::vector<std::string> steps;
    for (const auto &l : lines)
        if (l.rfind("   New mesh = ", 0) == 0 || l.rfind("   No. of bars = ", 0) == 0)
            steps.push_back(l);
    const std::vector<std::string> expected = {
        "   New mesh = A142", "   New mesh = A193", "   New mesh = A252", "   New mesh = A393",
        // at A393: the first arrangement and back to the minimum mesh
        "   No. of bars = 1  bar diam = 6", "   New mesh = A98 ",
        "   No. of bars = 1  bar diam = 8", "   No. of bars = 2  bar diam = 6",
        "   No. of bars = 1  bar diam = 10", "   No. of bars = 2  bar diam = 8",
        "   No. of bars = 1  bar diam = 12", "   No. of bars = 2  bar diam = 10",
        // 2 x 12 does not fit: the meshes again with 2 x 10
        "   No. of bars = 2  bar diam = 10", "   New mesh = A193", "   New mesh = A252",
        "   New mesh = A393"};
    EXPECT_EQ(steps, expected);
}

// A design file may name a mesh the table does not hold. It has no heavier mesh, so the search
// ends there as it does at A393: without bars at once, with bars once the bars are exhausted
// (largest single bar 12 mm, pair 10 mm, as above). An 8 m and a 20 m span fail even with
// A393, so the check fails with the user's mesh.
struct MeshOutsideTheTable {
    const char *mesh;
    const char *bars;
    float span_m;
    int16_t startBars; // as the design prepares them: none for "0" and "M", the count for "1"
    int16_t endBars;
    int16_t endDia;
};

class FireMeshOutsideTheTable : public FireDesignTest,
                                public ::testing::WithParamInterface<MeshOutsideTheTable> {};

TEST_P(FireMeshOutsideTheTable, TheSearchEndsAndTheCheckFails) {
    const auto &c = GetParam();
    fire::Mesh(c.mesh);
    fire::BarsPerTrough(c.bars);
    fire::BarDiameter(6);
    deckout.max_bar_dia1 = 12;
    deckout.max_bar_dia2 = 10;
    deckout.nbars_curr = c.startBars;
    deckout.bar_dia_curr = 6;
    deck::qs_inp_span(c.span_m);
    UdlReactions();
    MinimumMesh();
    ASSERT_EQ(mesh_size, c.mesh);

    // A search that runs away is stopped by its own trace: the meshes and bars give a few
    // dozen steps, never thousands.
    int lines = 0;
    SetDiagnosticsSource([] { return true; });
    SetTraceSink([&](const std::string &) {
        if (++lines > 10000)
            throw std::runtime_error("the fire search does not end");
    });
    EXPECT_NO_THROW(FireMomentCapacityLoop());
    SetDiagnosticsSource({});
    SetTraceSink({});

    EXPECT_EQ(deckout.mesh_curr, c.mesh);
    EXPECT_LT(deckout.Mfc, deckout.Mf);
    EXPECT_EQ(deckout.nbars_curr, c.endBars);
    EXPECT_EQ(deckout.bar_dia_curr, c.endDia);
}

INSTANTIATE_TEST_SUITE_P(Meshes, FireMeshOutsideTheTable,
                         ::testing::Values(MeshOutsideTheTable{"A200", "0", 8.0f, 0, 0, 6},
                                           MeshOutsideTheTable{"A200", "M", 20.0f, 0, 2, 10},
                                           MeshOutsideTheTable{"A300", "1", 20.0f, 1, 1, 12}));

TEST_F(FireBars, ThirtyTwoMillimetreBarsOfAnyOtherCountAreTheLast) {
    // A count other than the fixed one at 32 mm: no step on is left, so none is offered.
    fire::BarsPerTrough("2");
    deckout.max_bar_dia1 = 32;
    deckout.max_bar_dia2 = 32;
    Bars(1, 32);
    EXPECT_EQ(Next(), 1);
    EXPECT_EQ(deckout.nbars_curr, 1);
    EXPECT_EQ(deckout.bar_dia_curr, 32);
}

TEST_F(FireMomentDesign, DoubleSpanCombinesSaggingAndHogging) {
    deck::NumberOfSpans(2);
    fire::SpanLocation("I");
    deck::qs_inp_span(3.0f);
    UdlReactions();
    MinimumMesh();
    FireMomentCapacityLoop();
    EXPECT_GT(deckout.fire_Mh, 0.0f);
    EXPECT_NEAR(deckout.Mfc, deckout.fire_Ms + deckout.fire_Mh, 1.5e-3);
}

} // namespace
