// The catalogue of reports and the chosen report remembered in the application settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/reports/ReportFixture.h"
#include "tests/support/TestEnv.h"

namespace {

// Each test gets its own settings file in a fresh temporary folder, so a choice stored by one test
// cannot reach another.
class ReportCatalogue : public ::testing::Test {
protected:
    void SetUp() override { application.pathToApplicationINI = (dir / "VXDesign.INI").string(); }
    std::string settingsText() const {
        // Read in binary so the CRLF line ends can be compared exactly.
        std::ifstream in(dir / "VXDesign.INI", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared first, so the folder exists before the objects that use it and outlives them.
    vxtest::TempDir dir;
    reporttest::FakeApplication application;
    reporttest::FakeDocument document;
    // Declared after the application and document it is built from, so both exist when it is
    // constructed.
    clsReports catalogue{application, document};
};

TEST_F(ReportCatalogue, NamesTheTwoReportsAndNothingElse) {
    EXPECT_EQ(clsReports::ReportCount(), 2);
    EXPECT_EQ(clsReports::ReportName(0), "Summary Report");
    EXPECT_EQ(clsReports::ReportName(1), "Detailed Report");
    EXPECT_EQ(clsReports::ReportProcName(0), "repSummary");
    EXPECT_EQ(clsReports::ReportProcName(1), "repDetailed");
    // Indexes on either side of the two reports give empty names rather than failing.
    for (int index : {-1, 2, 7, -5}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(clsReports::ReportName(index), "");
        EXPECT_EQ(clsReports::ReportProcName(index), "");
    }
    // Every procedure the catalogue names can be run by that name.
    EXPECT_TRUE(clsReports::IsReportProcedure(clsReports::ReportProcName(0)));
    EXPECT_TRUE(clsReports::IsReportProcedure(clsReports::ReportProcName(1)));
}

TEST_F(ReportCatalogue, WithoutASettingTheSummaryReportIsChosen) {
    EXPECT_EQ(catalogue.ChosenReport(), 0);
    EXPECT_EQ(catalogue.ChosenReportProcName(), "repSummary");
    // -1 asks for the stored choice, which here is still the default.
    EXPECT_EQ(catalogue.ChosenReportName(-1), "Summary Report");
}

TEST_F(ReportCatalogue, TheChoiceIsKeptInTheSettingsFileForEveryCatalogueObject) {
    catalogue.ChosenReport(1);
    EXPECT_EQ(settingsText(), "[Velantrix Design Software]\r\nChosenReport=1\r\n");
    // A second object built on the same application finds the choice the first one wrote.
    const clsReports another(application, document);
    EXPECT_EQ(another.ChosenReport(), 1);
    EXPECT_EQ(another.ChosenReportProcName(-1), "repDetailed");
    EXPECT_EQ(another.ChosenReportName(-1), "Detailed Report");
    // An explicit index is answered without the stored choice.
    EXPECT_EQ(another.ChosenReportProcName(0), "repSummary");
}

TEST_F(ReportCatalogue, AStoredIndexOfNoReportGivesEmptyNames) {
    // An index past the catalogue is stored and read back unchanged; only the names come back
    // empty.
    catalogue.ChosenReport(7);
    EXPECT_EQ(catalogue.ChosenReport(), 7);
    EXPECT_EQ(catalogue.ChosenReportProcName(-1), "");
    EXPECT_EQ(catalogue.ChosenReportName(-1), "");
}

} // namespace
