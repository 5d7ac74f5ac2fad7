// The permanent shuttering summary page, the whole of the summary report of a design of the deck
// alone: its five tables read back from the page model's grids, the design summary's one check
// row, and the slab depth note that ends the page.
#include "model/Loads.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

// Runs the summary report on a fresh print canvas and reads its one page back through the page
// model. Tables are found by the start of their first cell's text, and their order is checked by
// their positions in the model's table vector. Widths, texts, spans, bold and alignment are
// compared cell by cell. SetUp makes the design non-composite and clears crit_check; each test
// sets deck inputs, loads and results fields, then calls Run, after which Page and Table read that
// run only. References returned by Table belong to the current canvas and go stale at the next
// Run.
class ShutteringSummaryPageTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        deck::CompositeDesign("N");
        // With crit_check 0 the design summary row ends with an empty marker cell; 1 gives "*".
        results.out.crit_check = 0;
    }
    // The summary report on a fresh document.
    void Run() {
        // Replacing the canvas destroys the previous one, so tables from an earlier Run in the
        // same test are never found.
        fresh_ = std::make_unique<vx::printview::PrintCanvas>();
        Reports().CallReport("repSummary", *fresh_, results);
    }
    const vx::printview::PageModel &Page() const { return fresh_->Model(); }
    // Matches by prefix because the design summary title goes on past "Design Summary: " with the
    // profile, gauge and depth. The first match in model order wins, empty tables are skipped, and
    // no match throws with the prefix in the message.
    const TableRecord &Table(const QString &firstCell) const {
        for (const auto &table : Page().tables)
            if (table.Rows() > 0 && table.Cell(1, 1).text.startsWith(firstCell))
                return table;
        throw std::runtime_error("no table starting with " + firstCell.toStdString());
    }
    // Subtracts element addresses within Page().tables, so it holds only for a reference that
    // Table returned from the current page model.
    std::size_t IndexOf(const TableRecord &table) const {
        return static_cast<std::size_t>(&table - Page().tables.data());
    }
    // Widths are stored at 567 per centimetre: 3.5 cm is compared as 1984.5. A column-count
    // mismatch stops this helper before any width is indexed.
    static void ExpectWidths(const TableRecord &table, const std::vector<double> &widths_cm) {
        ASSERT_EQ(table.Columns(), static_cast<int>(widths_cm.size()));
        for (std::size_t c = 0; c < widths_cm.size(); ++c)
            EXPECT_NEAR(table.columnWidths[c], widths_cm[c] * 567.0, 1e-9) << "column " << c + 1;
    }

private:
    std::unique_ptr<vx::printview::PrintCanvas> fresh_;
};

} // namespace

// Finds all five tables first, then checks that they are adjacent in the model, their row counts,
// their widths and the 10 pt font.
TEST_F(ShutteringSummaryPageTest, OnePageOfFiveTablesInOrderWithTheirWidths) {
    Run();
    ASSERT_EQ(Page().PageCount(), 1);
    const TableRecord &slab = Table("Use of Product");
    const TableRecord &profile = Table("Profile Details");
    const TableRecord &concrete = Table("Concrete Details");
    const TableRecord &limits = Table("Deflection Limits");
    const TableRecord &summary = Table("Design Summary: ");
    // Each table follows the one before it directly.
    EXPECT_EQ(IndexOf(profile), IndexOf(slab) + 1);
    EXPECT_EQ(IndexOf(concrete), IndexOf(profile) + 1);
    EXPECT_EQ(IndexOf(limits), IndexOf(concrete) + 1);
    EXPECT_EQ(IndexOf(summary), IndexOf(limits) + 1);

    EXPECT_EQ(slab.Rows(), 6);
    ExpectWidths(slab, {3.5, 4, 1, 1, 3.5, 3.5, 1.5});
    EXPECT_EQ(profile.Rows(), 13);
    ExpectWidths(profile, {5.5, 2, 1.5, .5, 3.5, 3.5, 1.5});
    EXPECT_EQ(concrete.Rows(), 2);
    ExpectWidths(concrete, {4, 3.5, 1.5, .5, 3.5, 3.5, 1.5});
    EXPECT_EQ(limits.Rows(), 9);
    // The fourth column of the limits table has width 0, yet the table still has seven columns.
    ExpectWidths(limits, {7, 2, 1, 0, 4.5, 2, 1.5});
    EXPECT_EQ(summary.Rows(), 4);
    ExpectWidths(summary, {5.5, 2, 3.5, 3.5, 3, .25});
    for (const TableRecord *table : {&slab, &profile, &concrete, &limits, &summary})
        EXPECT_EQ(table->fontSizePt, 10.0);

    // Every cell of the closed column still holds its (empty) text, like the one beside it.
    for (int row = 1; row <= limits.Rows(); ++row) {
        // Cells of the zero-width column and of the column after it hold empty text in every row.
        EXPECT_EQ(limits.Cell(row, 4).text, "") << row;
        EXPECT_EQ(limits.Cell(row, 5).text, "") << row;
    }

    // The rule line lies between the limits table and the design summary, and the slab depth
    // note ends the page.
    const auto &items = Page().PageAt(1).items;
    // Counts the line shapes among the page's items; text and other items add 0.
    int ruleLines = 0;
    for (const auto &item : items)
        ruleLines += std::holds_alternative<vx::printview::LineShape>(item) ? 1 : 0;
    EXPECT_EQ(ruleLines, 1); // no client, so no rule below the header
    // Copies the page texts into a QStringList so that indexOf and mid can be used below.
    const QStringList texts = [&] {
        QStringList list;
        for (const QString &text : Page().PageAt(1).Texts())
            list << text;
        return list;
    }();
    // indexOf gives -1 when the heading is absent, so the ASSERT stops the test before mid is
    // called with it.
    const auto heading = texts.indexOf("Slab Depth");
    ASSERT_GE(heading, 0);
    // The heading must come after the design summary title, which is found by its own text.
    EXPECT_GT(heading, texts.indexOf(summary.Cell(1, 1).text));
    // The texts from the heading on are joined with spaces, so the note still matches if it is
    // split over several text items.
    EXPECT_TRUE(texts.mid(heading).join(" ").contains(
        "The design is based on the slab depth(s) shown in the calculations - and that the depth "
        "of wet concrete is controlled during the construction stage to produce the slab depth "
        "shown."));
}

// Each case sets the analysis flag, the spans, the props and the unequal flag, then reads row 1,
// the type in cell (4,6) and the span note in cell (5,6). For example, "Y", 2 spans, 1 prop and
// "Y" give "Analysis & Design", "Double Span - 1 Prop" and "UNEQUAL SPANS". A single span leaves
// the note empty even with "Y", and 3 props drop the prop part.
TEST_F(ShutteringSummaryPageTest, TheSlabTableNamesTheAnalysisAndSpanArrangement) {
    struct Case {
        const char *analysis;
        int16_t spans, props;
        const char *unequal;
        const char *analysisText, *type, *spansText;
    };
    const Case cases[] = {
        {"Y", 2, 1, "Y", "Analysis & Design", "Double Span - 1 Prop", "UNEQUAL SPANS"},
        {"Y", 2, 0, "N", "Analysis & Design", "Double Span", "EQUAL SPANS"},
        {"N", 1, 2, "N", "Analysis Only", "Single Span - 2 Props", "EQUAL SPANS"},
        {"N", 1, 0, "Y", "Analysis Only", "Single Span", ""},
        // Any analysis flag but "Y", any unequal flag but "Y" or "N", and props beyond 2.
        {"y", 2, 3, "?", "Analysis Only", "Double Span", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        deck::AnalysisAndDesign(c.analysis);
        deck::NumberOfSpans(c.spans);
        deck::NumberOfProps(c.props);
        deck::UnequalSpans(c.unequal);
        Run();
        const TableRecord &slab = Table("Use of Product");
        EXPECT_EQ(RowTexts(slab, 1),
                  (std::vector<QString>{"Use of Product", "Permanent Shuttering", "", "",
                                        "Analysis Type", c.analysisText, ""}));
        EXPECT_EQ(slab.Cell(4, 6).text, c.type);
        EXPECT_EQ(slab.Cell(5, 6).text, c.spansText);
    }
}

// The span 3.25 prints as "3.250" with three decimals, the depth 150 as "150", and row 2 is seven
// empty cells.
TEST_F(ShutteringSummaryPageTest, TheSlabTablePrintsTheInputsWithTheirPatterns) {
    deck::qs_inp_span(3.25f);
    deck::SlabWidth(2.5f);
    deck::SlabDepth(150);
    deck::SupportWidth(102.5f); // ###0: a half goes away from zero
    Run();
    const TableRecord &slab = Table("Use of Product");
    EXPECT_TRUE(slab.Cell(1, 1).bold);
    EXPECT_TRUE(slab.Cell(1, 5).bold);
    EXPECT_EQ(RowTexts(slab, 2), std::vector<QString>(7));
    EXPECT_EQ(slab.Cell(3, 1).text, "Slab Details");
    EXPECT_TRUE(slab.Cell(3, 1).bold);
    EXPECT_EQ(RowTexts(slab, 4),
              (std::vector<QString>{"Span:", "3.250", "m", "", "Type:", "Single Span", ""}));
    // The type and span-note cells each span two columns.
    EXPECT_EQ(slab.Cell(4, 6).span, 2);
    EXPECT_EQ(slab.Cell(5, 6).span, 2);
    EXPECT_EQ(RowTexts(slab, 5), (std::vector<QString>{"Width:", "2.500", "m", "", "", "", ""}));
    EXPECT_EQ(RowTexts(slab, 6), (std::vector<QString>{"Slab Depth:", "150", "mm", "",
                                                       "Support Width:", "103", "mm"}));
    for (int row : {4, 5, 6})
        EXPECT_EQ(slab.Cell(row, 2).align, CellAlign::Right) << row;
    EXPECT_EQ(slab.Cell(6, 6).align, CellAlign::Right);
}

// The profile name's trailing spaces are trimmed to "VX60", and the input gauge prints as typed.
// The gauge in use, 1.0, prints as "1.00", and volconc 0.0625 as "0.06250" with five decimals.
TEST_F(ShutteringSummaryPageTest, TheProfileTableShowsTheStoredGaugeAndTheRecordOfTheSelected) {
    deck::qs_profile("VX60     ");
    deck::Gauge("0.90");
    deck::ProfileType("X"); // no such code: its cell stays empty, the rest prints
    results.out.gauge_curr = 1.0f;
    results.profile.inertia = 4150000.0f; // mm4/m, 415 cm4/m
    results.profile.volconc = 0.0625f;
    Run();
    const TableRecord &profile = Table("Profile Details");
    EXPECT_EQ(RowTexts(profile, 2), (std::vector<QString>{"Profile:", "VX60", "", "",
                                                          "Input Min. Gauge:", "0.90", "mm"}));
    EXPECT_EQ(profile.Cell(3, 2).text, "1.00");
    EXPECT_EQ(profile.Cell(6, 2).text, "");
    EXPECT_EQ(profile.Cell(6, 2).span, 2);
    EXPECT_EQ(profile.Cell(9, 5).text, "Inertia (Sag):");
    EXPECT_EQ(profile.Cell(9, 6).text, "415.000");
    EXPECT_EQ(profile.Cell(13, 2).text, "0.06250");
    EXPECT_EQ(profile.Cell(13, 6).text, "210.000");
}

// Concrete type 1 prints "LIGHTWEIGHT" and the density 1900 without decimals. The limits table
// shows the 180 ratio, the 20 mm limit, the 1.6 factor as "1.60" and the self weight 2.875 as
// "2.875".
TEST_F(ShutteringSummaryPageTest, TheConcreteAndLimitsTablesShowTheConstructionStageInputs) {
    deck::ConcreteType(1);
    deck::qs_wc_wet(1900.0f);
    deck::ConstructionStageSpanOver(180.0f);
    deck::ConstructionStageMaxDeflection(20.0f);
    loads::ConstructionLoadFactor(1.6f);
    loads::ConstructionLoad(1.5f);
    results.out.cons_self_wt = 2.875f;
    Run();
    const TableRecord &concrete = Table("Concrete Details");
    EXPECT_TRUE(concrete.Cell(1, 1).bold);
    EXPECT_EQ(RowTexts(concrete, 2), (std::vector<QString>{"Concrete Type:", "LIGHTWEIGHT", "", "",
                                                           "Wet Density:", "1900", "kg/m³"}));

    const TableRecord &limits = Table("Deflection Limits");
    EXPECT_EQ(RowTexts(limits, 1), (std::vector<QString>{"Deflection Limits", "Span/'n' ratios", "",
                                                         "", "", "Maximum Deflection", ""}));
    // Both column headings of row 1 span two columns.
    EXPECT_EQ(limits.Cell(1, 2).span, 2);
    EXPECT_EQ(limits.Cell(1, 6).span, 2);
    EXPECT_EQ(RowTexts(limits, 2),
              (std::vector<QString>{"Construction Stage Limits:", "180", "", "", "", "20", "mm"}));
    EXPECT_EQ(RowTexts(limits, 4), (std::vector<QString>{"Load Factors", "", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(limits, 5),
              (std::vector<QString>{"Construction Load:", "1.60", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(limits, 7), (std::vector<QString>{"UDL Loads", "", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(limits, 8), (std::vector<QString>{"Construction Stage Slab Self Weight:",
                                                         "2.875", "kN/m²", "", "", "", ""}));
    // #0.000#: the fourth decimal only where it is not zero.
    EXPECT_EQ(RowTexts(limits, 9),
              (std::vector<QString>{"Construction Load:", "1.500", "kN/m²", "", "", "", ""}));
    // The unit cell of the construction load row spans three columns.
    EXPECT_EQ(limits.Cell(9, 3).span, 3);
    for (int row : {3, 6})
        EXPECT_EQ(RowTexts(limits, row), std::vector<QString>(7)) << row;

    deck::ConcreteType(2); // no such code
    Run();
    EXPECT_EQ(Table("Concrete Details").Cell(2, 2).text, "");
}

// Ratio mode "N" selects the span row: effective span against Llim, 3.2 / 3.5 = 0.914. "Y" selects
// the deflection row: d against allow_d. A zero capacity prints "0.000" with "n/a" as the ratio.
// The "*" marker follows crit_check alone.
TEST_F(ShutteringSummaryPageTest, TheDesignSummaryJudgesTheConstructionStageAsTheEngineChose) {
    deck::qs_profile("VX60");
    results.out.gauge_curr = 0.9f;
    results.out.Ds_curr = 150;
    struct Case {
        const char *name;
        const char *ratioMode;
        float span_m, spanCapacity_m, deflection_mm, allowable_mm;
        int16_t critCheck;
        std::vector<QString> row;
    };
    const Case cases[] = {
        // 3.2 / 3.5 = 0.914.
        {"span",
         "N",
         3.2f,
         3.5f,
         9.0f,
         20.0f,
         0,
         {"Construction Effective Span", "(m)", "3.200", "3.500", "0.914", ""}},
        // 18.5 / 16.25 = 1.138: the verdict failed the design on it.
        {"deflection",
         "Y",
         3.2f,
         3.5f,
         18.5f,
         16.25f,
         1,
         {"Construction Effective Deflec", "(mm)", "18.500", "16.250", "1.138", "*"}},
        // A span capacity of 0 has no ratio; the marker still follows the verdict.
        {"no capacity",
         "N",
         3.2f,
         0.0f,
         9.0f,
         20.0f,
         1,
         {"Construction Effective Span", "(m)", "3.200", "0.000", "n/a", "*"}},
        {"no deflection limit",
         "Y",
         3.2f,
         3.5f,
         9.0f,
         0.0f,
         0,
         {"Construction Effective Deflec", "(mm)", "9.000", "0.000", "n/a", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        results.out.cons_ratio_mode = c.ratioMode;
        results.out.ConStageEffSpan = c.span_m;
        results.out.Llim = c.spanCapacity_m;
        results.out.d = c.deflection_mm;
        results.out.allow_d = c.allowable_mm;
        results.out.crit_check = c.critCheck;
        Run();
        const TableRecord &summary = Table("Design Summary: ");
        // The title joins the profile, gauge_curr 0.9 as "0.90" and Ds_curr 150.
        EXPECT_EQ(summary.Cell(1, 1).text, "Design Summary: VX60 x 0.90 mm for 150 mm slab");
        EXPECT_TRUE(summary.Cell(1, 1).bold);
        // The title spans four of the six columns.
        EXPECT_EQ(summary.Cell(1, 1).span, 4);
        EXPECT_EQ(RowTexts(summary, 2), std::vector<QString>(6));
        EXPECT_EQ(RowTexts(summary, 3),
                  (std::vector<QString>{"", "", "Critical Value", "Capacity", "Ratio", ""}));
        EXPECT_EQ(RowTexts(summary, 4), c.row);
        // Columns 3 to 6 of the check row are right-aligned in every case.
        for (int column = 3; column <= 6; ++column)
            EXPECT_EQ(summary.Cell(4, column).align, CellAlign::Right) << column;
    }
}
