#pragma once
#include "platform/printview/PageModel.h"
#include "platform/printview/PrinterSettings.h"

namespace vx::printview {

// Where a finished document goes when it is printed without a dialog: the printer in the
// program (or a PDF file when none is installed), a recording fake in tests.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Prints pages fromPage..toPage (1-based, within the document) with the set-up given.
    // Raises PrintViewError when the output cannot be made.
    virtual void PrintPages(const PageModel &model, const PrinterSettings &settings, int fromPage,
                            int toPage) = 0;
};

} // namespace vx::printview
