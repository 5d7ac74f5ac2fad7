#pragma once
// The input and loads sections of a composite slab report's first two pages, each a table (or
// tables) written through ReportTable into the canvas at its current position, in the body
// font. The composite summary frame calls them in page order. Page 1's sections are defined in
// SlabAndProfileTables.cpp and ConcreteAndFireTables.cpp, page 2's in LoadsInputTable.cpp and
// PartialAreaLoadsTable.cpp.

#include "engine/DesignResults.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// Page 1: "Use of Product" and "Analysis Type", the "Slab Details" table and, with a screed,
// the screed note.
void PrintProductAndSlabDetails(vx::printview::PrintCanvas &canvas,
                                const results::DesignResults &results);
// Page 1: "Profile Details" and "Profile Data".
void PrintProfileDetails(vx::printview::PrintCanvas &canvas, const results::DesignResults &results);
// Page 1: "Concrete Details" ending with the "Fire Reinforcement Details" heading row, and the
// fire reinforcement tables straight after it.
void PrintConcreteAndFireReinforcement(vx::printview::PrintCanvas &canvas,
                                       const results::DesignResults &results);
// Page 2: end anchors, deflection limits, load factors and the UDL loads with their make-up,
// one table.
void PrintLoadsInputTable(vx::printview::PrintCanvas &canvas,
                          const results::DesignResults &results);
// Page 2, only with partial loads: the "PARTIAL AREA LOADS" table.
void PrintPartialAreaLoads(vx::printview::PrintCanvas &canvas);

} // namespace reports
