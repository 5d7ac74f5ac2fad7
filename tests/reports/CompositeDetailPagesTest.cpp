// The calculation pages of a composite slab's detailed report: the page frame (four pages, each
// with its header and the body font, ending on a new page) and the first page's sections, the
// construction stage and the ultimate moment.
#include "tests/reports/ReportFixture.h"
#include "tests/reports/TableRows.h"

using namespace reporttest;
using vx::printview::CellAlign;
using vx::printview::TableRecord;

namespace {

constexpr const char *kDetailTitle =
    "Velantrix Design Software - Composite Slab Design Detail Report";
// The summary takes pages 1 and 2; the calculation pages are 3 to 6, the requirements page 7.
constexpr int kFirstCalculationPage = 3;
constexpr int kCalculationPages = 4;
constexpr double kLeftMargin_twips = 850.5; // 1.5 cm

class CompositeDetailPagesTest : public ReportTest {
protected:
    const TableRecord &TableOf(const QString &firstCell) {
        const TableRecord *table = TableStartingWith(firstCell);
        if (table == nullptr)
            throw std::runtime_error("no table starting with " + firstCell.toStdString());
        return *table;
    }
};

} // namespace

TEST_F(CompositeDetailPagesTest, FourCalculationPagesEachWithTheHeaderAndTheBodyFont) {
    RunReport("repDetailed");
    ASSERT_EQ(Model().PageCount(), 7);
    for (int page = kFirstCalculationPage; page < kFirstCalculationPage + kCalculationPages; ++page)
        EXPECT_NE(FindRun(page, kDetailTitle), nullptr) << "header on page " << page;
    // The detailed pages end on a new page: the requirements page stands on its own.
    EXPECT_NE(FindRun(7, "Composite Slab Construction Requirements"), nullptr);
    EXPECT_EQ(FindRun(6, "Composite Slab Construction Requirements"), nullptr);

    // Page 1 of the calculations: the construction stage, then the ultimate moment, in the body
    // font although the header leaves a smaller one behind.
    const TableRecord &construction = TableOf("Construction Stage - Zeduzovez Design");
    const TableRecord &moment = TableOf("Design Strength of Deck Profile:");
    for (const TableRecord *table : {&construction, &moment}) {
        EXPECT_EQ(table->firstPage, kFirstCalculationPage);
        EXPECT_EQ(table->lastPage, kFirstCalculationPage);
        EXPECT_EQ(table->fontName, "Arial");
        EXPECT_EQ(table->fontSizePt, 10.0);
    }
    EXPECT_FALSE(canvas.IsTableOpen());
}

TEST_F(CompositeDetailPagesTest, TheUltimateMomentSectionWithoutPartialLoads) {
    results.profile.yield = 280.0f; // design strength 0.93 x 280 = 260.4 N/mm²
    results.out.Dconc = 23.4567f;
    results.out.dp_eff = 118.0f;
    results.out.lever = 106.27f;
    results.out.Fc = 250000.0f; // N/m, 250 kN/m
    results.out.Mu = 10.5f;
    results.out.Mc = 1234.5678f; // all the integer digits print
    results.out.mom_x = 2.25f;
    results.out.mom_crit_load = 1;
    deck::SlabWidth(1.0f);
    RunReport("repDetailed");

    const TableRecord &heading = TableOf("Composite Slab Design");
    ASSERT_EQ(heading.Columns(), 6);
    const double widths_cm[] = {5.2, 2.9, 1, .5, 1.5, 1};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(heading.columnWidths[static_cast<std::size_t>(c)], widths_cm[c] * 567.0, 1e-9);
    EXPECT_TRUE(heading.Cell(1, 1).bold);
    EXPECT_EQ(RowTexts(heading, 2), std::vector<QString>(6));
    EXPECT_EQ(heading.Cell(3, 1).text, "Ultimate Moment");
    EXPECT_TRUE(heading.Cell(3, 1).bold);
    EXPECT_EQ(RowTexts(heading, 4), std::vector<QString>(6));
    ASSERT_EQ(heading.Rows(), 7);
    EXPECT_EQ(RowTexts(heading, 5),
              (std::vector<QString>{"Critical Load: UDL", "Effective Slab Width From:", "", "",
                                    "0.000", "m"}));
    EXPECT_EQ(heading.Cell(6, 5).text, "1.000");
    // No per-load table without partial loads.
    EXPECT_EQ(TableStartingWith("Partial area"), nullptr);

    const QString location = "Maximum moment location from left hand support: 2.250 m";
    const vx::printview::TextRun *run = FindRun(kFirstCalculationPage, location);
    ASSERT_NE(run, nullptr);
    EXPECT_DOUBLE_EQ(run->x, kLeftMargin_twips + 80.0);

    const TableRecord &calculation = TableOf("Design Strength of Deck Profile:");
    ASSERT_EQ(calculation.Columns(), 3);
    const double calculationWidths_cm[] = {6, 2.9, 1.5};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(calculation.columnWidths[static_cast<std::size_t>(c)],
                    calculationWidths_cm[c] * 567.0, 1e-9);
    ASSERT_EQ(calculation.Rows(), 8);
    const std::vector<std::vector<QString>> rows = {
        {"Design Strength of Deck Profile:", "260.400", "N/mm²"},
        {"Depth of Concrete Stress Block:", "23.457", "mm"},
        {"Effective Slab Depth:", "118.000", "mm"},
        {"Lever Arm:", "106.270", "mm"},
        {"Critical Deck/Concrete force:", "250.000", "kN/m"},
        {"", "", ""},
        {"Design Ultimate Applied Moment:", "10.500", "kNm/m"},
        {"Moment Capacity:", "1234.568", "kNm/m"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(RowTexts(calculation, row), rows[i]) << "row " << row;
        EXPECT_EQ(calculation.Cell(row, 2).align.has_value(), !rows[i][1].isEmpty()) << row;
        EXPECT_FALSE(calculation.Cell(row, 1).bold);
    }
    EXPECT_EQ(calculation.Cell(1, 2).align, CellAlign::Right);

    // The section's output in order on the page: heading table, location line, calculation.
    const QString text = PageText(kFirstCalculationPage);
    const auto at = [&](const QString &s) { return text.indexOf(s); };
    EXPECT_LT(at("Ultimate Moment"), at("Critical Load: UDL"));
    EXPECT_LT(at("Critical Load: UDL"), at(location));
    EXPECT_LT(at(location), at("Design Strength of Deck Profile:"));
}

TEST_F(CompositeDetailPagesTest, WithPartialLoadsTheMomentSectionListsTheContributions) {
    PaIn::NumLoads(2);
    results.out.mom_crit_load = 2;
    results.pa_widths(2).mom_from = 0.25f;
    results.pa_widths(2).mom_to = 1.75f;
    results.pa_tdm(basVxDsn::StripOf{2}, basVxDsn::LoadOf{1}) = 3.0f;
    results.pa_tsm(basVxDsn::StripOf{2}, basVxDsn::LoadOf{2}) = 12.5f;
    RunReport("repDetailed");

    const TableRecord &heading = TableOf("Composite Slab Design");
    EXPECT_EQ(RowTexts(heading, 5),
              (std::vector<QString>{"Critical Load: Load 2", "Effective Slab Width From:", "", "",
                                    "0.250", "m"}));
    EXPECT_EQ(heading.Cell(6, 5).text, "1.750");
    const TableRecord &loads = TableOf("Partial area");
    ASSERT_EQ(loads.Rows(), 5);
    EXPECT_EQ(loads.Cell(4, 2).text, "Load 1");
    EXPECT_EQ(loads.Cell(4, 4).text, "3.000        ");
    EXPECT_EQ(loads.Cell(5, 2).text, "Load 2");
    EXPECT_EQ(loads.Cell(5, 6).text, "12.500        ");
    EXPECT_EQ(loads.firstPage, kFirstCalculationPage);
    EXPECT_EQ(TableOf("Design Strength of Deck Profile:").Rows(), 8);
}
