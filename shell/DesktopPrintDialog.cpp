/*
 * Adapts Qt's printers and print dialog to the print-dialog records. Printers and DefaultPrinter
 * list what QPrinterInfo finds. Show turns a request's device mode and dialog record into a
 * QPrinter and a QPrintDialog and runs the dialog modally. It then writes the user's choices back
 * into copies of those records. A nullopt answer means either that no dialog could be shown or
 * that the user cancelled.
 */
#include "shell/DesktopPrintDialog.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/printview/PrinterSettings.h"

namespace shell {
namespace {

// A maximum page of this value is read as having no upper limit, and the dialog is given 9999 in
// its place.
constexpr int kNoUpperPage = 65535;

// Only the printer's name and its make and model come from Qt; the third field stays empty for
// every printer.
InstalledPrinter Describe(const QPrinterInfo &info) {
    return {info.printerName().toStdString(), info.makeAndModel().toStdString(), std::string()};
}

InstalledPrinter PdfDevice() {
    return {vx::printview::kPdfDeviceName, std::string(), std::string()};
}

// The offscreen and minimal Qt platforms have no screen to show a dialog on; every other platform
// is taken to have one.
bool HasScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Strips trailing spaces only, which a padded device name carries: "Printer   " gives "Printer",
// and a name of spaces alone gives an empty string.
std::string Trimmed(const std::string &text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace

std::vector<InstalledPrinter> DesktopPrintDialog::Printers() const {
    std::vector<InstalledPrinter> printers;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        printers.push_back(Describe(info));
    // With no printer installed the PDF device is the one entry, so the list is never empty and
    // DefaultPrinter can take its front.
    if (printers.empty())
        printers.push_back(PdfDevice());
    return printers;
}

InstalledPrinter DesktopPrintDialog::DefaultPrinter() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return Describe(info);
    return Printers().front();
}

std::optional<PrintDialogBackend::Answer>
DesktopPrintDialog::Show(const PrintDialogRequest &request) {
    // Answering nullopt here makes a run without a screen look the same as a cancelled dialog.
    if (!HasScreen())
        return std::nullopt;
    const std::string device = Trimmed(request.devMode.dmDeviceName);
    // The trimmed name is compared exactly; any other name, known or not, is handed to Qt as a
    // printer name.
    const bool toPdf = device == vx::printview::kPdfDeviceName;
    const int32_t flags = request.dialog.Flags;

    QPrinter printer(QPrinter::HighResolution);
    if (toPdf)
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(QString::fromStdString(device));
    QPageLayout layout = printer.pageLayout();
    // Orientation 2 in the device mode maps to landscape and every other value to portrait; the
    // same mapping is used in reverse at the end.
    layout.setOrientation(request.devMode.dmOrientation == 2 ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    printer.setPageLayout(layout);
    // A copy count below 1 is raised to 1.
    printer.setCopyCount(std::max<int>(1, request.devMode.dmCopies));
    printer.setCollateCopies((flags & PD_COLLATE) != 0);

    QPrintDialog dialog(&printer, request.owner);
    // Printing into a file is the one way to print when no printer is installed.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, toPdf || (flags & PD_HIDEPRINTTOFILE) == 0);
    // Each option is offered unless the request's flags turn it off; collation is always offered.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, (flags & PD_NOSELECTION) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, (flags & PD_NOPAGENUMS) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    // Example: nMinPage 0, nMaxPage 65535, nFromPage 0 and nToPage 3 give a range of 1 to 9999
    // with pages 1 to 3 preselected; a maximum below the minimum is raised to it.
    const int lowest = std::max<int>(1, request.dialog.nMinPage);
    const int highest = std::max<int>(
        lowest, request.dialog.nMaxPage == kNoUpperPage ? 9999 : request.dialog.nMaxPage);
    dialog.setMinMax(lowest, highest);
    printer.setFromTo(std::clamp<int>(request.dialog.nFromPage, lowest, highest),
                      std::clamp<int>(request.dialog.nToPage, lowest, highest));
    // The page-range choice is preselected only when the request asks for it; otherwise Qt's
    // default range stands.
    if (flags & PD_PAGENUMS)
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    // Any result but Accepted, including closing the window, counts as a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    Answer answer;
    answer.dialog = request.dialog;
    // Qt's printers collate themselves: the copies and collation come back in the device mode.
    int32_t returned = flags & ~(PD_PAGENUMS | PD_SELECTION | PD_COLLATE);
    // The range flags are rebuilt from what the user picked, so at most one of page numbers and
    // selection ends up set.
    if (dialog.printRange() == QAbstractPrintDialog::PageRange)
        returned |= PD_PAGENUMS;
    else if (dialog.printRange() == QAbstractPrintDialog::Selection)
        returned |= PD_SELECTION;
    answer.dialog.Flags = returned;
    // The clamp and setMinMax above keep these within the dialog's range, which fits the record's
    // 16-bit fields.
    answer.dialog.nFromPage = static_cast<uint16_t>(printer.fromPage());
    answer.dialog.nToPage = static_cast<uint16_t>(printer.toPage());
    // The dialog record's copy count stays 1 because the copies travel in the device mode instead.
    answer.dialog.nCopies = 1;

    // A printer is named only for native output to a named printer; file or PDF output is reported
    // as the PDF device together with the chosen file name.
    InstalledPrinter chosen = PdfDevice();
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        chosen = Describe(QPrinterInfo::printerInfo(printer.printerName()));
    else
        answer.outputFile = printer.outputFileName().toStdString();
    answer.devNames = DevNamesRecord::For(chosen.driverName, chosen.deviceName, chosen.port);
    // The request's device mode is copied first, so fields the dialog does not touch keep their
    // values.
    answer.devMode = request.devMode;
    // The name is padded back to the record's fixed length, which reverses Trimmed.
    answer.devMode.dmDeviceName = PadTo(chosen.deviceName, DevModeRecord::kDeviceNameLength);
    answer.devMode.dmCopies = static_cast<int16_t>(std::max(1, printer.copyCount()));
    answer.devMode.dmCollate = printer.collateCopies() ? 1 : 0;
    // Long-side duplex is written as 2 and short-side as 3; simplex and any other Qt mode are
    // written as 1.
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
        answer.devMode.dmDuplex = 2;
        break;
    case QPrinter::DuplexShortSide:
        answer.devMode.dmDuplex = 3;
        break;
    default:
        answer.devMode.dmDuplex = 1;
        break;
    }
    answer.devMode.dmOrientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    return answer;
}

} // namespace shell
