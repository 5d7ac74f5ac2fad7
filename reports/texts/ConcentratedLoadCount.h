#pragma once
// The concentrated loads a design treated as such, which every composite slab report (printed
// and word-processor) counts for its punching shear block.

#include <cstdint>

#include "engine/DesignResults.h"

namespace reports {

// The number of partial loads marked concentrated ("Y") that the design treated as concentrated
// loads, i.e. that had a punching perimeter (their pa_zero_perimeter entry below 1).
int16_t CountTreatedConcentratedLoads(const results::DesignResults &results);

} // namespace reports
