#pragma once
// The critical-load block that six sections of the detailed calculation pages print inside
// their heading table: which load governed, the strip of slab width it acts on and, with a
// partial load critical, a table of every partial load's unfactored contribution to it.

#include "reports/texts/CriticalLoad.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

class ReportTable;

// The row of the section's heading table at which the block of the check begins.
int CriticalLoadFirstRow(CriticalLoadCheck check);

// Writes the block's three rows into the section's open six-column heading table (its rows
// above CriticalLoadFirstRow written), sets its row count and ends it; then, unless the uniform
// load governs, prints and ends the per-load table. No table is open on return.
void PrintCriticalLoadBlock(vx::printview::PrintCanvas &canvas, ReportTable &sectionTable,
                            const results::DesignResults &results, CriticalLoadCheck check);

} // namespace reports
