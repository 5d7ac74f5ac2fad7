// Print and Print Preview of the real main window with the program's reports, on a desktop
// without an installed printer: the preview opens on the PDF page and printing saves a PDF.
#include "tests/app/AppFixture.h"
#include "tests/app/ModalScript.h"

#include <QPushButton>
#include <QToolBar>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "platform/WholeFile.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/printview/PrinterSettings.h"
#include "reports/ui/ReportServices.h"
#include "reports/ui/frmPreview.h"
#include "reports/ui/frmReport.h"
#include "shell/clsSaveFile.h"

namespace {

using apptest::MainWindowApp;
using apptest::ModalScript;

std::string PdfText(const std::string &path) {
    std::string text;
    if (FILE *pipe = popen(("pdftotext -layout '" + path + "' -").c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

class PrintWithoutPrinter : public MainWindowApp {
protected:
    mdiMain &openWithReports() {
        shell::MainWindowServices services;
        reports_ui::InstallReportServices(services);
        // The desktop's printers stay out of the test: the PDF file is the printer, as on a
        // machine without any, and the rest is the program's own printer.
        services.printer = [program = services.printer] {
            auto printer = program();
            printer->Canvas().DeviceName(vx::printview::kPdfDeviceName);
            return printer;
        };
        mdiMain &w = open(std::move(services));
        // A design run's results kept by the document, and printing allowed, as a results
        // window has them when it is activated.
        g_objMain->LastResults(results::DesignResults{});
        g_objTovrin->AllowPrint(false);
        g_objTovrin->AllowPrint(true);
        return w;
    }
    void confirmChooser(std::optional<int> report = std::nullopt) {
        script.ConfirmReportChooser(report);
    }
    ModalScript script;
};

TEST_F(PrintWithoutPrinter, PrintPreviewOpensOnThePdfPageAndPrintsEveryPageIntoAPdfFile) {
    mdiMain &w = openWithReports();
    const std::string pdf = path("Preview.pdf");
    dialogs.answer(pdf);
    QString caption;
    int pages = 0;
    confirmChooser();
    script.then([&](QWidget *modal) {
        auto *preview = dynamic_cast<frmPreview *>(modal);
        if (!preview)
            return false;
        caption = preview->windowTitle();
        pages = preview->cboPage()->ListCount();
        preview->tbrButton(12)->trigger();
        preview->close();
        return true;
    });
    script.start();
    ASSERT_TRUE(w.mnuFile()(mdiMain::FilePrintPreview)->isEnabled());
    w.mnuFile()(mdiMain::FilePrintPreview)->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.last().prompt : "");
    EXPECT_EQ(caption, "Print Preview [PDF file]");
    ASSERT_GE(pages, 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].second.title, "Save Report as PDF");
    const std::string text = PdfText(pdf);
    for (int page = 1; page <= pages; ++page) {
        const std::string number = "Page " + std::to_string(page) + " of " + std::to_string(pages);
        EXPECT_NE(text.find(number), std::string::npos) << number << "\n" << text;
    }
}

TEST_F(PrintWithoutPrinter, PrintSavesTheReportAsAPdfFile) {
    mdiMain &w = openWithReports();
    const std::string pdf = path("Report.pdf");
    dialogs.answer(pdf);
    confirmChooser();
    script.start();
    w.mnuFile()(mdiMain::FilePrint)->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.last().prompt : "");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].second.title, "Save Report as PDF");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Composite Slab Design Summary Report"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 1 of"), std::string::npos) << text;
}

// The file dialog of a PDF print belongs to the main window and proposes the documents folder
// until a PDF has been printed, then the folder it went to, kept in the settings; the name is
// the design's and the report's, as the shown word documents are named.
TEST_F(PrintWithoutPrinter, PrintInThePreviewProposesAFolderAndTheReportsNameOverTheMainWindow) {
    mdiMain &w = openWithReports();
    const std::filesystem::path issued = dir / "Issued";
    std::filesystem::create_directories(issued);
    dialogs.answer((issued / "Detailed.pdf").string());
    confirmChooser(1); // the detailed report
    script.then([](QWidget *modal) {
        auto *preview = dynamic_cast<frmPreview *>(modal);
        if (!preview)
            return false;
        auto *toolbar = preview->findChild<QToolBar *>("tbrPreview");
        QTest::mouseClick(toolbar->widgetForAction(preview->tbrButton(12)), Qt::LeftButton);
        preview->close();
        return true;
    });
    script.start();
    w.mnuFile()(mdiMain::FilePrintPreview)->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.last().prompt : "");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const vx::ui::FileDialogOptions &first = dialogs.shown[0].second;
    EXPECT_EQ(first.initialDir, vx::ui::DocumentsFolder());
    EXPECT_EQ(first.fileName, "Untitled - Composite Slab Design Detail Report.pdf");
    EXPECT_EQ(first.parent, &w);
    EXPECT_TRUE(std::filesystem::exists(issued / "Detailed.pdf"));

    // A saved design, its summary printed from the main window: the folder used last.
    w.SaveFile().FileName(path("Level 3.1 office floor.VXF"));
    dialogs.answer((issued / "Summary.pdf").string());
    confirmChooser(0);
    w.mnuFile()(mdiMain::FilePrint)->trigger();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const vx::ui::FileDialogOptions &second = dialogs.shown[1].second;
    EXPECT_EQ(second.initialDir, issued.string());
    EXPECT_EQ(second.fileName, "Level 3.1 office floor - Composite Slab Design Summary Report.pdf");
    EXPECT_EQ(second.parent, &w);
    EXPECT_TRUE(std::filesystem::exists(issued / "Summary.pdf"));

    // The settings file keeps it for the next session.
    std::string settings, error;
    ASSERT_EQ(vx::ReadWholeFile(path("VXDesign.INI"), settings, &error), vx::WholeFileRead::Read)
        << error;
    EXPECT_NE(settings.find("PathToPDFFiles=" + issued.string() + "\r\n"), std::string::npos)
        << settings;
}

TEST_F(PrintWithoutPrinter, ACancelledFileDialogPrintsNothing) {
    mdiMain &w = openWithReports();
    dialogs.answer("");
    confirmChooser();
    script.start();
    w.mnuFile()(mdiMain::FilePrint)->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages.count(), 0u);
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

} // namespace
