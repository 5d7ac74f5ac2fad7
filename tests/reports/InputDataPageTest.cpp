// Page 1 of a composite slab report: the product and slab details, the profile table, the
// concrete and the fire reinforcement, read back from the page model's table grids.
#include "model/StrovaneFireTable.h"
#include "reports/print/CompositeSummarySections.h"
#include "tests/reports/ReportFixture.h"

#include <functional>

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

// Fixture whose Draw runs a single section on the shared canvas. Tests that draw several times
// build a fresh PrintCanvas on each pass, so tables from earlier passes do not pile up in the
// model.
class InputDataPageTest : public ReportTest {
protected:
    // Draws one section on a fresh document.
    void Draw(const std::function<void(vx::printview::PrintCanvas &,
                                       const results::DesignResults &)> &section) {
        // The section functions draw into an open document, so StartDoc comes before the section
        // and EndDoc after it.
        canvas.StartDoc();
        section(canvas, results);
        canvas.EndDoc();
    }
    // Throws rather than returning null when no table starts with the given text.
    const TableRecord &Table(const QString &firstCell) const {
        const TableRecord *table = TableStartingWith(firstCell);
        if (table == nullptr)
            throw std::runtime_error("no table starting with " + firstCell.toStdString());
        return *table;
    }
    // The position of a table among those drawn.
    std::size_t IndexOf(const TableRecord &table) const {
        // Pointer subtraction within Model().tables. It holds only for a reference into that same
        // vector, and it is used to check that one table directly follows another.
        return static_cast<std::size_t>(&table - Model().tables.data());
    }
};

} // namespace

// Traces: one span with no props gives "Single Span" and an empty equality cell; props add "- 1
// Prop" or "- N Props"; "Y" and "N" give UNEQUAL and EQUAL; a location prints only for two spans;
// "?" leaves both flag cells empty.
TEST_F(InputDataPageTest, TheSlabDetailsNameTheSpanArrangement) {
    struct Case {
        int16_t spans, props;
        const char *unequal, *location;
        const char *type, *equality, *locationText;
    };
    const Case cases[] = {
        {1, 0, "N", "E", "Single Span", "", ""},
        {1, 1, "N", "I", "Single Span - 1 Prop", "EQUAL SPANS", ""},
        {1, 2, "Y", "I", "Single Span - 2 Props", "EQUAL SPANS", ""},
        {2, 2, "Y", "I", "Double Span - 2 Props", "UNEQUAL SPANS", "INTERNAL"},
        {2, 0, "N", "E", "Double Span", "EQUAL SPANS", "END"},
        // A flag of any other value leaves its cell empty.
        {2, 1, "?", "?", "Double Span - 1 Prop", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        deck::NumberOfSpans(c.spans);
        deck::NumberOfProps(c.props);
        deck::UnequalSpans(c.unequal);
        fire::SpanLocation(c.location);
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintProductAndSlabDetails(fresh, results);
        fresh.EndDoc();
        // Index 1 is the slab table, drawn after the product table.
        const TableRecord &slab = fresh.Model().tables.at(1);
        ASSERT_EQ(slab.Cell(1, 1).text, "Slab Details");
        EXPECT_EQ(slab.Cell(2, 5).text, "Type:");
        EXPECT_EQ(slab.Cell(2, 6).text, c.type);
        // The type and equality texts each span two columns.
        EXPECT_EQ(slab.Cell(2, 6).span, 2);
        EXPECT_EQ(slab.Cell(3, 6).text, c.equality);
        EXPECT_EQ(slab.Cell(3, 6).span, 2);
        EXPECT_EQ(slab.Cell(4, 5).text, "Span Locations:");
        EXPECT_EQ(slab.Cell(4, 6).text, c.locationText);
    }
}

TEST_F(InputDataPageTest, TheSlabDetailsPrintTheDepthsAndDimensions) {
    deck::qs_inp_span(3.6f);
    deck::SlabWidth(1.0f);
    deck::SlabDepth(140);
    deck::MaxSlabDepth(250);
    deck::SupportWidth(100.0f);
    // The design's depth of 150 is printed as the selected depth, while row 4 keeps the input
    // depth of 140.
    results.out.Ds_curr = 150; // the design deepened the slab
    for (const bool analysisOnly : {false, true}) {
        SCOPED_TRACE(analysisOnly ? "analysis only" : "analysis and design");
        // "N" marks an analysis without design.
        deck::AnalysisAndDesign(analysisOnly ? "N" : "Y");
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintProductAndSlabDetails(fresh, results);
        fresh.EndDoc();
        ASSERT_EQ(fresh.Model().tables.size(), 2u);

        const TableRecord &product = fresh.Model().tables[0];
        ASSERT_EQ(product.Rows(), 2);
        ASSERT_EQ(product.Columns(), 7);
        EXPECT_EQ(product.Cell(1, 1).text, "Use of Product");
        EXPECT_TRUE(product.Cell(1, 1).bold);
        EXPECT_EQ(product.Cell(1, 2).text, "Composite Slab Design");
        EXPECT_EQ(product.Cell(1, 5).text, "Analysis Type");
        EXPECT_TRUE(product.Cell(1, 5).bold);
        EXPECT_EQ(product.Cell(1, 6).text, analysisOnly ? "Analysis Only" : "Analysis & Design");
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(product.Cell(2, c).text, "");

        const TableRecord &slab = fresh.Model().tables[1];
        ASSERT_EQ(slab.Rows(), 6);
        // Centimetres times 567 give the expected widths in twips.
        const double widths_cm[] = {5.7, 2, 1.5, .3, 3.5, 3.5, 1.5};
        for (int c = 0; c < 7; ++c)
            EXPECT_NEAR(slab.columnWidths.at(static_cast<std::size_t>(c)), widths_cm[c] * 567.0,
                        1e-6);
        EXPECT_TRUE(slab.Cell(1, 1).bold);
        EXPECT_EQ(slab.Cell(2, 2).text, "3.600");
        EXPECT_EQ(slab.Cell(2, 3).text, "m");
        EXPECT_EQ(slab.Cell(3, 2).text, "1.000");
        EXPECT_EQ(slab.Cell(4, 2).text, "140");
        // An analysis keeps the input depth: no maximum.
        EXPECT_EQ(slab.Cell(5, 2).text, analysisOnly ? "0" : "250");
        EXPECT_EQ(slab.Cell(6, 1).text, "Selected Slab Depth:");
        EXPECT_EQ(slab.Cell(6, 2).text, "150");
        EXPECT_EQ(slab.Cell(6, 6).text, "100");
        EXPECT_EQ(slab.Cell(6, 7).text, "mm");
        // Rows 2 to 6 all right-align their value column.
        for (int r = 2; r <= 6; ++r)
            EXPECT_EQ(slab.Cell(r, 2).align, CellAlign::Right) << r;
    }
}

TEST_F(InputDataPageTest, AScreedAddsItsNoteJustInsideTheLeftMargin) {
    const QString note = "(Screed assumed to be fire resistant and supports Partial area loads)";
    deck::ScreedDepth(0.0f);
    Draw(reports::PrintProductAndSlabDetails);
    // With no screed, the note is absent and the screed cell reads "0".
    EXPECT_FALSE(Model().PageAt(1).HasText(note));
    EXPECT_EQ(Table("Slab Details").Cell(5, 6).text, "0");

    // A second canvas keeps the first run's page items out of this search.
    vx::printview::PrintCanvas screed;
    deck::ScreedDepth(40.0f);
    screed.StartDoc();
    reports::PrintProductAndSlabDetails(screed, results);
    screed.EndDoc();
    EXPECT_EQ(screed.Model().tables.at(1).Cell(5, 6).text, "40");
    const vx::printview::TextRun *run = nullptr;
    // Scans the variant items on page 1 for the note's text run and keeps the last match.
    for (const auto &item : screed.Model().PageAt(1).items)
        if (const auto *text = std::get_if<vx::printview::TextRun>(&item);
            text && text->text == note)
            run = text;
    ASSERT_NE(run, nullptr);
    // The same 80-twip indent as the fire moment location line.
    EXPECT_DOUBLE_EQ(run->x, screed.MarginLeft() + 80.0);
}

// The padded input name prints trimmed as "VX60", and the input gauge "0.90" sits beside the
// design gauge of 1.0, printed as "1.00". An inertia of 5430000 mm4/m prints as 543.000 cm4/m,
// which is a division by 10^4, and the neutral axis height prints to four decimals.
TEST_F(InputDataPageTest, TheProfileTableShowsTheGaugeTheDesignReachedAndTheRecordUsed) {
    deck::qs_profile("VX60     ");
    deck::Gauge("0.90");
    deck::ProfileType("T");
    results.out.gauge_curr = 1.0f;        // a heavier gauge than the input
    results.profile.inertia = 5430000.0f; // mm4/m: 543 cm4/m
    results.profile.wsw = 0.1f;
    results.profile.na_height = 0.1234f;
    Draw(reports::PrintProfileDetails);
    const TableRecord &table = Table("Profile Details");
    ASSERT_EQ(table.Rows(), 13);
    EXPECT_EQ(table.Cell(2, 2).text, "VX60");
    EXPECT_EQ(table.Cell(2, 6).text, "0.90");
    EXPECT_EQ(table.Cell(3, 2).text, "1.00");
    EXPECT_EQ(table.Cell(5, 1).text, "Profile Data");
    EXPECT_TRUE(table.Cell(5, 1).bold);
    EXPECT_EQ(table.Cell(6, 2).text, "TRAPEZOIDAL");
    EXPECT_EQ(table.Cell(6, 2).span, 2);
    EXPECT_EQ(table.Cell(6, 6).text, "0.100");
    EXPECT_EQ(table.Cell(9, 6).text, "543.000");
    EXPECT_EQ(table.Cell(9, 7).text, "cm4/m");
    EXPECT_EQ(table.Cell(10, 6).text, "0.1234");
    // The test does not set this value.
    EXPECT_EQ(table.Cell(13, 6).text, "210.000");
    EXPECT_EQ(table.Cell(13, 7).text, "kN/mm²");
    // Row 4 is blank and row 5 is a sub-heading, so neither is checked for alignment.
    for (int r : {2, 3, 6, 7, 8, 9, 10, 11, 12, 13}) {
        EXPECT_EQ(table.Cell(r, 2).align, CellAlign::Right) << r;
        EXPECT_EQ(table.Cell(r, 6).align, CellAlign::Right) << r;
    }
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(table.Cell(4, c).text, "");
}

// Only an exact "T" or "R" is named; lower case and empty codes give an empty cell.
TEST_F(InputDataPageTest, TheProfileTypeIsNamedOnlyForItsTwoCodes) {
    const std::pair<const char *, const char *> cases[] = {
        {"T", "TRAPEZOIDAL"}, {"R", "RE-ENTRANT"}, {"t", ""}, {"", ""}};
    for (const auto &[code, text] : cases) {
        deck::ProfileType(code);
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintProfileDetails(fresh, results);
        fresh.EndDoc();
        EXPECT_EQ(fresh.Model().tables.at(0).Cell(6, 2).text, text) << code;
    }
}

TEST_F(InputDataPageTest, TheConcreteTableEndsWithTheFireHeading) {
    deck::ConcreteType(1);
    // A modular ratio of zero prints as "0.00".
    deck::ModularRatio(0.0f); // calculated by the design
    Draw(reports::PrintConcreteAndFireReinforcement);
    const TableRecord &table = Table("Concrete Details");
    ASSERT_EQ(table.Rows(), 6);
    EXPECT_EQ(table.Cell(2, 2).text, "LIGHTWEIGHT");
    EXPECT_EQ(table.Cell(2, 2).span, 2);
    EXPECT_EQ(table.Cell(2, 6).text, "2400");
    EXPECT_EQ(table.Cell(3, 2).text, "30");
    EXPECT_EQ(table.Cell(3, 6).text, "2350");
    EXPECT_EQ(table.Cell(4, 2).text, "0.00");
    EXPECT_EQ(table.Cell(6, 1).text, "Fire Reinforcement Details");
    EXPECT_TRUE(table.Cell(6, 1).bold);
    // The fire heading closes the concrete table, and the reinforcement details follow as separate
    // tables.
    EXPECT_EQ(table.Cell(6, 1).span, 2);
}

// The input mesh A193 and the design's A252 are printed side by side, and the bar table shows the
// inputs alongside the design's bar count and diameter of 12.
TEST_F(InputDataPageTest, AMeshDesignWithAFireRatingShowsInputAndSelectedMeshThenTheBars) {
    deck::qs_fire_rate(1.0f);
    fire::Mesh("A193");
    results.out.mesh_curr = "A252";
    fire::BarsPerTrough("1");
    fire::BarCentres(300);
    fire::BarHeight(30);
    fire::BarDiameter(10);
    fire::BarYield(460);
    results.out.nbars_curr = 1;
    results.out.bar_dia_curr = 12;
    Draw(reports::PrintConcreteAndFireReinforcement);

    const TableRecord &rating = Table("Fire Rating:");
    ASSERT_EQ(rating.Rows(), 3);
    EXPECT_EQ(rating.Cell(1, 2).text, "1.0");
    EXPECT_EQ(rating.Cell(1, 3).text, "hrs");
    EXPECT_EQ(rating.Cell(1, 5).text, "Input Mesh:");
    EXPECT_EQ(rating.Cell(1, 6).text, "A193");
    EXPECT_EQ(rating.Cell(2, 5).text, "Selected Mesh:");
    EXPECT_EQ(rating.Cell(2, 6).text, "A252");
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(rating.Cell(3, c).text, "");
    // Column 7 is 2.5 cm wide, about 1417.5 twips.
    EXPECT_NEAR(rating.columnWidths.at(6), 2.5 * 567.0, 1e-6);

    // The bar table follows at once.
    const TableRecord &bars = Table("Bottom bar details:");
    // Consecutive indices mean no table is drawn between the two.
    EXPECT_EQ(IndexOf(bars), IndexOf(rating) + 1);
    ASSERT_EQ(bars.Rows(), 6);
    EXPECT_EQ(bars.Cell(1, 2).text, "INPUT");
    EXPECT_EQ(bars.Cell(1, 6).text, "OUTPUT");
    EXPECT_EQ(bars.Cell(2, 2).text, "1");
    EXPECT_EQ(bars.Cell(2, 6).text, "1");
    EXPECT_EQ(bars.Cell(3, 2).text, "300");
    EXPECT_EQ(bars.Cell(4, 2).text, "30");
    EXPECT_EQ(bars.Cell(5, 2).text, "460");
    EXPECT_EQ(bars.Cell(5, 3).text, "N/mm²");
    EXPECT_EQ(bars.Cell(6, 2).text, "10");
    EXPECT_EQ(bars.Cell(6, 6).text, "12");
    EXPECT_EQ(bars.Cell(6, 7).text, "mm");
}

// At 1.5 h the product SF 65/35 gets its own column, and the second row's label stays empty
// because fibres have no selected mesh. A bars value of "M" prints as "Min".
TEST_F(InputDataPageTest, SteelFibresWithAFireRatingShowTheDosageAndProductButNoSelectedMesh) {
    UseFibreTable();
    deck::qs_fire_rate(1.5f);
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    fire::BarsPerTrough("M");
    results.out.nbars_curr = 2;
    Draw(reports::PrintConcreteAndFireReinforcement);

    const TableRecord &rating = Table("Fire Rating:");
    ASSERT_EQ(rating.Rows(), 2);
    EXPECT_EQ(rating.Cell(1, 2).text, "1.5");
    EXPECT_EQ(rating.Cell(1, 5).text, "Strovane Fibres:");
    EXPECT_EQ(rating.Cell(1, 6).text, "30 kg/m³");
    EXPECT_EQ(rating.Cell(1, 7).text, "SF 65/35");
    EXPECT_EQ(rating.Cell(2, 5).text, "");

    const TableRecord &bars = Table("Bottom bar details:");
    EXPECT_EQ(IndexOf(bars), IndexOf(rating) + 1);
    EXPECT_EQ(bars.Cell(2, 2).text, "Min");
    EXPECT_EQ(bars.Cell(2, 6).text, "2");
}

// With zero bars, rows 3 to 6 are blank but kept, so the table keeps its six-row shape.
TEST_F(InputDataPageTest, WithoutBarsTheBarTableKeepsItsSixRows) {
    deck::qs_fire_rate(1.0f);
    fire::BarsPerTrough("0");
    Draw(reports::PrintConcreteAndFireReinforcement);
    const TableRecord &bars = Table("Bottom bar details:");
    ASSERT_EQ(bars.Rows(), 6);
    EXPECT_EQ(bars.Cell(2, 2).text, "0");
    for (int r = 3; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(bars.Cell(r, c).text, "") << r << "," << c;
}

TEST_F(InputDataPageTest, AVx146BarFromTheMeshFireTableSaysHowItIsAnchored) {
    // Loads the shipped mesh table only if no earlier code has loaded one.
    if (!g_objFireTable)
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    ASSERT_TRUE(g_objFireTable);
    struct Case {
        const char *profile;
        bool tableUsed;
        int16_t internal;
        const char *unit;
    };
    // Cases: only a VX146 profile, with the mesh table used, gets a qualifier on the unit,
    // "anchored" for fire_internal -1 and "unanchored" for 0.
    const Case cases[] = {
        {"VX146", true, -1, "mm anchored"}, {"VX146", true, 0, "mm unanchored"},
        {"VX146", false, -1, "mm"},         {"VX60", true, -1, "mm"},
        {"vx146", true, -1, "mm"}, // the family test is case-sensitive
    };
    deck::qs_fire_rate(1.0f);
    fire::BarsPerTrough("1");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.profile << " used " << c.tableUsed << " internal " << c.internal);
        deck::qs_profile(c.profile);
        results.meshFireTableUsed = c.tableUsed;
        results.out.fire_internal = c.internal;
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintConcreteAndFireReinforcement(fresh, results);
        fresh.EndDoc();
        // The last table drawn is the bar table, and row 6 column 7 is the unit of its diameter
        // row.
        EXPECT_EQ(fresh.Model().tables.back().Cell(6, 7).text, c.unit);
    }
}

// Without a rating, a single row holds the minimum mesh or the fibres and no bar table follows.
// For fibres, the dosage and the product share one cell.
TEST_F(InputDataPageTest, WithoutAFireRatingOneRowShowsTheMinimumMeshOrTheFibres) {
    UseFibreTable();
    deck::qs_fire_rate(0.0f);
    results.out.mesh_curr = "A142";
    for (const bool fibres : {false, true}) {
        SCOPED_TRACE(fibres ? "fibres" : "mesh");
        fire::ReinforcementType(fibres ? 1 : 0);
        fire::FibreDosage(30);
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintConcreteAndFireReinforcement(fresh, results);
        fresh.EndDoc();
        // Two tables: the concrete table and the one-row rating table.
        ASSERT_EQ(fresh.Model().tables.size(), 2u); // no bar table
        const TableRecord &rating = fresh.Model().tables[1];
        ASSERT_EQ(rating.Rows(), 1);
        EXPECT_EQ(rating.Cell(1, 1).text, "Fire Rating:");
        EXPECT_EQ(rating.Cell(1, 2).text, "0.0");
        EXPECT_EQ(rating.Cell(1, 5).text, fibres ? "Strovane Fibres:" : "Min Mesh:");
        EXPECT_EQ(rating.Cell(1, 6).text, fibres ? "30 kg/m³ SF 80/60" : "A142");
        // The combined cell carries no alignment, unlike the rated cases' value cells.
        EXPECT_FALSE(rating.Cell(1, 6).align.has_value());
    }
}
