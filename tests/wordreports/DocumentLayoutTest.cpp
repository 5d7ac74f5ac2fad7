// The word documents as a word processor lays them out: the page header in the captions' size,
// and the reports of a table of designs on as many pages as the printed reports, with body text
// on every page.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <optional>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Profile.h"
#include "platform/printview/PrintCanvas.h"
#include "tests/support/ReportDesigns.h"
#include "tests/wordreports/WordReportsFixture.h"

using namespace wordreporttest;

namespace {

class DocumentLayout : public WordReportTest {
protected:
    void SetUp() override {
        WordReportTest::SetUp();
        fireTables.emplace(clsFireTable::Load(vx::ProgramFolder()),
                           StrovaneFireTable::Load(vx::ProgramFolder()));
        application.client = vxtest::EightLineClient();
        application.jobDescription = vxtest::LongJobTitle();
    }
    void TearDown() override {
        fireTables.reset();
        WordReportTest::TearDown();
    }

    std::optional<ScopedFireTables> fireTables;
};

// The size of a run in half-points as its own properties give it, "" when they give none.
std::string RunSize(const pugi::xml_node &run) {
    return run.child("w:rPr").child("w:sz").attribute("w:val").value();
}

TEST_F(DocumentLayout, HeaderValuesAndPageNumbersAreInTheCaptionsSize) {
    ASSERT_TRUE(Run("repSummary"));
    pugi::xml_document header;
    ASSERT_TRUE(header.load_string(docxtest::PartOf(saved, "word/header1.xml").c_str()));
    int valueRuns = 0, fieldRuns = 0;
    for (const pugi::xpath_node &found : header.select_nodes("//w:r")) {
        const pugi::xml_node run = found.node();
        const std::string text = run.child("w:t").text().get();
        const bool field = run.child("w:fldChar") || run.child("w:instrText");
        if (text.empty() && !field)
            continue;
        // The report's title band is the one larger text of the header.
        const bool title = text.starts_with("Velantrix Design Software");
        EXPECT_EQ(RunSize(run), title ? "24" : "16") << "[" << text << "]";
        valueRuns += text == vxtest::LongJobTitle() || text == "J-1042" ? 1 : 0;
        fieldRuns += field ? 1 : 0;
    }
    EXPECT_EQ(valueRuns, 2) << "the job number and title were filled";
    EXPECT_GT(fieldRuns, 0) << "the page number fields";
}

// The pages of a report as pdftotext gives them.
std::vector<std::string> Pages(const std::string &text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

TEST_F(DocumentLayout, DesignsTakeThePagesOfTheirPrintedReports) {
    struct Made {
        std::string what;
        int printedPages = 0;
        int reportPages = 0; // the pages the report's bodies start
        bool fullestInput = false;
        fs::path document;
    };
    std::vector<Made> made;
    ProfileCollection profiles;
    int n = 0;
    for (const vxtest::ReportDesign &design : vxtest::ReportDesigns()) {
        application.client = design.client();
        application.jobDescription = design.jobTitle();
        basVxDsn::ResetEngineDataToStart();
        ResetDesignData(profiles);
        vxtest::PutAndDesign(design);
        ++n;
        // Composite: input, loads and summary, (four calculation pages,) requirements;
        // permanent shuttering: the summary page (and the construction-stage page).
        const bool composite = deck::CompositeDesign() == "Y";
        for (const char *report : {"repSummary", "repDetailed"}) {
            const bool detailed = std::string(report) == "repDetailed";
            const int reportPages = composite ? (detailed ? 7 : 3) : (detailed ? 2 : 1);
            vx::printview::PrintCanvas canvas;
            Reports().CallReport(report, canvas);
            ASSERT_TRUE(Run(report)) << design.name << " " << report;
            const fs::path document = dir.path() / (std::to_string(n) + report + ".docx");
            fs::rename(saved, document);
            made.push_back({std::string(design.name) + ", " + report, canvas.Model().PageCount(),
                            reportPages, design.fullestInput, document});
        }
    }
    std::vector<fs::path> documents;
    for (const Made &m : made)
        documents.push_back(m.document);
    const auto texts = docxtest::PdfTextsViaLibreOffice(documents);
    if (!texts)
        GTEST_SKIP() << "soffice is not installed: the documents were not converted";
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::vector<std::string> pages = Pages((*texts)[i]);
        const int count = static_cast<int>(pages.size());
        EXPECT_EQ(count, made[i].printedPages) << made[i].what;
        // Only the fullest inputs may run onto a continuation page.
        if (!made[i].fullestInput)
            EXPECT_EQ(count, made[i].reportPages) << made[i].what;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // The header ends with the report's title band; body text follows it.
            const std::size_t title = pages[page].find("Velantrix Design Software");
            ASSERT_NE(title, std::string::npos) << made[i].what << " page " << page + 1;
            const std::size_t body = pages[page].find('\n', title);
            EXPECT_NE(pages[page].find_first_not_of(" \n", body), std::string::npos)
                << made[i].what << ": page " << page + 1 << " has no body text\n"
                << pages[page];
        }
    }
}

} // namespace
