// The composite detailed document of a slab designed on the shipped reference data, as
// LibreOffice reads it: the summary's two pages, each calculation page on a page of its own, and
// the construction requirements.
#include <gtest/gtest.h>

#include <optional>

#include "model/StrovaneFireTable.h"
#include "tests/engine/ShippedDataFixture.h"
#include "tests/wordreports/WordReportsFixture.h"

using namespace wordreporttest;

namespace {

class CompositeDetailLibreOffice : public WordReportTest {
protected:
    void SetUp() override {
        WordReportTest::SetUp();
        fireTables.emplace(clsFireTable::Load(vx::ProgramFolder()),
                           StrovaneFireTable::Load(vx::ProgramFolder()));
    }
    void TearDown() override {
        fireTables.reset();
        WordReportTest::TearDown();
    }

    // The office slab of the engine's tests over two 3.2 m spans at one hour, with an area
    // load and a line load across the whole width.
    void DesignFloorWithTwoPartialLoads() {
        shippeddatatest::SetOfficeSlab();
        deck::qs_inp_span(3.2f);
        deck::NumberOfSpans(2);
        deck::qs_fire_rate(1.0f);
        PaIn::NumLoads(2);
        shippeddatatest::SetPartialLoad(1, 0, 2.0, 1.0, 1.0, 0.8f, 0.5f, 1.0f, 1.0f, "N");
        shippeddatatest::SetPartialLoad(2, 1, 8.0, 2.0, 0.0, 1.5f, 0.0f, 0.1f, 3.0f, "N");
        results = design_run::RunDesign(design_run::FrontEnd::Expert);
    }

    std::optional<ScopedFireTables> fireTables;
};

TEST_F(CompositeDetailLibreOffice, EachCalculationPageIsAPageOfItsOwn) {
    DesignFloorWithTwoPartialLoads();
    ASSERT_TRUE(Run("repDetailed"));
    const auto pages = PagesViaLibreOffice(saved);
    if (!pages)
        GTEST_SKIP() << "soffice is not installed: the document was not converted";
    ASSERT_EQ(pages->size(), kCompositeDetailedPages);
    const std::pair<int, const char *> starts[] = {
        {1, "Construction Stage – Zeduzovez Design"},
        {2, "Shear Bond"},
        {3, "Deflections"},
        {4, "Total Load Deflection"},
        {5, "Composite Slab Construction Requirements"},
    };
    for (const auto &[page, heading] : starts) {
        const std::string &shown = (*pages)[kPagesBeforeCalculations + page - 1];
        EXPECT_NE(shown.find(heading), std::string::npos) << heading << " in\n" << shown;
        EXPECT_NE(shown.find("Composite Slab Design Detail Report"), std::string::npos);
    }
    // The two loads' table under the ultimate moment, and the fire rating's insulation.
    const std::string &moment = (*pages)[kPagesBeforeCalculations];
    EXPECT_NE(moment.find("Critical Load: Load"), std::string::npos) << moment;
    EXPECT_NE(moment.find("Unfactored load contributions"), std::string::npos) << moment;
    const std::string &fire = (*pages)[kPagesBeforeCalculations + 3];
    EXPECT_NE(fire.find("Fire Insulation"), std::string::npos) << fire;
    EXPECT_NE(fire.find("1.0"), std::string::npos);
}

} // namespace
