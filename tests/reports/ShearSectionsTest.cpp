// The two shear checks on the second calculation page: the shear bond section (support named by
// the governing side, the calculation from shear span to total capacity, the end-anchor note)
// and the vertical shear section, whose calculation table the page end closes.
#include "reports/texts/CalculationTexts.h"
#include "tests/reports/CalculationPages.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::PageModel;
using vx::printview::TableRecord;
using vx::printview::TextRun;

namespace {

constexpr double kTwipsPerCm = 567.0;
// Support paragraphs and note lines are expected to start at 930.5 twips from the page's left
// edge.
constexpr double kIndent_twips = 850.5 + 80.0; // the 1.5 cm margin and the paragraph indent

// The "Maximum shear at:" paragraphs of the page, shear bond first.
std::vector<const TextRun *> SupportParagraphs(const PageModel &model) {
    // Callers expect exactly two runs and read index 0 as the shear bond paragraph and index 1 as
    // the vertical shear one, so the order these runs come back in is part of what the tests
    // check.
    return RunsStartingWith(model.PageAt(kShearPage), "Maximum shear at:");
}

void ExpectWidths(const TableRecord &table, const std::vector<double> &widths_cm) {
    ASSERT_EQ(table.Columns(), static_cast<int>(widths_cm.size()));
    for (std::size_t c = 0; c < widths_cm.size(); ++c)
        EXPECT_NEAR(table.columnWidths[c], widths_cm[c] * kTwipsPerCm, 1e-9) << "column " << c + 1;
}

// Caption, value and unit rows: only the value cells are aligned, to the right.
void ExpectRows(const TableRecord &table, const std::vector<std::vector<QString>> &rows) {
    // The row count is asserted first so the 1-based loop below never indexes past the expected
    // rows vector.
    ASSERT_EQ(table.Rows(), static_cast<int>(rows.size()));
    for (int row = 1; row <= table.Rows(); ++row) {
        EXPECT_EQ(RowTexts(table, row), rows[static_cast<std::size_t>(row - 1)]) << "row " << row;
        // Cells are 1-based. The caption column and the unit column carry no alignment at all
        // (nullopt), not left alignment.
        EXPECT_EQ(table.Cell(row, 1).align, std::nullopt) << row;
        EXPECT_EQ(table.Cell(row, 2).align, CellAlign::Right) << row;
        EXPECT_EQ(table.Cell(row, 3).align, std::nullopt) << row;
        // Only the caption cells are required to be plain; the bold caption belongs to the
        // separate heading table.
        EXPECT_FALSE(table.Cell(row, 1).bold) << row;
    }
}

} // namespace

using ShearSectionsTest = DetailedReportTest;

// Every value prints with three decimals and rounds. For example, mr 0.1234 prints "0.123", kr
// 0.0296 prints "0.030", and 1025.5 prints "1025.500".
TEST_F(ShearSectionsTest, ShearBondCalculationWithoutPartialLoads) {
    deck::qs_inp_span(3.6f);
    // 3.6 / 4 = 0.9, which is expected as "0.900" in the first calculation row.
    results.out.Lv = 3.6f / 4.0f; // without partial loads the shear span is a quarter of the span
    results.out.dp_eff = 118.0f;
    results.profile.mr = 0.1234f;
    results.profile.kr = 0.0296f;
    results.out.anchor_capacity = 0.0f;
    results.out.sb_capacity = 25.5f;
    results.out.sb_design_shear = 12.0f;
    results.out.sb_total_capacity = 1025.5f; // every whole digit prints
    // "L" is the side code that the support paragraph below must name as LEFT HAND SUPPORT.
    results.out.sb_crit_side = "L";
    const PageModel &model = Detailed();

    // The heading table has six columns. Without partial loads, row 2 pairs "UDL" with a From
    // width of 0.000, and row 3 holds the To width of 1.000.
    const TableRecord &heading = RequireTable(model, "Shear Bond");
    ExpectWidths(heading, {5.2, 2.9, 1, .5, 1.5, 1});
    EXPECT_TRUE(heading.Cell(1, 1).bold);
    EXPECT_EQ(heading.firstPage, kShearPage);
    ASSERT_EQ(heading.Rows(), 4);
    EXPECT_EQ(RowTexts(heading, 2),
              (std::vector<QString>{"Critical Load: UDL", "Effective Slab Width From:", "", "",
                                    "0.000", "m"}));
    EXPECT_EQ(heading.Cell(3, 5).text, "1.000");
    // With no partial loads there is no per-load contributions table on the shear page.
    EXPECT_TRUE(TablesOnPage(model, kShearPage, "Partial area").empty());

    // Found by its first caption; three columns hold the caption, value and unit.
    const TableRecord &calculation = RequireTable(model, "Shear Span:");
    ExpectWidths(calculation, {6, 2.9, 1.5});
    ExpectRows(calculation, {
                                {"Shear Span:", "0.900", "m"},
                                {"Effective Slab Depth:", "118.000", "mm"},
                                {"Empirical Parameter mr:", "0.123", ""},
                                {"Empirical Parameter kr:", "0.030", ""},
                                {"End Anchor Shear Capacity:", "0.000", "kN/m"},
                                {"Shear Bond Capacity:", "25.500", "kN/m"},
                                {"Design Shear:", "12.000", "kN/m"},
                                {"Total Longitudinal Shear Capacity:", "1025.500", "kN/m"},
                            });

    // Heading table, blank line, the support paragraph, blank line, the calculation.
    const vx::printview::Page &page = model.PageAt(kShearPage);
    // One paragraph for each shear check, even though only the shear bond one is checked here.
    const auto support = SupportParagraphs(model);
    ASSERT_EQ(support.size(), 2u);
    EXPECT_EQ(support[0]->text, "Maximum shear at: LEFT HAND SUPPORT");
    EXPECT_DOUBLE_EQ(support[0]->x, kIndent_twips);
    // "1.000" is the To width in the heading's third row, the last text above the support
    // paragraph.
    const TextRun *lastWidth = FindRunOn(page, "1.000");
    const TextRun *shearSpan = FindRunOn(page, "Shear Span:");
    ASSERT_NE(lastWidth, nullptr);
    ASSERT_NE(shearSpan, nullptr);
    // The width's row, the empty row that ends the block, the blank line.
    EXPECT_EQ(LinesBetween(*lastWidth, *support[0]), 3);
    // The paragraph's own line and one blank line.
    EXPECT_EQ(LinesBetween(*support[0], *shearSpan), 2);
}

// The side code is matched exactly: only "L" and "R" name a support, while lower case or blank
// gives an empty name.
TEST_F(ShearSectionsTest, TheSupportParagraphNamesTheSideOrNothing) {
    struct Case {
        const char *side;
        std::string support;
    };
    const Case cases[] = {
        {"L", "LEFT HAND SUPPORT"},
        {"R", "RIGHT HAND SUPPORT"},
        {"l", ""}, // case matters
        {" ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side);
        results.out.sb_crit_side = c.side;
        // The vertical shear side is held at a known code so the second paragraph never falls back
        // on the shear bond side being varied here.
        results.out.vs_crit_side = "L";
        EXPECT_EQ(reports::ShearBondSupportText(results), c.support);
        // The report is read after this case's side is set, so the page shows this case.
        const PageModel &model = Detailed();
        const auto support = SupportParagraphs(model);
        ASSERT_EQ(support.size(), 2u);
        // Both sides are trimmed because an empty support name leaves only the caption and its
        // trailing space.
        EXPECT_EQ(support[0]->text.trimmed(),
                  QString::fromStdString("Maximum shear at: " + c.support).trimmed());
        // The paragraph's own line, then one blank line before the calculation.
        const TextRun *shearSpan = FindRunOn(model.PageAt(kShearPage), "Shear Span:");
        ASSERT_NE(shearSpan, nullptr);
        // The spacing must hold even when the support name is empty.
        EXPECT_EQ(LinesBetween(*support[0], *shearSpan), 2);
    }
}

// The note appears only for a count strictly above zero: 0 and -1 give no note, while 0.01 gives
// it.
TEST_F(ShearSectionsTest, EndAnchorsOfAnyNumberAboveZeroAddTheBeamConnectionNote) {
    const QString note[] = {
        "Note: Where end anchors are included in the slab longitudinal shear capacity and also "
        "provide the shear",
        "connection to composite beams, the resultant shear connection should be checked for "
        "compliance with",
        "with BS5950: Part 4: 1994 Cl 6.10",
    };
    struct Case {
        float anchorsPerMetre;
        bool note;
    };
    for (const Case c : {Case{0.0f, false}, Case{-1.0f, false}, Case{0.01f, true}}) {
        SCOPED_TRACE(c.anchorsPerMetre);
        deck::EndAnchorsPerMetre(c.anchorsPerMetre);
        const vx::printview::Page &page = Detailed().PageAt(kShearPage);

        // The last calculation caption and the next section's heading bound where the note may
        // appear.
        const TextRun *lastCaption = FindRunOn(page, "Total Longitudinal Shear Capacity:");
        const TextRun *verticalShear = FindRunOn(page, "Vertical Shear");
        ASSERT_NE(lastCaption, nullptr);
        ASSERT_NE(verticalShear, nullptr);
        if (!c.note) {
            EXPECT_TRUE(RunsStartingWith(page, "Note:").empty());
            // The last row, one blank line, the vertical shear section.
            EXPECT_EQ(LinesBetween(*lastCaption, *verticalShear), 2);
            continue;
        }
        // Each of the three note lines must be a whole run of its own, at the paragraph indent.
        const TextRun *lines[3];
        for (int i = 0; i < 3; ++i) {
            lines[i] = FindRunOn(page, note[i]);
            ASSERT_NE(lines[i], nullptr) << "line " << i + 1;
            EXPECT_DOUBLE_EQ(lines[i]->x, kIndent_twips);
        }
        // There is one blank line before the note and one after it, and the three lines follow
        // each other directly.
        EXPECT_EQ(LinesBetween(*lastCaption, *lines[0]), 2);
        EXPECT_EQ(LinesBetween(*lines[0], *lines[1]), 1);
        EXPECT_EQ(LinesBetween(*lines[1], *lines[2]), 1);
        EXPECT_EQ(LinesBetween(*lines[2], *verticalShear), 2);
    }
}

// Three-decimal printing again: 512.25 prints "512.250" and 1234.5 prints "1234.500".
TEST_F(ShearSectionsTest, VerticalShearCalculationLeftForThePageEnd) {
    results.out.vs_trough_width = 512.25f;
    results.out.dp_eff = 118.0f;
    results.out.vs_deck_pct = 2.5f;
    results.out.vs_vc = 0.45f;
    results.out.vs_design_shear = 1234.5f;
    results.out.vs_capacity = 60.0f;
    const PageModel &model = Detailed();

    const TableRecord &heading = RequireTable(model, "Vertical Shear");
    ExpectWidths(heading, {5.2, 2.9, 1, .5, 1.5, 1});
    EXPECT_TRUE(heading.Cell(1, 1).bold);
    ASSERT_EQ(heading.Rows(), 4);
    EXPECT_EQ(heading.Cell(2, 1).text, "Critical Load: UDL");

    // Found by its first caption, since this table has no heading row of its own.
    const TableRecord &calculation = RequireTable(model, "Effective Total Trough Width:");
    ExpectWidths(calculation, {6, 2.9, 1.5});
    ExpectRows(calculation, {
                                {"Effective Total Trough Width:", "512.250", "mm/m"},
                                {"Effective Slab Depth:", "118.000", "mm"},
                                {"Percentage Deck Area:", "2.500", "%"},
                                {"Concrete Shear Stress:", "0.450", "N/mm²"},
                                {"Design Shear:", "1234.500", "kN/m"},
                                {"Vertical Shear Capacity:", "60.000", "kN/m"},
                            });
    // The page end closed it on its page.
    EXPECT_EQ(calculation.lastPage, kShearPage);
    // No table is left open once the page has ended, so this table was closed on the shear page
    // and not carried over.
    EXPECT_FALSE(TableLeftOpen());
}

// "L" and "R" are used as given. Any other vertical shear code, including lower case "r" or blank,
// repeats the shear bond side. When that side is unknown as well, the name is empty.
TEST_F(ShearSectionsTest, VerticalShearSupportRepeatsTheShearBondsOnlyForAnUnknownSide) {
    struct Case {
        const char *shearBondSide;
        const char *verticalShearSide;
        std::string support;
    };
    const Case cases[] = {
        {"L", "R", "RIGHT HAND SUPPORT"},
        {"R", "L", "LEFT HAND SUPPORT"},
        {"R", " ", "RIGHT HAND SUPPORT"},
        {"L", "r", "LEFT HAND SUPPORT"},
        {"x", " ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.shearBondSide) + "/" + c.verticalShearSide);
        results.out.sb_crit_side = c.shearBondSide;
        results.out.vs_crit_side = c.verticalShearSide;
        EXPECT_EQ(reports::VerticalShearSupportText(results), c.support);
        const auto support = SupportParagraphs(Detailed());
        ASSERT_EQ(support.size(), 2u);
        // Index 1 is the vertical shear paragraph, which follows the shear bond one.
        EXPECT_EQ(support[1]->text.trimmed(),
                  QString::fromStdString("Maximum shear at: " + c.support).trimmed());
    }
}

// Each check shows its own critical load number, its own effective width pair and its own
// contributions table.
TEST_F(ShearSectionsTest, WithPartialLoadsEachShearCheckShowsItsOwnStripAndContributions) {
    PaIn::NumLoads(2);
    results.out.sb_crit_load = 2;
    results.out.vs_crit_load = 1;
    // The moment strip values differ from every expected width. The expected 0.400/1.600 and
    // 0.500/1.500 therefore show that the widths come from the per-check effective width fields.
    results.pa_widths(2).mom_from = 0.1f; // the moment strip is not the shear strip
    results.pa_widths(2).mom_to = 0.2f;
    results.sbEffectiveWidthFrom_m = 0.4f;
    results.sbEffectiveWidthTo_m = 1.6f;
    results.vsEffectiveWidthFrom_m = 0.5f;
    results.vsEffectiveWidthTo_m = 1.5f;
    // The shear bond table's load row is expected to show this 3.0 for Load 1. The vertical shear
    // table's load row is expected to show the 12.5 below for Load 2.
    results.pa_tds_a(basVxDsn::StripOf{2}, basVxDsn::LoadOf{1}) = 3.0f;
    results.pa_tss_b(basVxDsn::StripOf{1}, basVxDsn::LoadOf{2}) = 12.5f;
    const PageModel &model = Detailed();

    const TableRecord &shearBond = RequireTable(model, "Shear Bond");
    EXPECT_EQ(RowTexts(shearBond, 2),
              (std::vector<QString>{"Critical Load: Load 2", "Effective Slab Width From:", "", "",
                                    "0.400", "m"}));
    EXPECT_EQ(shearBond.Cell(3, 5).text, "1.600");
    const TableRecord &verticalShear = RequireTable(model, "Vertical Shear");
    EXPECT_EQ(verticalShear.Cell(2, 1).text, "Critical Load: Load 1");
    EXPECT_EQ(verticalShear.Cell(2, 5).text, "0.500");
    EXPECT_EQ(verticalShear.Cell(3, 5).text, "1.500");

    // Shear bond's contributions, then vertical shear's.
    const auto perLoad = TablesOnPage(model, kShearPage, "Partial area");
    // One contributions table per check, with shear bond's first.
    ASSERT_EQ(perLoad.size(), 2u);
    ASSERT_EQ(perLoad[0]->Rows(), 3);
    EXPECT_EQ(RowTexts(*perLoad[0], 3),
              (std::vector<QString>{"", "Load 1", "", "3.000        ", "", "0.000        "}));
    ASSERT_EQ(perLoad[1]->Rows(), 3);
    EXPECT_EQ(perLoad[1]->Cell(3, 2).text, "Load 2");
    // Column 6 of the vertical shear table carries the value set through pa_tss_b.
    EXPECT_EQ(perLoad[1]->Cell(3, 6).text, "12.500        ");
}
