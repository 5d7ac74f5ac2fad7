// The super-load deflection check, the last section of the third calculation page: the two
// deflection limits with the maximum and allowable deflections where the check was judged by
// deflection. The same whether the check passed or failed; left open for the page end to close.
#include "platform/VbText.h"
#include "reports/print/DeflectionCheckSection.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

void clsReports::PrintSuperLoadDeflectionSection(PrintCanvas &canvas,
                                                 const results::DesignResults &results) {
    using reports::kAlignRight;
    using reports::RowCell;
    const auto deflectionRows = [&results](reports::ReportTable &limits,
                                           const std::string &maximum) {
        reports::WriteRow(limits, 1,
                          {RowCell(reports::SuperLoadLimitCaption()).Span(2), "",
                           RowCell(reports::SuperLoadRatioLimitText()).Span(2).Align(kAlignRight)});
        reports::WriteRow(
            limits, 2,
            {"", "", RowCell(reports::SuperLoadAbsoluteLimitText()).Span(2).Align(kAlignRight)});
        reports::WriteRow(limits, 3, {});
        reports::WriteRow(limits, 4,
                          {reports::kMaximumSuperLoadDeflectionCaption,
                           RowCell(maximum).Align(kAlignRight), "mm"});
        reports::WriteRow(limits, 5,
                          {reports::kAllowableSuperLoadDeflectionCaption,
                           RowCell(vx::Format(results.out.sl_allow, "##0.000")).Align(kAlignRight),
                           "mm"});
    };
    reports::PrintDeflectionCheckSection(canvas, results, reports::DeflectionLoad::Super,
                                         deflectionRows);
}
