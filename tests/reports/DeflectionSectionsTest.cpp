// The super-load and total-load deflection sections of the composite detailed report: their
// heading tables with the critical load, and the limit tables in the deflection case (the limits
// derived from the span) and in the span/depth case; a span/n divisor of 0 prints "n/a" for the
// quotient and for what follows from it.
#include "reports/texts/CalculationTexts.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

// The summary takes pages 1 and 2, the calculation pages 3 to 6.
constexpr int kThirdCalculationPage = 5;
constexpr int kFourthCalculationPage = 6;

class DeflectionSectionsTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        deck::SlabWidth(1.0f);
    }
    const TableRecord &TableOf(const QString &firstCell) {
        const TableRecord *table = TableStartingWith(firstCell);
        if (table == nullptr)
            throw std::runtime_error("no table starting with " + firstCell.toStdString());
        return *table;
    }
    static void ExpectWidths(const TableRecord &table, const std::vector<double> &widths_cm) {
        ASSERT_EQ(table.Columns(), static_cast<int>(widths_cm.size()));
        for (std::size_t c = 0; c < widths_cm.size(); ++c)
            EXPECT_NEAR(table.columnWidths[c], widths_cm[c] * 567.0, 1e-9) << "column " << c + 1;
    }
};

} // namespace

TEST_F(DeflectionSectionsTest, SuperLoadLimitsFollowTheSpanTheRatioAndTheAbsoluteLimit) {
    struct Case {
        float span_m, spanOver, max_mm, engineAllow_mm;
        const char *caption, *byRatio, *absolute, *allowable;
    };
    const Case cases[] = {
        // 3600/350 = 10.2857; the engine holds the lesser, 10.29, to two decimals.
        {3.6f, 350.0f, 20.0f, 10.29f, "Allowable deflection is lesser of span/350 =",
         "3600/350 = 10.286 mm", "or limit = 20.000 mm", "10.290"},
        // 6000/350 = 17.143, more than the absolute 15 mm, which governs.
        {6.0f, 350.0f, 15.0f, 15.0f, "Allowable deflection is lesser of span/350 =",
         "6000/350 = 17.143 mm", "or limit = 15.000 mm", "15.000"},
        // The ratio prints whole, the quotient is by the ratio as entered: 4500/333.3 = 13.5014.
        {4.5f, 333.3f, 20.0f, 13.5f, "Allowable deflection is lesser of span/333 =",
         "4500/333 = 13.501 mm", "or limit = 20.000 mm", "13.500"},
        // No ratio to divide by: the quotient does not exist, the rest of the table prints.
        {3.6f, 0.0f, 20.0f, 20.0f, "Allowable deflection is lesser of span/0 =", "3600/0 = n/a",
         "or limit = 20.000 mm", "20.000"},
        // A long span with a strict limit: 12000/1000 = 12.000, the longest text of the cell.
        {12.0f, 1000.0f, 20.0f, 12.0f, "Allowable deflection is lesser of span/1000 =",
         "12000/1000 = 12.000 mm", "or limit = 20.000 mm", "12.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.byRatio);
        deck::qs_inp_span(c.span_m);
        deck::SuperLoadSpanOver(c.spanOver);
        deck::SuperLoadMaxDeflection(c.max_mm);
        results.out.sl_use_ratio = 0;
        results.out.sl_defl = 4.5f;
        results.out.sl_allow = c.engineAllow_mm;
        RunReport("repDetailed");

        const TableRecord &limits = TableOf("Allowable deflection is lesser of span/");
        // The last column is wider than its values: each limit keeps its unit on its line.
        ExpectWidths(limits, {5.5, 1.5, 1, 4.5});
        EXPECT_TRUE(Model().PageAt(kThirdCalculationPage).HasText(c.byRatio));
        ASSERT_EQ(limits.Rows(), 5);
        EXPECT_EQ(RowTexts(limits, 1), (std::vector<QString>{c.caption, "", c.byRatio, ""}));
        EXPECT_EQ(limits.Cell(1, 1).span, 2);
        EXPECT_FALSE(limits.Cell(1, 1).align.has_value());
        EXPECT_EQ(limits.Cell(1, 3).span, 2);
        EXPECT_EQ(limits.Cell(1, 3).align, CellAlign::Right);
        EXPECT_EQ(RowTexts(limits, 2), (std::vector<QString>{"", "", c.absolute, ""}));
        EXPECT_EQ(limits.Cell(2, 3).span, 2);
        EXPECT_EQ(RowTexts(limits, 3), std::vector<QString>(4));
        EXPECT_EQ(RowTexts(limits, 4),
                  (std::vector<QString>{"Maximum Super Load Deflection:", "4.500", "mm", ""}));
        EXPECT_EQ(
            RowTexts(limits, 5),
            (std::vector<QString>{"Allowable Super Load Deflection:", c.allowable, "mm", ""}));
        EXPECT_EQ(limits.Cell(5, 2).align, CellAlign::Right);
        // The last table of the third page, closed by the page end.
        EXPECT_EQ(limits.firstPage, kThirdCalculationPage);
        EXPECT_EQ(limits.lastPage, kThirdCalculationPage);
    }
}

TEST_F(DeflectionSectionsTest, SuperLoadJudgedBySpanDepthRatioShowsTheRatiosAlone) {
    deck::qs_inp_span(3.6f);
    deck::SuperLoadSpanOver(0.0f); // not read in this case: no "n/a" anywhere
    results.out.sl_use_ratio = 1;
    results.out.sl_defl = 11.0f;
    results.out.sl_span_depth = 24.0f;
    results.out.sl_allow = 30.0f; // single span, normal-weight concrete
    RunReport("repDetailed");

    EXPECT_EQ(TableStartingWith("Allowable deflection is lesser"), nullptr);
    const TableRecord &limits = TableOf("Maximum Super Load Deflection:");
    ASSERT_EQ(limits.Rows(), 3);
    EXPECT_EQ(RowTexts(limits, 1),
              (std::vector<QString>{"Maximum Super Load Deflection:", "11.000", "mm", ""}));
    EXPECT_EQ(RowTexts(limits, 2),
              (std::vector<QString>{"Actual span/depth ratio:", "24.00", "", ""}));
    EXPECT_EQ(RowTexts(limits, 3),
              (std::vector<QString>{"Allowable span/depth ratio:", "30.00", "", ""}));
    EXPECT_EQ(limits.Cell(3, 2).align, CellAlign::Right);
    EXPECT_FALSE(PageText(kThirdCalculationPage).contains("n/a"));
}

TEST_F(DeflectionSectionsTest, TotalLoadLimitLineAndAllowableDeflectionAreTheReportsOwnQuotient) {
    struct Case {
        float span_m, spanOver, engineAllow_mm;
        const char *line, *allowable;
    };
    const Case cases[] = {
        {4.0f, 250.0f, 16.0f, "Allowable deflection is given as span/250 = 4000/250 = 16.000 mm",
         "16.000"},
        // 5000/350 = 14.2857: three decimals of the quotient, not the engine's 14.29.
        {5.0f, 350.0f, 14.29f, "Allowable deflection is given as span/350 = 5000/350 = 14.286 mm",
         "14.286"},
        {4.5f, 333.3f, 13.5f, "Allowable deflection is given as span/333 = 4500/333 = 13.501 mm",
         "13.501"},
        // No ratio to divide by: the quotient and the allowable deflection do not exist.
        {4.0f, 0.0f, 0.0f, "Allowable deflection is given as span/0 = 4000/0 = n/a", "n/a"},
        {12.0f, 1000.0f, 12.0f,
         "Allowable deflection is given as span/1000 = 12000/1000 = 12.000 mm", "12.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        deck::qs_inp_span(c.span_m);
        deck::TotalLoadSpanOver(c.spanOver);
        results.out.tl_use_ratio = 0;
        results.out.tl_defl = 7.0f;
        results.out.tl_allow = c.engineAllow_mm;
        RunReport("repDetailed");

        const TableRecord &limits = TableOf("Allowable deflection is given as");
        ExpectWidths(limits, {5.7, 1.5, 1, 4.5});
        EXPECT_TRUE(Model().PageAt(kFourthCalculationPage).HasText(c.line));
        ASSERT_EQ(limits.Rows(), 4);
        EXPECT_EQ(RowTexts(limits, 1), (std::vector<QString>{c.line, "", "", ""}));
        EXPECT_EQ(limits.Cell(1, 1).span, 4);
        EXPECT_EQ(RowTexts(limits, 2), std::vector<QString>(4));
        EXPECT_EQ(RowTexts(limits, 3),
                  (std::vector<QString>{"Maximum Total Load Deflection:", "7.000", "mm", ""}));
        EXPECT_EQ(
            RowTexts(limits, 4),
            (std::vector<QString>{"Allowable Total Load Deflection:", c.allowable, "mm", ""}));
        EXPECT_EQ(limits.Cell(4, 2).align, CellAlign::Right);
        EXPECT_EQ(limits.firstPage, kFourthCalculationPage);
    }
}

TEST_F(DeflectionSectionsTest, TotalLoadJudgedBySpanDepthRatioShowsTheRatiosAlone) {
    results.out.tl_use_ratio = 1;
    results.out.tl_defl = 17.0f;
    results.out.tl_span_depth = 26.67f;
    results.out.tl_allow = 25.0f;
    RunReport("repDetailed");

    EXPECT_EQ(TableStartingWith("Allowable deflection is given"), nullptr);
    const TableRecord &limits = TableOf("Maximum Total Load Deflection:");
    ASSERT_EQ(limits.Rows(), 3);
    EXPECT_EQ(RowTexts(limits, 2),
              (std::vector<QString>{"Actual span/depth ratio:", "26.67", "", ""}));
    EXPECT_EQ(RowTexts(limits, 3),
              (std::vector<QString>{"Allowable span/depth ratio:", "25.00", "", ""}));
}

TEST_F(DeflectionSectionsTest, HeadingTablesCarryTheCriticalLoadInTheirFixedRows) {
    RunReport("repDetailed");

    const TableRecord &super = TableOf("Super Load Deflection");
    ExpectWidths(super, {5.2, 2.9, 1, .5, 1.5, 1});
    EXPECT_TRUE(super.Cell(1, 1).bold);
    EXPECT_EQ(RowTexts(super, 2), std::vector<QString>(6));
    ASSERT_EQ(super.Rows(), 5);
    EXPECT_EQ(super.Cell(3, 1).text, "Critical Load: UDL");
    EXPECT_EQ(super.firstPage, kThirdCalculationPage);

    const TableRecord &total = TableOf("Total Load Deflection");
    ExpectWidths(total, {5.2, 2.9, 1, .5, 1.5, 1});
    EXPECT_TRUE(total.Cell(1, 1).bold);
    // The caption directly under the heading.
    ASSERT_EQ(total.Rows(), 4);
    EXPECT_EQ(total.Cell(2, 1).text, "Critical Load: UDL");
    EXPECT_EQ(total.Cell(3, 5).text, "1.000");
    EXPECT_EQ(total.firstPage, kFourthCalculationPage);
}

TEST_F(DeflectionSectionsTest, AnIndexThatIsNoPartialLoadInUseGivesTheUniformLoad) {
    // Two partial loads; the deflections name the uniform case (6) and a load left by an
    // earlier design with more loads (4): neither table is read at them.
    PaIn::NumLoads(2);
    results.out.sl_crit_load = 6;
    results.out.tl_crit_load = 4;
    results.pa_tsm(basVxDsn::StripOf{4}, basVxDsn::LoadOf{1}) = 9.0f;
    RunReport("repDetailed");
    EXPECT_EQ(TableOf("Super Load Deflection").Cell(3, 1).text, "Critical Load: UDL");
    EXPECT_EQ(TableOf("Total Load Deflection").Cell(2, 1).text, "Critical Load: UDL");
    EXPECT_TRUE(TablesWithFirstCell("Partial area").empty());
}

TEST_F(DeflectionSectionsTest, WithACriticalPartialLoadTheContributionsFollowTheHeading) {
    PaIn::NumLoads(2);
    results.out.sl_crit_load = 2;
    results.out.tl_crit_load = 1;
    results.pa_widths(2).mom_from = 0.5f;
    results.pa_widths(2).mom_to = 1.5f;
    results.pa_tsm(basVxDsn::StripOf{2}, basVxDsn::LoadOf{2}) = 12.5f;
    results.pa_tdm(basVxDsn::StripOf{1}, basVxDsn::LoadOf{1}) = 4.0f;
    RunReport("repDetailed");

    const TableRecord &super = TableOf("Super Load Deflection");
    EXPECT_EQ(super.Cell(3, 1).text, "Critical Load: Load 2");
    EXPECT_EQ(super.Cell(3, 5).text, "0.500");
    const auto perLoad = TablesWithFirstCell("Partial area");
    ASSERT_EQ(perLoad.size(), 2u);
    EXPECT_EQ(perLoad[0]->firstPage, kThirdCalculationPage);
    EXPECT_EQ(perLoad[0]->Cell(3, 4).text, "12.500                     ");
    EXPECT_EQ(perLoad[1]->firstPage, kFourthCalculationPage);
    EXPECT_EQ(perLoad[1]->Cell(3, 4).text, "4.000        ");

    // Heading, per-load table, then the limits, on the page in that order.
    const QString text = PageText(kFourthCalculationPage);
    EXPECT_LT(text.indexOf("Critical Load: Load 1"), text.indexOf("Unfactored load"));
    EXPECT_LT(text.indexOf("Unfactored load"), text.indexOf("Maximum Total Load Deflection:"));
}
