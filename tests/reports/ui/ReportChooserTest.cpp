// The report chooser: the report proposed, what OK and Cancel store, and a stored choice of no
// report.
#include "tests/reports/ui/PreviewFixture.h"

#include <QPushButton>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "reports/ui/frmReport.h"

namespace {

using previewtest::PreviewTest;
using ReportChooser = PreviewTest;

// The settings folder is fresh, so nothing is stored. The chooser proposes list index 0, and
// ChosenReportProcName(-1) resolves that index to repSummary.
TEST_F(ReportChooser, WithoutAStoredChoiceItProposesTheSummaryReport) {
    frmReport dialog(reports, tovrin, {});
    EXPECT_EQ(dialog.windowTitle(), "Report Details");
    ASSERT_EQ(dialog.cboChosenReport()->ListCount(), 2);
    EXPECT_EQ(dialog.cboChosenReport()->List(0), "Summary Report");
    EXPECT_EQ(dialog.cboChosenReport()->List(1), "Detailed Report");
    EXPECT_EQ(dialog.cboChosenReport()->Text(), "Summary Report");
    EXPECT_TRUE(dialog.cmdOK()->isEnabled());
    EXPECT_EQ(reports.ChosenReportProcName(-1), "repSummary");
}

// The settings file bytes are taken before the dialog opens. whenShown posts the edits and the
// Cancel click to run once GetReportDetails has the modal dialog up. Cancel returns false and
// leaves the file identical byte for byte and the in-memory values as they were.
TEST_F(ReportChooser, CancelAfterEditingStoresNothing) {
    tovrin.JobNumber("J-7");
    tovrin.JobDescription("Level 3");
    reports.ChosenReport(1);
    const std::string before = readFile("VXDesign.INI");
    whenShown<frmReport>([](frmReport &dialog) {
        dialog.txtNumber()->Text("J-8");
        dialog.txtDescription()->Text("Roof");
        dialog.cboChosenReport()->ListIndex(0);
        QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(reports_ui::GetReportDetails(reports, tovrin, {}));
    EXPECT_EQ(readFile("VXDesign.INI"), before);
    EXPECT_EQ(tovrin.JobNumber(), "J-7");
    EXPECT_EQ(reports.ChosenReport(), 1);
}

// OK writes all three keys even when nothing was edited, each ending in CRLF, and the untouched
// chooser stores index 0.
TEST_F(ReportChooser, OkWithUnchangedBoxesWritesAllThreeSettings) {
    whenShown<frmReport>(
        [](frmReport &dialog) { QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton); });
    EXPECT_TRUE(reports_ui::GetReportDetails(reports, tovrin, {}));
    const std::string ini = readFile("VXDesign.INI");
    EXPECT_NE(ini.find("JobNumber=\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("JobDescription=\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ChosenReport=0\r\n"), std::string::npos) << ini;
}

// Setting the combo's Text to a list entry selects that report, which OK then stores as
// repDetailed.
TEST_F(ReportChooser, OkStoresTheEditedJobAndTheChosenReport) {
    whenShown<frmReport>([](frmReport &dialog) {
        dialog.txtNumber()->Text("J-8");
        dialog.txtDescription()->Text("Roof");
        dialog.cboChosenReport()->Text("Detailed Report");
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(reports_ui::GetReportDetails(reports, tovrin, {}));
    EXPECT_EQ(tovrin.JobNumber(), "J-8");
    EXPECT_EQ(tovrin.JobDescription(), "Roof");
    EXPECT_EQ(reports.ChosenReportProcName(-1), "repDetailed");
}

// A stored index of 7 is past the two reports, so the list shows no selection (-1) and OK stays
// disabled until an entry is picked.
TEST_F(ReportChooser, AStoredChoiceOfNoReportLeavesOkDisabledUntilOneIsChosen) {
    reports.ChosenReport(7);
    frmReport dialog(reports, tovrin, {});
    EXPECT_EQ(dialog.cboChosenReport()->ListIndex(), -1);
    EXPECT_FALSE(dialog.cmdOK()->isEnabled());
    dialog.cboChosenReport()->ListIndex(1);
    EXPECT_TRUE(dialog.cmdOK()->isEnabled());
    QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(dialog.Successful());
    EXPECT_EQ(reports.ChosenReport(), 1);
}

} // namespace
