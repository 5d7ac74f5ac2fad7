/*
 * Plays the printer roles on a print canvas, with a PrinterTarget attached to the canvas for as
 * long as this printer lives. Every role reaches the canvas through SetUp, which first loads the
 * desktop's default printer when the own-canvas constructor left that owed. On the PDF device a
 * print takes its file from the print dialog's name, from the path already chosen in this print,
 * or from a save dialog, then hands it to the target and lets the canvas print.
 */
#include "platform/printview/PrinterRoles.h"

#include <filesystem>

#include "platform/printview/Printers.h"
#include "platform/ui/FileDialogs.h"

namespace vx::printview {

// canvas_ is bound to *ownCanvas_, which works only because ownCanvas_ is declared before canvas_
// and so is already made.
CanvasPrinter::CanvasPrinter()
    : ownCanvas_(std::make_unique<PrintCanvas>()), canvas_(*ownCanvas_),
      target_(std::make_unique<PrinterTarget>()), defaultPrinterOwed_(true) {
    canvas_.AttachPrintTarget(target_.get());
}

CanvasPrinter::CanvasPrinter(PrintCanvas &canvas)
    : canvas_(canvas), target_(std::make_unique<PrinterTarget>()) {
    canvas_.AttachPrintTarget(target_.get());
}

// The target dies with this printer while a borrowed canvas may live on, so the canvas must stop
// pointing at it.
CanvasPrinter::~CanvasPrinter() {
    canvas_.AttachPrintTarget(nullptr);
}

PrintCanvas &CanvasPrinter::SetUp() const {
    if (defaultPrinterOwed_) {
        defaultPrinterOwed_ = false;
        canvas_.Settings(DefaultPrinterSettings());
    }
    return canvas_;
}

int CanvasPrinter::NDevices() const {
    const auto installed = InstalledPrinters().size();
    // No installed printer still counts as one device, the PDF file.
    return installed > 0 ? static_cast<int>(installed) : 1;
}

bool CanvasPrinter::PrinterSetup(QWidget *parent) {
    PrinterSettings settings = SetUp().Settings();
    if (!ShowPrinterSetup(settings, parent))
        return false;
    canvas_.Settings(settings);
    return true;
}

void CanvasPrinter::PreviewMode(bool keepPages) {
    // A new print forgets the file of the last one, so its first PrintPages asks again; later
    // calls in the same print reuse it.
    if (keepPages)
        pdfPath_.clear();
}

std::string CanvasPrinter::AskPdfFile() const {
    vx::ui::FileDialogOptions options;
    options.title = "Save Report as PDF";
    options.filter = "PDF Files (*.pdf)|*.pdf";
    options.defaultExt = "pdf";
    options.flags = vx::ui::cdlOFNOverwritePrompt | vx::ui::cdlOFNPathMustExist;
    options.initialDir = vx::ui::StartFolder(proposal_.lastFolder ? proposal_.lastFolder() : "");
    // With its extension: a report name with a dot in it ("Level 3.1") would otherwise be
    // taken as having one, and the file would be written without ".pdf".
    const std::string name =
        proposal_.name ? vx::ui::PlainFileName(proposal_.name()) : std::string();
    if (!name.empty())
        options.fileName = name + ".pdf";
    options.parent = proposal_.parent ? proposal_.parent() : nullptr;
    const vx::ui::FileDialogResult chosen = vx::ui::CurrentFileDialogs().showSave(options);
    if (!chosen.accepted)
        return {};
    return vx::ui::WithDefaultExtension(chosen.fileName, "pdf");
}

void CanvasPrinter::PrintPages(int From, int To) {
    bool asked = false;
    if (SetUp().DeviceName() == kPdfDeviceName) {
        // A name from the print dialog serves one print only.
        if (pdfPath_.empty() && !namedFile_.empty()) {
            pdfPath_ = vx::ui::WithDefaultExtension(namedFile_, "pdf");
            namedFile_.clear();
        }
        if (pdfPath_.empty()) {
            pdfPath_ = AskPdfFile();
            // Cancelled: nothing is printed and pdfPath_ stays empty, so the next call asks again.
            if (pdfPath_.empty())
                return;
            asked = true;
        }
        target_->PdfPath(pdfPath_);
    }
    canvas_.PrintDoc(From, To);
    // Only a file that was written makes its folder the one to start in next time.
    if (asked && proposal_.keepFolder)
        proposal_.keepFolder(std::filesystem::path(pdfPath_).parent_path().string());
}

} // namespace vx::printview
