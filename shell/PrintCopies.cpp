/*
 * Prints the pages a confirmed print dialog chose. PrintRange gives the page span, and
 * PrintChosenPages decides between one run and one run per copy.
 */
#include "shell/PrintCopies.h"

#include "platform/printview/PrinterRoles.h"
#include "shell/MainWindowServices.h"

namespace shell {

namespace {

void PrintRange(vx::printview::PrinterRoles &printer, const PrintDialogService &dialog) {
    int from = 1;
    int to = printer.PageCount();
    if (dialog.Flags() & kPageNumbersChosen) {
        from = dialog.FromPage();
        to = dialog.ToPage();
    }
    printer.PrintPages(from, to);
}

} // namespace

void PrintChosenPages(vx::printview::PrinterRoles &printer, const PrintDialogService &dialog) {
    // One run is enough when the driver collates by itself or no collation was asked.
    if (printer.DriverCollates() || !dialog.PrinterCollate()) {
        PrintRange(printer, dialog);
        return;
    }
    const int copies = dialog.Copies();
    // With 3 collated copies, this makes 3 runs of the range at one copy each.
    printer.Copies(1);
    try {
        for (int copy = 0; copy < copies; ++copy)
            PrintRange(printer, dialog);
    } catch (...) {
        printer.Copies(copies);
        throw;
    }
    printer.Copies(copies);
}

} // namespace shell
