// The total-load deflection check, the first section of the fourth calculation page: the
// critical load and its strip, then either the allowable deflection derived from the span with
// the maximum deflection against it, or, where the engine judged the check by the span/depth
// ratio, the maximum deflection with the actual and allowable ratios.
#include "CalculationTexts.h"
#include "CriticalLoadBlock.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ReportTableRow.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "platform/VbText.h"

namespace {

using basVxDsn::deckout;
using reports::kAlignRight;
using reports::RowCell;

RowCell Value(std::string text) {
    return RowCell(std::move(text)).Align(kAlignRight);
}

} // namespace

void clsReports::PrintTotalLoadDeflectionSection(PrintCanvas &canvas) {
    reports::ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    reports::WriteRow(heading, 1, {RowCell("Total Load Deflection").Bold()});
    reports::PrintCriticalLoadBlock(canvas, heading,
                                    reports::CriticalLoadCheck::TotalLoadDeflection);
    canvas.PrintParagraph("\r\n");

    reports::ReportTable limits(canvas, 20, {"5.7cm", "1.5cm", "1cm", "2.5cm"});
    const std::string maximum = vx::Format(deckout.tl_defl, "#0.000");
    if (deckout.tl_use_ratio == 0) {
        // The report's own quotient, with all three decimals, not the engine's rounded one.
        const std::optional<float> allowable_mm =
            reports::CurrentTotalLoadSpanOverLimit().byRatio_mm;
        reports::WriteRow(limits, 1, {RowCell(reports::TotalLoadLimitSentence()).Span(4)});
        reports::WriteRow(limits, 2, {});
        reports::WriteRow(limits, 3,
                          {reports::kMaximumTotalLoadDeflectionCaption, Value(maximum), "mm"});
        reports::WriteRow(limits, 4,
                          {reports::kAllowableTotalLoadDeflectionCaption,
                           Value(reports::FormatOrNotApplicable(allowable_mm, "#0.000")), "mm"});
    } else {
        reports::WriteRow(limits, 1,
                          {reports::kMaximumTotalLoadDeflectionCaption, Value(maximum), "mm"});
        reports::WriteRow(limits, 2,
                          {reports::kActualSpanDepthRatioCaption,
                           Value(vx::Format(deckout.tl_span_depth, "##0.00"))});
        reports::WriteRow(limits, 3,
                          {reports::kAllowableSpanDepthRatioCaption,
                           Value(vx::Format(deckout.tl_allow, "##0.00"))});
    }
    limits.TrimToRowsWritten();
    limits.End();
}
