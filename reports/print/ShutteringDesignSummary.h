#pragma once
// The design summary of a permanent shuttering design: the deck alone has one check, the
// construction stage, printed as one row of texts that the printed and the word-processor
// reports share.

#include <string>

#include "engine/DesignResults.h"

namespace reports {

struct ShutteringCheckTexts {
    std::string caption; // "Construction Effective Span" or "Construction Effective Deflec"
    std::string unit;    // "(m)" or "(mm)"
    std::string criticalValue;
    std::string capacity;
    std::string ratio;  // "n/a" when the capacity is 0
    std::string marker; // "*" when the construction stage governs the verdict
};

// The construction-stage row of the design.
ShutteringCheckTexts ShutteringCheckRow(const results::DesignResults &results);

} // namespace reports
