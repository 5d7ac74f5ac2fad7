// The composite detailed document of a slab designed on the shipped reference data, as
// LibreOffice reads it: each calculation page on a page of its own.
#include <gtest/gtest.h>

#include "DocxFixtures.h"
#include "WordReportsFixture.h"
#include "engine/DesignRun.h"
#include "model/Loads.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"

using namespace wordreporttest;

namespace {

// The pages of the document before the calculation pages.
constexpr int kPagesBeforeCalculations = 0;

class CompositeDetailLibreOffice : public WordReportTest {
protected:
    void SetUp() override {
        WordReportTest::SetUp();
        savedMeshTable_ = std::move(g_objFireTable);
        savedFibreTable_ = std::move(g_objStrovaneFireTable);
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
        g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
    }
    void TearDown() override {
        g_objFireTable = std::move(savedMeshTable_);
        g_objStrovaneFireTable = std::move(savedFibreTable_);
        WordReportTest::TearDown();
    }

    // A two-span VX60 office floor of 3 m width at one hour, with an area load and a line load.
    static void DesignFloorWithTwoPartialLoads() {
        deck::CompositeDesign("Y");
        deck::AnalysisAndDesign("Y");
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::qs_inp_span(3.2f);
        deck::NumberOfSpans(2);
        deck::UnequalSpans("N");
        deck::NumberOfProps(0);
        deck::SlabWidth(3.0f);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(200);
        deck::qs_fire_rate(1.0f);
        deck::ConcreteType(0);
        deck::ConcreteGrade(30.0f);
        loads::DeadLoad(1.0f);
        loads::SuperLoad(3.5f);
        loads::ConstructionLoad(1.5f);
        UDL::Finishes(0.5f);
        UDL::Ceilings(0.5f);
        UDL::Temporary(2.5f);
        UDL::Partitions(1.0f);
        fire::ReinforcementType(0);
        fire::Mesh("Min");
        fire::BarsPerTrough("0");
        PaIn::NumLoads(2);
        PaIn::LoadType(1, 0); // area
        PaIn::DeadLoad(1, 2.0);
        PaIn::SuperLoadPerm(1, 1.0);
        PaIn::SuperLoadTemp(1, 1.0);
        PaIn::XStart(1, 0.8f);
        PaIn::YStart(1, 0.5f);
        PaIn::DimAlongSpan(1, 1.0f);
        PaIn::DimAcrossSpan(1, 1.0f);
        PaIn::Concentrated(1, "N");
        PaIn::LoadType(2, 1); // line
        PaIn::DeadLoad(2, 8.0);
        PaIn::SuperLoadPerm(2, 2.0);
        PaIn::XStart(2, 1.5f);
        PaIn::YStart(2, 0.0f);
        PaIn::DimAlongSpan(2, 0.1f);
        PaIn::DimAcrossSpan(2, 3.0f);
        PaIn::Concentrated(2, "N");
        design_run::RunDesign(design_run::FrontEnd::Expert);
    }

private:
    std::unique_ptr<clsFireTable> savedMeshTable_;
    std::unique_ptr<StrovaneFireTable> savedFibreTable_;
};

std::vector<std::string> Pages(const std::string &text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    if (start < text.size() && text.find_first_not_of(" \n", start) != std::string::npos)
        pages.push_back(text.substr(start));
    return pages;
}

TEST_F(CompositeDetailLibreOffice, EachCalculationPageIsAPageOfItsOwn) {
    DesignFloorWithTwoPartialLoads();
    ASSERT_TRUE(Run("repDetailed"));
    const auto text = docxtest::PdfTextViaLibreOffice(saved);
    if (!text)
        GTEST_SKIP() << "soffice is not installed: the document was not converted";
    const std::vector<std::string> pages = Pages(*text);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(kPagesBeforeCalculations + 4)) << *text;
    const std::pair<int, const char *> starts[] = {
        {1, "Construction Stage – Zeduzovez Design"},
        {2, "Shear Bond"},
        {3, "Deflections"},
        {4, "Total Load Deflection"},
    };
    for (const auto &[page, heading] : starts) {
        const std::string &shown =
            pages[static_cast<std::size_t>(kPagesBeforeCalculations + page - 1)];
        EXPECT_NE(shown.find(heading), std::string::npos) << heading << " in\n" << shown;
        EXPECT_NE(shown.find("Composite Slab Design Detail Report"), std::string::npos);
    }
    // The two loads' table under the ultimate moment, and the fire rating's insulation.
    const std::string &moment = pages[kPagesBeforeCalculations];
    EXPECT_NE(moment.find("Critical Load: Load"), std::string::npos) << moment;
    EXPECT_NE(moment.find("Unfactored load contributions"), std::string::npos) << moment;
    const std::string &fire = pages[kPagesBeforeCalculations + 3];
    EXPECT_NE(fire.find("Fire Insulation"), std::string::npos) << fire;
    EXPECT_NE(fire.find("1.0"), std::string::npos);
}

} // namespace
