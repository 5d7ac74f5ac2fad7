#pragma once
// What the print preview takes from the program around it: the report catalogue, a report run
// on a fresh report object, the main window's printer set-up, its Print button's tooltip, the
// help line and help contents, the window-positions settings, the print dialog and the word
// output. The main window's services fill it; tests give fakes.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/ShellWindowLinks.h"

namespace vx::printview {
class PrintCanvas;
class PrinterRoles;
} // namespace vx::printview
namespace shell {
class PrintDialogService;
class WordOutputService;
} // namespace shell

namespace reports_ui {

// The report catalogue as the preview's report tabs ask it. A failing ReportCount counts as no
// reports.
class PreviewCatalogue {
public:
    virtual ~PreviewCatalogue() = default;
    virtual int32_t ReportCount() = 0;
    virtual std::string ReportName(int32_t Index) = 0;
    virtual std::string ReportProcName(int32_t Index) = 0;
    virtual void ChosenReport(int32_t Index) = 0;
    // The procedure name of the chosen report.
    virtual std::string ChosenReportProcName() = 0;
};

struct PreviewLinks {
    // Owner, help line and the Help menu's contents command.
    shell::ShellWindowLinks window;
    PreviewCatalogue *catalogue = nullptr;
    // Runs the named report procedure into the canvas on a new report object.
    std::function<void(const std::string &procName, vx::printview::PrintCanvas &canvas)> runReport;
    // The main window's printer: its set-up is copied in at load and back at close.
    vx::printview::PrintCanvas *mainPrinter = nullptr;
    // Sets the tooltip of the main window's Print button.
    std::function<void(const QString &tooltip)> mainPrintTooltip;
    std::string pathToWindowPositionsINI;
    bool saveWindowPositions = true;
    // The printer roles over the preview's canvas, which the print dialog binds and which print
    // and set up; a printer of the desktop (or the PDF file) when not given.
    std::function<std::unique_ptr<vx::printview::PrinterRoles>(vx::printview::PrintCanvas &)>
        printerFor;
    // The print dialog; none: printing on a printer is not available.
    shell::PrintDialogService *printDialog = nullptr;
    // The word output object created at start-up; none: not created.
    shell::WordOutputService *wordOutput = nullptr;
};

} // namespace reports_ui
