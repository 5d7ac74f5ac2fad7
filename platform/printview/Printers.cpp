/*
 * Connects printer set-ups to Qt's printing: lists installed printers, picks the starting set-up,
 * runs the set-up dialog and prints a laid-out page model. Configure copies a set-up onto a
 * QPrinter in full-page mode with zero margins, since the report draws its own margins. The dialog
 * shows either the PDF page set-up or Qt's print dialog, reads the choices into a copy of the
 * settings and writes that back only when confirmed. PrinterTarget sends pages to WritePdf on the
 * PDF device, otherwise to RenderPages on a configured QPrinter.
 */
#include "platform/printview/Printers.h"

#include "platform/printview/PageRenderer.h"
#include "platform/printview/PdfOutput.h"
#include "platform/printview/PrintViewError.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace vx::printview {
namespace {

QPrinter::DuplexMode ToQt(Duplex duplex) {
    switch (duplex) {
    case Duplex::LongEdge:
        return QPrinter::DuplexLongSide;
    case Duplex::ShortEdge:
        return QPrinter::DuplexShortSide;
    // Any other duplex value prints one-sided; FromQt likewise maps every other Qt mode to
    // Simplex.
    default:
        return QPrinter::DuplexNone;
    }
}

Duplex FromQt(QPrinter::DuplexMode mode) {
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return Duplex::LongEdge;
    case QPrinter::DuplexShortSide:
        return Duplex::ShortEdge;
    default:
        return Duplex::Simplex;
    }
}

void Configure(QPrinter &printer, const PrinterSettings &settings) {
    printer.setPrinterName(QString::fromStdString(settings.deviceName));
    // Full page with no margins puts the printer's origin at the paper's corner; the report's twip
    // margins are applied when drawing, not by the printer.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(settings.paperSize),
                                      settings.orientation == Orientation::Landscape
                                          ? QPageLayout::Landscape
                                          : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    printer.setCopyCount(settings.copies);
    printer.setCollateCopies(settings.collate);
    printer.setDuplex(ToQt(settings.duplex));
}

// 1440 twips per inch over 25.4 mm per inch, about 56.69, so a 1440-twip margin is 25.4 mm.
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

// Without a printer the set-up is the PDF page's: paper, orientation and margins.
bool ShowPdfPageSetup(QPrinter &printer, PrinterSettings &settings, QWidget *parent) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(settings.paperSize),
                                      settings.orientation == Orientation::Landscape
                                          ? QPageLayout::Landscape
                                          : QPageLayout::Portrait,
                                      QMarginsF(settings.marginLeft, settings.marginTop,
                                                settings.marginRight, settings.marginBottom) /
                                          kTwipsPerMillimetre,
                                      QPageLayout::Millimeter));
    // The dialog edits the printer's layout in place; the choice is read back from
    // printer.pageLayout().
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Page Setup"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QPageLayout layout = printer.pageLayout();
    PrinterSettings chosen = settings;
    chosen.orientation = layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                        : Orientation::Portrait;
    // A custom size has no PageSizeId to keep, so the previous paper stays.
    if (layout.pageSize().id() != QPageSize::Custom)
        chosen.paperSize = layout.pageSize().id();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter) * kTwipsPerMillimetre;
    chosen.marginLeft = margins.left();
    chosen.marginTop = margins.top();
    chosen.marginRight = margins.right();
    chosen.marginBottom = margins.bottom();
    settings = chosen;
    return true;
}

} // namespace

std::vector<std::string> InstalledPrinters() {
    std::vector<std::string> names;
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

PrinterSettings SettingsForPrinters(const std::vector<std::string> &installed,
                                    const std::string &defaultPrinter) {
    PrinterSettings settings; // A4 portrait on the PDF device
    if (installed.empty())
        return settings;
    // Example: installed "Office" and "Lab" with default "Home" gives "Office", the first; an
    // empty list returns the defaults unchanged, on the "PDF file" device.
    const bool known =
        std::find(installed.begin(), installed.end(), defaultPrinter) != installed.end();
    settings.deviceName = known ? defaultPrinter : installed.front();
    return settings;
}

PrinterSettings DefaultPrinterSettings() {
    return SettingsForPrinters(InstalledPrinters(),
                               QPrinterInfo::defaultPrinterName().toStdString());
}

bool ShowPrinterSetup(PrinterSettings &settings, QWidget *parent) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (settings.deviceName == kPdfDeviceName)
        return ShowPdfPageSetup(printer, settings, parent);
    Configure(printer, settings);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Printer Setup"));
    // Page range and print-to-file are hidden because this dialog only sets up the printer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrinterSettings chosen = settings;
    // When the dialog switched to a file format or gave no name, the printer named before is kept.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        chosen.deviceName = printer.printerName().toStdString();
    const QPageLayout layout = printer.pageLayout();
    chosen.orientation = layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                        : Orientation::Portrait;
    if (layout.pageSize().id() != QPageSize::Custom)
        chosen.paperSize = layout.pageSize().id();
    // Copies are held at 1 or more whatever the dialog reports.
    chosen.copies = std::max(1, printer.copyCount());
    chosen.collate = printer.collateCopies();
    chosen.duplex = FromQt(printer.duplex());
    settings = chosen;
    return true;
}

void PrinterTarget::PrintPages(const PageModel &model, const PrinterSettings &settings,
                               int fromPage, int toPage) {
    if (settings.deviceName == kPdfDeviceName) {
        if (pdfPath_.empty())
            throw PrintViewError("No PDF file was named to print into");
        WritePdf(model, pdfPath_, fromPage, toPage);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    PrinterSettings asLaidOut = settings;
    // The pages were laid out for this paper; print them on it.
    asLaidOut.paperSize = model.paperSize;
    asLaidOut.orientation = model.orientation;
    Configure(printer, asLaidOut);
    printer.setDocName(QString::fromStdString(model.jobName));
    // Checked after Configure because validity depends on the printer name just set;
    // PrintOutputError carries words meant for the user.
    if (!printer.isValid())
        throw PrintOutputError("The printer \"" + settings.deviceName + "\" is not available");
    RenderPages(printer, model, fromPage, toPage);
}

} // namespace vx::printview
