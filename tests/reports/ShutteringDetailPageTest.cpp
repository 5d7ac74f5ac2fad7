// The permanent shuttering detailed report: the summary page, then the construction-stage page
// with the page header without the client block and the construction-stage table in the body
// font; the limit sentence, the allowable deflection and the span-capacity rows as the two
// construction-stage switches choose them.
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::TableRecord;

namespace {

// Builds the detailed report on a fresh print canvas for each run and checks the
// construction-stage table, which Stage finds by the exact text kStageTitle in its first cell.
// SetUp fixes a non-composite design with a Span/180 ratio, a 20 mm limit, a 5 m effective span
// and both construction-stage switches at 0 and "N". Each test changes only what its cases vary
// and calls Run again. Run replaces the canvas, so Page and Stage read the latest run only and
// need a Run first.
constexpr const char *kStageTitle = "Construction Stage - Zeduzovez Design";

class ShutteringDetailPageTest : public ReportTest {
protected:
    // The base SetUp runs first, so the values below are written on top of whatever it prepares.
    void SetUp() override {
        ReportTest::SetUp();
        deck::CompositeDesign("N");
        deck::ConstructionStageSpanOver(180.0f);
        deck::ConstructionStageMaxDeflection(20.0f);
        // The effective span is in metres and prints in millimetres: 5.0 gives the 5000 of
        // "Span/180 = 5000/180".
        results.out.ConStageEffSpan = 5.0f;
        // Deflection mode 0 with ratio mode "N" gives the longest table, 18 rows, which the first
        // two tests rely on.
        results.out.cons_defl_mode = 0;
        results.out.cons_ratio_mode = "N";
    }
    void Run() {
        // A new canvas per run, so Page and Stage see only this run's tables; the old canvas, and
        // any reference taken from it, is destroyed here.
        fresh_ = std::make_unique<vx::printview::PrintCanvas>();
        Reports().CallReport("repDetailed", *fresh_, results);
    }
    const vx::printview::PageModel &Page() const { return fresh_->Model(); }
    // Returns the first table in model order whose cell (1,1) is exactly the title. Empty tables
    // are skipped before Cell(1,1) is read, and no match throws, so the test fails with a message.
    const TableRecord &Stage() const {
        for (const auto &table : Page().tables)
            if (table.Rows() > 0 && table.Cell(1, 1).text == kStageTitle)
                return table;
        throw std::runtime_error("no construction-stage table");
    }

private:
    std::unique_ptr<vx::printview::PrintCanvas> fresh_;
};

} // namespace

// The client name must show on page 1 only.
TEST_F(ShutteringDetailPageTest, TheSecondPageCarriesTheHeaderWithoutClientAndTheStageTable) {
    application.client.name = "Hartfield Consulting Engineers";
    Run();
    ASSERT_EQ(Page().PageCount(), 2);
    EXPECT_TRUE(Page().PageAt(1).HasText("Hartfield Consulting Engineers"));
    EXPECT_FALSE(Page().PageAt(2).HasText("Hartfield Consulting Engineers"));
    EXPECT_TRUE(Page().PageAt(1).HasText("Use of Product"));
    EXPECT_FALSE(Page().PageAt(1).HasText(kStageTitle));
    EXPECT_TRUE(Page().PageAt(2).HasText(kStageTitle));
    // The header of page 2 carries the report's title band.
    EXPECT_TRUE(Page().PageAt(2).HasText("Velantrix Design Software - Permanent Shuttering "
                                         "Detail Report"));
    const TableRecord &stage = Stage();
    EXPECT_EQ(stage.firstPage, 2);
    EXPECT_EQ(stage.lastPage, 2);
    EXPECT_EQ(stage.fontSizePt, 10.0);
    EXPECT_EQ(stage.fontName, "Arial");
    EXPECT_EQ(stage.Columns(), 6);
}

// Row 8 shows the ratio limit, row 9 the absolute limit and row 12 the lesser of the two.
TEST_F(ShutteringDetailPageTest, TheAllowableDeflectionIsTheLesserLimitOrNotApplicable) {
    struct Case {
        const char *name;
        float span_m, ratio, absolute_mm;
        const char *sentence, *byRatio, *orLimit, *allowable;
    };
    const Case cases[] = {
        // 5000 / 180 = 27.78 mm, above the 20 mm limit, which governs.
        {"absolute limit", 5.0f, 180.0f, 20.0f,
         "Allowable Deflection is Lesser of Span/180 = 5000/180", "27.78", "20", "20.00"},
        // 3000 / 250 = 12.00 mm, below the 20 mm limit.
        {"ratio limit", 3.0f, 250.0f, 20.0f,
         "Allowable Deflection is Lesser of Span/250 = 3000/250", "12.00", "20", "12.00"},
        // Equal limits: the ratio limit stands (the same number).
        {"equal limits", 3.6f, 180.0f, 20.0f,
         "Allowable Deflection is Lesser of Span/180 = 3600/180", "20.00", "20", "20.00"},
        // A ratio of 0 gives no ratio limit, so no allowable deflection; the page goes on.
        {"ratio 0", 5.0f, 0.0f, 20.0f, "Allowable Deflection is Lesser of Span/0 = 5000/0", "n/a",
         "20", "n/a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 3.6 m gives 3600/180 = 20.00 mm, equal to the 20 mm limit.
        results.out.ConStageEffSpan = c.span_m;
        deck::ConstructionStageSpanOver(c.ratio);
        deck::ConstructionStageMaxDeflection(c.absolute_mm);
        Run();
        const TableRecord &stage = Stage();
        EXPECT_EQ(RowTexts(stage, 8),
                  (std::vector<QString>{c.sentence, "", "", "=", c.byRatio, "mm"}));
        EXPECT_EQ(RowTexts(stage, 9),
                  (std::vector<QString>{"", "", "Or limit", "=", c.orLimit, "mm"}));
        EXPECT_EQ(RowTexts(stage, 12),
                  (std::vector<QString>{"Allowable Deflection:", c.allowable, "mm", "", "", ""}));
        // The switches keep their SetUp values, so the row count stays 18 whatever the limits.
        EXPECT_EQ(stage.Rows(), 18);
        EXPECT_EQ(Page().PageCount(), 2);
    }
}

// Llim 5.25 prints as "5.250" and Lmom 5.5 as "5.500", with three decimals. With mode 1 and "Y"
// the table stops at row 13, whose six texts are all empty.
TEST_F(ShutteringDetailPageTest, TheTableEndsAtTheLastRowTheTwoSwitchesWrite) {
    results.out.Ldef = 5.25f;
    results.out.Lmom = 5.5f;
    results.out.Llim = 5.25f;
    struct Case {
        int16_t deflectionMode;
        const char *ratioMode;
        int lastRow;
        std::vector<QString> lastRowTexts;
    };
    const Case cases[] = {
        {0, "N", 18, {"Construction Stage Capacity:", "5.250", "m", "", "", ""}},
        {0, "Y", 17, {"Construction Stage Capacity:", "5.250", "m", "", "", ""}},
        {1, "N", 14, {"Moment Span Capacity:", "5.500", "m", "", "", ""}},
        {1, "Y", 13, std::vector<QString>(6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.deflectionMode << " " << c.ratioMode);
        results.out.cons_defl_mode = c.deflectionMode;
        results.out.cons_ratio_mode = c.ratioMode;
        Run();
        const TableRecord &stage = Stage();
        // ASSERT, so RowTexts is never asked for a row past the end of the table.
        ASSERT_EQ(stage.Rows(), c.lastRow);
        EXPECT_EQ(RowTexts(stage, c.lastRow), c.lastRowTexts);
    }
}
