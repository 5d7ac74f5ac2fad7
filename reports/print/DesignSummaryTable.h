#pragma once
// The design summary table of a composite slab report: a title row with the design summary
// heading, a heading row, then the check rows the report shows.

#include "engine/DesignResults.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// The table (6 columns, title and heading rows, then the check rows) at the current position.
void PrintDesignSummaryTable(vx::printview::PrintCanvas &canvas,
                             const results::DesignResults &results);

} // namespace reports
