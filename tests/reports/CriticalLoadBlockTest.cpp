// The critical-load block of the six sections that a critical load governs: its three rows in
// the section's heading table, and the per-load table of contributions within the critical
// load's strip, for each instance; the uniform-load form for any index that is not a partial
// load in use.
#include "reports/print/CriticalLoadBlock.h"
#include "reports/print/ReportTable.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using basVxDsn::LoadOf;
using basVxDsn::StripOf;
using reports::CriticalLoadCheck;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

const CriticalLoadCheck kAllChecks[] = {
    CriticalLoadCheck::UltimateMoment,      CriticalLoadCheck::ShearBond,
    CriticalLoadCheck::VerticalShear,       CriticalLoadCheck::SuperLoadDeflection,
    CriticalLoadCheck::TotalLoadDeflection, CriticalLoadCheck::FireMoment,
};

int16_t &CriticalIndex(results::DesignResults &results, CriticalLoadCheck check) {
    switch (check) {
    case CriticalLoadCheck::UltimateMoment:
        return results.out.mom_crit_load;
    case CriticalLoadCheck::ShearBond:
        return results.out.sb_crit_load;
    case CriticalLoadCheck::VerticalShear:
        return results.out.vs_crit_load;
    case CriticalLoadCheck::SuperLoadDeflection:
        return results.out.sl_crit_load;
    case CriticalLoadCheck::TotalLoadDeflection:
        return results.out.tl_crit_load;
    case CriticalLoadCheck::FireMoment:
        return results.out.fire_crit_load;
    }
    throw std::logic_error("unknown check");
}

class CriticalLoadBlockTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        deck::SlabWidth(1.0f);
    }

    // The block printed into a section table whose rows above it hold "above"; returns the
    // tables drawn (the section's, then the per-load table when there is one).
    const std::vector<TableRecord> &Block(CriticalLoadCheck check) {
        page_ = std::make_unique<vx::printview::PrintCanvas>();
        page_->StartDoc();
        reports::ReportTable section(*page_, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
        for (int row = 1; row < reports::CriticalLoadFirstRow(check); ++row) {
            section.Text(row, 1, "above");
            section.EmptyCells(row, 2);
        }
        reports::PrintCriticalLoadBlock(*page_, section, results, check);
        EXPECT_FALSE(page_->IsTableOpen());
        page_->EndDoc();
        return page_->Model().tables;
    }
    // Five partial loads; load 3 is critical for every check, with a strip from 1.2 to 2.4 m
    // for the moment and 0.9 to 2.1 m and 1.1 to 1.9 m for the two shear checks.
    void PartialLoadsWithLoad3Critical() {
        PaIn::NumLoads(5);
        for (CriticalLoadCheck check : kAllChecks)
            CriticalIndex(results, check) = 3;
        results.pa_widths(3).mom_from = 1.2f;
        results.pa_widths(3).mom_to = 2.4f;
        results.pa_widths(3).shr_from = 1.0f; // the shear checks take their own strips
        results.pa_widths(3).shr_to = 2.0f;
        results.sbEffectiveWidthFrom_m = 0.9f;
        results.sbEffectiveWidthTo_m = 2.1f;
        results.vsEffectiveWidthFrom_m = 1.1f;
        results.vsEffectiveWidthTo_m = 1.9f;
    }

private:
    std::unique_ptr<vx::printview::PrintCanvas> page_;
};

} // namespace

TEST_F(CriticalLoadBlockTest, WithoutPartialLoadsEveryInstanceShowsTheUniformLoadOverTheSlab) {
    PaIn::NumLoads(0);
    struct Case {
        CriticalLoadCheck check;
        int firstRow;
    };
    const Case cases[] = {
        {CriticalLoadCheck::UltimateMoment, 5},      {CriticalLoadCheck::ShearBond, 2},
        {CriticalLoadCheck::VerticalShear, 2},       {CriticalLoadCheck::SuperLoadDeflection, 3},
        {CriticalLoadCheck::TotalLoadDeflection, 2}, {CriticalLoadCheck::FireMoment, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.check));
        CriticalIndex(results, c.check) = 1; // the engine's value without partial loads
        const std::vector<TableRecord> &tables = Block(c.check);
        ASSERT_EQ(tables.size(), 1u) << "no per-load table";
        const TableRecord &section = tables[0];
        const int r = c.firstRow;
        ASSERT_EQ(section.Rows(), r + 2);
        EXPECT_EQ(section.Cell(r - 1, 1).text, r > 1 ? "above" : "");
        EXPECT_EQ(RowTexts(section, r),
                  (std::vector<QString>{"Critical Load: UDL", "Effective Slab Width From:", "", "",
                                        "0.000", "m"}));
        EXPECT_EQ(RowTexts(section, r + 1),
                  (std::vector<QString>{"", "To:", "", "", "1.000", "m"}));
        EXPECT_EQ(RowTexts(section, r + 2), std::vector<QString>(6));
        EXPECT_FALSE(section.Cell(r, 1).align.has_value());
        for (int row : {r, r + 1}) {
            EXPECT_EQ(section.Cell(row, 2).span, 3);
            EXPECT_EQ(section.Cell(row, 2).align, CellAlign::Right);
            EXPECT_EQ(section.Cell(row, 5).align, CellAlign::Right);
        }
    }
}

TEST_F(CriticalLoadBlockTest, AnIndexThatIsNoPartialLoadInUseGivesTheUniformFormInEveryInstance) {
    PartialLoadsWithLoad3Critical();
    deck::SlabWidth(2.5f);
    // 0: no load chosen; 6: the uniform load alone governed a deflection; 4 of 3 loads: left by
    // an earlier design. None of them may be read from the tables.
    struct Case {
        int16_t numLoads, index;
    };
    const Case cases[] = {{5, 0}, {5, 6}, {3, 4}, {5, -1}};
    for (const Case &c : cases)
        for (CriticalLoadCheck check : kAllChecks) {
            SCOPED_TRACE(testing::Message() << "index " << c.index << " of " << c.numLoads
                                            << ", check " << static_cast<int>(check));
            PaIn::NumLoads(c.numLoads);
            CriticalIndex(results, check) = c.index;
            const std::vector<TableRecord> &tables = Block(check);
            ASSERT_EQ(tables.size(), 1u);
            const int r = reports::CriticalLoadFirstRow(check);
            EXPECT_EQ(tables[0].Cell(r, 1).text, "Critical Load: UDL");
            EXPECT_EQ(tables[0].Cell(r, 5).text, "0.000");
            EXPECT_EQ(tables[0].Cell(r + 1, 5).text, "2.500");
        }
}

TEST_F(CriticalLoadBlockTest, TheContributingLoadsAreListedWithoutGapsInEachInstance) {
    PartialLoadsWithLoad3Critical();
    // Within load 3's strips: load 2 brings 12.5 kN dead and nothing super; load 5 nothing dead
    // and 4 kN super (1.5 permanent + 2.5 temporary). Loads 1, 3 and 4 bring nothing.
    for (basVxDsn::PaTable *dead : {&results.pa_tdm, &results.pa_tds_a, &results.pa_tds_b})
        (*dead)(StripOf{3}, LoadOf{2}) = 12.5f;
    for (basVxDsn::PaTable *super : {&results.pa_tsm, &results.pa_tss_a, &results.pa_tss_b})
        (*super)(StripOf{3}, LoadOf{5}) = 4.0f;
    results.pa_tpm(StripOf{3}, LoadOf{5}) = 1.5f;
    results.pa_ttm(StripOf{3}, LoadOf{5}) = 2.5f;
    // Contributions to another load's strip must not show.
    results.pa_tdm(StripOf{2}, LoadOf{3}) = 99.0f;

    const QString dead = "12.500        "; // "#0.000" and 8 blanks
    const QString zero = "0.000        ";
    const QString super = "4.000        ";
    struct Case {
        CriticalLoadCheck check;
        const char *from, *to;
        std::vector<double> widths_cm;
        int headingSpan;
        std::vector<QString> headings;           // row 2 from column 4 on
        std::vector<std::vector<QString>> loads; // rows from the first load row, columns 2 on
        int firstLoadRow;
    };
    const std::vector<double> six = {5.2, 2, 2, 2.8, .5, 2.8};
    const Case cases[] = {
        {CriticalLoadCheck::UltimateMoment,
         "1.200",
         "2.400",
         six,
         3,
         {"Total Dead (kN)", "", "Total Super (kN)"},
         {{"Load 2", "", dead, "", zero}, {"Load 5", "", zero, "", super}},
         4},
        {CriticalLoadCheck::ShearBond,
         "0.900",
         "2.100",
         six,
         3,
         {"Total Dead (kN)", "", "Total Super (kN)"},
         {{"Load 2", "", dead, "", zero}, {"Load 5", "", zero, "", super}},
         3},
        {CriticalLoadCheck::VerticalShear,
         "1.100",
         "1.900",
         six,
         3,
         {"Total Dead (kN)", "", "Total Super (kN)"},
         {{"Load 2", "", dead, "", zero}, {"Load 5", "", zero, "", super}},
         3},
        // Only the super load counts here: load 2, all dead, gets no row.
        {CriticalLoadCheck::SuperLoadDeflection,
         "1.200",
         "2.400",
         {5.2, 2, 2, 5},
         3,
         {"Total Super (kN)"},
         {{"Load 5", "", "4.000                     "}},
         3},
        {CriticalLoadCheck::TotalLoadDeflection,
         "1.200",
         "2.400",
         six,
         3,
         {"Total Dead (kN)", "", "Total Super (kN)"},
         {{"Load 2", "", dead, "", zero}, {"Load 5", "", zero, "", super}},
         3},
        // The super load shows as its permanent and temporary parts.
        {CriticalLoadCheck::FireMoment,
         "1.200",
         "2.400",
         {5.2, 2, 0, 3, .1, 3, .1, 3},
         5,
         {"Total Dead (kN)", "", "Super Perm (kN)", "", "Super Temp (kN)"},
         {{"Load 2", "", dead, "", zero, "", zero},
          {"Load 5", "", zero, "", "1.500        ", "", "2.500        "}},
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.check));
        const std::vector<TableRecord> &tables = Block(c.check);
        ASSERT_EQ(tables.size(), 2u);
        const TableRecord &section = tables[0];
        const int r = reports::CriticalLoadFirstRow(c.check);
        EXPECT_EQ(section.Rows(), r + 2);
        EXPECT_EQ(section.Cell(r, 1).text, "Critical Load: Load 3");
        EXPECT_EQ(section.Cell(r, 5).text, c.from);
        EXPECT_EQ(section.Cell(r + 1, 5).text, c.to);

        const TableRecord &loads = tables[1];
        ASSERT_EQ(loads.Columns(), static_cast<int>(c.widths_cm.size()));
        for (std::size_t col = 0; col < c.widths_cm.size(); ++col)
            EXPECT_NEAR(loads.columnWidths[col], c.widths_cm[col] * 567.0, 1e-9);
        EXPECT_EQ(loads.Cell(1, 1).text, "Partial area");
        EXPECT_EQ(loads.Cell(1, 2).text, "Load");
        EXPECT_EQ(loads.Cell(1, 2).align, CellAlign::Centre);
        EXPECT_EQ(loads.Cell(1, 4).text, "Unfactored load contributions");
        EXPECT_EQ(loads.Cell(1, 4).span, c.headingSpan);
        EXPECT_EQ(loads.Cell(1, 4).align, CellAlign::Centre);
        EXPECT_EQ(loads.Cell(2, 1).text, "loads active:");
        EXPECT_EQ(loads.Cell(2, 2).text, "No.");
        for (std::size_t i = 0; i < c.headings.size(); ++i) {
            const int column = 4 + static_cast<int>(i);
            EXPECT_EQ(loads.Cell(2, column).text, c.headings[i]) << column;
            if (!c.headings[i].isEmpty()) {
                // The one value heading of the super-load table is centred over its column.
                EXPECT_EQ(loads.Cell(2, column).align,
                          c.check == CriticalLoadCheck::SuperLoadDeflection ? CellAlign::Centre
                                                                            : CellAlign::Right);
            }
        }
        if (c.firstLoadRow == 4) {
            EXPECT_EQ(RowTexts(loads, 3), std::vector<QString>(6));
        }
        ASSERT_EQ(loads.Rows(), c.firstLoadRow - 1 + static_cast<int>(c.loads.size()));
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            const int row = c.firstLoadRow + static_cast<int>(i);
            std::vector<QString> expected = {""};
            expected.insert(expected.end(), c.loads[i].begin(), c.loads[i].end());
            EXPECT_EQ(RowTexts(loads, row), expected) << "row " << row;
            EXPECT_EQ(loads.Cell(row, 2).align, CellAlign::Centre);
            EXPECT_EQ(loads.Cell(row, 4).align, CellAlign::Right);
        }
    }
}

TEST_F(CriticalLoadBlockTest, WithNoContributionTheLoadTableHoldsOnlyItsHeadings) {
    PartialLoadsWithLoad3Critical();
    for (CriticalLoadCheck check : kAllChecks) {
        SCOPED_TRACE(static_cast<int>(check));
        const std::vector<TableRecord> &tables = Block(check);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[1].Rows(), check == CriticalLoadCheck::UltimateMoment ? 3 : 2);
    }
}
