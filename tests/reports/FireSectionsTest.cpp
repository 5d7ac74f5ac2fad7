// The fire sections of the composite detailed report's fourth page: which of them the fire
// rating and the two fire-table flags print, the fire span capacity table of either
// reinforcement, the fire moment and the fire insulation; and the whole detailed report of a
// fire-rated design as its PDF reads.
#include "model/StrovaneFireTable.h"
#include "platform/printview/PdfOutput.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/SummaryTexts.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

#include <QTemporaryDir>

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

// The summary takes pages 1 and 2, the calculation pages 3 to 6.
constexpr int kFourthCalculationPage = 6;
// The left page margin in twips: 1.5 cm at 567 twips per cm gives 850.5, and the moment location
// line is expected 80 twips to the right of it, at 930.5.
constexpr double kLeftMargin_twips = 850.5; // 1.5 cm

// Fixture that swaps the two global fire tables for test-owned ones and puts the originals back
// afterwards, so a test may reset or reload either global without affecting later tests.
class FireSectionsTest : public ReportTest {
protected:
    // The base fixture is set up first, then the originals are moved out; TearDown moves them back
    // in, so each SetUp must be paired with its TearDown.
    void SetUp() override {
        ReportTest::SetUp();
        savedMeshTable_ = std::move(g_objFireTable);
        savedFibreTable_ = std::move(g_objStrovaneFireTable);
        // Replaces the mesh fire table with one parsed from empty text.
        g_objFireTable = clsFireTable::FromText("");
        // Fibre products for the VX60 at one and a half and at two hours.
        g_objStrovaneFireTable = StrovaneFireTable::FromText(
            "<Profile>VX60</Profile>\r\n<FireRating>1.5</FireRating>\r\n"
            "<FibreReference>SF 65/35</FibreReference>\r\n<Value>3.0</Value>\r\n"
            "<FireRating>2.0</FireRating>\r\n<FibreReference>SF 80/60</FibreReference>\r\n"
            "<Value>3.0</Value>\r\n");
        // Defaults for every test. The one-hour rating is why the span capacity table reads "1.0
        // hrs" in tests that never set a rating; the cases below override it.
        deck::qs_fire_rate(1.0f);
        deck::SlabWidth(1.0f);
    }
    // The originals are restored before the base fixture tears down.
    void TearDown() override {
        g_objFireTable = std::move(savedMeshTable_);
        g_objStrovaneFireTable = std::move(savedFibreTable_);
        ReportTest::TearDown();
    }

    // Records which fire table the design reports as used. The report reads these flags, together
    // with the rating, to choose its fire sections.
    void Flags(bool fibreTable, bool meshTable) {
        results.fibreFireTableUsed = fibreTable;
        results.meshFireTableUsed = meshTable;
    }
    // Throws instead of returning null, so a missing table fails the test with its heading in the
    // message and nothing dereferences a null pointer.
    const TableRecord &TableOf(const QString &firstCell) {
        const TableRecord *table = TableStartingWith(firstCell);
        if (table == nullptr)
            throw std::runtime_error("no table starting with " + firstCell.toStdString());
        return *table;
    }

private:
    // Hold the process-wide tables for the length of one test only.
    std::unique_ptr<clsFireTable> savedMeshTable_;
    std::unique_ptr<StrovaneFireTable> savedFibreTable_;
};

} // namespace

// Runs the whole detailed report once per case. The cases trace the choice: at 0.0 h nothing
// prints; at exactly 0.5 h only insulation prints; at 0.75 h with neither flag the moment and
// insulation print; and once either table flag is set the span capacity table prints in place of
// the moment.
TEST_F(FireSectionsTest, TheRatingAndTheTwoTableFlagsChooseTheFireSections) {
    struct Case {
        float rating_h;
        bool fibreTable, meshTable;
        bool spanCapacity, moment, insulation;
    };
    const Case cases[] = {
        {0.0f, true, true, false, false, false},
        {0.5f, true, false, false, false, true}, // exactly half an hour: no fire check
        {0.75f, false, false, false, true, true},
        {0.75f, true, false, true, false, true},
        {1.0f, false, true, true, false, true},
        {1.0f, true, true, true, false, true},
    };
    // All cases share one fixture, and each case overwrites the rating and both flags before it
    // runs.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rating_h << " h, fibre table " << c.fibreTable
                                        << ", mesh table " << c.meshTable);
        deck::qs_fire_rate(c.rating_h);
        Flags(c.fibreTable, c.meshTable);
        RunReport("repDetailed");
        EXPECT_EQ(TableStartingWith("Fire Span Capacity") != nullptr, c.spanCapacity);
        EXPECT_EQ(TableStartingWith("Fire Moment") != nullptr, c.moment);
        EXPECT_EQ(TableStartingWith("Fire Insulation") != nullptr, c.insulation);
        // Whatever is printed, the calculation pages end on a new page.
        EXPECT_EQ(Model().PageCount(), 7);
        // Every table opened during the report must be closed, including when sections are
        // skipped.
        EXPECT_FALSE(canvas.IsTableOpen());
    }
}

// The two runs swap the flags against the reinforcement type. The rows follow
// fire::ReinforcementType: 0 gives the mesh rows and 1 gives the fibre rows.
TEST_F(FireSectionsTest, SpanCapacityRowsFollowTheReinforcementNotTheTableUsed) {
    // These inputs appear formatted in the rows: gauge 0.9 as "0.90 mm", Mf 3.425 as "3.425", Mfc
    // 3.9 as "3.900", concrete type 0 as "NORMAL WEIGHT" and one prop as "1".
    deck::qs_profile("VX60");
    results.out.gauge_curr = 0.9f;
    results.out.Ds_curr = 140;
    results.out.Mf = 3.425f;
    results.out.Mfc = 3.9f;
    deck::ConcreteType(0);
    deck::NumberOfProps(1);

    // The fibre table used, but mesh reinforcement: the mesh rows.
    Flags(true, false);
    fire::ReinforcementType(0);
    results.out.mesh_curr = "A98 ";
    RunReport("repDetailed");
    {
        const TableRecord &table = TableOf("Fire Span Capacity");
        ASSERT_EQ(table.Columns(), 3);
        // Widths are given in centimetres and stored in twips, so 5.5 cm is expected as 3118.5.
        const double widths_cm[] = {5.5, 3.5, 2.5};
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(table.columnWidths[static_cast<std::size_t>(c)], widths_cm[c] * 567.0,
                        1e-9);
        ASSERT_EQ(table.Rows(), 12);
        const std::vector<std::vector<QString>> rows = {
            {"Fire Span Capacity", "", ""},
            {"Fire rating:", "1.0", "hrs"},
            {"Concrete Type:", "NORMAL WEIGHT", ""},
            {"Profile:", "VX60 x 0.90 mm", ""},
            {"Span Location:", "", ""}, // a single span
            {"No. Of Props:", "1", ""},
            {"Slab Depth:", "140", "mm"},
            {"Mesh Size:", "A98 ", ""}, // the designation as held, blank kept
            {"", "", ""},
            {"Fire Span:", "3.425", "m"},
            {"Load Table Span Capacity:", "3.900", "m"},
            {"", "", ""},
        };
        // Table rows and columns are 1-based, so vector entry i is checked against row i + 1.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(RowTexts(table, row), rows[i]) << "row " << row;
            // The value column is aligned only on label rows from row 2 onwards. The heading and
            // the blank spacer rows have no alignment, while the Span Location row is aligned even
            // though its value is empty.
            const bool value = row >= 2 && !rows[i][0].isEmpty();
            EXPECT_EQ(table.Cell(row, 2).align.has_value(), value) << "row " << row;
            EXPECT_FALSE(table.Cell(row, 1).align.has_value());
            EXPECT_FALSE(table.Cell(row, 3).align.has_value());
        }
        EXPECT_TRUE(table.Cell(1, 1).bold);
        // Page 6 is the fourth calculation page.
        EXPECT_EQ(table.firstPage, kFourthCalculationPage);
    }

    // The mesh table used, but steel fibres: the fibre rows, with the table's product.
    Flags(false, true);
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    // A rating of 1.5 selects SF 65/35 from the fixture's fibre table, and a fire load of 8.4567
    // prints to three decimals as 8.457.
    deck::qs_fire_rate(1.5f);
    results.fibreFireLoad_kN_m2 = 8.4567f;
    RunReport("repDetailed");
    {
        const TableRecord &table = TableOf("Fire Span Capacity");
        // The fibre variant has one row more than the mesh variant for the fire load, and its span
        // label reads "Fire Effective Span".
        ASSERT_EQ(table.Rows(), 13);
        EXPECT_EQ(RowTexts(table, 2), (std::vector<QString>{"Fire rating:", "1.5", "hrs"}));
        EXPECT_EQ(RowTexts(table, 8),
                  (std::vector<QString>{"Strovane Fibres:", "30 kg/m³", "SF 65/35"}));
        EXPECT_EQ(RowTexts(table, 9),
                  (std::vector<QString>{"Effective Total Ultimate Fire Load:", "8.457", "kN/m²"}));
        EXPECT_EQ(RowTexts(table, 10), std::vector<QString>(3));
        EXPECT_EQ(RowTexts(table, 11),
                  (std::vector<QString>{"Fire Effective Span:", "3.425", "m"}));
        EXPECT_EQ(RowTexts(table, 12),
                  (std::vector<QString>{"Load Table Span Capacity:", "3.900", "m"}));
        EXPECT_EQ(RowTexts(table, 13), std::vector<QString>(3));
        // The product reference in column 3 carries no alignment.
        EXPECT_FALSE(table.Cell(8, 3).align.has_value());
    }
}

// Calls the text helpers directly, without running a report.
TEST_F(FireSectionsTest, TheFireTableTextsRestateTheInputsExactly) {
    struct Case {
        int16_t spans;
        const char *location;
        int16_t props, concrete;
        const char *locationText, *propsText, *concreteText;
    };
    // The location cell needs two spans and an exact "E" or "I", so lower-case "e" gives empty
    // text. In these cases 3 props and concrete type 2 also give empty cells.
    const Case cases[] = {
        {2, "E", 0, 1, "END SPAN", "0", "LIGHTWEIGHT"},
        {2, "I", 2, 0, "INTERNAL SPAN", "2", "NORMAL WEIGHT"},
        {1, "I", 1, 0, "", "1", "NORMAL WEIGHT"}, // a single span has no location
        {2, "e", 3, 2, "", "", ""},               // anything else leaves the cell empty
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locationText);
        deck::NumberOfSpans(c.spans);
        fire::SpanLocation(c.location);
        deck::NumberOfProps(c.props);
        deck::ConcreteType(c.concrete);
        EXPECT_EQ(reports::FireSpanLocationText(), c.locationText);
        EXPECT_EQ(reports::PropsText(), c.propsText);
        EXPECT_EQ(reports::ConcreteTypeText(), c.concreteText);
    }

    // A name shorter than nine characters loses its padding before " x ".
    deck::qs_profile("VX146");
    // A gauge of 1.2 is printed to two decimals as "1.20".
    results.out.gauge_curr = 1.2f;
    EXPECT_EQ(reports::ProfileAndGaugeText(results), "VX146 x 1.20 mm");

    // The rating is asked in its shortest form and matched on one decimal.
    deck::qs_profile("VX60");
    // The fixture table has entries for 1.5 and 2.0 only, so 1.0 finds no product and gives empty
    // text.
    for (const auto &[rating_h, reference] :
         {std::pair{1.5f, "SF 65/35"}, std::pair{2.0f, "SF 80/60"}, std::pair{1.0f, ""}}) {
        deck::qs_fire_rate(rating_h);
        EXPECT_EQ(reports::FibreReferenceText(), reference) << rating_h;
    }
    // With no fibre table loaded, the helper is expected to return empty text.
    g_objStrovaneFireTable.reset(); // not readable at start-up
    EXPECT_EQ(reports::FibreReferenceText(), "");
    // Leaves a non-null table in place until TearDown restores the saved one.
    g_objStrovaneFireTable = StrovaneFireTable::FromText("");
}

// With neither table flag set, the moment section prints. A critical load index of 1 is expected
// to give the "UDL" label.
TEST_F(FireSectionsTest, FireMomentShowsTheLocationThenTheMomentTable) {
    Flags(false, false);
    results.out.fire_crit_load = 1; // the engine's value without partial loads
    results.out.fire_mom_x = 1.5f;
    results.out.fire_Ms = 0.456f;
    results.out.fire_Mh = 12.0f;
    results.out.Mf = 6.1234f;
    results.out.Mfc = 7.0f;
    RunReport("repDetailed");

    // The heading is a table of its own, separate from the moment table below it.
    const TableRecord &heading = TableOf("Fire Moment");
    EXPECT_TRUE(heading.Cell(1, 1).bold);
    ASSERT_EQ(heading.Rows(), 4);
    EXPECT_EQ(heading.Cell(2, 1).text, "Critical Load: UDL");
    // A uniform critical load prints no partial area table.
    EXPECT_TRUE(TablesWithFirstCell("Partial area").empty());

    // The moment position 1.5 is printed to three decimals.
    const QString location = "Maximum moment location from left hand support: 1.500 m";
    const vx::printview::TextRun *run = FindRun(kFourthCalculationPage, location);
    ASSERT_NE(run, nullptr);
    // The location line is plain text rather than a table cell, indented 80 twips from the left
    // margin.
    EXPECT_DOUBLE_EQ(run->x, kLeftMargin_twips + 80.0);

    const TableRecord &moments = TableOf("Sagging moment capacity:");
    ASSERT_EQ(moments.Rows(), 6);
    const std::vector<std::vector<QString>> rows = {
        {"Sagging moment capacity:", "0.456", "kNm/m"},
        {"Hogging moment capacity:", "12.000", "kNm/m"},
        {"", "", ""},
        {"Design Fire Moment:", "6.123", "kNm/m"},
        {"Fire Moment Capacity:", "7.000", "kNm/m"},
        {"", "", ""},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(RowTexts(moments, row), rows[i]) << "row " << row;
        // The value column is aligned exactly on rows that have a value, so the two spacer rows
        // have none.
        EXPECT_EQ(moments.Cell(row, 2).align.has_value(), !rows[i][1].isEmpty()) << row;
    }

    // Checks the order of the items within the page text: heading, then the location line, then
    // the moments, then the insulation section.
    const QString text = PageText(kFourthCalculationPage);
    EXPECT_LT(text.indexOf("Critical Load: UDL"), text.indexOf(location));
    EXPECT_LT(text.indexOf(location), text.indexOf("Sagging moment capacity:"));
    EXPECT_LT(text.indexOf("Sagging moment capacity:"), text.indexOf("Fire Insulation"));
}

// Two loads are defined but the critical index is 5. The report still labels the load UDL, row 3
// column 5 reads 1.000 rather than the 3.0 stored at that strip, and no partial area table prints.
TEST_F(FireSectionsTest, FireMomentTakesTheUniformLoadForAnIndexLeftByAnEarlierDesign) {
    // The fibre table was tried and not kept, so the fire moment governs; the critical load is
    // still the one of an earlier design with five loads.
    Flags(false, false);
    PaIn::NumLoads(2);
    results.out.fire_crit_load = 5;
    results.pa_tdm(basVxDsn::StripOf{5}, basVxDsn::LoadOf{1}) = 3.0f;
    RunReport("repDetailed");
    EXPECT_EQ(TableOf("Fire Moment").Cell(2, 1).text, "Critical Load: UDL");
    EXPECT_EQ(TableOf("Fire Moment").Cell(3, 5).text, "1.000");
    EXPECT_TRUE(TablesWithFirstCell("Partial area").empty());
}

// Cases check the rounding to whole millimetres: a screed of 12.6 prints as 13 and a profile depth
// of 50.8 as 51. The lower-case "t" gives an empty profile type.
TEST_F(FireSectionsTest, InsulationPrintsTheInputsInWholeMillimetres) {
    struct Case {
        float rating_h;
        const char *profileType;
        float screed_mm, profileDepth_mm;
        const char *ratingText, *profileText, *screedText, *depthText;
    };
    const Case cases[] = {
        {2.0f, "T", 12.6f, 50.8f, "2.0", "TRAPEZOIDAL", "13", "51"},
        {0.5f, "R", 0.0f, 60.0f, "0.5", "RE-ENTRANT", "0", "60"},
        {1.0f, "t", 40.0f, 80.0f, "1.0", "", "40", "80"}, // compared exactly
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ratingText);
        deck::qs_fire_rate(c.rating_h);
        deck::ProfileType(c.profileType);
        deck::ScreedDepth(c.screed_mm);
        deck::ConcreteType(1);
        results.profile.dp = c.profileDepth_mm;
        results.out.Ds_curr = 130;
        results.out.ins_required = 120.0f;
        // The provided depth changes with the screed, but only its label and alignment are
        // checked.
        results.out.ins_provided = 130.0f + c.screed_mm;
        RunReport("repDetailed");

        const TableRecord &table = TableOf("Fire Insulation");
        ASSERT_EQ(table.Rows(), 10);
        EXPECT_TRUE(table.Cell(1, 1).bold);
        EXPECT_EQ(RowTexts(table, 2), (std::vector<QString>{"Fire rating:", c.ratingText, "hrs"}));
        EXPECT_EQ(RowTexts(table, 3), (std::vector<QString>{"Slab depth:", "130", "mm"}));
        EXPECT_EQ(RowTexts(table, 4), (std::vector<QString>{"Profile Type:", c.profileText, ""}));
        EXPECT_EQ(RowTexts(table, 5), (std::vector<QString>{"Screed depth:", c.screedText, "mm"}));
        EXPECT_EQ(RowTexts(table, 6), (std::vector<QString>{"Concrete Type:", "LIGHTWEIGHT", ""}));
        EXPECT_EQ(RowTexts(table, 7), (std::vector<QString>{"Profile depth:", c.depthText, "mm"}));
        EXPECT_EQ(RowTexts(table, 8), std::vector<QString>(3));
        // The spacer row's value cell carries no alignment.
        EXPECT_FALSE(table.Cell(8, 2).align.has_value());
        EXPECT_EQ(RowTexts(table, 9),
                  (std::vector<QString>{"Insulation Slab Depth Required:", "120", "mm"}));
        EXPECT_EQ(table.Cell(10, 1).text, "Insulation Slab Depth Provided:");
        EXPECT_EQ(table.Cell(10, 2).align, CellAlign::Right);
        // Insulation prints on page 6 for every case, including the 2.0 h rating.
        EXPECT_EQ(table.firstPage, kFourthCalculationPage);
    }
}

// Loads the tables shipped in the program folder, writes the model as a PDF into a temporary
// directory that is removed at scope exit, and reads back its text one page at a time.
TEST_F(FireSectionsTest, TheDetailedReportOfAOneHourDesignReadsPageByPageInItsPdf) {
    // The shipped fire tables; neither decided the design, so the fire moment is printed.
    g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
    Flags(false, false);
    deck::qs_fire_rate(1.0f);
    RunReport("repDetailed");
    QTemporaryDir dir;
    const QString path = dir.filePath("detailed.pdf");
    vx::printview::WritePdf(Model(), path.toStdString());
    // Form feeds separate the pages, and empty parts are skipped so that a trailing form feed does
    // not add an eighth page.
    const QStringList pages = PdfText(path).split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 7);
    struct Expected {
        int page;
        const char *text;
    };
    // Page numbers here are 1-based, so each is reduced by one to index the list.
    for (const Expected &e :
         {Expected{3, "Construction Stage - Zeduzovez Design"},
          Expected{5, "Super Load Deflection"}, Expected{6, "Total Load Deflection"},
          Expected{6, "Fire Moment"}, Expected{6, "Fire Insulation"},
          Expected{7, "Composite Slab Construction Requirements"}})
        EXPECT_TRUE(pages[e.page - 1].contains(e.text)) << e.text << " on page " << e.page;
}
