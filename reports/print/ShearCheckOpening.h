#pragma once
// The opening the two shear checks of the calculation pages share: the section's heading table
// carrying the critical-load block, then the support at which the governing shear occurs.

#include <string>

#include "reports/texts/CriticalLoad.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// Prints the heading table titled `title` with the check's critical-load block, a blank line,
// the indented "Maximum shear at: " paragraph naming the support and a blank line. No table is
// open on return.
void PrintShearCheckOpening(vx::printview::PrintCanvas &canvas,
                            const results::DesignResults &results, const std::string &title,
                            CriticalLoadCheck check, const std::string &support);

} // namespace reports
