// A report called by name: its pages in order, the footer, the page numbers, the title band,
// the design variant's bodies, and the same report in a PDF.
#include "platform/printview/PdfOutput.h"
#include "reports/texts/ConcentratedLoadCount.h"
#include "reports/texts/ReportErrors.h"
#include "tests/reports/ReportFixture.h"

#include <QTemporaryDir>

using namespace reporttest;
using vx::printview::TextRun;

namespace {

constexpr const char *kCompositeSummaryTitle =
    "Velantrix Design Software - Composite Slab Design Summary Report";
constexpr const char *kRequirementsHeading = "Composite Slab Construction Requirements";

// The title band is the one-cell table of every header.
std::vector<QString> TitleBands(const vx::printview::PageModel &model) {
    std::vector<QString> titles;
    for (const auto &table : model.tables)
        if (table.Rows() == 1 && table.Columns() == 1 && table.Cell(1, 1).backColor == 0xFF0000u)
            titles.push_back(table.Cell(1, 1).text);
    return titles;
}

} // namespace

TEST_F(ReportTest, ACompositeSummaryReportIsThreeNumberedPagesWithTheClientOnTheFirstOnly) {
    application.client.name = "Hartfield Consulting Engineers";
    application.client.tel = "01234 567890";
    RunReport("repSummary");

    ASSERT_EQ(Model().PageCount(), 3);
    EXPECT_EQ(Model().jobName, kCompositeSummaryTitle);
    for (int page = 1; page <= 3; ++page) {
        const QString number = QString("Page %1 of 3").arg(page);
        const TextRun *run = FindRun(page, number);
        ASSERT_NE(run, nullptr) << number.toStdString();
        // At the left margin (1.5 cm = 850.5 twips), 425 twips above the top margin.
        EXPECT_DOUBLE_EQ(run->x, 850.5);
        EXPECT_DOUBLE_EQ(run->y, 850.5 - 425.0);
        EXPECT_EQ(run->font.sizePt, 8.0);
        // The footer's centre and right parts on every page.
        EXPECT_NE(FindRun(page, "Quorvane Toolkit"), nullptr) << page;
        EXPECT_NE(FindRun(page, "05 March 2026  09:07"), nullptr) << page;
        EXPECT_EQ(FindRun(page, "Hartfield Consulting Engineers") != nullptr, page == 1) << page;
        EXPECT_EQ(FindRun(page, "Telephone: 01234 567890") != nullptr, page == 1) << page;
    }
    const std::vector<QString> titles = TitleBands(Model());
    ASSERT_EQ(titles.size(), 3u);
    for (const QString &title : titles)
        EXPECT_EQ(title, kCompositeSummaryTitle);

    // Page 2 ends with the design summary, page 3 is the requirements page.
    EXPECT_TRUE(PageText(2).contains("Design Summary: VX60 x 0.90 mm for 150 mm slab"));
    EXPECT_NE(FindRun(3, kRequirementsHeading), nullptr);

    // Only page 1's rule line (below the client) and page 2's (above the design summary).
    auto lines = [this](int page) {
        int count = 0;
        for (const auto &item : Model().PageAt(page).items)
            if (const auto *line = std::get_if<vx::printview::LineShape>(&item)) {
                EXPECT_EQ(line->color, 0xFF0000u);
                EXPECT_DOUBLE_EQ(line->x1, 850.5);
                EXPECT_DOUBLE_EQ(line->x2, 19.5 * 567.0);
                ++count;
            }
        return count;
    };
    EXPECT_EQ(lines(1), 1);
    EXPECT_EQ(lines(2), 1);
    EXPECT_EQ(lines(3), 0);
}

TEST_F(ReportTest, TheCompositeSummaryCountsTheConcentratedLoadsTheDesignTreatedAsSuch) {
    // Three loads marked concentrated, the second without a punching perimeter; a fourth marked
    // "N" never counts, whatever its perimeter entry.
    PaIn::NumLoads(4);
    for (int16_t n = 1; n <= 4; ++n)
        PaIn::Concentrated(n, n == 4 ? "N" : "Y");
    results.pa_zero_perimeter(2) = 2;
    results.pa_zero_perimeter(4) = 0;
    RunReport("repSummary");
    EXPECT_EQ(reports::CountTreatedConcentratedLoads(results), 2);

    PaIn::NumLoads(0);
    RunReport("repSummary");
    EXPECT_EQ(reports::CountTreatedConcentratedLoads(results), 0);
}

TEST_F(ReportTest, AnyVariantButExactlyYIsPermanentShutteringWithoutRequirementsPage) {
    struct Case {
        const char *variant;
        const char *procedure;
        const char *title;
        int pages;
    };
    const Case cases[] = {
        {"y", "repSummary", "Velantrix Design Software - Permanent Shuttering Summary Report", 1},
        {"", "repSummary", "Velantrix Design Software - Permanent Shuttering Summary Report", 1},
        {"N", "repDetailed", "Velantrix Design Software - Permanent Shuttering Detail Report", 2},
        {"Y", "repDetailed", "Velantrix Design Software - Composite Slab Design Detail Report", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("variant \"") + c.variant + "\" " + c.procedure);
        deck::CompositeDesign(c.variant);
        vx::printview::PrintCanvas fresh;
        Reports().CallReport(c.procedure, fresh, results);
        ASSERT_EQ(fresh.PageCount(), c.pages);
        EXPECT_EQ(fresh.Model().jobName, c.title);
        for (const QString &title : TitleBands(fresh.Model()))
            EXPECT_EQ(title, c.title);
        const bool composite = std::string(c.variant) == "Y";
        EXPECT_EQ(fresh.Model().PageAt(c.pages).HasText(kRequirementsHeading), composite);
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_TRUE(fresh.Model().PageAt(page).HasText(
                QString("Page %1 of %2").arg(page).arg(c.pages)));
    }
}

TEST_F(ReportTest, TheDetailedReportNumbersEveryPageInOrderAndEndsOnTheRequirementsPage) {
    RunReport("repDetailed");
    // Input page, loads and summary page, four calculation pages, requirements page.
    ASSERT_EQ(Model().PageCount(), 7);
    const std::vector<QString> titles = TitleBands(Model());
    ASSERT_EQ(titles.size(), 7u); // one header per page, none on a page of its own
    for (int page = 1; page <= 7; ++page) {
        const auto texts = Model().PageAt(page).Texts();
        // Each page's number is written once, over its own page.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("Page %1 of 7").arg(page)), 1);
        // Every page opens with its header: the job table's first caption.
        EXPECT_TRUE(Model().PageAt(page).HasText("Version:")) << page;
    }
    // The requirements page starts a page of its own, below its header's title band.
    const TextRun *heading = FindRun(7, kRequirementsHeading);
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(heading->y, 5.5 * 567.0);
    EXPECT_FALSE(Model().PageAt(6).HasText(kRequirementsHeading));
}

TEST_F(ReportTest, AnUnknownProcedureNameRaisesItsOwnErrorAndDrawsNothing) {
    EXPECT_TRUE(clsReports::IsReportProcedure("repSummary"));
    EXPECT_TRUE(clsReports::IsReportProcedure("REPDETAILED"));
    EXPECT_FALSE(clsReports::IsReportProcedure(""));
    try {
        RunReport("repOverview");
        FAIL() << "no error raised";
    } catch (const reports::UnknownReportProcedure &error) {
        EXPECT_EQ(error.Name(), "repOverview");
    }
    EXPECT_EQ(Model().PageCount(), 0);
    EXPECT_FALSE(canvas.IsDocOpen());
}

TEST_F(ReportTest, TheCompositeSummaryReportReadsTheSameInItsPdf) {
    deck::NumberOfSpans(2);
    RunReport("repSummary");
    QTemporaryDir dir;
    const QString path = dir.filePath("summary.pdf");
    vx::printview::WritePdf(Model(), path.toStdString());
    const QString text = PdfText(path);
    const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString &body = pages[page - 1];
        EXPECT_TRUE(body.contains(QString("Page %1 of 3").arg(page))) << page;
        EXPECT_TRUE(body.contains(kCompositeSummaryTitle)) << page;
        EXPECT_TRUE(body.contains("05 March 2026 09:07") || body.contains("05 March 2026  09:07"))
            << body.toStdString();
    }
    EXPECT_TRUE(pages[1].contains("Design Summary: VX60 x 0.90 mm for 150 mm slab"));
    EXPECT_TRUE(pages[2].contains(kRequirementsHeading));
    EXPECT_TRUE(pages[2].contains("393 mm²/m"));
}
