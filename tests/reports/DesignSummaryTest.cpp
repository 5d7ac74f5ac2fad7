// The design summary table on the loads page: its title, its rows under each condition, the
// ratios as the verdict compares them, and the governing-check marker.
#include "reports/print/DesignSummaryTable.h"
#include "reports/texts/DesignSummaryTexts.h"
#include "tests/reports/ReportFixture.h"

#include <memory>

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

// Each test fills the fixture's results and deck inputs, prints the summary table alone and reads
// its cells by 1-based row and column.
class DesignSummaryTest : public ReportTest {
protected:
    // The table alone, on a fresh document.
    const TableRecord &Summary() {
        // Every call opens and closes a new document on the fixture's canvas, so the loops below
        // can change inputs and call this again for each case. The throw stops the test when no
        // table starts with the title text.
        canvas.StartDoc();
        reports::PrintDesignSummaryTable(canvas, results);
        canvas.EndDoc();
        const TableRecord *table = TableStartingWith("Design Summary: ");
        if (table == nullptr)
            throw std::runtime_error("no design summary table");
        return *table;
    }
    // Row of the table whose caption is the text; 0 when none.
    static int RowOf(const TableRecord &table, const QString &caption) {
        // The search starts at row 3, past the title and column-heading rows. The 0 it returns for
        // an absent caption is the value the cases below expect for rows that must not print.
        for (int row = 3; row <= table.Rows(); ++row)
            if (table.Cell(row, 1).text == caption)
                return row;
        return 0;
    }
    // Scans column 6 of every row for the "*" marker. A second marker fails the test, but the scan
    // goes on and returns the last marked row; it returns 0 when there is none.
    static int MarkedRow(const TableRecord &table) {
        int marked = 0;
        for (int row = 1; row <= table.Rows(); ++row)
            if (table.Cell(row, 6).text == "*") {
                EXPECT_EQ(marked, 0) << "a second marker in row " << row;
                marked = row;
            }
        return marked;
    }
};

} // namespace

// The title spans the first four columns. Widths are checked as centimetres times 567, the factor
// these tests use for table units.
TEST_F(DesignSummaryTest, TheTitleNamesTheProfileGaugeAndDepthReached) {
    const TableRecord &table = Summary();
    EXPECT_EQ(table.Cell(1, 1).text, "Design Summary: VX60 x 0.90 mm for 150 mm slab");
    EXPECT_EQ(table.Cell(1, 1).span, 4);
    EXPECT_TRUE(table.Cell(1, 1).bold);
    ASSERT_EQ(table.Columns(), 6);
    // The last column, a quarter of a centimetre wide, holds only the governing-check marker.
    const double widths_cm[] = {5.5, 2.5, 3, 3.5, 3, .25};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(table.columnWidths[static_cast<std::size_t>(c)], widths_cm[c] * 567.0, 1e-9);
    EXPECT_EQ(table.Cell(2, 3).text, "Critical Value");
    EXPECT_EQ(table.Cell(2, 4).text, "Capacity");
    EXPECT_EQ(table.Cell(2, 5).text, "Ratio");
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(table.Cell(2, c).align, CellAlign::Right);
}

TEST_F(DesignSummaryTest, TheRowLayoutFollowsPunchingAndFireRating) {
    struct Case {
        bool punching;
        float rating_h;
        int punchRow, superRow, totalRow, fireRow, insulationRow, rows;
    };
    // With punching (one partial load), a Punching Shear row is inserted at 7 and pushes both
    // deflection rows down one. Any rating above zero adds Fire Insulation, and 1.0 h or more also
    // adds Fire Moment before it. For example, punching at 1.5 h gives rows 7 to 11, 11 in all.
    const Case cases[] = {
        {false, 0.0f, 0, 7, 8, 0, 0, 8},   {false, 0.5f, 0, 7, 8, 0, 9, 9},
        {false, 1.0f, 0, 7, 8, 9, 10, 10}, {true, 0.0f, 7, 8, 9, 0, 0, 9},
        {true, 0.5f, 7, 8, 9, 0, 10, 10},  {true, 1.5f, 7, 8, 9, 10, 11, 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "punching " << c.punching << ", " << c.rating_h << " h");
        PaIn::NumLoads(c.punching ? 1 : 0);
        // A punching ratio of 40/80 is above zero, so the row prints whenever a partial load
        // exists.
        results.out.punch_design = 40.0f;
        results.out.punch_capacity = 80.0f;
        deck::qs_fire_rate(c.rating_h);
        results.out.Mf = 10.0f;
        results.out.Mfc = 20.0f;
        results.out.ins_required = 90.0f;
        results.out.ins_provided = 150.0f;
        const TableRecord &table = Summary();
        EXPECT_EQ(table.Rows(), c.rows);
        EXPECT_EQ(table.Cell(3, 1).text, "Construction Effective Span");
        EXPECT_EQ(table.Cell(4, 1).text, "Ultimate Moment");
        EXPECT_EQ(table.Cell(5, 1).text, "Shear Bond");
        EXPECT_EQ(table.Cell(6, 1).text, "Vertical Shear");
        EXPECT_EQ(RowOf(table, "Punching Shear"), c.punchRow);
        EXPECT_EQ(RowOf(table, "Super load deflection"), c.superRow);
        EXPECT_EQ(RowOf(table, "Total load deflection"), c.totalRow);
        EXPECT_EQ(RowOf(table, "Fire Moment"), c.fireRow);
        EXPECT_EQ(RowOf(table, "Fire Insulation"), c.insulationRow);
        if (c.insulationRow != 0) {
            // No ratio and no marker; the other cells right-aligned.
            EXPECT_EQ(table.Cell(c.insulationRow, 3).text, "90.000");
            EXPECT_EQ(table.Cell(c.insulationRow, 4).text, "150.000");
            EXPECT_EQ(table.Cell(c.insulationRow, 5).text, "");
            EXPECT_FALSE(table.Cell(c.insulationRow, 5).align.has_value());
            EXPECT_EQ(table.Cell(c.insulationRow, 4).align, CellAlign::Right);
        }
    }
}

// Each ratio is the critical value over the capacity, rounded to three decimals; rows 4, 5 and 6
// are Ultimate Moment, Shear Bond and Vertical Shear.
TEST_F(DesignSummaryTest, ValuesAndRatiosPrintWithThreeDecimals) {
    results.out.Mu = 0.5f;
    results.out.Mc = 250.0f;
    results.out.vs_design_shear = 30.0f;
    results.out.vs_capacity = 60.0f;
    results.out.sb_design_shear = 12.5f;
    results.out.sb_total_capacity = 10.0f;
    const TableRecord &table = Summary();
    EXPECT_EQ(table.Cell(4, 3).text, "0.500");
    EXPECT_EQ(table.Cell(4, 4).text, "250.000");
    EXPECT_EQ(table.Cell(4, 5).text, "0.002"); // 0.5 / 250
    EXPECT_EQ(table.Cell(6, 5).text, "0.500"); // 30 / 60
    EXPECT_EQ(table.Cell(5, 5).text, "1.250"); // 12.5 / 10
    EXPECT_EQ(table.Cell(4, 2).text, "(kNm/m)");
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(table.Cell(4, c).align, CellAlign::Right) << c;
    EXPECT_FALSE(table.Cell(4, 1).align.has_value());
}

// A load of 12 against a capacity of 0 prints 999.999 instead of an infinite ratio. Moment 0 over
// capacity 0 prints 0.000.
TEST_F(DesignSummaryTest, AZeroCapacityUnderALoadPrintsTheFailingRatioNeverAnInfinity) {
    results.out.vs_capacity = 0.0f;
    results.out.vs_design_shear = 12.0f;
    results.out.Mc = 0.0f;
    results.out.Mu = 0.0f;
    const TableRecord &table = Summary();
    EXPECT_EQ(table.Cell(6, 4).text, "0.000");
    EXPECT_EQ(table.Cell(6, 5).text, "999.999");
    // Nothing to carry and no capacity: nothing fails.
    EXPECT_EQ(table.Cell(4, 5).text, "0.000");
}

// Only mode "N" selects the span form. "Y", a blank and an empty mode all give the deflection
// form, where 12/16 gives 0.750.
TEST_F(DesignSummaryTest, TheConstructionRowTakesTheSpanFormOnlyForModeN) {
    results.out.d = 12.0f;
    results.out.allow_d = 16.0f;
    for (const char *mode : {"Y", " ", ""}) {
        SCOPED_TRACE(mode);
        results.out.cons_ratio_mode = mode;
        const TableRecord &table = Summary();
        EXPECT_EQ(table.Cell(3, 1).text, "Construction Effective Deflec");
        EXPECT_EQ(table.Cell(3, 2).text, "(mm)");
        EXPECT_EQ(table.Cell(3, 3).text, "12.000");
        EXPECT_EQ(table.Cell(3, 5).text, "0.750");
    }
    results.out.cons_ratio_mode = "N";
    const TableRecord &table = Summary();
    // The span form reads the span values from the fixture inputs, and 3.000/3.600 rounds to
    // 0.833.
    EXPECT_EQ(table.Cell(3, 1).text, "Construction Effective Span");
    EXPECT_EQ(table.Cell(3, 2).text, "(m)");
    EXPECT_EQ(table.Cell(3, 3).text, "3.000");
    EXPECT_EQ(table.Cell(3, 4).text, "3.600");
    EXPECT_EQ(table.Cell(3, 5).text, "0.833");
}

// Any nonzero sl_use_ratio, here -1, gives the span/depth form: 20/25 = 0.800. A tl_use_ratio of 0
// keeps row 8 in millimetres, using the fixture's deflection values.
TEST_F(DesignSummaryTest, DeflectionRowsShowTheFormTheEngineJudgedThemBy) {
    results.out.sl_use_ratio = -1;
    results.out.sl_span_depth = 20.0f;
    results.out.sl_allow = 25.0f;
    results.out.tl_use_ratio = 0;
    const TableRecord &table = Summary();
    EXPECT_EQ(table.Cell(7, 2).text, "(span/depth)");
    EXPECT_EQ(table.Cell(7, 3).text, "20.000");
    EXPECT_EQ(table.Cell(7, 5).text, "0.800");
    EXPECT_EQ(table.Cell(8, 2).text, "(mm)");
    EXPECT_EQ(table.Cell(8, 3).text, "6.000");
    EXPECT_EQ(table.Cell(8, 5).text, "0.500");
}

TEST_F(DesignSummaryTest, TheFireCaptionSaysWhatTheFireValuesAre) {
    deck::qs_fire_rate(1.5f);
    // The fire table is a global and is loaded only when it is still empty, so the tests share one
    // load of it.
    if (!g_objFireTable)
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    struct Case {
        int reinforcement;
        int bars;
        bool tableUsed;
        QString caption, unit;
    };
    // Reinforcement 1 with no bars gives "Fire Effective Span" whether or not the mesh table was
    // used. Adding bars, or reinforcement 0 with the table used, gives "Fire Span". Reinforcement
    // 0 with bars and no table gives "Fire Moment" in kNm/m.
    const Case cases[] = {
        {1, 0, true, "Fire Effective Span", "(m)"}, {1, 0, false, "Fire Effective Span", "(m)"},
        {1, 1, true, "Fire Span", "(m)"},           {0, 0, true, "Fire Span", "(m)"},
        {0, 2, false, "Fire Moment", "(kNm/m)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        fire::ReinforcementType(c.reinforcement);
        results.out.nbars_curr = static_cast<int16_t>(c.bars);
        results.meshFireTableUsed = c.tableUsed;
        const TableRecord &table = Summary();
        // At 1.5 h with no punching row, the fire row is row 9.
        EXPECT_EQ(table.Cell(9, 1).text, c.caption);
        EXPECT_EQ(table.Cell(9, 2).text, c.unit);
    }
    results.meshFireTableUsed = false;
}

TEST_F(DesignSummaryTest, TheMarkerStandsOnlyAgainstTheGoverningCheckThatPrints) {
    struct Case {
        int critCheck;
        int loads;
        float rating_h;
        int markedRow;
    };
    // Each crit_check case is paired with the row it marks: 2 marks row 4 and 7 marks row 8.
    // Punching (5) marks row 7 only when a partial load makes that row print, and fire (8) marks
    // row 9 only at 1.0 h or more. When the governing row is absent, no marker prints at all.
    const Case cases[] = {
        {2, 0, 0.0f, 4}, {1, 0, 0.0f, 3}, {7, 0, 0.0f, 8}, {0, 0, 0.0f, 0}, // no check governs
        {5, 0, 0.0f, 0}, // punching governs but no partial load: the row is hidden
        {5, 1, 0.0f, 7}, {8, 0, 1.0f, 9}, {8, 0, 0.5f, 0}, // no fire row at half an hour
    };
    results.out.punch_design = 40.0f;
    results.out.punch_capacity = 80.0f;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "crit_check " << c.critCheck << ", loads " << c.loads
                                        << ", " << c.rating_h << " h");
        results.out.crit_check = static_cast<int16_t>(c.critCheck);
        PaIn::NumLoads(static_cast<int16_t>(c.loads));
        deck::qs_fire_rate(c.rating_h);
        EXPECT_EQ(MarkedRow(Summary()), c.markedRow);
    }
}

TEST_F(DesignSummaryTest, PunchingPrintsWhenItsRatioIsAboveZeroIncludingAMissingCapacity) {
    PaIn::NumLoads(2);
    // Partial loads but no concentrated load checked: ratio 0, no row.
    results.out.punch_design = 0.0f;
    results.out.punch_capacity = 0.0f;
    EXPECT_EQ(RowOf(Summary(), "Punching Shear"), 0);
    // A concentrated load with no punching capacity fails plainly, as the verdict saw it.
    results.out.punch_design = 25.0f;
    const TableRecord &table = Summary();
    ASSERT_EQ(RowOf(table, "Punching Shear"), 7);
    EXPECT_EQ(table.Cell(7, 5).text, "999.999");
}

// Calls the title builder directly without printing. The gauge 1.2 prints with two decimals as
// "1.20", and the 200 mm depth prints whole.
TEST_F(DesignSummaryTest, APaddedProfileNamePrintsWithoutItsBlanks) {
    deck::qs_profile("VX146");
    results.out.gauge_curr = 1.2f;
    results.out.Ds_curr = 200;
    EXPECT_EQ(reports::DesignSummaryTitle(results),
              "Design Summary: VX146 x 1.20 mm for 200 mm slab");
}
