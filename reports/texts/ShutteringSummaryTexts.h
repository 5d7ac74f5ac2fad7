#pragma once
// The values of the permanent shuttering summary, worked out once for the printed page and the
// word-processor page: each text is what its cell shows, with its number pattern and condition.

#include <string>

#include "reports/texts/SlabAndProfileTexts.h"

namespace reports {

struct ShutteringSummaryTexts : SlabAndProfileTexts {
    std::string constructionLoad_kN_m2;
    // The design summary's one check: the construction stage, judged on span or deflection.
    std::string caption;       // "Construction Effective Span" or "Construction Effective Deflec"
    std::string unit;          // "(m)" or "(mm)"
    std::string criticalValue; // "#####0.000"
    std::string capacity;      // "###0.000"
    std::string ratio;         // value / capacity, "####0.000"; "n/a" with no capacity
    bool failed = false;       // the verdict's governing check is the construction stage
};

ShutteringSummaryTexts CurrentShutteringSummaryTexts(const results::DesignResults &results);

} // namespace reports
