#pragma once
// The print dialog and the help calls. The object keeps three views of the printer in step:
// the print dialog's records, the program's current printer and the print-preview printer
// bound to it (the main window's or the preview's), whose set-up the reports print with.
// Help contents and keyword search open the help window on the program's help pages.
//
// The print commands bind their printer, set the owner and the flags, then call ShowPrinter;
// after a confirmed dialog they print FromPage..ToPage when Flags has PD_PAGENUMS, and read
// PrinterCollate and Copies to decide who makes the copies.
//
// Every step of ShowPrinter writes a trace line to the program's log. Window handles and
// memory addresses mean nothing here and are not traced.

#include <cstdint>
#include <memory>
#include <string>

#include "shell/PrintDialogRecords.h"

class QWidget;

namespace vx::printview {
class PrinterRoles;
}

namespace shell {

// The help window: contents, or the keyword search of a help file.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void ShowContents(const std::string &HelpFile) = 0;
    // An empty key opens the search with no keyword.
    virtual void ShowSearch(const std::string &HelpFile, const std::string &HelpKey) = 0;
    // The page of a window (the form's name), or the contents when no page is the window's.
    virtual void ShowWindowHelp(const std::string &HelpFile, const std::string &Window) {
        (void)Window;
        ShowContents(HelpFile);
    }
};

} // namespace shell

class clsQSCommonDialog {
public:
    static constexpr int32_t kHelpContents = 3;
    static constexpr int32_t kHelpPartialKey = 261;
    // The page of the window named by HelpKey (F1 in a window).
    static constexpr int32_t kHelpKey = 257;

    // The current printer starts as the backend's default printer, on A4 portrait, one copy,
    // simplex. The backend is asked for that printer when the printer is first needed, not here.
    clsQSCommonDialog(std::shared_ptr<shell::PrintDialogBackend> backend,
                      std::shared_ptr<shell::HelpViewer> help);
    ~clsQSCommonDialog();
    clsQSCommonDialog(const clsQSCommonDialog &) = delete;
    clsQSCommonDialog &operator=(const clsQSCommonDialog &) = delete;

    // Page limits and range; every write keeps Min <= FromPage <= ToPage <= Max, a Max of -1
    // meaning no upper limit.
    int16_t Min() const { return min_; }
    void Min(int16_t V);
    int16_t Max() const { return max_; }
    void Max(int16_t V);
    int16_t FromPage() const { return fromPage_; }
    void FromPage(int16_t V);
    int16_t ToPage() const { return toPage_; }
    void ToPage(int16_t V);

    int32_t Flags() const { return flags_; }
    // Also sets the bound printer's collation from bit PD_COLLATE.
    void Flags(int32_t value);

    QWidget *Parent() const { return parent_; }
    void Parent(QWidget *form) { parent_ = form; }

    // Binds a print-preview printer and copies its set-up to the current printer; nullptr only
    // clears the binding.
    void VSPrinter(vx::printview::PrinterRoles *printer);
    vx::printview::PrinterRoles *VSPrinter() const { return printer_; }

    // The current printer. A write the printer refuses (an unknown device, a code outside its
    // range, fewer than one copy) keeps the previous value; a bound printer is brought in step.
    std::string PrinterDeviceName() const { return Printer().deviceName; }
    void PrinterDeviceName(const std::string &name);
    int32_t PrinterWidth() const { return current_.width_tw; }
    void PrinterWidth(int32_t width_tw);
    int16_t Orientation() const { return current_.orientation; } // 1 portrait, 2 landscape
    void Orientation(int16_t value);
    int16_t Copies() const { return current_.copies; }
    void Copies(int16_t value);
    bool PrinterCollate() const { return (flags_ & shell::PD_COLLATE) != 0; }
    void PrinterCollate(bool value);
    int16_t PrinterDuplex() const { return current_.duplex; } // 1 simplex, 2 horizontal, 3 vertical
    void PrinterDuplex(int16_t value);

    int16_t HelpCommand() const { return helpCommand_; }
    void HelpCommand(int16_t value) { helpCommand_ = value; }
    int32_t HelpContext() const { return helpContext_; }
    void HelpContext(int32_t value) { helpContext_ = value; }
    std::string HelpFile() const { return helpFile_; }
    void HelpFile(const std::string &value) { helpFile_ = value; }
    std::string HelpKey() const { return helpKey_; }
    void HelpKey(const std::string &value) { helpKey_ = value; }

    // Contents (command 3), keyword search (261) or a window's page (257) of HelpFile; any
    // other command does nothing.
    void ShowHelp();

    // Shows the print dialog; true when the user confirmed it.
    bool ShowPrinter();

    // The records ShowPrinter hands the dialog for the current state.
    shell::PrintDialogRequest BuildRequest() const;

private:
    struct CurrentPrinter {
        std::string deviceName;
        std::string driverName;
        std::string port;
        int32_t width_tw = 0;
        int16_t orientation = 1;
        int16_t copies = 1;
        int16_t duplex = 1;
    };

    // The current printer, the default printer filled in on the first call: finding it loads
    // the system's print support and may ask a print server, which start-up should not wait for.
    const CurrentPrinter &Printer() const;

    void trace(const std::string &text) const;
    template <typename T> void trace(const char *label, const T &value) const;

    std::shared_ptr<shell::PrintDialogBackend> backend_;
    std::shared_ptr<shell::HelpViewer> help_;
    mutable CurrentPrinter current_;
    mutable bool printerKnown_ = false;

    int16_t min_ = 1;
    int16_t max_ = -1;
    int16_t fromPage_ = 1;
    int16_t toPage_ = 1;
    int32_t flags_ = 0;
    QWidget *parent_ = nullptr;
    vx::printview::PrinterRoles *printer_ = nullptr;

    int16_t helpCommand_ = 0;
    int32_t helpContext_ = 0;
    std::string helpFile_;
    std::string helpKey_;
};

// The print dialog object made at start-up; null when it could not be created.
extern std::unique_ptr<clsQSCommonDialog> g_objCommonDialog;
