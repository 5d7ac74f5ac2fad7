#pragma once
// The desktop's printers and print dialog behind the print-dialog object. Without an
// installed printer the "PDF file" device is the one printer, as everywhere in the program.
// On a platform without a screen the dialog is never shown and counts as cancelled.

#include "shell/PrintDialogRecords.h"

namespace shell {

class DesktopPrintDialog : public PrintDialogBackend {
public:
    std::vector<InstalledPrinter> Printers() const override;
    InstalledPrinter DefaultPrinter() const override;
    std::optional<Answer> Show(const PrintDialogRequest &request) override;
};

} // namespace shell
