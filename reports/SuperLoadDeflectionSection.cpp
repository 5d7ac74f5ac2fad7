// The super-load deflection check, the last section of the third calculation page: the critical
// load and its strip, then either the two deflection limits with the maximum and allowable
// deflections, or, where the engine judged the check by the span/depth ratio, the maximum
// deflection with the actual and allowable ratios. The same whether the check passed or failed.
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

void clsReports::PrintSuperLoadDeflectionSection(PrintCanvas &canvas) {
    canvas.PrintParagraph("\r\n");

    reports::ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    reports::WriteRow(heading, 1, {RowCell("Super Load Deflection").Bold()});
    reports::WriteRow(heading, 2, {});
    reports::PrintCriticalLoadBlock(canvas, heading,
                                    reports::CriticalLoadCheck::SuperLoadDeflection);
    canvas.PrintParagraph("\r\n");

    reports::ReportTable limits(canvas, 20, {"5.5cm", "1.5cm", "1cm", "2.8cm"});
    const std::string maximum = vx::Format(deckout.sl_defl, "#0.000");
    if (deckout.sl_use_ratio == 0) {
        reports::WriteRow(limits, 1,
                          {RowCell(reports::SuperLoadLimitCaption()).Span(2), "",
                           RowCell(reports::SuperLoadRatioLimitText()).Span(2).Align(kAlignRight)});
        reports::WriteRow(
            limits, 2,
            {"", "", RowCell(reports::SuperLoadAbsoluteLimitText()).Span(2).Align(kAlignRight)});
        reports::WriteRow(limits, 3, {});
        reports::WriteRow(limits, 4,
                          {reports::kMaximumSuperLoadDeflectionCaption, Value(maximum), "mm"});
        reports::WriteRow(limits, 5,
                          {reports::kAllowableSuperLoadDeflectionCaption,
                           Value(vx::Format(deckout.sl_allow, "##0.000")), "mm"});
    } else {
        reports::WriteRow(limits, 1,
                          {reports::kMaximumSuperLoadDeflectionCaption, Value(maximum), "mm"});
        reports::WriteRow(limits, 2,
                          {reports::kActualSpanDepthRatioCaption,
                           Value(vx::Format(deckout.sl_span_depth, "##0.00"))});
        reports::WriteRow(limits, 3,
                          {reports::kAllowableSpanDepthRatioCaption,
                           Value(vx::Format(deckout.sl_allow, "##0.00"))});
    }
    // Left open: the page end closes it.
    limits.TrimToRowsWritten();
}
