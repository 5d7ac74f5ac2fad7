// A permanent shuttering design run on the shipped reference data and its two reports written
// to PDF: the summary report is its one summary page, the detailed report adds the
// construction-stage page.
#include "engine/DesignRun.h"
#include "model/Loads.h"
#include "platform/printview/PdfOutput.h"
#include "tests/reports/ReportFixture.h"

#include <QTemporaryDir>

using namespace reporttest;

namespace {

class ShutteringReportPdfTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // A VX60 deck carrying a 130 mm slab over one unpropped 2.0 m span as formwork.
        deck::CompositeDesign("N");
        deck::AnalysisAndDesign("Y");
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::qs_inp_span(2.0f);
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::SlabWidth(1.0f);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(200);
        deck::ConcreteType(0);
        loads::ConstructionLoad(1.5f);
        results = design_run::RunDesign(design_run::FrontEnd::Expert);
    }

    QStringList PdfPages(const std::string &procedure) {
        vx::printview::PrintCanvas fresh;
        Reports().CallReport(procedure, fresh, results);
        const QString path = dir_.filePath(QString::fromStdString(procedure) + ".pdf");
        vx::printview::WritePdf(fresh.Model(), path.toStdString());
        return PdfText(path).split(QChar('\f'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST_F(ShutteringReportPdfTest, TheSummaryIsOnePageAndTheDetailedReportTwo) {
    const QStringList summary = PdfPages("repSummary");
    ASSERT_EQ(summary.size(), 1);
    EXPECT_TRUE(summary[0].contains("Design Summary: VX")) << summary[0].toStdString();
    EXPECT_TRUE(summary[0].contains("Page 1 of 1"));
    EXPECT_TRUE(summary[0].contains("Permanent Shuttering Summary Report"));

    const QStringList detailed = PdfPages("repDetailed");
    ASSERT_EQ(detailed.size(), 2);
    EXPECT_TRUE(detailed[0].contains("Design Summary: VX"));
    EXPECT_FALSE(detailed[0].contains("Construction Stage - Zeduzovez Design"));
    EXPECT_TRUE(detailed[1].contains("Construction Stage - Zeduzovez Design"))
        << detailed[1].toStdString();
    EXPECT_TRUE(detailed[1].contains("Page 2 of 2"));
    EXPECT_TRUE(detailed[1].contains("Permanent Shuttering Detail Report"));
}
