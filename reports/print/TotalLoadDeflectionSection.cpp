// The total-load deflection check, the first section of the fourth calculation page: the
// allowable deflection derived from the span with the maximum deflection against it where the
// check was judged by deflection.
#include <optional>

#include "reports/print/DeflectionCheckSection.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

void clsReports::PrintTotalLoadDeflectionSection(PrintCanvas &canvas,
                                                 const results::DesignResults &results) {
    using reports::kAlignRight;
    using reports::RowCell;
    const auto deflectionRows = [](reports::ReportTable &limits, const std::string &maximum) {
        // The report's own quotient, with all three decimals, not the engine's rounded one.
        const std::optional<float> allowable_mm =
            reports::CurrentTotalLoadSpanOverLimit().byRatio_mm;
        reports::WriteRow(limits, 1, {RowCell(reports::TotalLoadLimitSentence()).Span(4)});
        reports::WriteRow(limits, 2, {});
        reports::WriteRow(limits, 3,
                          {reports::kMaximumTotalLoadDeflectionCaption,
                           RowCell(maximum).Align(kAlignRight), "mm"});
        reports::WriteRow(
            limits, 4,
            {reports::kAllowableTotalLoadDeflectionCaption,
             RowCell(reports::FormatOrNotApplicable(allowable_mm, "#0.000")).Align(kAlignRight),
             "mm"});
    };
    reports::PrintDeflectionCheckSection(canvas, results, reports::DeflectionLoad::Total,
                                         deflectionRows);
}
