// Page 2 of a composite slab report: the loads input table (end anchors, deflection limits,
// load factors, UDL loads and make-up) and the partial area loads table.
#include "model/Loads.h"
#include "model/Udl.h"
#include "reports/print/CompositeSummarySections.h"
#include "tests/reports/ReportFixture.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

// Fixture for the loads page. Each helper prints one table into the fixture's canvas and hands
// back the first table the canvas recorded.
class LoadsPageTest : public ReportTest {
protected:
    // Prints the loads input table from the fixture's results between StartDoc and EndDoc. It
    // returns tables.at(0), so it assumes nothing else was printed on this canvas first.
    const TableRecord &LoadsTable() {
        canvas.StartDoc();
        reports::PrintLoadsInputTable(canvas, results);
        canvas.EndDoc();
        return Model().tables.at(0);
    }
    // Same pattern as LoadsTable, but the partial area loads table needs no results: it reads the
    // stored PaIn slots.
    const TableRecord &PartialLoadsTable() {
        canvas.StartDoc();
        reports::PrintPartialAreaLoads(canvas);
        canvas.EndDoc();
        return Model().tables.at(0);
    }
    // Scans column 1 from row 1 down for an exact caption match and returns its 1-based row, or 0
    // if no row matches. On a duplicate caption it returns the earliest row, which is why the
    // construction load row is found from the "UDL Loads" heading rather than by its own caption.
    static int RowOf(const TableRecord &table, const QString &caption) {
        for (int row = 1; row <= table.Rows(); ++row)
            if (table.Cell(row, 1).text == caption)
                return row;
        return 0;
    }
};

} // namespace

// Runs the reset design once with mesh and once with steel fibres. Each pass checks the fixed rows
// above and below the fibre-only row.
TEST_F(LoadsPageTest, TheResetDesignPrintsItsDefaultsWithTheirPatterns) {
    for (const bool fibres : {false, true}) {
        SCOPED_TRACE(fibres ? "fibres" : "mesh");
        // Type 1 selects fibres and type 0 mesh, matching the trace label.
        fire::ReinforcementType(fibres ? 1 : 0);
        // A fresh canvas on each pass means tables.at(0) is this pass's table, not the one printed
        // on an earlier pass.
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintLoadsInputTable(fresh, results);
        fresh.EndDoc();
        const TableRecord &table = fresh.Model().tables.at(0);
        ASSERT_EQ(table.Columns(), 7);
        // Widths are in centimetres and are checked in twips at 567 per cm: 7.7 cm becomes 4365.9
        // twips. The fourth column has zero width.
        const double widths_cm[] = {7.7, 2.0, 1.2, 0, 4.6, 1.4, 1.5};
        for (int c = 0; c < 7; ++c)
            EXPECT_NEAR(table.columnWidths.at(static_cast<std::size_t>(c)), widths_cm[c] * 567.0,
                        1e-6);

        EXPECT_EQ(table.Cell(1, 1).text, "End Anchor Details");
        EXPECT_TRUE(table.Cell(1, 1).bold);
        EXPECT_EQ(table.Cell(2, 2).text, "0.000");
        EXPECT_EQ(table.Cell(3, 2).text, "100.0");
        EXPECT_EQ(table.Cell(3, 3).text, "kN/Anchor");
        // The unit cell spans columns 3 to 5 here, while the next row's unit spans only one
        // column.
        EXPECT_EQ(table.Cell(3, 3).span, 3);
        EXPECT_EQ(table.Cell(4, 2).text, "95");
        EXPECT_EQ(table.Cell(4, 3).span, 1);

        // The steel-fibre row pushes every later row down by one.
        const int d = fibres ? 6 : 5;
        if (fibres) {
            EXPECT_EQ(table.Cell(5, 1).text, "Strovane End Anchor Strength Adjustment Factor:");
            EXPECT_EQ(table.Cell(5, 2).text, "1.00");
        }
        // d is 5 for mesh and 6 for fibres. Every later row is addressed relative to it.
        EXPECT_EQ(table.Cell(d, 1).text, "Deflection Limits");
        EXPECT_TRUE(table.Cell(d, 1).bold);
        EXPECT_EQ(table.Cell(d, 2).text, "Span/'n' ratios");
        EXPECT_EQ(table.Cell(d, 2).span, 2);
        // The "Span/'n' ratios" heading spans two columns and is right-aligned.
        EXPECT_EQ(table.Cell(d, 2).align, CellAlign::Right);
        EXPECT_EQ(table.Cell(d, 5).text, "Maximum Deflection");
        EXPECT_EQ(table.Cell(d, 5).span, 3);
        EXPECT_EQ(table.Cell(d + 1, 2).text, "180");
        EXPECT_EQ(table.Cell(d + 1, 6).text, "20");
        EXPECT_EQ(table.Cell(d + 1, 7).text, "mm");
        EXPECT_EQ(table.Cell(d + 2, 2).text, "350");
        EXPECT_EQ(table.Cell(d + 2, 6).text, "20");
        EXPECT_EQ(table.Cell(d + 3, 1).text, "Total Load Limit:");
        EXPECT_EQ(table.Cell(d + 3, 2).text, "250");
        // The total load limit row leaves columns 3 to 7 blank. The column number goes into any
        // failure message.
        for (int c = 3; c <= 7; ++c)
            EXPECT_EQ(table.Cell(d + 3, c).text, "") << c;
        EXPECT_EQ(table.Cell(d + 4, 1).text, "Load Factors");
        EXPECT_EQ(table.Cell(d + 5, 1).text, "Construction Load:");
        EXPECT_EQ(table.Cell(d + 5, 2).text, "1.60");
        EXPECT_EQ(table.Cell(d + 5, 5).text, "Super Load:");
        // This caption's alignment is left unset (an empty optional), unlike the right-aligned
        // headings.
        EXPECT_FALSE(table.Cell(d + 5, 5).align.has_value());
        EXPECT_EQ(table.Cell(d + 5, 6).text, "1.60");
        EXPECT_EQ(table.Cell(d + 6, 2).text, "1.40");
        EXPECT_EQ(table.Cell(d + 6, 5).text, "Fire Load (temporary):");
        EXPECT_EQ(table.Cell(d + 6, 6).text, "0.80");
        EXPECT_EQ(table.Cell(d + 7, 1).text, "UDL Loads");
    }
}

// One value per number pattern, with mesh and a non-VX146 deck assumed. 87.26 shows one decimal
// ("87.3"), 95.6 shows none ("96"), the self weight shows three, and the dead load shows four
// (1.23456 becomes "1.2346").
TEST_F(LoadsPageTest, ThePatternsDecideTheDecimalsShown) {
    deck::EndAnchorStrength(87.26f);
    deck::EndAnchorHeight(95.6f);
    deck::TotalLoadSpanOver(1000.0f);
    results.out.cons_self_wt = 2.4f;
    loads::DeadLoad(1.23456f);
    loads::SuperLoad(2.0f);
    const TableRecord &table = LoadsTable();
    EXPECT_EQ(table.Cell(3, 2).text, "87.3");
    EXPECT_EQ(table.Cell(4, 2).text, "96");
    // Row 8 is the total load limit (d + 3 with d = 5).
    EXPECT_EQ(table.Cell(8, 2).text, "1000");
    // The UDL heading sits at row 12, so the first self-weight row follows at 13.
    EXPECT_EQ(table.Cell(13, 1).text, "Construction Stage Slab Self Weight:");
    EXPECT_EQ(table.Cell(13, 2).text, "2.400");
    // The dead load is at row 16. The super load is at 18, after the empty row at 17, because no
    // dead make-up rows come between them.
    EXPECT_EQ(table.Cell(16, 2).text, "1.2346");
    EXPECT_EQ(table.Cell(18, 2).text, "2.000");
}

// On a VX146 deck, the construction load row is followed by a support-beam allowance row. Other
// profiles have no such row.
TEST_F(LoadsPageTest, AVx146ConstructionLoadIsSplitWithTheSupportBeamAllowance) {
    struct Case {
        const char *profile;
        float load, beamLoad;
        const char *printed, *allowance; // nullptr: no allowance row
    };
    const Case cases[] = {
        // The engine carries the load above 1.5 kN/m² as support-beam load on a VX146 deck.
        {"VX146", 2.5f, 1.0f, "1.500", "1.000"},
        {"VX146", 1.2f, 0.0f, "1.200", "0.000"},
        {"VX60", 1.5f, 0.0f, "1.500", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.load);
        deck::qs_profile(c.profile);
        loads::ConstructionLoad(c.load);
        // The printed allowance comes from results.out.beam_ld, not from the input construction
        // load.
        results.out.beam_ld = c.beamLoad;
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintLoadsInputTable(fresh, results);
        fresh.EndDoc();
        const TableRecord &table = fresh.Model().tables.at(0);
        // The load-factor row carries the same caption; the load row follows the self weights.
        const int loadRow = RowOf(table, "UDL Loads") + 3;
        EXPECT_EQ(table.Cell(loadRow, 1).text, "Construction Load:");
        EXPECT_EQ(table.Cell(loadRow, 2).text, c.printed);
        EXPECT_EQ(table.Cell(loadRow, 3).text, "kN/m²");
        EXPECT_EQ(table.Cell(loadRow, 3).span, 3);
        if (c.allowance) {
            EXPECT_EQ(table.Cell(loadRow + 1, 1).text, "Support Beam deflection load allowance:");
            EXPECT_EQ(table.Cell(loadRow + 1, 2).text, c.allowance);
        }
        // The dead load comes two rows below the construction load when the allowance row is
        // present, and one row below otherwise.
        EXPECT_EQ(table.Cell(loadRow + (c.allowance ? 2 : 1), 1).text, "Dead Load:");
    }
}

TEST_F(LoadsPageTest, TheTableEndsAtTheLastRowWrittenForEveryCombinationOfOptionalRows) {
    // All 16 on/off combinations of the four optional parts of the table.
    for (int combination = 0; combination < 16; ++combination) {
        // Bit 0 is fibres, bit 1 a VX146 deck, bit 2 the dead make-up and bit 3 the super make-up.
        // For example, 13 (binary 1101) gives f = 1, p = 0, dm = 1, s = 1.
        const int f = combination & 1, p = (combination >> 1) & 1, dm = (combination >> 2) & 1,
                  s = (combination >> 3) & 1;
        SCOPED_TRACE(testing::Message() << "fibres " << f << " VX146 " << p << " dead make-up "
                                        << dm << " super make-up " << s);
        fire::ReinforcementType(f);
        deck::qs_profile(p ? "VX146" : "VX60");
        // A negative dead make-up item counts; a negative super make-up item does not.
        UDL::Finishes(dm ? -0.5f : 0.0f);
        UDL::Services(0.0f);
        UDL::Ceilings(0.0f);
        // Without a super make-up, Permanent is set negative to show that this alone does not
        // bring in the make-up rows.
        UDL::Permanent(s ? 0.0f : -1.0f);
        UDL::Temporary(0.0f);
        UDL::Partitions(s ? 0.5f : 0.0f);
        vx::printview::PrintCanvas fresh;
        fresh.StartDoc();
        reports::PrintLoadsInputTable(fresh, results);
        fresh.EndDoc();
        const TableRecord &table = fresh.Model().tables.at(0);
        // Base 19 is mesh on VX60 with no make-up: dead load 16, empty row 17, super load 18, note
        // row 19. The dead make-up adds three item rows. The super make-up adds three item rows
        // but drops the note row, a net gain of two. For combination 13: 19 + 1 + 0 + 3 + 2 = 25.
        const int last = 19 + f + p + 3 * dm + 2 * s;
        ASSERT_EQ(table.Rows(), last);

        // Below the UDL heading, the self weights and the construction load rows.
        const int loadRow = 16 + f + p;
        EXPECT_EQ(table.Cell(loadRow, 1).text, "Dead Load:");
        if (dm) {
            // With a make-up, the load's unit cell shrinks to two columns so that the make-up
            // heading can take columns 5 to 7.
            EXPECT_EQ(table.Cell(loadRow, 3).span, 2);
            EXPECT_EQ(table.Cell(loadRow, 5).text, "Dead load makeup in kN/m²    ");
            EXPECT_EQ(table.Cell(loadRow, 5).span, 3);
            EXPECT_EQ(table.Cell(loadRow, 5).align, CellAlign::Right);
            EXPECT_EQ(table.Cell(loadRow + 1, 5).text, "Finishes:");
            EXPECT_EQ(table.Cell(loadRow + 1, 6).text, "-0.500");
            EXPECT_EQ(table.Cell(loadRow + 2, 6).text, "0.000");
            EXPECT_EQ(table.Cell(loadRow + 3, 5).text, "Ceilings:");
        } else {
            EXPECT_EQ(table.Cell(loadRow, 3).span, 3);
            EXPECT_EQ(table.Cell(loadRow, 5).text, "");
        }
        // One empty row between the dead and the super load blocks.
        const int emptyRow = loadRow + 1 + 3 * dm;
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(table.Cell(emptyRow, c).text, "") << c;
        EXPECT_EQ(table.Cell(emptyRow + 1, 1).text, "Super Load:");
        if (s) {
            EXPECT_EQ(table.Cell(emptyRow + 1, 3).span, 2);
            EXPECT_EQ(table.Cell(emptyRow + 1, 5).text, "Super load makeup in kN/m²    ");
            // The make-up items end with Partitions on the last row. The Permanent item, two rows
            // above, prints 0.000.
            EXPECT_EQ(table.Cell(last, 5).text, "Partitions:");
            EXPECT_EQ(table.Cell(last, 6).text, "0.500");
            EXPECT_EQ(table.Cell(last - 2, 6).text, "0.000");
        } else {
            // Without a super make-up, the table closes on this note spanning three columns.
            EXPECT_EQ(table.Cell(last, 1).text,
                      "(The input super load is taken to be entirely permanent load.)");
            EXPECT_EQ(table.Cell(last, 1).span, 3);
        }
    }
}

TEST_F(LoadsPageTest, TheDeadMakeUpPrintsAllThreeItemsAZeroIncluded) {
    UDL::Ceilings(0.5f);
    const TableRecord &table = LoadsTable();
    ASSERT_EQ(table.Cell(16, 1).text, "Dead Load:");
    EXPECT_EQ(table.Cell(17, 6).text, "0.000");
    EXPECT_EQ(table.Cell(18, 5).text, "Services:");
    EXPECT_EQ(table.Cell(18, 6).text, "0.000");
    EXPECT_EQ(table.Cell(19, 6).text, "0.500");
    EXPECT_EQ(table.Cell(19, 6).align, CellAlign::Right);
}

// Slot 1 is an area load and slot 2 a line load. Load type 0 prints as area, 1 as line and 2 as
// point.
TEST_F(LoadsPageTest, ThePartialLoadsShowEverySlotInTheUnitOfItsType) {
    // Two loads in use; the other three slots print as reset.
    PaIn::NumLoads(2);
    PaIn::LoadType(1, 0);
    PaIn::DeadLoad(1, 5.0);
    PaIn::XStart(1, 12.5f);
    PaIn::DimAlongSpan(1, 0.2f);
    PaIn::DimAcrossSpan(1, 3.0f);
    PaIn::Concentrated(1, "Y");
    PaIn::LoadType(2, 1);
    PaIn::DeadLoad(2, 5.0);
    PaIn::SuperLoadPerm(2, 5.0);
    PaIn::DimAlongSpan(2, 0.2f);
    PaIn::DimAcrossSpan(2, 3.0f);
    // -1 spreads the line load over the along-span dimension. The conversion applies to the dead
    // and super permanent loads alike.
    PaIn::LineLoadTransverse(2, -1);
    PaIn::Concentrated(2, "N");
    const TableRecord &table = PartialLoadsTable();
    // One heading row plus nine caption rows, and a caption column plus five slot columns.
    ASSERT_EQ(table.Rows(), 10);
    ASSERT_EQ(table.Columns(), 6);
    // 5 cm and 2.5 cm in twips.
    EXPECT_NEAR(table.columnWidths.at(0), 5 * 567.0, 1e-6);
    EXPECT_NEAR(table.columnWidths.at(5), 2.5 * 567.0, 1e-6);
    EXPECT_EQ(table.Cell(1, 1).text, "PARTIAL AREA LOADS");
    // Unlike the headings of the loads input table, this heading is not bold.
    EXPECT_FALSE(table.Cell(1, 1).bold);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(table.Cell(1, n + 1).text, QString("Load %1").arg(n));
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(table.Cell(r, n + 1).align, CellAlign::Centre) << r << "," << n;
    }
    const char *captions[] = {"Load type",          "Dead load",           "Super Load perm",
                              "Super Load temp",    "X start (m)(span)",   "Dim along span (m)",
                              "Y start (m)(width)", "Dim across span (m)", "Concentrated ld?"};
    for (int r = 2; r <= 10; ++r)
        EXPECT_EQ(table.Cell(r, 1).text, captions[r - 2]);

    // An area load prints as held, whatever its dimensions.
    EXPECT_EQ(table.Cell(2, 2).text, "Area kN/m²");
    EXPECT_EQ(table.Cell(3, 2).text, "5.000");
    // The X start prints with three decimals, like the loads.
    EXPECT_EQ(table.Cell(6, 2).text, "12.500");
    EXPECT_EQ(table.Cell(10, 2).text, "Yes");
    // A line across the span spreads over the 0.2 m along it: 5 x 0.2 = 1 kN/m.
    EXPECT_EQ(table.Cell(2, 3).text, "Line kN/m");
    EXPECT_EQ(table.Cell(3, 3).text, "1.000");
    EXPECT_EQ(table.Cell(4, 3).text, "1.000");
    // The slot's super temporary load stays at zero, and zero times any width is still 0.000.
    EXPECT_EQ(table.Cell(5, 3).text, "0.000");
    EXPECT_EQ(table.Cell(10, 3).text, "No");
    // The unused slots 3 to 5 print as area loads with all zeros and "No".
    for (int n = 3; n <= 5; ++n) {
        EXPECT_EQ(table.Cell(2, n + 1).text, "Area kN/m²");
        for (int r = 3; r <= 9; ++r)
            EXPECT_EQ(table.Cell(r, n + 1).text, "0.000") << r << "," << n;
        EXPECT_EQ(table.Cell(10, n + 1).text, "No");
    }
}

TEST_F(LoadsPageTest, LineAndPointLoadsAreConvertedFromTheirStoredAreaLoad) {
    struct Case {
        int16_t type;
        float along, across;
        int16_t transverse;
        const char *typeText, *dead;
    };
    // Each case fills one slot, with a stored area load of 5 kN/m². A transverse line (-1)
    // multiplies by the along-span dimension, otherwise by the across-span one. A point load
    // multiplies by both, and a zero dimension gives 0.000.
    const Case cases[] = {
        {1, 0.2f, 3.0f, -1, "Line kN/m", "1.000"}, // 5 kN/m² x 0.2 m
        {1, 0.2f, 3.0f, 0, "Line kN/m", "15.000"}, // 5 kN/m² x 3 m
        {2, 0.2f, 0.3f, 0, "Point kN", "0.300"},   // 5 kN/m² x 0.2 m x 0.3 m
        {1, 0.0f, 3.0f, -1, "Line kN/m", "0.000"}, // no width to spread over
        {2, 0.2f, 0.0f, 0, "Point kN", "0.000"},
    };
    // All five slots are in use, so every column shows its converted value.
    PaIn::NumLoads(5);
    for (int16_t n = 1; n <= 5; ++n) {
        const Case &c = cases[n - 1];
        PaIn::LoadType(n, c.type);
        PaIn::DeadLoad(n, 5.0);
        PaIn::DimAlongSpan(n, c.along);
        PaIn::DimAcrossSpan(n, c.across);
        PaIn::LineLoadTransverse(n, c.transverse);
    }
    const TableRecord &table = PartialLoadsTable();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(table.Cell(2, n + 1).text, cases[n - 1].typeText) << n;
        EXPECT_EQ(table.Cell(3, n + 1).text, cases[n - 1].dead) << n;
    }
}
