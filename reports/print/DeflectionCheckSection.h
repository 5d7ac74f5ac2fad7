#pragma once
// The deflection checks of the calculation pages, super load and total load: a bold heading,
// the critical load and its strip, then either the rows of the deflection limits, which differ
// between the two checks, or, where the engine judged the check by the span/depth ratio, the
// maximum deflection with the actual and allowable ratios. The same whether the check passed
// or failed.

#include <functional>
#include <string>

#include "engine/DesignResults.h"

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

class ReportTable;

enum class DeflectionLoad {
    Super, // the last section of its page, after another: its limits table is left open for
           // the page end to close
    Total, // the first section of its page
};

// The rows of a check judged by deflection, given the maximum deflection as shown.
using DeflectionLimitRows = std::function<void(ReportTable &limits, const std::string &maximum)>;

void PrintDeflectionCheckSection(vx::printview::PrintCanvas &canvas,
                                 const results::DesignResults &results, DeflectionLoad load,
                                 const DeflectionLimitRows &deflectionRows);

} // namespace reports
