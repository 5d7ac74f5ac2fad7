// The wizard results page's display worked out without a window: which rows and lines show,
// where the rows stand when some are missing, the row forms, the verdict and ratio colours, and
// the reinforcement line.

#include <gtest/gtest.h>

#include <string>

#include "enginedata/EngineData.h"
#include "forms/wizard/ResultsLayout.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "tests/forms/ResultsFixture.h"
#include "tests/forms/WizardFixture.h"

namespace {
using wizard::kResultsBlue;
using wizard::kResultsGreen;
using wizard::kResultsRed;
using wizard::LayOutResults;
using wizard::ResultsLayout;

// The home top of a check row.
constexpr int HomeTop(int row) {
    return 3660 + 240 * (row - 1);
}

class ResultsLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        results = resultstest::PassedVX60Results();
        keptFibres_ = std::exchange(g_objStrovaneFireTable, wizardtest::FibreTableForVX60());
        // Every input line of a composite mesh design with bars in play.
        deck::ScreedDepth(0);
        deck::ModularRatio(0);
        deck::EndAnchorsPerMetre(0);
        deck::EndAnchorStrength(100);
        fire::ReinforcementType(0);
        fire::FibreDosage(30);
        fire::BarCentres(300);
    }
    void TearDown() override { g_objStrovaneFireTable = std::move(keptFibres_); }

    // The tops of a row's five labels, which always move together.
    static void ExpectRowAt(const ResultsLayout &l, int row, int top) {
        for (const std::string &name : ResultsLayout::RowLabels(row))
            EXPECT_EQ(l.at(name).top_tw, top) << name;
    }
    static void ExpectRowShown(const ResultsLayout &l, int row, bool shown) {
        const auto names = ResultsLayout::RowLabels(row);
        // The insulation row never shows a ratio.
        for (std::size_t i = 0; i < (row == results::kInsulationRow ? 4u : 5u); ++i)
            EXPECT_EQ(l.at(names[i]).visible, shown) << names[i];
    }
    static bool Shown(const ResultsLayout &l, const std::string &stem) {
        const bool value = l.at("lbl" + stem).visible;
        EXPECT_EQ(l.at("lblCap" + stem).visible, value) << stem;
        return value;
    }

    results::DesignResults results;

private:
    std::unique_ptr<StrovaneFireTable> keptFibres_;
};

TEST_F(ResultsLayoutTest, AFullCompositeDesignShowsEveryRowAtItsHomeTop) {
    const ResultsLayout l = LayOutResults(results);
    EXPECT_EQ(l.at("lblTitle").text, "Composite Slab Design Results");
    EXPECT_EQ(l.at("lblSelZeduzOvez").text, "VX60 x 1.10 mm");
    EXPECT_EQ(l.at("lblSpan").text, "3.000 m");
    EXPECT_EQ(l.at("lblSpanType").text, "Single");
    EXPECT_EQ(l.at("lblBarCentres").text, "300 mm");
    EXPECT_EQ(l.at("lblWetDensity").text, "2400 kg/m³");
    EXPECT_EQ(l.at("lblYield").text, "350 N/mm²");
    EXPECT_EQ(l.at("lblCapMesh").text, "Mesh:");
    EXPECT_EQ(l.at("lblMesh").text, "A142");
    EXPECT_EQ(l.at("lblEndAnchorStrength").text, "100.0 kN");
    EXPECT_EQ(l.at("lblFireRating").text, "1.0 hrs");
    for (int row = 1; row <= results::kCheckRowCount; ++row) {
        ExpectRowShown(l, row, true);
        ExpectRowAt(l, row, HomeTop(row));
    }
    EXPECT_FALSE(l.at("lblFireInsRatio").visible);
    EXPECT_EQ(l.at("lblFireInsCritical").text, "90.000");
    // The design took its fire capacity by calculation: a moment in kNm/m.
    EXPECT_EQ(l.at("lblCapFireMoment").text, "Fire Moment:");
    EXPECT_EQ(l.at("lblCapFireMoment_kNmm").text, "(kNm/m)");
    EXPECT_EQ(l.at("lblCapConStageSpan").text, "Construction Stage Span:");
    EXPECT_EQ(l.at("lblConStageSpanCritical").text, "3.000");
    EXPECT_FALSE(l.at("lblToggleMessage").visible);
    for (bool line : l.lineVisible)
        EXPECT_TRUE(line);
}

TEST_F(ResultsLayoutTest, MissingChecksCloseUpTheRowsBelowThem) {
    struct Case {
        const char *what;
        float punchCapacity, rating;
        int fireRowTop, insulationTop; // 0: hidden
        const char *ratingText;
    };
    const Case cases[] = {
        // No punching: Imposed, Total, fire row and insulation move up one row.
        {"no punching", 0.0f, 1.0f, HomeTop(7), HomeTop(8), "1.0 hrs"},
        // Half an hour is no fire design: insulation takes the fire row's place.
        {"half an hour", 20.0f, 0.5f, 0, HomeTop(8), "0.5 hrs"},
        {"no punching, half an hour", 0.0f, 0.5f, 0, HomeTop(7), "0.5 hrs"},
        // No rating: neither fire row nor insulation.
        {"no rating", 20.0f, 0.0f, 0, 0, "0.0 hrs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        results.out.punch_capacity = c.punchCapacity;
        deck::qs_fire_rate(c.rating);
        const ResultsLayout l = LayOutResults(results);
        const bool punching = c.punchCapacity > 0.0f;
        ExpectRowShown(l, 5, punching);
        ExpectRowAt(l, 6, punching ? HomeTop(6) : HomeTop(5));
        ExpectRowAt(l, 7, punching ? HomeTop(7) : HomeTop(6));
        ExpectRowShown(l, 8, c.fireRowTop != 0);
        if (c.fireRowTop != 0)
            ExpectRowAt(l, 8, c.fireRowTop);
        ExpectRowShown(l, results::kInsulationRow, c.insulationTop != 0);
        if (c.insulationTop != 0)
            ExpectRowAt(l, results::kInsulationRow, c.insulationTop);
        EXPECT_FALSE(l.at("lblFireInsRatio").visible);
        EXPECT_EQ(l.at("lblFireRating").text, c.ratingText);
        const bool fire = c.rating > 0.5f;
        for (const char *bars :
             {"BarsTrough", "BarDiameter", "BarCentres", "BarHeight", "BarYield"})
            EXPECT_EQ(Shown(l, bars), fire) << bars;
        EXPECT_TRUE(Shown(l, "FireRating"));
    }
}

TEST_F(ResultsLayoutTest, FireReinforcementLines) {
    // A modular ratio of 0 is worked out by the design and not shown.
    EXPECT_FALSE(Shown(LayOutResults(results), "ModRatio"));
    deck::ModularRatio(10.0f);
    EXPECT_EQ(LayOutResults(results).at("lblModRatio").text, "10.00");

    // Bars per trough blank: no centres or height, but bars, diameter and yield.
    fire::BarsPerTrough(" ");
    ResultsLayout l = LayOutResults(results);
    EXPECT_FALSE(Shown(l, "BarCentres"));
    EXPECT_FALSE(Shown(l, "BarHeight"));
    EXPECT_TRUE(Shown(l, "BarsTrough"));
    EXPECT_TRUE(Shown(l, "BarDiameter"));
    EXPECT_TRUE(Shown(l, "BarYield"));

    // "0" bars: the diameter reads 0 whatever the design holds.
    fire::BarsPerTrough("0");
    EXPECT_EQ(LayOutResults(results).at("lblBarDiameter").text, "0 mm");
    fire::BarsPerTrough("1");
    EXPECT_EQ(LayOutResults(results).at("lblBarDiameter").text, "12 mm");

    // The deep deck on the mesh fire table: anchored or unanchored bars.
    results.meshFireTableUsed = true;
    EXPECT_EQ(LayOutResults(results).at("lblBarDiameter").text, "12 mm");
    deck::qs_profile("VX146");
    results.out.fire_internal = 1;
    EXPECT_EQ(LayOutResults(results).at("lblBarDiameter").text, "12 mm anchored");
    results.out.fire_internal = 0;
    l = LayOutResults(results);
    EXPECT_EQ(l.at("lblBarDiameter").text, "12 mm unanchored");
    EXPECT_EQ(l.at("lblCapFireMoment").text, "Fire Span:");
    EXPECT_EQ(l.at("lblCapFireMoment_kNmm").text, "(m)");
    results.meshFireTableUsed = false;
    EXPECT_EQ(LayOutResults(results).at("lblBarDiameter").text, "12 mm");
}

TEST_F(ResultsLayoutTest, SteelFibresWithoutBarsShowTheDosageReferenceAndEffectiveSpan) {
    fire::ReinforcementType(1);
    fire::BarsPerTrough("0");
    results.out.nbars_curr = 0;
    ResultsLayout l = LayOutResults(results);
    EXPECT_EQ(l.at("lblCapMesh").text, "Strovane Fibres:");
    EXPECT_EQ(l.at("lblMesh").text, "30 kg/m³ SF 65/35");
    EXPECT_EQ(l.at("lblCapFireMoment").text, "Fire Effective Span:");
    EXPECT_EQ(l.at("lblCapFireMoment_kNmm").text, "(m)");
    // A rating the fibre table has no row for gives no reference; the blank stays.
    deck::qs_fire_rate(2.0f);
    EXPECT_EQ(LayOutResults(results).at("lblMesh").text, "30 kg/m³ ");
}

TEST_F(ResultsLayoutTest, RatiosAndVerdictInTheirColours) {
    // Governing 0.950 green and starred; 1.001 elsewhere passes in blue; 1.002 fails in red.
    results.out.crit_check = 3;
    results.out.sb_design_shear = 9.5f;
    results.out.sb_total_capacity = 10.0f;
    results.out.vs_design_shear = 1.001f;
    results.out.vs_capacity = 1.0f;
    results.out.Mu = 1.002f;
    results.out.Mc = 1.0f;
    ResultsLayout l = LayOutResults(results);
    EXPECT_EQ(l.at("lblShearBondRatio").text, "0.950*");
    for (const char *name : {"lblShearBondRatio", "lblShearBondCritical", "lblShearBondCapacity"})
        EXPECT_EQ(l.at(name).colour, kResultsGreen) << name;
    EXPECT_EQ(l.at("lblVertShearRatio").text, "1.001");
    EXPECT_EQ(l.at("lblVertShearRatio").colour, kResultsBlue);
    EXPECT_EQ(l.at("lblUltMomentRatio").text, "1.002");
    EXPECT_EQ(l.at("lblUltMomentRatio").colour, kResultsRed);
    EXPECT_EQ(l.at("lblSelResult").colour, kResultsBlue);
    EXPECT_EQ(l.at("lblSelReason").colour, kResultsBlue);

    results.resultText = "";
    results.failureText = "Failed Composite Stage";
    l = LayOutResults(results);
    EXPECT_EQ(l.at("lblSelResult").text, "");
    EXPECT_EQ(l.at("lblSelReason").text, "Failed Composite Stage");
    EXPECT_EQ(l.at("lblSelResult").colour, kResultsRed);
    EXPECT_EQ(l.at("lblSelReason").colour, kResultsRed);
}

TEST_F(ResultsLayoutTest, AZeroCapacityShowsTheNoCapacityRatioInRed) {
    // A check without capacity fails plainly; the page never shows an infinity or NaN.
    results.out.Mc = 0.0f;
    results.out.tl_allow = 0.0f;
    results.out.Llim = 0.0f;
    const ResultsLayout l = LayOutResults(results);
    for (const char *name : {"lblUltMomentRatio", "lblTotDefRatio", "lblConStageSpanRatio"}) {
        EXPECT_EQ(l.at(name).text, "999.999") << name;
        EXPECT_EQ(l.at(name).colour, kResultsRed) << name;
    }
}

TEST_F(ResultsLayoutTest, PermanentShutteringKeepsRowOneAndTheLinesOfBothDesigns) {
    deck::CompositeDesign("N");
    results.out.crit_check = 1;
    results.out.cons_ratio_mode = "Y";
    results.out.d = 12.0f;
    results.out.allow_d = 10.0f;
    results.resultText = "Failed Design";
    results.failureText = "Bending Ratio   = 0.800, Deflection Ratio = 1.200";
    const ResultsLayout l = LayOutResults(results);
    EXPECT_EQ(l.at("lblTitle").text, "Permanent Shuttering Design Results");
    EXPECT_EQ(l.at("lblCapConStageSpan").text, "Construction Stage Deflection:");
    EXPECT_EQ(l.at("lblCapConStageSpan_m").text, "(mm)");
    EXPECT_EQ(l.at("lblConStageSpanRatio").text, "1.200*");
    EXPECT_EQ(l.at("lblConStageSpanRatio").colour, kResultsRed);
    ExpectRowShown(l, 1, true);
    for (int row = 2; row <= results::kCheckRowCount; ++row)
        ExpectRowShown(l, row, false);
    for (const char *stem : {"Span", "SpanType", "Props", "Width", "SlabDepth", "Profile", "Gauge",
                             "Yield", "ConcreteType", "WetDensity"})
        EXPECT_TRUE(Shown(l, stem)) << stem;
    for (const char *stem : {"ScreedDepth", "EndAnchorNumber", "EndAnchorStrength", "DryDensity",
                             "ConcreteGrade", "ModRatio", "Mesh", "BarsTrough", "BarDiameter",
                             "BarCentres", "BarHeight", "BarYield", "FireRating"})
        EXPECT_FALSE(Shown(l, stem)) << stem;
    EXPECT_FALSE(l.at("lblCapEndAnchors").visible);
    EXPECT_FALSE(l.at("lblCapFireDetails").visible);
    EXPECT_TRUE(l.at("lblCapConcreteDetails").visible);
    for (int line = 1; line <= 30; ++line)
        EXPECT_EQ(l.lineVisible[std::size_t(line - 1)], line < 16 || line > 25) << line;
}

TEST_F(ResultsLayoutTest, ASecondCallFollowsTheNewResultsNotTheFirstCall) {
    // First: no punching check, span forms, deflections in mm.
    results.out.punch_capacity = 0.0f;
    const ResultsLayout first = LayOutResults(results);
    ExpectRowShown(first, 5, false);
    ExpectRowAt(first, 6, HomeTop(5));

    // The switched design checks punching, its construction stage by deflection and its
    // deflections by span/depth ratio.
    results.out.punch_capacity = 20.0f;
    results.out.cons_ratio_mode = "Y";
    results.out.d = 8.0f;
    results.out.allow_d = 16.0f;
    results.out.sl_use_ratio = 1;
    results.out.sl_span_depth = 20.0f;
    results.out.sl_allow = 26.0f;
    results.out.tl_use_ratio = 1;
    results.out.tl_span_depth = 20.0f;
    results.out.tl_allow = 30.0f;
    const ResultsLayout second = LayOutResults(results);
    ExpectRowShown(second, 5, true);
    for (int row = 1; row <= results::kCheckRowCount; ++row)
        ExpectRowAt(second, row, HomeTop(row));
    EXPECT_EQ(second.at("lblCapConStageSpan").text, "Construction Stage Deflection:");
    EXPECT_EQ(second.at("lblCapConStageSpan_m").text, "(mm)");
    EXPECT_EQ(second.at("lblConStageSpanCritical").text, "8.000");
    EXPECT_EQ(second.at("lblConStageSpanRatio").text, "0.500");
    EXPECT_EQ(second.at("lblCapImpDef_mm").text, "(span/depth)");
    EXPECT_EQ(second.at("lblCapTotDef_mm").text, "(span/depth)");
    EXPECT_EQ(second.at("lblImpDefCritical").text, "20.000");

    // And back: each form sets its own caption and unit again.
    results.out.cons_ratio_mode = "N";
    results.out.sl_use_ratio = 0;
    results.out.tl_use_ratio = 0;
    const ResultsLayout third = LayOutResults(results);
    EXPECT_EQ(third.at("lblCapConStageSpan").text, "Construction Stage Span:");
    EXPECT_EQ(third.at("lblCapConStageSpan_m").text, "(m)");
    EXPECT_EQ(third.at("lblCapImpDef_mm").text, "(mm)");
    EXPECT_EQ(third.at("lblCapTotDef_mm").text, "(mm)");
}

} // namespace
