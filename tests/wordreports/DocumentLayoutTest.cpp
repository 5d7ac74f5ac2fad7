// The word documents as a word processor lays them out: the page header in the captions' size,
// and the reports of a table of designs on as many pages as the printed reports, with body text
// on every page.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <regex>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "tests/support/FirmDetailsFixture.h"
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

// The text of each paragraph of the document's page header, in order.
std::vector<std::string> HeaderParagraphs(const fs::path &document) {
    pugi::xml_document header;
    EXPECT_TRUE(header.load_string(docxtest::PartOf(document, "word/header1.xml").c_str()));
    std::vector<std::string> paragraphs;
    for (const pugi::xpath_node &p : header.select_nodes("//w:p")) {
        std::string text;
        for (const pugi::xpath_node &t : p.node().select_nodes(".//w:t"))
            text += t.node().text().get();
        paragraphs.push_back(text);
    }
    return paragraphs;
}

// The firm's block beside the logo takes the lines the firm's details give, and no other: no
// caption stands without its number.
TEST_F(DocumentLayout, TheFirmBlockHoldsOnlyTheDetailsGiven) {
    const struct {
        std::string details;
        std::vector<std::string> block;
    } cases[] = {
        {vxtest::kFullFirmDetails,
         {"Quorvane Deck Systems", "Unit 14, Riverside Business Park", "Old Wharf Road",
          "Eastbridge, Northamptonshire", "NN17 4QX", "Tel: +44 (0)1536 555 0142",
          "Fax: +44 (0)1536 555 0143", ""}},
        {"AddressLine2=Old Wharf Road\nFax=01536 555143",
         {"Quorvane Deck Systems", "Old Wharf Road", "Fax: 01536 555143", ""}},
        {"", {"Quorvane Deck Systems", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.details);
        const vxtest::ScopedFirmDetails details(c.details);
        ASSERT_TRUE(Run("repSummary"));
        const std::vector<std::string> paragraphs = HeaderParagraphs(saved);
        const auto first = std::find(paragraphs.begin(), paragraphs.end(), c.block.front());
        ASSERT_NE(first, paragraphs.end());
        ASSERT_GE(static_cast<std::size_t>(paragraphs.end() - first), c.block.size());
        // The block ends in its cell: the paragraph after it is the logo's, which holds no text.
        EXPECT_EQ(std::vector<std::string>(first, first + c.block.size()), c.block);
        for (const char *caption : {"Tel:", "Tel: ", "Fax:", "Fax: "})
            EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), caption), 0) << caption;
    }
}

// The firm's details as shipped: the header of neither document shows a text made up to fill a
// gap (a placeholder, a telephone number of zeros).
TEST_F(DocumentLayout, NeitherDocumentsHeaderShowsAnInventedText) {
    const std::regex invented("placeholder|(^|[^0-9.,])0{4,}([^0-9.,]|$)", std::regex::icase);
    for (const char *report : {"repSummary", "repDetailed"}) {
        ASSERT_TRUE(Run(report)) << report;
        const std::vector<std::string> paragraphs = HeaderParagraphs(saved);
        EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), "Quorvane Deck Systems"),
                  paragraphs.end());
        for (const std::string &paragraph : paragraphs)
            EXPECT_FALSE(std::regex_search(paragraph, invented)) << report << ": " << paragraph;
    }
}

// Two columns of text side by side keep a clear gap, as the printed header's do: a quarter of
// a centimetre, in points.
constexpr double kClearGap_pt = 0.25 / 2.54 * 72.0;

// The firm's block as an installer fills it and job titles of every length, laid out by a word
// processor: every character shows on every page, and the job title's lines stop short of the
// firm's block beside them.
TEST_F(DocumentLayout, TheHeaderShowsEveryCharacterWithAGapBeforeTheFirmsBlock) {
    const vxtest::ScopedFirmDetails details(vxtest::kFullFirmDetails);
    const std::string titles[] = {vxtest::LongJobTitle(), vxtest::ParagraphJobTitle(),
                                  vxtest::LongestJobTitle()};
    std::vector<fs::path> documents;
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        application.jobDescription = titles[i];
        ASSERT_TRUE(Run("repSummary"));
        documents.push_back(dir.path() / ("title" + std::to_string(i) + ".docx"));
        fs::rename(saved, documents.back());
    }
    const auto words = docxtest::PdfWordsViaLibreOffice(documents);
    if (!words)
        GTEST_SKIP() << "soffice is not installed: the documents were not converted";
    const std::string firm = "Quorvane Deck Systems Unit 14, Riverside Business Park Old Wharf "
                             "Road Eastbridge, Northamptonshire NN17 4QX Tel: +44 (0)1536 555 "
                             "0142 Fax: +44 (0)1536 555 0143";
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        SCOPED_TRACE(titles[i].size());
        const int pages = vxtest::PageCountOf((*words)[i]);
        ASSERT_GE(pages, 3);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const vxtest::HeaderBlocks header =
                vxtest::HeaderBlocksOf(vxtest::PageWords((*words)[i], page), "Quorvane");
            ASSERT_TRUE(header.found);
            EXPECT_NE(
                vxtest::ReadingOrder(header.job).find("Job Title: " + titles[i] + " Filename:"),
                std::string::npos)
                << vxtest::ReadingOrder(header.job);
            EXPECT_EQ(vxtest::ReadingOrder(header.firm), firm);
            double jobRight = 0.0, firmLeft = 1e9;
            for (const vxtest::PdfWord &w : header.job)
                jobRight = std::max(jobRight, w.xMax);
            for (const vxtest::PdfWord &w : header.firm)
                firmLeft = std::min(firmLeft, w.xMin);
            EXPECT_GE(firmLeft - jobRight, kClearGap_pt);
        }
    }
}

// A telephone number too long for its half of the client block's line wraps in its cell; the
// fax beside it keeps a clear gap from the telephone's first line, so that the two numbers
// never read as one.
TEST_F(DocumentLayout, TheClientsFaxStandsClearOfAWrappingTelephone) {
    application.client = vxtest::LongLineClient();
    ASSERT_TRUE(Run("repSummary"));
    const auto words = docxtest::PdfWordsViaLibreOffice({saved});
    if (!words)
        GTEST_SKIP() << "soffice is not installed: the document was not converted";
    const std::vector<vxtest::PdfWord> page = vxtest::PageWords(words->front(), 1);
    // The client block's words: below the header's title band.
    const vxtest::PdfWord *band = nullptr;
    for (const vxtest::PdfWord &w : page)
        if (w.text == "Velantrix" && (!band || w.yMin < band->yMin))
            band = &w;
    ASSERT_NE(band, nullptr);
    const vxtest::PdfWord *fax = nullptr, *telephone = nullptr;
    for (const vxtest::PdfWord &w : page) {
        if (w.yMin <= band->yMax)
            continue;
        if (w.text == "Fax:" && !fax)
            fax = &w;
        if (w.text == "Telephone:" && !telephone)
            telephone = &w;
    }
    ASSERT_TRUE(fax && telephone);
    EXPECT_NEAR(fax->yMin, telephone->yMin, 1.0) << "the fax stands beside the telephone";
    std::vector<vxtest::PdfWord> number;
    double telephoneRight = 0.0;
    for (const vxtest::PdfWord &w : page)
        if (w.xMin < fax->xMin && w.yMin >= telephone->yMin - 1.0 &&
            w.yMin < telephone->yMin + 20.0) {
            number.push_back(w);
            if (std::abs(w.yMin - telephone->yMin) < 1.0)
                telephoneRight = std::max(telephoneRight, w.xMax);
        }
    EXPECT_EQ(vxtest::ReadingOrder(number), "Telephone: " + application.client.tel);
    EXPECT_GE(fax->xMin - telephoneRight, kClearGap_pt);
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
    // With the firm's details as shipped (the name alone) and as an installer fills them in: the
    // longer lines wrap in the printed header and the word header alike, and neither report may
    // gain a page the other lacks.
    for (const bool installedFirm : {false, true}) {
        std::optional<vxtest::ScopedInstalledFirmDetails> firm;
        if (installedFirm)
            firm.emplace(vxtest::kFullFirmDetails);
        const std::string firmName = installedFirm ? "an installed firm, " : "";
        for (const vxtest::ReportDesign &design : vxtest::ReportDesigns()) {
            application.client = design.client();
            application.jobDescription = design.jobTitle();
            basVxDsn::ResetEngineDataToStart();
            ResetDesignData(profiles);
            results = vxtest::PutAndDesign(design);
            ++n;
            // Composite: input, loads and summary, (four calculation pages,) requirements;
            // permanent shuttering: the summary page (and the construction-stage page).
            const bool composite = deck::CompositeDesign() == "Y";
            for (const char *report : {"repSummary", "repDetailed"}) {
                const bool detailed = std::string(report) == "repDetailed";
                const int reportPages = composite ? (detailed ? 7 : 3) : (detailed ? 2 : 1);
                vx::printview::PrintCanvas canvas;
                Reports().CallReport(report, canvas, results);
                ASSERT_TRUE(Run(report)) << design.name << " " << report;
                const fs::path document = dir.path() / (std::to_string(n) + report + ".docx");
                fs::rename(saved, document);
                made.push_back({firmName + design.name + ", " + report, canvas.Model().PageCount(),
                                reportPages, design.fullestInput, document});
            }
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

// A caption and its number, and a number and its unit, stand apart even where the number is
// wider than the room its tab stop leaves after the caption: a blank at least.
constexpr double kBlank_pt = 2.0;

// The designs at the limits the forms accept, their numbers in the millions, laid out by a word
// processor: no caption runs into its number and no number into its unit anywhere, and the
// deflections and the punching shear each stand whole, as the document was given them, clear of
// their captions and units.
TEST_F(DocumentLayout, NumbersAtTheFormsLimitsStandWholeAndClearOfTheirCaptionsAndUnits) {
    struct Made {
        std::string what;
        fs::path document;
        std::vector<std::pair<std::string, std::string>> lines; // caption's last word, value
    };
    std::vector<Made> made;
    ProfileCollection profiles;
    for (const vxtest::ReportDesign &design : vxtest::DesignsAtTheFormsLimits()) {
        basVxDsn::ResetEngineDataToStart();
        ResetDesignData(profiles);
        results = vxtest::PutAndDesign(design);
        ASSERT_TRUE(Run("repDetailed")) << design.name;
        EXPECT_EQ(filled["MaximumSuperLoadDeflection_mm"],
                  vx::Format(results.out.sl_defl, "#0.000") + " mm");
        EXPECT_EQ(filled["MaximumTotalDeflection_mm"],
                  vx::Format(results.out.tl_defl, "#0.000") + " mm");
        Made m{design.name, dir.path() / (std::to_string(made.size()) + ".docx"), {}};
        m.lines = {{"Deflection:", filled["MaximumSuperLoadDeflection_mm"]},
                   {"Deflection:", filled["MaximumTotalDeflection_mm"]}};
        if (PaIn::NumLoads() > 0) {
            EXPECT_EQ(filled["DesignPunchingShear_kN"],
                      vx::Format(results.out.punch_design, "##0.000"));
            m.lines.push_back({"Shear:", filled["DesignPunchingShear_kN"] + " kN"});
        }
        fs::rename(saved, m.document);
        made.push_back(m);
    }
    std::vector<fs::path> documents;
    for (const Made &m : made)
        documents.push_back(m.document);
    const auto words = docxtest::PdfWordsViaLibreOffice(documents);
    if (!words)
        GTEST_SKIP() << "soffice is not installed: the documents were not converted";
    const std::regex runTogether(R"([A-Za-z)]:[-0-9]|[0-9]\.[0-9]+[A-Za-z%])");
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i].what);
        const std::vector<vxtest::PdfWord> &all = (*words)[i];
        ASSERT_FALSE(all.empty());
        for (const vxtest::PdfWord &w : all)
            EXPECT_FALSE(std::regex_search(w.text, runTogether))
                << "page " << w.page << ": " << w.text;
        for (const auto &[caption, value] : made[i].lines) {
            SCOPED_TRACE(value);
            const std::string number = value.substr(0, value.find(' '));
            const std::string unit = value.substr(value.find(' ') + 1);
            // The number on its caption's line (the design summary shows it too).
            const auto beside = [&](const vxtest::PdfWord &at, const std::string &text,
                                    bool before) {
                const vxtest::PdfWord *found = nullptr;
                for (const vxtest::PdfWord &w : all)
                    if (w.page == at.page && w.text == text && std::abs(w.yMin - at.yMin) < 2.0 &&
                        (before ? w.xMax <= at.xMin : w.xMin >= at.xMax) &&
                        (!found || std::abs(w.xMin - at.xMin) < std::abs(found->xMin - at.xMin)))
                        found = &w;
                return found;
            };
            int shown = 0;
            for (const vxtest::PdfWord &at : all) {
                const vxtest::PdfWord *left =
                    at.text == number ? beside(at, caption, true) : nullptr;
                if (left == nullptr)
                    continue;
                ++shown;
                const vxtest::PdfWord *right = beside(at, unit, false);
                ASSERT_NE(right, nullptr);
                EXPECT_GE(at.xMin - left->xMax, kBlank_pt);
                EXPECT_GE(right->xMin - at.xMax, kBlank_pt);
            }
            EXPECT_EQ(shown, 1);
        }
    }
}
