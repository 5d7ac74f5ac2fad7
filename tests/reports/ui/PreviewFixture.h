#pragma once
// The report chooser and the preview window over an application object whose settings live in a
// fresh temporary folder, a catalogue of the program's reports (or of none), and a report run
// that draws a given number of pages and counts its runs. Message boxes are answered by a
// recorder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "platform/UserMessage.h"
#include "platform/printview/PrintCanvas.h"
#include "platform/ui/MessageRecorder.h"
#include "reports/print/clsReports.h"
#include "reports/ui/PreviewLinks.h"
#include "reports/ui/frmPreview.h"
#include "shell/clsTovrin.h"
#include "tests/support/TestEnv.h"

namespace previewtest {

class Application : public reports::ReportApplication {
public:
    std::string JobNumber() const override { return {}; }
    std::string JobDescription() const override { return {}; }
    std::string CompanyNameLong() const override { return {}; }
    reports::ClientDetails Client() const override { return {}; }
    std::string PathToApplicationINI() const override { return ini; }
    std::string ini;
};

class Document : public reports::ReportDocument {
public:
    std::string FileName() const override { return {}; }
    const results::DesignResults &Results() const override { return results; }
    results::DesignResults results;
};

// The program's catalogue over the settings file; with `empty` a catalogue of no reports.
class Catalogue : public reports_ui::PreviewCatalogue {
public:
    explicit Catalogue(clsReports &reports) : reports_(reports) {}
    int32_t ReportCount() override {
        if (failCount)
            throw std::runtime_error("no catalogue");
        return empty ? 0 : clsReports::ReportCount();
    }
    std::string ReportName(int32_t Index) override { return clsReports::ReportName(Index); }
    std::string ReportProcName(int32_t Index) override { return clsReports::ReportProcName(Index); }
    void ChosenReport(int32_t Index) override { reports_.ChosenReport(Index); }
    std::string ChosenReportProcName() override { return reports_.ChosenReportProcName(-1); }
    bool empty = false;
    bool failCount = false;

private:
    clsReports &reports_;
};

class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() {
        tovrin.PathToApplicationINI(path("VXDesign.INI"));
        tovrin.PathToClient(path("Client.DAT"));
        tovrin.PathToWindowPositionsINI(path("WindowPositions.INI"));
        application.ini = path("VXDesign.INI");
    }

    std::string path(const std::string &name) const { return (dir / name).string(); }
    std::string readFile(const std::string &name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    reports_ui::PreviewLinks links() {
        reports_ui::PreviewLinks l;
        l.catalogue = &catalogue;
        l.runReport = [this](const std::string &procName, vx::printview::PrintCanvas &canvas) {
            runs.push_back(procName);
            // A report that cannot run says why in words for the user, as a design without
            // results does.
            if (failure)
                throw vx::UserMessage(failure);
            canvas.StartDoc();
            for (int page = 1; page <= pages; ++page) {
                if (page > 1)
                    canvas.NewPage();
                canvas.Text(procName + " page " + std::to_string(page));
            }
            canvas.EndDoc();
        };
        l.mainPrinter = &mainPrinter;
        l.mainPrintTooltip = [this](const QString &tooltip) { mainTooltip = tooltip; };
        l.pathToWindowPositionsINI = path("WindowPositions.INI");
        l.saveWindowPositions = false;
        return l;
    }

    // A loaded preview of the report, shown.
    frmPreview &open(const std::string &report) {
        preview = std::make_unique<frmPreview>(links());
        preview->Report(report);
        preview->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        return *preview;
    }

    // Runs the action on the modal dialog once it is shown.
    template <class Dialog> void whenShown(std::function<void(Dialog &)> action) {
        QTimer::singleShot(0, [action] {
            auto *dialog = dynamic_cast<Dialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }

    vxtest::TempDir dir;
    vx::ui::MessageRecorder messages;
    clsTovrin tovrin;
    Application application;
    Document document;
    clsReports reports{application, document};
    Catalogue catalogue{reports};
    vx::printview::PrintCanvas mainPrinter;
    int pages = 1;
    const char *failure = nullptr;
    std::vector<std::string> runs;
    QString mainTooltip;
    std::unique_ptr<frmPreview> preview;
};

} // namespace previewtest
