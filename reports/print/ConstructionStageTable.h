#pragma once
// The construction-stage calculation of the deck alone as permanent formwork: span arrangement,
// deck properties, the allowable deflection from the span ratio and the absolute limit, the
// deflection against it and the span capacities. The composite detailed report and the
// permanent shuttering detailed report print the same table.

#include "engine/DesignResults.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// The table (six columns, 13 to 18 rows) at the current position, ended.
void PrintConstructionStageTable(vx::printview::PrintCanvas &canvas,
                                 const results::DesignResults &results);

} // namespace reports
