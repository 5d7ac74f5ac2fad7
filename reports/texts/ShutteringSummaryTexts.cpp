#include "reports/texts/ShutteringSummaryTexts.h"

#include "model/Loads.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/DesignSummaryTexts.h"

namespace reports {

using vx::Format;

ShutteringSummaryTexts CurrentShutteringSummaryTexts(const results::DesignResults &results) {
    ShutteringSummaryTexts t;
    static_cast<SlabAndProfileTexts &>(t) = CurrentSlabAndProfileTexts(results);
    t.constructionLoad_kN_m2 = Format(loads::ConstructionLoad(), "#0.000#");

    // The shuttering summary shows the plain quotient of the two numbers it prints; with no
    // capacity there is none, and the page says so rather than stopping.
    const DesignSummaryRow check = ConstructionCheckRow(results);
    t.caption = check.caption;
    t.unit = check.unit;
    t.criticalValue = Format(check.criticalValue, "#####0.000");
    t.capacity = Format(check.capacity, "###0.000");
    t.ratio = FormatOrNotApplicable(Quotient(check.criticalValue, check.capacity), "####0.000");
    t.failed = results.out.crit_check == kConstructionCheck;
    return t;
}

} // namespace reports
