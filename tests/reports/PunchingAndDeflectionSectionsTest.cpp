// The first sections of the third calculation page: the punching shear check with its notes on
// the concentrated loads (printed only with partial loads), and the section properties of the
// two deflection checks side by side, which follow it in every design.
#include "reports/texts/CalculationTexts.h"
#include "tests/reports/CalculationPages.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::PageModel;
using vx::printview::TableRecord;
using vx::printview::TextRun;

namespace {

// 850.5 is 1.5 cm at 567 twips per cm; with the 80-twip indent, each note's first line is expected
// to start at x = 930.5 twips.
constexpr double kIndent_twips = 850.5 + 80.0; // the 1.5 cm margin and the paragraph indent

// In the cases below, this closes the section whenever at least one concentrated load kept a
// critical perimeter, including when others lost theirs.
const QString kManualNote =
    "Note: Manual punching shear calculations will be required if critical perimeters of partial "
    "area loads overlap with other partial area load critical perimeters or holes.";
// Expected as the closing note when there are partial loads but none is concentrated.
const QString kOnlyConcentratedNote =
    "Punching Shear calculations are only considered for concentrated partial area loads.";
// Only the fixed opening of the zero-perimeter note, so its paragraph can be found whatever load
// list follows it.
const QString kZeroPerimeterStart = "Partial area load(s) ";

// Partial loads 1 to `count`, those listed concentrated; of them, those in `zeroPerimeter` had
// no critical perimeter, so the summary pages count the rest as treated.
void PartialLoads(results::DesignResults &results, int count, const std::vector<int> &concentrated,
                  const std::vector<int> &zeroPerimeter) {
    PaIn::NumLoads(static_cast<int16_t>(count));
    // All five slots are reset to "N" whatever the count, so a "Y" left by an earlier case in a
    // loop cannot carry over into the next one.
    for (int n = 1; n <= 5; ++n)
        PaIn::Concentrated(static_cast<int16_t>(n), "N");
    for (const int n : concentrated)
        PaIn::Concentrated(static_cast<int16_t>(n), "Y");
    // A slot holds its own number when flagged and 0 otherwise, so a nonzero entry marks that
    // load.
    for (const int n : zeroPerimeter)
        results.pa_zero_perimeter(n) = static_cast<int16_t>(n);
}

} // namespace

using PunchingShearSectionTest = DetailedReportTest;
using DeflectionPropertiesSectionTest = DetailedReportTest;

TEST_F(PunchingShearSectionTest, TheTableAndNotesFollowTheConcentratedLoads) {
    struct Case {
        const char *name;
        int loads;
        std::vector<int> concentrated;
        std::vector<int> zeroPerimeter;
        int tableRows; // 0: no punching shear section at all
        QString zeroPerimeterNote;
        // Either kManualNote, kOnlyConcentratedNote or empty; it picks which of the two closing
        // paragraphs must be present.
        QString closingNote;
    };
    // The list follows slot order and ends with a comma before "input", which
    // ZeroPerimeterLoadsListedInSlotOrder checks on its own.
    const QString zero24 = "Partial area load(s) 2, 4, input as concentrated, could not be "
                           "treated as concentrated load(s) due to zero critical perimeter";
    const QString zero3 = "Partial area load(s) 3, input as concentrated, could not be treated "
                          "as concentrated load(s) due to zero critical perimeter";
    const Case cases[] = {
        {"no partial loads", 0, {}, {}, 0, "", ""},
        {"none concentrated", 2, {}, {}, 1, "", kOnlyConcentratedNote},
        {"one treated", 2, {2}, {}, 16, "", kManualNote},
        {"2 and 4 without perimeter, 1 treated", 4, {1, 2, 4}, {2, 4}, 16, zero24, kManualNote},
        {"only 3, without perimeter", 3, {3}, {3}, 1, zero3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears flags from the previous case, because PartialLoads only adds them.
        results.pa_zero_perimeter.Fill(0);
        PartialLoads(results, c.loads, c.concentrated, c.zeroPerimeter);
        const PageModel &model = Detailed();
        const vx::printview::Page &page = model.PageAt(kPunchingDeflectionPage);
        const auto punching = TablesOnPage(model, kPunchingDeflectionPage, "Punching Shear");
        const auto deflections = TablesOnPage(model, kPunchingDeflectionPage, "Deflections");
        // The deflection table is on this page in every case, so its heading anchors both the
        // no-punching layout and the last step of the note chain.
        ASSERT_EQ(deflections.size(), 1u);
        const TextRun *deflectionsHeading = FindRunOn(page, "Deflections");
        ASSERT_NE(deflectionsHeading, nullptr);

        if (c.tableRows == 0) {
            // The deflection table stands where the shear bond section opens its page: right
            // under the page start.
            EXPECT_TRUE(punching.empty());
            const TextRun *shearBond = FindRunOn(model.PageAt(kShearPage), "Shear Bond");
            ASSERT_NE(shearBond, nullptr);
            // Equal heights mean the deflections heading opens the body exactly where the shear
            // bond heading opens its own page.
            EXPECT_DOUBLE_EQ(deflectionsHeading->y, shearBond->y);
            EXPECT_TRUE(RunsStartingWith(page, "Punching").empty());
            EXPECT_TRUE(RunsStartingWith(page, "Note").empty());
            EXPECT_TRUE(RunsStartingWith(page, kZeroPerimeterStart).empty());
            continue;
        }
        ASSERT_EQ(punching.size(), 1u);
        // 1 row when no concentrated load is treated (heading only), 16 when the full calculation
        // of the critical load prints.
        EXPECT_EQ(punching[0]->Rows(), c.tableRows);
        EXPECT_TRUE(punching[0]->Cell(1, 1).bold);

        // Each note is an indented paragraph followed by a blank line; the zero-perimeter note
        // comes first, the deflection table last.
        const auto zeroPerimeter = ParagraphStartingWith(page, kZeroPerimeterStart);
        const auto manual = ParagraphStartingWith(page, "Note: Manual");
        const auto onlyConcentrated = ParagraphStartingWith(page, "Punching Shear calculations");
        std::vector<const DrawnParagraph *> notes;
        if (c.zeroPerimeterNote.isEmpty()) {
            EXPECT_FALSE(zeroPerimeter);
        } else {
            ASSERT_TRUE(zeroPerimeter);
            EXPECT_EQ(zeroPerimeter->text, c.zeroPerimeterNote);
            notes.push_back(&*zeroPerimeter);
        }
        const std::optional<DrawnParagraph> &closing =
            c.closingNote == kManualNote ? manual : onlyConcentrated;
        EXPECT_FALSE(c.closingNote == kManualNote ? onlyConcentrated : manual);
        if (c.closingNote.isEmpty()) {
            EXPECT_FALSE(closing);
        } else {
            ASSERT_TRUE(closing);
            EXPECT_EQ(closing->text, c.closingNote);
            notes.push_back(&*closing);
        }
        // The table joins the chain as a one-line paragraph whose first and last run are both its
        // heading, so the gap before it is measured to that heading.
        const DrawnParagraph table{deflectionsHeading, deflectionsHeading, "Deflections"};
        notes.push_back(&table);
        // Pairs run up to the last entry, so the table itself is never checked for the note
        // indent; every case that reaches here has at least one note, giving at least one pair.
        for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
            EXPECT_DOUBLE_EQ(notes[i]->first->x, kIndent_twips);
            // Two lines from a note's last line to the next item's first is the one blank line
            // between them; the index names the failing pair.
            EXPECT_EQ(LinesBetween(*notes[i]->last, *notes[i + 1]->first), 2) << i;
        }
    }
}

TEST_F(PunchingShearSectionTest, ZeroPerimeterLoadsListedInSlotOrder) {
    struct Case {
        std::vector<int> flagged;
        std::string list;
    };
    // {5, 1} giving "1, 5" shows the list follows slot order, not the order of flagging; no flags
    // give an empty string.
    const Case cases[] = {{{}, ""}, {{3}, "3"}, {{1, 2, 5}, "1, 2, 5"}, {{5, 1}, "1, 5"}};
    for (const Case &c : cases) {
        results.pa_zero_perimeter.Fill(0);
        for (const int n : c.flagged)
            results.pa_zero_perimeter(n) = static_cast<int16_t>(n);
        EXPECT_EQ(reports::ZeroPerimeterLoadList(results), c.list);
    }
}

TEST_F(PunchingShearSectionTest, TheCalculationOfTheCriticalConcentratedLoad) {
    PartialLoads(results, 2, {2}, {});
    // Index 2 names the load in the "Critical load: Load 2" row.
    results.out.punch_crit_load = 2;
    // Side lengths print with three decimals and " m": 1.5 becomes "1.500 m" and 0.0 becomes
    // "0.000 m".
    results.out.l_len = 1.5f;
    results.out.b_len = 0.25f;
    results.out.r_len = 0.0f;
    results.out.t_len = 2.125f;
    results.out.punch_perimeter = 1.5f;
    results.out.punch_d = 88.0f;
    results.out.punch_steel_area = 1234.5f;
    results.out.punch_deck_pct = 3.0f;
    results.out.punch_vc = 0.45f;
    results.out.punch_design = 45.5f;
    results.out.punch_capacity = 120.25f;
    const TableRecord &table = RequireTable(Detailed(), "Punching Shear");

    ASSERT_EQ(table.Columns(), 6);
    const double widths_cm[] = {5.4, 2.2, 2.2, 1.2, 2.2, 2.2};
    // Widths are held in twips at 567 per cm, e.g. 5.4 cm gives 3061.8 twips; the tight tolerance
    // expects exactly that product.
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(table.columnWidths[static_cast<std::size_t>(c)], widths_cm[c] * 567.0, 1e-9);
    ASSERT_EQ(table.Rows(), 16);
    const std::vector<QString> empty(6);
    const std::vector<std::vector<QString>> rows = {
        {"Punching Shear", "", "", "", "", ""},
        empty,
        {"Critical load: Load 2", "", "", "", "", ""},
        empty,
        {"Critical perimeter:", "Left len:", "1.500 m", "", "Bottom len:", "0.250 m"},
        {"", "Right len:", "0.000 m", "", "Top len:", "2.125 m"},
        empty,
        {"Critical shear perimeter:", "1.500", "m", "", "", ""},
        {"Effective slab depth:", "88.000", "mm", "", "", ""},
        {"Total deck steel area:", "1234.500", "mm²", "", "", ""},
        {"Percentage deck area:", "3.000", "%", "", "", ""},
        {"Concrete shear stress:", "0.450", "N/mm²", "", "", ""},
        empty,
        {"Design Punching Shear:", "45.500", "kN", "", "", ""},
        {"Punching Shear Capacity:", "120.250", "kN", "", "", ""},
        empty,
    };
    // Table rows are 1-based, so vector entry i is row i + 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(RowTexts(table, static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;

    // Right alignment on the perimeter captions, the side lengths and the values only.
    for (int row = 1; row <= 16; ++row)
        for (int column = 1; column <= 6; ++column) {
            // In the two perimeter rows, the side captions (columns 2 and 5) and lengths (3 and 6)
            // are right-aligned; column 1's caption and the spacer column 4 are not.
            const bool sidePair = (row == 5 || row == 6) && column != 1 && column != 4;
            // From row 8, only column 2 cells holding a number are right-aligned; the blank rows
            // 13 and 16 are left out by the empty-text test.
            const bool value =
                row >= 8 && column == 2 && !rows[static_cast<std::size_t>(row - 1)][1].isEmpty();
            // Every other cell must have no alignment set at all, not an explicit left alignment.
            EXPECT_EQ(table.Cell(row, column).align,
                      sidePair || value ? std::optional(CellAlign::Right) : std::nullopt)
                << row << "," << column;
            // Not even the heading spans the row; each cell stands alone.
            EXPECT_EQ(table.Cell(row, column).span, 1);
            EXPECT_EQ(table.Cell(row, column).bold, row == 1 && column == 1);
        }
}

TEST_F(DeflectionPropertiesSectionTest, TheCriticalLoadOfEachDeflectionCheck) {
    struct Case {
        int loads;
        int16_t super;
        int16_t total;
        QString superText;
        QString totalText;
    };
    const Case cases[] = {
        {0, 3, 2, "UDL", "UDL"},    // without partial loads, whatever the indices hold
        {5, 3, 6, "Load 3", "UDL"}, // 6: the uniform load alone governed
        {5, 0, 0, "UDL", "UDL"},    // 0: no case chosen, for both columns
        {2, 4, 2, "UDL", "Load 2"}, // 4 left by an earlier design with more loads
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.superText.toStdString() + "/" + c.totalText.toStdString());
        // Only the count is set; the concentrated flags play no part in this row.
        PaIn::NumLoads(static_cast<int16_t>(c.loads));
        results.out.sl_crit_load = c.super;
        results.out.tl_crit_load = c.total;
        const TableRecord &table = RequireTable(Detailed(), "Deflections");
        EXPECT_EQ(RowTexts(table, 3),
                  (std::vector<QString>{"Critical Load:", c.superText, "", c.totalText}));
        EXPECT_EQ(table.Cell(3, 2).align, CellAlign::Centre);
        EXPECT_EQ(table.Cell(3, 4).align, CellAlign::Centre);
    }
}

TEST_F(DeflectionPropertiesSectionTest, SectionPropertiesSideBySide) {
    results.out.sl_mod_ratio = 7.5f;
    results.out.tl_mod_ratio = 0.0f;
    // Inertias print as whole numbers with " mm4/m  ": 987.6 becomes "988" and 0.25 becomes "0".
    results.out.sl_I_cracked = 987.6f;
    results.out.tl_I_cracked = 0.25f;
    results.out.sl_I_uncracked = 100000000.0f; // more than eight digits print in full
    results.out.tl_I_uncracked = 1234567.0f;
    results.out.sl_I_avg = 2.5f; // a half goes away from zero
    results.out.tl_I_avg = 0.0f;
    const PageModel &model = Detailed();
    const TableRecord &table = RequireTable(model, "Deflections");

    // The deflection table starts on the same page as the punching shear section it follows.
    EXPECT_EQ(table.firstPage, kPunchingDeflectionPage);
    ASSERT_EQ(table.Columns(), 4);
    // The 0.5 cm third column only separates the Super Load and Total Load columns and stays empty
    // in every row.
    const double widths_cm[] = {5.2, 3.5, .5, 3.5};
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(table.columnWidths[static_cast<std::size_t>(c)], widths_cm[c] * 567.0, 1e-9);
    ASSERT_EQ(table.Rows(), 7);
    const std::vector<std::vector<QString>> rows = {
        {"Deflections", "Super Load", "", "Total Load"},
        {"", "", "", ""},
        {"Critical Load:", "UDL", "", "UDL"},
        {"Modular Ratio:", "7.50           ", "", "0.00           "},
        {"Inertia of Cracked Section:", "988 mm4/m  ", "", "0 mm4/m  "},
        {"Inertia of Uncracked Section:", "100000000 mm4/m  ", "", "1234567 mm4/m  "},
        {"Average Slab Inertia:", "3 mm4/m  ", "", "0 mm4/m  "},
    };
    for (int row = 1; row <= 7; ++row) {
        const auto &expected = rows[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(RowTexts(table, row), expected) << "row " << row;
        // The heading row and the critical-load row are centred, the numeric rows 4 to 7
        // right-aligned, and the blank row 2 carries no alignment.
        const std::optional<CellAlign> values = row == 1 || row == 3
                                                    ? std::optional(CellAlign::Centre)
                                                : row >= 4 ? std::optional(CellAlign::Right)
                                                           : std::nullopt;
        // The caption column and the spacer column never take an alignment.
        EXPECT_EQ(table.Cell(row, 1).align, std::nullopt) << row;
        EXPECT_EQ(table.Cell(row, 2).align, values) << row;
        EXPECT_EQ(table.Cell(row, 3).align, std::nullopt) << row;
        EXPECT_EQ(table.Cell(row, 4).align, values) << row;
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(table.Cell(row, column).bold, row == 1 && column == 1) << row;
    }
}
