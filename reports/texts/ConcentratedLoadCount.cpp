/*
 * Counts in one pass over load numbers 1 to PaIn::NumLoads; with no loads the loop never runs and
 * returns 0.
 */
#include "reports/texts/ConcentratedLoadCount.h"

#include "model/PaIn.h"

namespace reports {

int16_t CountTreatedConcentratedLoads(const results::DesignResults &results) {
    int16_t count = 0;
    for (int16_t n = 1; n <= PaIn::NumLoads(); ++n)
        if (PaIn::Concentrated(n) == "Y" && results.pa_zero_perimeter(n) < 1)
            ++count;
    return count;
}

} // namespace reports
