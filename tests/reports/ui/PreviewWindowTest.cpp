// The print preview window: its report tabs, generation, page state, opening zoom mode, the
// printer set-up copied in and back, and a report run that fails.
#include "tests/reports/ui/PreviewFixture.h"

#include <QAction>
#include <QTabBar>
#include <QToolBar>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "platform/printview/PreviewView.h"
#include "reports/ui/ReportTabStrip.h"
#include "reports/ui/frmReport.h"

namespace {

using previewtest::PreviewTest;

// Opening repDetailed runs it once for the load and once more for the tab selection. The catalogue
// behind the fixture lists two reports, and each tab caption carries an ampersand access-key
// prefix that the chooser's list does not show. SelectedTab counts from 1: the second tab, at
// index 1, reads as 2, and 0 means no tab. mainTooltip is filled only through the links'
// mainPrintTooltip callback, so it shows that the preview pushes its Print tooltip out to the main
// window.
TEST_F(PreviewTest, OneTabPerReportAndTheTabOfTheReportSelected) {
    frmPreview &w = open("repDetailed");
    ASSERT_EQ(w.tabReports()->Count(), 2);
    EXPECT_EQ(w.tabReports()->tabBar()->tabText(0), "&Summary Report");
    EXPECT_EQ(w.tabReports()->tabBar()->tabText(1), "&Detailed Report");
    EXPECT_EQ(w.tabReports()->SelectedTab(), 2);
    EXPECT_EQ(w.Report(), "repDetailed");
    // The load generates, then the selection of the report's tab generates it again.
    EXPECT_EQ(runs, (std::vector<std::string>{"repDetailed", "repDetailed"}));
    EXPECT_EQ(w.windowTitle(), "Print Preview [PDF file]");
    EXPECT_EQ(w.tbrButton(12)->toolTip(), "Print (Ctrl+P) [PDF file]");
    EXPECT_EQ(mainTooltip, "Print (Ctrl+P) [PDF file]");

    // A click on the tab last handled regenerates nothing.
    QTabBar *bar = w.tabReports()->tabBar();
    // Index 1 is the Detailed tab, which the load already handled, so the run count stays at 2.
    // Index 0 adds one repSummary run and also changes Report().
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(runs.size(), 2u);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs.back(), "repSummary");
    EXPECT_EQ(w.Report(), "repSummary");
}

// repOther is not in the catalogue, so no tab is selected. It runs only once, unlike the two runs
// in the first test, because no tab selection follows the load.
TEST_F(PreviewTest, AReportOfNoTabIsShownWithNoTabSelected) {
    frmPreview &w = open("repOther");
    EXPECT_EQ(w.tabReports()->Count(), 2);
    EXPECT_EQ(w.tabReports()->SelectedTab(), 0);
    EXPECT_EQ(runs, std::vector<std::string>{"repOther"});
    // Any tab is then a new choice.
    QTabBar *bar = w.tabReports()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(runs.back(), "repSummary");
}

// The stored choice is set to Summary first so that the click on tab 1 is a real change. A chooser
// built later over the same clsReports then proposes Detailed Report.
TEST_F(PreviewTest, ATabChangeIsTheChosenReportTheNextChooserProposes) {
    reports.ChosenReport(0);
    frmPreview &w = open("repSummary");
    QTabBar *bar = w.tabReports()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(reports.ChosenReport(), 1);
    frmReport chooser(reports, tovrin, {});
    EXPECT_EQ(chooser.cboChosenReport()->Text(), "Detailed Report");
}

// Buttons 6, 7, 9 and 10 act as first, previous, next and last. The next test traces this: from
// page 7, button 7 goes to 6, button 6 to 1, button 9 to 2 and button 10 to 7.
TEST_F(PreviewTest, AOnePageReportDisablesThePageBoxAndEveryPageButton) {
    pages = 1;
    frmPreview &w = open("repSummary");
    EXPECT_EQ(w.cboPage()->Text(), "1 of 1");
    EXPECT_FALSE(w.cboPage()->Enabled());
    EXPECT_FALSE(w.lblPage()->Enabled());
    for (int button : {6, 7, 9, 10})
        EXPECT_FALSE(w.tbrButton(button)->isEnabled()) << button;
}

// With pages set to 7, runReport calls NewPage six times. The page box then lists "1 of 7" to "7
// of 7", so index 2 is page 3.
TEST_F(PreviewTest, ThePageButtonsFollowThePageShown) {
    pages = 7;
    frmPreview &w = open("repSummary");
    ASSERT_EQ(w.cboPage()->ListCount(), 7);
    EXPECT_EQ(w.cboPage()->List(2), "3 of 7");
    EXPECT_TRUE(w.cboPage()->Enabled());
    EXPECT_TRUE(w.lblPage()->Enabled());
    const auto buttons = [&w] {
        std::vector<bool> on;
        for (int button : {6, 7, 9, 10})
            on.push_back(w.tbrButton(button)->isEnabled());
        return on;
    };
    EXPECT_EQ(w.vspPreview()->PreviewPage(), 1);
    // On page 1 only the forward pair is on, on page 3 all four are on, and on page 7 only the
    // backward pair is on.
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, true}));
    w.cboPage()->ListIndex(2); // "3 of 7"
    EXPECT_EQ(w.vspPreview()->PreviewPage(), 3);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true}));
    w.Page(7);
    EXPECT_EQ(w.cboPage()->Text(), "7 of 7");
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, false}));
    // The page buttons.
    w.tbrButton(7)->trigger();
    EXPECT_EQ(w.cboPage()->Text(), "6 of 7");
    w.tbrButton(6)->trigger();
    EXPECT_EQ(w.cboPage()->Text(), "1 of 7");
    w.tbrButton(9)->trigger();
    EXPECT_EQ(w.cboPage()->Text(), "2 of 7");
    w.tbrButton(10)->trigger();
    EXPECT_EQ(w.cboPage()->Text(), "7 of 7");
}

// The block ends the first reference before the second open() replaces the unique_ptr and destroys
// that window. The orientation is set on mainPrinter before the second open because the set-up is
// copied in when the preview opens.
TEST_F(PreviewTest, ALandscapePageOpensOnTheWholePageAPortraitOneOnThePageWidth) {
    {
        frmPreview &w = open("repSummary");
        EXPECT_EQ(w.cboZoomMode()->Text(), "Page Width");
        EXPECT_EQ(w.vspPreview()->ZoomMode(), vx::printview::ZoomMode::PageWidth);
        EXPECT_FALSE(w.cboZoomPercentage()->Enabled());
    }
    mainPrinter.Orientation(vx::printview::Orientation::Landscape);
    frmPreview &w = open("repSummary");
    EXPECT_EQ(w.cboZoomMode()->Text(), "Whole Page");
    EXPECT_EQ(w.vspPreview()->ZoomMode(), vx::printview::ZoomMode::WholePage);
    EXPECT_EQ(w.vspPreview()->Canvas().Orientation(), vx::printview::Orientation::Landscape);
}

// The preview works on its own copy of the set-up. Edits to that copy reach mainPrinter only when
// button 18 closes the window, and a value the preview never touched, MarginLeft, comes back
// unchanged.
TEST_F(PreviewTest, ThePrinterSetUpComesFromTheMainWindowAndGoesBackAtClose) {
    mainPrinter.MarginLeft(2000.0);
    mainPrinter.Copies(2);
    frmPreview &w = open("repSummary");
    EXPECT_EQ(w.vspPreview()->Canvas().MarginLeft(), 2000.0);
    EXPECT_EQ(w.vspPreview()->Canvas().Copies(), 2);
    w.vspPreview()->Canvas().MarginTop(900.0);
    w.vspPreview()->Canvas().Orientation(vx::printview::Orientation::Landscape);
    EXPECT_EQ(mainPrinter.MarginTop(), 1440.0) << "nothing goes back before the close";
    w.tbrButton(18)->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(mainPrinter.MarginTop(), 900.0);
    EXPECT_EQ(mainPrinter.Orientation(), vx::printview::Orientation::Landscape);
    EXPECT_EQ(mainPrinter.MarginLeft(), 2000.0);
}

// The report tabs are hidden, and the view spans from one pixel below the toolbar to the last
// pixel of the window, since a QRect's right() is width minus 1. showNormal lets the resize take
// effect. QTRY_COMPARE and qWait give the relayout time before the second check.
TEST_F(PreviewTest, WithNoReportsThePreviewFillsTheWindowBelowTheToolbar) {
    catalogue.empty = true;
    frmPreview &w = open("repSummary");
    EXPECT_FALSE(w.tabReports()->isVisible());
    const auto fills = [&w] {
        const QRect view = w.vspPreview()->geometry();
        EXPECT_EQ(view.left(), 0);
        EXPECT_EQ(view.top(), w.tbrPreview()->geometry().bottom() + 1);
        EXPECT_EQ(view.right(), w.width() - 1);
        EXPECT_EQ(view.bottom(), w.height() - 1);
    };
    fills();
    w.showNormal();
    w.resize(700, 500);
    QTRY_COMPARE(w.size(), QSize(700, 500));
    QTest::qWait(20);
    fills();
}

// ReportCount throws here. The preview still opens, hides the tabs, and runs the report once.
TEST_F(PreviewTest, AFailingCatalogueCountsAsNoReports) {
    catalogue.failCount = true;
    frmPreview &w = open("repSummary");
    EXPECT_FALSE(w.tabReports()->isVisible());
    EXPECT_EQ(runs.size(), 1u);
}

// runReport records the run and then throws a vx::UserMessage. The MessageRecorder captures the
// resulting box. The window stays open, and the Summary tab, which was opened with the report,
// counts as handled.
TEST_F(PreviewTest, AFailingReportRunIsShownAsCannotProceedAndTheWindowStays) {
    failure = "The design has no results";
    frmPreview &w = open("repSummary");
    ASSERT_GE(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, "The design has no results");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_TRUE(w.isVisible());
    // The tab whose report failed is handled: a click on it again does not rerun it.
    const std::size_t before = runs.size();
    QTabBar *bar = w.tabReports()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(runs.size(), before);
}

} // namespace
