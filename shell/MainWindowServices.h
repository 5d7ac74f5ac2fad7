#pragma once
// What the main window reaches of the program's later parts: the design forms, the reports and
// their chooser, the print preview, word-processor output, the print dialog and help. Each is
// given as a factory; one that is not given counts as not created, and its command tells the
// user that the feature is not available.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vx::printview {
class PrinterRoles;
}

namespace shell {

// The printed reports: the report chooser and the two reports, drawn by procedure name.
class ReportFramework {
public:
    virtual ~ReportFramework() = default;
    // Shows the report chooser modally; True when it was closed with OK.
    virtual bool GetReportDetails() = 0;
    // With -1 the procedure name of the stored chosen report ("repSummary", "repDetailed").
    virtual std::string ChosenReportProcName(int Report) = 0;
    // Draws the whole report into the target's pages.
    virtual void RunReport(const std::string &ProcName, vx::printview::PrinterRoles &Target) = 0;
};

// The print preview window, shown modally.
class PreviewWindow {
public:
    virtual ~PreviewWindow() = default;
    virtual void Report(const std::string &ProcName) = 0;
    virtual void ShowModal() = 0;
};

// Word-processor output of the chosen report.
class WordOutputService {
public:
    virtual ~WordOutputService() = default;
    virtual void Report(const std::string &ProcName) = 0;
    virtual bool OutputToWord() = 0;
    virtual bool OutputToWordDocument() = 0;
    virtual bool WordInstalled() const = 0;
};

// The print dialog over the printer roles.
class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    virtual void VSPrinter(vx::printview::PrinterRoles *printer) = 0;
    virtual void Parent(QWidget *parent) = 0;
    virtual int32_t Flags() const = 0;
    virtual void Flags(int32_t flags) = 0;
    // True when the dialog was confirmed.
    virtual bool ShowPrinter() = 0;
    virtual int FromPage() const = 0;
    virtual int ToPage() const = 0;
    virtual int Copies() const = 0;
    virtual bool PrinterCollate() const = 0;
};

// The help window: contents (3) or keyword search (261) of a help file.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowHelp(const std::string &HelpFile, int32_t HelpCommand) = 0;
    // The page of a window (F1 in it); the contents where the service has no pages by window.
    virtual void ShowWindowHelp(const std::string &HelpFile, const std::string &Window) {
        (void)Window;
        ShowHelp(HelpFile, 3);
    }
};

// Marks every page of the design wizard (a dynamic property of the page's widget): Next and Back
// replace one page by another, and the main window must find whichever page is open.
inline constexpr const char *kWizardPageProperty = "vxWizardPage";

struct MainWindowServices {
    // Design forms, created as child windows of the main window's document area.
    std::function<QWidget *()> expertForm;      // frmDeckMain
    std::function<QWidget *()> wizard;          // frmFDWizard1
    std::function<QWidget *()> partialLoadForm; // frmPaLoads, opened from the expert form
    // Told when New or Open has replaced the design document: the design forms forget the
    // questions they asked about the last one.
    std::function<void()> designDocumentReplaced;

    // The objects made once at start-up. A factory that throws counts as not created.
    std::function<std::unique_ptr<ReportFramework>()> reports;
    std::function<std::unique_ptr<WordOutputService>()> wordOutput;
    std::function<std::unique_ptr<PrintDialogService>()> printDialog;
    std::function<std::unique_ptr<HelpService>()> help;
    // A new preview window for each preview.
    std::function<std::unique_ptr<PreviewWindow>(QWidget *parent)> preview;
    // The printer roles for direct printing; Qt's printer part when not given.
    std::function<std::unique_ptr<vx::printview::PrinterRoles>()> printer;
};

} // namespace shell
