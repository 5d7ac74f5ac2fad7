/*
 * Keeps the print settings (page range, dialog flags, the current printer's device, driver and
 * port, paper width, orientation, copies, duplex and help command). When a preview printer is
 * attached, each setter also copies its value onto that printer's canvas. ShowPrinter builds a
 * dialog request from these settings, logs every field to the error log and shows it through the
 * backend. It then feeds the answer back through the same setters, so the settings and the canvas
 * follow the user's choice. The printer's identity is filled lazily from the backend's default
 * printer the first time Printer() is asked.
 */
#include "shell/clsQSCommonDialog.h"

#include <QPageSize>
#include <algorithm>
#include <cmath>

#include "common/Globals.h"
#include "platform/printview/PrinterRoles.h"

// The process-wide instance; null until something creates it.
std::unique_ptr<clsQSCommonDialog> g_objCommonDialog;

namespace {

using vx::printview::PrintCanvas;

// A4 portrait, the paper a new run starts with.
constexpr int32_t kA4Width_tw = 11906;

// Each overload turns a traced value into log text: bool as "True"/"False", device-name strings
// with zeros shown, other values through std::to_string.
std::string General(bool value) {
    return value ? "True" : "False";
}
std::string General(const std::string &value) {
    // The packed device names hold zero characters; the log shows them as "|".
    std::string shown = value;
    std::replace(shown.begin(), shown.end(), '\0', '|');
    return shown;
}
template <typename T> std::string General(T value) {
    return std::to_string(value);
}

// The print-preview printer's codes for the current printer's orientation and duplex.
int PreviewOrientation(int16_t printerOrientation) {
    // Current-printer code 2 becomes preview code 1 and every other code 0; VSPrinter maps back
    // the other way, 0 to 1 and 1 to 2.
    return printerOrientation == 2 ? 1 : 0;
}
// Duplex codes of the current printer and of the preview printer map 2 <-> 3; the mapping is
// its own inverse.
int16_t SwapDuplex(int code) {
    // Unknown codes give 0, which callers treat as "leave duplex alone"; for example
    // SwapDuplex(SwapDuplex(2)) is 2.
    switch (code) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 0;
    }
}

// Sets the canvas's paper to the standard size that is this wide as the paper lies now; a
// width no standard size has leaves the paper as it is.
void SetPaperWidth(PrintCanvas &canvas, double width_tw) {
    // A width already within one twip of the page is left alone, so a paper size that already fits
    // is not replaced by a standard one.
    if (std::abs(canvas.PageWidth() - width_tw) < 1.0)
        return;
    const bool landscape = canvas.Orientation() == vx::printview::Orientation::Landscape;
    for (QPageSize::PageSizeId id :
         {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal}) {
        const QSizeF points = QPageSize(id).size(QPageSize::Point);
        // Points times 20 gives twips. Across a landscape page is the long side, hence the height.
        // A4 portrait is 595 pt, which gives 11900 tw.
        const double across_tw = (landscape ? points.height() : points.width()) * 20.0;
        // The 20-twip (one point) tolerance absorbs rounding: 11900 against the stored 11906
        // differs by 6, so A4 is chosen.
        if (std::abs(across_tw - width_tw) < 20.0) {
            canvas.PaperSize(id);
            return;
        }
    }
}

} // namespace

clsQSCommonDialog::clsQSCommonDialog(std::shared_ptr<shell::PrintDialogBackend> backend,
                                     std::shared_ptr<shell::HelpViewer> help)
    : backend_(std::move(backend)), help_(std::move(help)) {
    // A run starts with the A4 width until a printer or the dialog supplies another.
    current_.width_tw = kA4Width_tw;
}

const clsQSCommonDialog::CurrentPrinter &clsQSCommonDialog::Printer() const {
    // printerKnown_ is set before the backend is asked, so the default printer is looked up at
    // most once; without a backend the names stay empty.
    if (!printerKnown_) {
        printerKnown_ = true;
        if (backend_) {
            const shell::InstalledPrinter printer = backend_->DefaultPrinter();
            current_.deviceName = printer.deviceName;
            current_.driverName = printer.driverName;
            current_.port = printer.port;
        }
    }
    return current_;
}

clsQSCommonDialog::~clsQSCommonDialog() = default;

// --- Page limits -----------------------------------------------------------------------------

void clsQSCommonDialog::Min(int16_t V) {
    // Pulls the other limits up so none lies below the new minimum. For example, from 1, to 3, max
    // 10, then Min(5) gives from 5, to 5, max 10, min 5.
    fromPage_ = std::max(fromPage_, V);
    toPage_ = std::max(toPage_, V);
    if (max_ != -1)
        max_ = std::max(max_, V);
    min_ = V;
}

void clsQSCommonDialog::Max(int16_t V) {
    // -1 means no upper limit, so the other limits are left as they are; any other value pulls
    // them down to it.
    if (V != -1) {
        toPage_ = std::min(toPage_, V);
        fromPage_ = std::min(fromPage_, V);
        min_ = std::min(min_, V);
    }
    max_ = V;
}

void clsQSCommonDialog::FromPage(int16_t V) {
    // Widens the other limits so that min ≤ from ≤ to ≤ max holds around the new start page, with
    // max left alone at -1.
    toPage_ = std::max(toPage_, V);
    if (max_ != -1)
        max_ = std::max(max_, V);
    min_ = std::min(min_, V);
    fromPage_ = V;
}

void clsQSCommonDialog::ToPage(int16_t V) {
    // Like FromPage: the limits are moved outward so that the new end page fits between them.
    if (max_ != -1)
        max_ = std::max(max_, V);
    fromPage_ = std::min(fromPage_, V);
    min_ = std::min(min_, V);
    toPage_ = V;
}

// --- Flags and the printer --------------------------------------------------------------------

void clsQSCommonDialog::Flags(int32_t value) {
    flags_ = value;
    // The collate bit of the flags is copied onto the canvas immediately.
    if (printer_)
        printer_->Canvas().Collate((flags_ & shell::PD_COLLATE) != 0);
}

void clsQSCommonDialog::VSPrinter(vx::printview::PrinterRoles *printer) {
    printer_ = printer;
    if (!printer_)
        return;
    // Pulls the canvas's current settings into this object through the setters, which also write
    // each value back onto the canvas.
    PrintCanvas &canvas = printer_->Canvas();
    // A canvas device that is not among the backend's printers is replaced on the canvas by the
    // current printer's name.
    PrinterDeviceName(canvas.DeviceName());
    PrinterWidth(static_cast<int32_t>(std::lround(canvas.PageWidth())));
    // Canvas code 0 becomes 1 and code 1 becomes 2; any other value keeps the stored orientation.
    switch (static_cast<int>(canvas.Orientation())) {
    case 0:
        Orientation(1);
        break;
    case 1:
        Orientation(2);
        break;
    default:
        break;
    }
    Copies(static_cast<int16_t>(canvas.Copies()));
    PrinterCollate(canvas.Collate());
    if (const int16_t duplex = SwapDuplex(static_cast<int>(canvas.Duplex())); duplex != 0)
        PrinterDuplex(duplex);
}

void clsQSCommonDialog::PrinterDeviceName(const std::string &name) {
    // Calling Printer() first makes sure the default printer is loaded before comparing. A name
    // that no installed printer has leaves the current printer as it was.
    if (name != Printer().deviceName && backend_) {
        for (const shell::InstalledPrinter &printer : backend_->Printers()) {
            if (printer.deviceName == name) {
                current_.deviceName = printer.deviceName;
                current_.driverName = printer.driverName;
                current_.port = printer.port;
                break;
            }
        }
    }
    if (printer_ && printer_->Canvas().DeviceName() != current_.deviceName)
        printer_->Canvas().DeviceName(current_.deviceName);
}

void clsQSCommonDialog::PrinterWidth(int32_t width_tw) {
    // A non-positive width keeps the previous width, which is still reapplied to the canvas.
    if (width_tw > 0)
        current_.width_tw = width_tw;
    if (printer_)
        SetPaperWidth(printer_->Canvas(), static_cast<float>(current_.width_tw));
}

void clsQSCommonDialog::Orientation(int16_t value) {
    // Values other than 1 and 2 are ignored, but the kept orientation is still pushed to the
    // canvas.
    if (value == 1 || value == 2)
        current_.orientation = value;
    if (printer_)
        printer_->Canvas().Orientation(
            static_cast<vx::printview::Orientation>(PreviewOrientation(current_.orientation)));
}

void clsQSCommonDialog::Copies(int16_t value) {
    // Counts below 1 are ignored; the kept count still goes to the canvas.
    if (value >= 1)
        current_.copies = value;
    if (printer_)
        printer_->Canvas().Copies(current_.copies);
}

void clsQSCommonDialog::PrinterCollate(bool value) {
    // Keeps the PD_COLLATE bit of flags_ in step, so the next request carries it.
    if (value)
        flags_ |= shell::PD_COLLATE;
    else
        flags_ &= ~shell::PD_COLLATE;
    if (printer_)
        printer_->Canvas().Collate(value);
}

void clsQSCommonDialog::PrinterDuplex(int16_t value) {
    // Only codes 1 to 3 are stored; the canvas gets the swapped code of what is kept.
    if (value >= 1 && value <= 3)
        current_.duplex = value;
    if (printer_)
        printer_->Canvas().Duplex(static_cast<vx::printview::Duplex>(SwapDuplex(current_.duplex)));
}

// --- Help -------------------------------------------------------------------------------------

void clsQSCommonDialog::ShowHelp() {
    if (!help_)
        return;
    // Any other help command shows nothing.
    if (helpCommand_ == kHelpContents)
        help_->ShowContents(helpFile_);
    else if (helpCommand_ == kHelpPartialKey)
        help_->ShowSearch(helpFile_, helpKey_);
    else if (helpCommand_ == kHelpKey)
        help_->ShowWindowHelp(helpFile_, helpKey_);
}

// --- The print dialog -------------------------------------------------------------------------

void clsQSCommonDialog::trace(const std::string &text) const {
    // Without an error log, tracing is silent.
    if (g_objErrorLog)
        g_objErrorLog->Output(text);
}

template <typename T> void clsQSCommonDialog::trace(const char *label, const T &value) const {
    // Each label ends in "[" and the value is closed with "]", for example ".Flags = [256]".
    trace(std::string(label) + General(value) + "]");
}

shell::PrintDialogRequest clsQSCommonDialog::BuildRequest() const {
    shell::PrintDialogRequest request;
    request.owner = parent_;
    request.dialog.Flags = flags_;
    request.dialog.nFromPage = static_cast<uint16_t>(fromPage_);
    request.dialog.nToPage = static_cast<uint16_t>(toPage_);
    request.dialog.nMinPage = static_cast<uint16_t>(min_);
    request.dialog.nMaxPage = static_cast<uint16_t>(max_); // no limit (-1) is 65535
    const CurrentPrinter &current = Printer();
    // The device name is padded to the fixed length of the DEVMODE name field.
    request.devMode.dmDeviceName =
        shell::PadTo(current.deviceName, shell::DevModeRecord::kDeviceNameLength);
    request.devMode.dmFields =
        shell::DM_ORIENTATION | shell::DM_COPIES | shell::DM_DUPLEX | shell::DM_COLLATE;
    request.devMode.dmOrientation = current_.orientation;
    request.devMode.dmCopies = current_.copies;
    // Packs driver, device and port into one record with offsets to each.
    request.devNames =
        shell::DevNamesRecord::For(current.driverName, current.deviceName, current.port);
    return request;
}

bool clsQSCommonDialog::ShowPrinter() {
    const shell::PrintDialogRequest request = BuildRequest();
    trace("Before PrintDlg initialisation");
    trace(".lStructSize = [", request.dialog.lStructSize);
    trace(".Flags = [", request.dialog.Flags);
    trace(".nToPage = [", request.dialog.nToPage);
    trace(".nMinPage = [", request.dialog.nMinPage);
    trace(".nMaxPage = [", request.dialog.nMaxPage);
    trace("After PrintDlg initialisation");
    trace("Before DevMode initialisation");
    trace(".dmDeviceName = [", request.devMode.dmDeviceName);
    trace(".dmSize = [", request.devMode.dmSize);
    trace(".dmFields = [", request.devMode.dmFields);
    trace(".dmOrientation = [", request.devMode.dmOrientation);
    trace(".dmCopies = [", request.devMode.dmCopies);
    trace("After DevMode initialisation");
    trace("Before DevName initialisation");
    trace(".wDriverOffset = [", request.devNames.wDriverOffset);
    trace(".wDeviceOffset = [", request.devNames.wDeviceOffset);
    trace(".wOutputOffset = [", request.devNames.wOutputOffset);
    trace(".wDefault = [", request.devNames.wDefault);
    trace(".extra = [", request.devNames.extra);
    trace("After DevName initialisation");
    trace("Before PrintDialog");

    std::optional<shell::PrintDialogBackend::Answer> answer;
    // Without a backend the dialog counts as cancelled.
    if (backend_)
        answer = backend_->Show(request);
    // On cancel every setting stays as it was.
    if (!answer) {
        trace("ShowPrinter = [", false);
        return false;
    }
    trace("After PrintDialog");
    // The chosen device and driver are read at their offsets in the answer's DEVNAMES record.
    const std::string device = answer->devNames.TextAt(answer->devNames.wDeviceOffset);
    const std::string driver = answer->devNames.TextAt(answer->devNames.wDriverOffset);
    trace("strPrinterName = [", device);
    trace("strDriverName = [", driver);
    PrinterDeviceName(device);
    trace("PrinterDeviceName = [", PrinterDeviceName());
    // The file named in the dialog is where this print goes: nobody is asked for it again.
    if (printer_ && !answer->outputFile.empty())
        printer_->PrintToFile(answer->outputFile);

    trace("Before PrintDlg");
    // Flags is applied first, so the PD_PAGENUMS test uses the answer's flags; the collate value
    // it writes to the canvas is overwritten below.
    Flags(answer->dialog.Flags);
    trace("Flags = [", flags_);
    // The page range is taken only when the user chose pages. For example, an old range of 1–3 and
    // an answer of 5–8: FromPage(5) lifts the end to 5, and ToPage(8) sets 8.
    if (flags_ & shell::PD_PAGENUMS) {
        FromPage(static_cast<int16_t>(answer->dialog.nFromPage));
        ToPage(static_cast<int16_t>(answer->dialog.nToPage));
        trace("FromPage = [", fromPage_);
    }
    trace("After PrintDlg");

    // A driver that cannot collate leaves the copies to the program: the dialog then answers
    // PD_COLLATE and the copy count in its own record.
    const shell::DevModeRecord &mode = answer->devMode;
    if (answer->dialog.Flags & shell::PD_COLLATE) {
        PrinterCollate(true);
        Copies(static_cast<int16_t>(answer->dialog.nCopies));
    } else {
        // Otherwise the driver's own record holds collation (1 meaning collate) and the copy
        // count.
        PrinterCollate(mode.dmCollate == 1);
        Copies(mode.dmCopies);
    }
    trace("PrinterCollate = [", PrinterCollate());
    trace("Copies = [", current_.copies);
    // A code outside 1 to 3 gives 0, which leaves duplex unchanged.
    if (const int16_t duplex = SwapDuplex(mode.dmDuplex); duplex != 0)
        PrinterDuplex(duplex);
    trace("PrinterDuplex = [", current_.duplex);
    // Orientation ignores codes other than 1 and 2, so an unset dmOrientation keeps the previous
    // orientation.
    Orientation(mode.dmOrientation);
    trace("Orientation = [", current_.orientation);
    trace("ShowPrinter = [", true);
    return true;
}
