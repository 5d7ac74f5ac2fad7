#pragma once
// Printing a report after the print dialog was confirmed, shared by the main window's Print and
// the print preview's: the page range chosen in the dialog (all pages unless page numbers were
// chosen), and collated copies that a printer cannot collate made one run at a time.

#include <cstdint>

namespace vx::printview {
class PrinterRoles;
}

namespace shell {

class PrintDialogService;

// The print dialog's flags of both print commands: no print-to-file box, the Collate box
// ticked, no Selection choice.
inline constexpr int32_t kPrintDialogFlags = 0x100014;
// The dialog's flag for a chosen page range.
inline constexpr int32_t kPageNumbersChosen = 0x2;

// Prints the printer's pages as the confirmed dialog asks. When collated copies are asked of a
// printer that does not collate, the pages are printed once per copy at one copy each; the
// copy count is set back afterwards, also when a run fails (the failure is passed on).
void PrintChosenPages(vx::printview::PrinterRoles &printer, const PrintDialogService &dialog);

} // namespace shell
