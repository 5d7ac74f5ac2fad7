// The permanent shuttering documents: the summary page's and the construction-stage page's
// texts, the header's job and file lines, and both documents as LibreOffice reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "tests/docx/DocxFixtures.h"
#include "tests/wordreports/WordReportsFixture.h"

using namespace wordreporttest;

namespace {

class ShutteringDocuments : public WordReportTest {
protected:
    void SetUp() override {
        WordReportTest::SetUp();
        SetShutteringDesign();
    }
};

// Two spans with one prop and unequal spans set to "Y" give "Double Span - 1 Prop" and "UNEQUAL
// SPANS". The effective span of 3.2 against the limit of 3.5 gives a ratio of 0.914, which is
// below 1, so the suffix bookmark is not filled.
TEST_F(ShutteringDocuments, SummaryFillsItsBodyFromTheDesign) {
    deck::NumberOfSpans(2);
    deck::NumberOfProps(1);
    deck::UnequalSpans("Y");
    results.out.ConStageEffSpan = 3.2f;
    results.out.Llim = 3.5f;
    ASSERT_TRUE(Run("repSummary"));
    EXPECT_EQ(order.size(), 40u); // the marker is left out on a pass
    EXPECT_EQ(filled["AnalysisType"], "Analysis & Design");
    EXPECT_EQ(filled["SpanTypeAndProps"], "Double Span - 1 Prop");
    EXPECT_EQ(filled["SpanType"], "UNEQUAL SPANS");
    EXPECT_EQ(filled["Profile"], "VX60");
    // 4,150,000 mm4/m is 415 cm4/m; the deck steel's modulus is 210 kN/mm².
    EXPECT_EQ(filled["InertiaSag_cm4m"], "415.000");
    EXPECT_EQ(filled["ModElasticity_kN_mm2"], "210.000");
    // The caption stands in the template: the bookmark gets the summary alone.
    EXPECT_EQ(filled["DesignSummary"], "VX60 x 0.90 mm for 150 mm slab");
    // Judged on span: 3.2 m against 3.5 m, 3.2 / 3.5 = 0.914.
    EXPECT_EQ(filled["ConstructionEffective_Caption"], "Construction Effective Span");
    // The units read "(m)" because this case is judged on span; with ratio mode "Y" the same line
    // reads "(mm)".
    EXPECT_EQ(filled["ConstructionEffective_Units"], "(m)");
    EXPECT_EQ(filled["ConstructionEffective_CriticalValue"], "3.200");
    EXPECT_EQ(filled["ConstructionEffective_Capacity"], "3.500");
    EXPECT_EQ(filled["ConstructionEffective_Ratio"], "0.914");
    // A pass leaves the suffix bookmark out of the filled set altogether, so it counts 0 rather
    // than holding an empty text.
    EXPECT_EQ(filled.count("ConstructionEffective_Suffix"), 0u);
}

// Ratio mode "Y" turns the line into the deflection check, with a cut caption and "(mm)". An
// allowable deflection of 0 leaves nothing to divide by, so the ratio reads "n/a". With crit_check
// 1 the suffix bookmark gets "*".
TEST_F(ShutteringDocuments, FailedDesignIsMarkedAndZeroCapacityHasNoRatio) {
    results.out.cons_ratio_mode = "Y";
    results.out.allow_d = 0.0f;
    results.out.crit_check = 1;
    ASSERT_TRUE(Run("repSummary"));
    EXPECT_EQ(filled["ConstructionEffective_Caption"], "Construction Effective Deflec");
    EXPECT_EQ(filled["ConstructionEffective_Units"], "(mm)");
    EXPECT_EQ(filled["ConstructionEffective_Ratio"], "n/a");
    EXPECT_EQ(filled["ConstructionEffective_Suffix"], "*");
}

TEST_F(ShutteringDocuments, ConstructionStagePageFollowsTheLimits) {
    ASSERT_TRUE(Run("repDetailed"));
    // 5.000 m is 5000 mm; 5000 / 180 = 27.78 mm; the 20 mm limit is the lesser.
    EXPECT_EQ(filled["AllowableDeflectionSpan_mm"], "5000");
    EXPECT_EQ(filled["AllowableDeflectionLimit_mm"], "27.78");
    EXPECT_EQ(filled["MaximumAllowableDeflection_mm"], "20");
    EXPECT_EQ(filled["AllowableDeflection_mm"], "20.00");
    // Both ratio bookmarks show the same span-over figure of 180 that gave the 27.78 mm limit.
    EXPECT_EQ(filled["AllowableDeflectionLimit_Ratio1"], "180");
    EXPECT_EQ(filled["AllowableDeflectionLimit_Ratio2"], "180");
    EXPECT_EQ(filled["ProfileInertia_cm4_m"], "415.00");
    EXPECT_EQ(filled["ModulusOfElasticity_kN_mm2"], "210.00");
    // Deflection mode 0 with the span basis fills the 41 of page 1 and all 23 of page 2.
    EXPECT_EQ(order.size(), 41u - 1u + 23u);
    EXPECT_EQ(filled["MomentSpanCapacity_Caption"], "Moment Span Capacity:");
    EXPECT_EQ(filled["MomentSpanCapacity_m"], "6.100");
    EXPECT_EQ(filled["ConstructionStageCapacity_Unit"], "m");
}

// Four cases cover the two switches independently. Deflection mode 0 fills the three deflection
// capacity lines and mode 1 fills none of them. Ratio mode "N" fills the moment line and "Y"
// leaves it out.
TEST_F(ShutteringDocuments, CapacityLinesFollowTheirSwitches) {
    struct Case {
        int deflectionMode;
        const char *ratioMode;
        bool deflectionLines, momentLine;
    };
    const Case cases[] = {
        {0, "N", true, true}, {0, "Y", true, false}, {1, "N", false, true}, {1, "Y", false, false}};
    for (const Case &c : cases) {
        results.out.cons_defl_mode = static_cast<int16_t>(c.deflectionMode);
        results.out.cons_ratio_mode = c.ratioMode;
        ASSERT_TRUE(Run("repDetailed"));
        // The label joins the two switches (for example "0N") so that a failing expectation names
        // its case.
        const std::string what = std::to_string(c.deflectionMode) + c.ratioMode;
        EXPECT_EQ(filled.count("DeflectionSpanCapacity_m"), c.deflectionLines ? 1u : 0u) << what;
        EXPECT_EQ(filled.count("ConstructionEffectiveSpan_m"), c.deflectionLines ? 1u : 0u) << what;
        EXPECT_EQ(filled.count("ConstructionStageCapacity_m"), c.deflectionLines ? 1u : 0u) << what;
        EXPECT_EQ(filled.count("MomentSpanCapacity_m"), c.momentLine ? 1u : 0u) << what;
        // The eleven fixed bookmarks of the page are always filled.
        EXPECT_EQ(filled.count("AllowableDeflection_mm"), 1u) << what;
    }
}

// A span-over ratio of 0 would make the limit a division by zero. Both derived values read "n/a",
// the ratio itself is written as "0", and Run still returns a saved document.
TEST_F(ShutteringDocuments, ZeroSpanRatioStillWritesTheDocument) {
    deck::ConstructionStageSpanOver(0);
    const auto saved = Run("repDetailed");
    ASSERT_TRUE(saved);
    EXPECT_EQ(filled["AllowableDeflectionLimit_mm"], "n/a");
    EXPECT_EQ(filled["AllowableDeflection_mm"], "n/a");
    EXPECT_EQ(filled["AllowableDeflectionLimit_Ratio1"], "0");
}

TEST_F(ShutteringDocuments, HeaderNamesTheDesignFileTrimmed) {
    // The design file is written to disk first, so that the header has a real file whose time can
    // be shown.
    const fs::path design = dir.path() / "Level 2 slab.vxd";
    docxtest::WriteFile(design, "design");
    // Blanks pad the name on both sides. The header must still hold the bare file name, the job
    // number and a date and time in the pattern below.
    document.fileName = "  " + design.string() + "  ";
    ASSERT_TRUE(Run("repSummary"));
    const std::string header = docxtest::PartOf(saved, "word/header1.xml");
    EXPECT_NE(header.find("Level 2 slab.vxd"), std::string::npos);
    EXPECT_NE(header.find("J-1042"), std::string::npos);
    const std::regex fileTime("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    EXPECT_TRUE(std::regex_search(header, fileTime));

    // With no file name, the same report's header has neither a ".vxd" name nor a date and time.
    document.fileName.clear();
    ASSERT_TRUE(Run("repSummary"));
    const std::string unsaved = docxtest::PartOf(saved, "word/header1.xml");
    EXPECT_EQ(unsaved.find(".vxd"), std::string::npos);
    EXPECT_FALSE(std::regex_search(unsaved, fileTime)); // no file, no created or modified time
}

// pdftotext ends each page with a form feed, so counting '\f' counts pages: one for the summary
// and two for the detailed report.
TEST_F(ShutteringDocuments, LibreOfficeReadsBothDocuments) {
    ASSERT_TRUE(Run("repSummary"));
    const auto summary = docxtest::PdfTextViaLibreOffice(saved);
    if (!summary)
        GTEST_SKIP() << "soffice is not installed: the documents were not converted";
    EXPECT_EQ(std::count(summary->begin(), summary->end(), '\f'), 1) << *summary;
    EXPECT_NE(summary->find("Permanent Shuttering Summary Report"), std::string::npos);

    // Ratio mode "Y" drops the moment line, which is why "Moment Span Capacity:" must be absent
    // from the detailed text.
    results.out.cons_ratio_mode = "Y";
    ASSERT_TRUE(Run("repDetailed"));
    const auto detailed = docxtest::PdfTextViaLibreOffice(saved);
    // The summary's conversion has already shown that soffice is present, so a failure here is an
    // error, not a skip.
    ASSERT_TRUE(detailed);
    EXPECT_EQ(std::count(detailed->begin(), detailed->end(), '\f'), 2) << *detailed;
    EXPECT_NE(detailed->find("Velantrix Design Software – Permanent Shuttering Detail Report"),
              std::string::npos)
        << *detailed;
    EXPECT_NE(detailed->find("J-1042"), std::string::npos);
    EXPECT_NE(detailed->find("Page 1 of 2"), std::string::npos);
    EXPECT_NE(detailed->find("Construction Stage – Zeduzovez Design"), std::string::npos);
    EXPECT_NE(detailed->find("27.78"), std::string::npos);
    EXPECT_EQ(detailed->find("Moment Span Capacity:"), std::string::npos);
}

} // namespace
