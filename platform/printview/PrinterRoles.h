#pragma once
// The roles of the print-preview control that direct printing uses: how many printers exist,
// which one is current, its set-up dialog, keeping drawn pages, the copy count, whether the
// driver collates, the pages held and printing a range of them, and the canvas the reports
// draw into. CanvasPrinter plays them on a print canvas; tests put a recording fake in place.
//
// Without any installed printer the "PDF file" device counts as the printer, so set-up and
// preview work and printing writes a PDF file, whose name is asked for once a print.

#include <functional>
#include <memory>
#include <string>

#include "platform/printview/PrintCanvas.h"

class QWidget;

namespace vx::printview {

class PrinterTarget;

// What the save dialog of a print into a PDF file proposes, which only the program around the
// printer knows, each asked when the dialog opens: the folder used last for a PDF ("" before the
// first: the documents folder), the report's name (made a plain file name here), and the window
// the dialog belongs to. keepFolder is told the folder of each PDF file written, for the next.
struct PdfFileProposal {
    std::function<std::string()> lastFolder;
    std::function<void(const std::string &folder)> keepFolder;
    std::function<std::string()> name;
    std::function<QWidget *()> parent;
};

class PrinterRoles {
public:
    virtual ~PrinterRoles() = default;
    // Installed printer devices (1, the PDF file, when none is installed).
    virtual int NDevices() const = 0;
    // The current device's name.
    virtual std::string Device() const = 0;
    // The printer set-up dialog; true when it was confirmed.
    virtual bool PrinterSetup(QWidget *parent) = 0;
    // True: a new print begins; the pages drawn from now on are kept for printing.
    virtual void PreviewMode(bool keepPages) = 0;
    virtual int Copies() const = 0;
    virtual void Copies(int copies) = 0;
    // Whether the printer makes (collated) copies itself.
    virtual bool DriverCollates() const = 0;
    virtual int PageCount() const = 0;
    // Prints pages From to To (1-based, inclusive) once.
    virtual void PrintPages(int From, int To) = 0;
    // The file the next print on the PDF device goes into, as the print dialog's print-to-file
    // box named it; without one that print asks for the file. Printers that write no files
    // ignore it.
    virtual void PrintToFile(const std::string & /*path*/) {}
    // What the reports draw into.
    virtual PrintCanvas &Canvas() = 0;
};

class CanvasPrinter : public PrinterRoles {
public:
    // A printer with a canvas of its own, set up for the desktop's default printer when it is
    // first used (asking the desktop for its printers loads the print system, which a program
    // that never prints should not wait for).
    CanvasPrinter();
    // A printer over a canvas held elsewhere (a preview's), which must outlive it; the canvas
    // keeps its set-up.
    explicit CanvasPrinter(PrintCanvas &canvas);
    ~CanvasPrinter() override;

    int NDevices() const override;
    std::string Device() const override { return SetUp().DeviceName(); }
    bool PrinterSetup(QWidget *parent) override;
    void PreviewMode(bool keepPages) override;
    int Copies() const override { return SetUp().Copies(); }
    void Copies(int copies) override { SetUp().Copies(copies); }
    // Qt's printer makes the copies, collated as set up; a PDF file is written once.
    bool DriverCollates() const override { return true; }
    int PageCount() const override { return SetUp().PageCount(); }
    // On the PDF device asks for the file first, unless the print dialog named it; nothing is
    // printed when that is cancelled.
    void PrintPages(int From, int To) override;
    void PrintToFile(const std::string &path) override { namedFile_ = path; }
    PrintCanvas &Canvas() override { return SetUp(); }
    // Without a proposal the PDF dialog starts in the documents folder with no name.
    void ProposePdfFile(PdfFileProposal proposal) { proposal_ = std::move(proposal); }

private:
    // The canvas, set up for the default printer first if that is still owed.
    PrintCanvas &SetUp() const;
    // The PDF file asked for in the save dialog; "" when it was cancelled.
    std::string AskPdfFile() const;

    std::unique_ptr<PrintCanvas> ownCanvas_;
    PrintCanvas &canvas_;
    std::unique_ptr<PrinterTarget> target_;
    std::string pdfPath_;
    std::string namedFile_; // from the print dialog, for the next print
    PdfFileProposal proposal_;
    mutable bool defaultPrinterOwed_ = false;
};

} // namespace vx::printview
