// The check rows and result texts every results window and report reads: one set of numbers
// and ratios, each reader's own words and its own rule for the punching row, and the VX146
// bar text.
#include <gtest/gtest.h>

#include <memory>

#include "engine/DesignResultRows.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "model/clsFireTable.h"

namespace {
using results::RowReader;

class DesignResultRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        fire::Reset();
        PaIn::Reset();
        g_objFireTable = clsFireTable::FromText("");
        deck::qs_profile("VX60");
        deck::qs_fire_rate(1.0f);
        results.out.cons_ratio_mode = "N";
        results.out.ConStageEffSpan = 3.0f;
        results.out.Llim = 4.0f;
        results.out.Mu = 12.0f;
        results.out.Mc = 15.0f;
        results.out.sb_design_shear = 20.0f;
        results.out.sb_total_capacity = 25.0f;
        results.out.vs_design_shear = 30.0f;
        results.out.vs_capacity = 60.0f;
        results.out.punch_design = 40.0f;
        results.out.punch_capacity = 80.0f;
        results.out.sl_defl = 6.0f;
        results.out.sl_allow = 12.0f;
        results.out.tl_defl = 9.0f;
        results.out.tl_allow = 18.0f;
        results.out.Mf = 5.0f;
        results.out.Mfc = 10.0f;
        results.out.ins_required = 90.0f;
        results.out.ins_provided = 100.0f;
        // crit_check is a 1-based row number, so 2 marks the second row (index 1) as the governing
        // check; every design value above is set to a fixed share of its capacity, so each row's
        // ratio can be checked by hand.
        results.out.crit_check = 2;
    }
    // g_objFireTable is a global that SetUp replaces from an empty text; resetting it here keeps
    // one test's table from reaching the next.
    void TearDown() override { g_objFireTable.reset(); }

    results::DesignResults results;
};

TEST_F(DesignResultRowsTest, EveryReaderGetsTheSameNumbersInItsOwnWords) {
    const auto expert = results::CheckRows(results, RowReader::ExpertWindow);
    const auto wizard = results::CheckRows(results, RowReader::WizardPage);
    const auto report = results::CheckRows(results, RowReader::Report);
    // The loop runs over the expert rows and indexes the other two readers with the same i, so all
    // three must give at least as many rows as the expert window.
    for (std::size_t i = 0; i < expert.size(); ++i) {
        SCOPED_TRACE(report[i].caption);
        // Rows are numbered from 1, so index i holds row i + 1.
        EXPECT_EQ(expert[i].row, static_cast<int>(i) + 1);
        EXPECT_EQ(expert[i].criticalValue, report[i].criticalValue);
        EXPECT_EQ(expert[i].capacity, report[i].capacity);
        EXPECT_EQ(expert[i].ratio, report[i].ratio);
        EXPECT_EQ(wizard[i].ratio, report[i].ratio);
        EXPECT_EQ(expert[i].unit, report[i].unit);
    }
    EXPECT_EQ(expert[0].caption, "Construction Stage Span:");
    EXPECT_EQ(report[0].caption, "Construction Effective Span");
    // The expert window's number pattern for the span form of the construction row; the deflection
    // form below uses "#0.000" instead.
    EXPECT_STREQ(expert[0].pattern, "##0.000");
    EXPECT_EQ(expert[5].caption, "Imposed Deflection:");
    EXPECT_EQ(report[5].caption, "Super load deflection");
    EXPECT_EQ(report[6].caption, "Total load deflection");
    // Ratios as the verdict forms them: design value over capacity.
    EXPECT_FLOAT_EQ(report[0].ratio, 0.75f);
    EXPECT_FLOAT_EQ(report[1].ratio, 0.8f);
    EXPECT_FLOAT_EQ(report[4].ratio, 0.5f);
    // Only the verdict's governing check is marked; the insulation row has no ratio.
    EXPECT_TRUE(report[1].governing);
    EXPECT_FALSE(report[0].governing);
    // kInsulationRow is 1-based like the row numbers, hence the minus one when indexing the
    // vector.
    const results::CheckRow &insulation = report[results::kInsulationRow - 1];
    EXPECT_EQ(insulation.check, results::kNoCheck);
    EXPECT_EQ(insulation.ratio, 0.0f);
}

TEST_F(DesignResultRowsTest, ThePunchingRowFollowsEachReadersRule) {
    struct Case {
        int loads;
        float capacity_kN;
        bool windows, reports;
    };
    // The windows show punching whenever it has a capacity; the reports only where partial
    // loads were entered and the ratio is above 0.
    const Case cases[] = {
        {0, 80.0f, true, false},
        {1, 80.0f, true, true},
        {1, 0.0f, false, false},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE labels any failure inside this loop with the case's load count and
        // capacity.
        SCOPED_TRACE(testing::Message() << c.loads << " loads, capacity " << c.capacity_kN);
        PaIn::NumLoads(static_cast<int16_t>(c.loads));
        // With no capacity the design value is zeroed too, so the ratio is 0 and even the windows
        // hide the row.
        results.out.punch_design = c.capacity_kN > 0.0f ? 40.0f : 0.0f;
        results.out.punch_capacity = c.capacity_kN;
        // Index 4 is the punching row for all three readers.
        EXPECT_EQ(results::CheckRows(results, RowReader::ExpertWindow)[4].shown, c.windows);
        EXPECT_EQ(results::CheckRows(results, RowReader::WizardPage)[4].shown, c.windows);
        EXPECT_EQ(results::CheckRows(results, RowReader::Report)[4].shown, c.reports);
    }
}

TEST_F(DesignResultRowsTest, FireRowsStandByTheRating) {
    struct Case {
        float rating_h;
        bool fire, insulation;
    };
    // At 0.5 h only the insulation row appears; the fire row needs a rating above 0.5, as 0.6
    // shows, and 0 shows neither.
    const Case cases[] = {{0.0f, false, false}, {0.5f, false, true}, {0.6f, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rating_h);
        deck::qs_fire_rate(c.rating_h);
        const auto rows = results::CheckRows(results, RowReader::Report);
        EXPECT_EQ(rows[results::kFireCheck - 1].shown, c.fire);
        EXPECT_EQ(rows[results::kInsulationRow - 1].shown, c.insulation);
        // Besides the fire and insulation rows, six rows stay shown in the report; each bool adds
        // 0 or 1, so 0.6 h gives 8.
        EXPECT_EQ(results::ShownCheckRows(results, RowReader::Report).size(),
                  std::size_t{6} + c.fire + c.insulation);
    }
}

TEST_F(DesignResultRowsTest, TheFireRowNamesWhatTheDesignCompared) {
    struct Case {
        int reinforcement;
        int bars;
        bool meshTable;
        const char *expert, *wizard, *report, *unit;
    };
    // The expert window knows no fibre form: fibres without bars read as its fire moment.
    const Case cases[] = {
        {0, 1, false, "Fire Moment:", "Fire Moment:", "Fire Moment", "(kNm/m)"},
        {0, 1, true, "Fire Span", "Fire Span:", "Fire Span", "(m)"},
        {1, 0, true, "Fire Span", "Fire Effective Span:", "Fire Effective Span", "(m)"},
        {1, 1, false, "Fire Moment:", "Fire Moment:", "Fire Moment", "(kNm/m)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.report);
        fire::ReinforcementType(c.reinforcement);
        // The bar count comes from the results' own nbars_curr, while the reinforcement type is
        // read from the fire input.
        results.out.nbars_curr = static_cast<int16_t>(c.bars);
        results.meshFireTableUsed = c.meshTable;
        // Index 7 is the fire row; the expert window's captions for the span forms carry no colon,
        // unlike the wizard's.
        EXPECT_EQ(results::CheckRows(results, RowReader::ExpertWindow)[7].caption, c.expert);
        EXPECT_EQ(results::CheckRows(results, RowReader::WizardPage)[7].caption, c.wizard);
        EXPECT_EQ(results::CheckRows(results, RowReader::Report)[7].caption, c.report);
        EXPECT_EQ(results::CheckRows(results, RowReader::Report)[7].unit, c.unit);
    }
}

// cons_ratio_mode "Y" switches the construction row from span against limit to deflection d
// against allow_d.
TEST_F(DesignResultRowsTest, TheConstructionRowByDeflection) {
    results.out.cons_ratio_mode = "Y";
    results.out.d = 10.0f;
    results.out.allow_d = 20.0f;
    const results::CheckRow row = results::ConstructionCheckRow(results, RowReader::Report);
    EXPECT_EQ(row.caption, "Construction Effective Deflec");
    EXPECT_EQ(row.unit, "(mm)");
    EXPECT_EQ(row.criticalValue, 10.0f);
    EXPECT_EQ(row.capacity, 20.0f);
    // 10 mm over 20 mm allowed gives 0.5.
    EXPECT_FLOAT_EQ(row.ratio, 0.5f);
    EXPECT_STREQ(row.pattern, "#0.000");
}

TEST(VX146Profile, IsToldByTheFirstFourCharacters) {
    // Only a string that starts with the five characters VX146 counts: trailing spaces pass, while
    // a leading space, a shorter prefix or an empty string do not.
    EXPECT_TRUE(deck::IsVX146("VX146"));
    EXPECT_TRUE(deck::IsVX146("VX146    "));
    EXPECT_FALSE(deck::IsVX146("VX60"));
    EXPECT_FALSE(deck::IsVX146("VX1"));
    EXPECT_FALSE(deck::IsVX146(" VX146"));
    EXPECT_FALSE(deck::IsVX146(""));
}

TEST_F(DesignResultRowsTest, OnlyAVX146BarFromTheMeshTableIsAnchoredOrNot) {
    struct Case {
        const char *profile;
        bool meshTable;
        int16_t internal;
        const char *unit;
    };
    const Case cases[] = {
        {"VX146", true, -1, "mm anchored"},
        {"VX146", true, 0, "mm unanchored"},
        {"VX146", false, -1, "mm"},
        {"VX80", true, -1, "mm"},
    };
    // One bar per trough makes the diameter count; the rating of 1 h keeps the fire design in
    // force for every case.
    deck::qs_fire_rate(1.0f);
    fire::BarsPerTrough("1");
    results.out.bar_dia_curr = 12;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.meshTable << " " << c.internal);
        deck::qs_profile(c.profile);
        results.meshFireTableUsed = c.meshTable;
        // A fire_internal of -1 reads as anchored and 0 as unanchored, but only on VX146 with the
        // mesh table used; any other profile, or no table, gives plain "mm".
        results.out.fire_internal = c.internal;
        EXPECT_EQ(results::BarDiameterUnit(results), c.unit);
        // The result text is the diameter, a space, then the same unit that BarDiameterUnit
        // returns.
        EXPECT_EQ(results::ResultTextsOf(results).barDiameter, std::string("12 ") + c.unit);
    }
    // No bars per trough: the diameter reads 0 whatever the design holds.
    fire::BarsPerTrough("0");
    deck::qs_profile("VX60");
    EXPECT_EQ(results::ResultTextsOf(results).barDiameter, "0 mm");
}

} // namespace
