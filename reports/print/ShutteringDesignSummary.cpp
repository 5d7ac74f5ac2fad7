#include "reports/print/ShutteringDesignSummary.h"

#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/DesignSummaryTexts.h"

namespace reports {

ShutteringCheckTexts ShutteringCheckRow(const results::DesignResults &results) {
    const DesignSummaryRow row = ConstructionCheckRow(results);
    ShutteringCheckTexts texts;
    texts.caption = row.caption;
    texts.unit = row.unit;
    texts.criticalValue = vx::Format(row.criticalValue, "#####0.000");
    texts.capacity = vx::Format(row.capacity, "###0.000");
    // A stage that produced no capacity has no ratio to show; the marker still says whether
    // the verdict failed the design on it.
    texts.ratio =
        row.capacity == 0.0f ? std::string(kNotApplicable) : vx::Format(row.ratio, "####0.000");
    texts.marker = row.governing ? "*" : "";
    return texts;
}

} // namespace reports
