#pragma once
#include "platform/printview/PrintTarget.h"
#include "platform/printview/PrinterSettings.h"

#include <string>
#include <vector>

class QWidget;

// The printers of the desktop: which are installed, the set-up a new canvas starts with, the
// set-up dialog and printing a laid-out document on one of them.
namespace vx::printview {

std::vector<std::string> InstalledPrinters();

// The set-up for a list of installed printers and the desktop's default among them: the
// default printer (else the first one) on A4 portrait, or the "PDF file" device when no
// printer is installed, so preview and PDF never need a printer.
PrinterSettings SettingsForPrinters(const std::vector<std::string> &installed,
                                    const std::string &defaultPrinter);
// The same for the printers installed now.
PrinterSettings DefaultPrinterSettings();

// The printer set-up dialog: printer, paper, orientation, copies, collation and duplex; the
// margins are the report's and are kept. On the "PDF file" device it is the page set-up of the
// PDF page: paper, orientation and margins. Returns true and the chosen set-up when the user
// confirms, false and the set-up unchanged otherwise (and always on a platform without a
// screen).
bool ShowPrinterSetup(PrinterSettings &settings, QWidget *parent);

// Prints on the installed printer the set-up names; the "PDF file" device writes the PDF file
// given here (atomically) instead.
class PrinterTarget : public PrintTarget {
public:
    explicit PrinterTarget(std::string pdfPath = {}) : pdfPath_(std::move(pdfPath)) {}
    void PdfPath(std::string path) { pdfPath_ = std::move(path); }
    void PrintPages(const PageModel &model, const PrinterSettings &settings, int fromPage,
                    int toPage) override;

private:
    std::string pdfPath_;
};

} // namespace vx::printview
