#include "reports/texts/DesignSummaryTexts.h"

#include "platform/VbText.h"

namespace reports {

std::string DesignSummaryText(const results::DesignResults &results) {
    return results::SelectedDeckText(results) + " for " +
           vx::Format(static_cast<int>(results.out.Ds_curr), "##0") + " mm slab";
}

std::string FailedDesignVerdict(const results::DesignResults &results) {
    // A failed composite design has no result text and says which stage failed; a failed
    // shuttering design says "Failed Design" and gives its ratios beside it.
    for (const std::string &text : {results.resultText, results.failureText})
        if (text.rfind("Failed", 0) == 0)
            return text;
    return {};
}

std::string DesignSummaryHeading(const results::DesignResults &results) {
    const std::string verdict = FailedDesignVerdict(results);
    const std::string text = DesignSummaryText(results);
    return verdict.empty() ? text : text + " - " + verdict;
}

std::string DesignSummaryTitle(const results::DesignResults &results) {
    return "Design Summary: " + DesignSummaryHeading(results);
}

DesignSummaryRow ConstructionCheckRow(const results::DesignResults &results) {
    return results::ConstructionCheckRow(results, results::RowReader::Report);
}

std::vector<DesignSummaryRow> DesignSummaryRows(const results::DesignResults &results) {
    return results::ShownCheckRows(results, results::RowReader::Report);
}

} // namespace reports
