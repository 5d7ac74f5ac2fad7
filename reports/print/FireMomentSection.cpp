// The fire moment check of a fire-rated design that no fire table decided: the critical load
// and its strip, where the maximum fire moment lies, and the moment capacities in fire against
// the design fire moment.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/CriticalLoadBlock.h"
#include "reports/print/IndentedParagraph.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

namespace {

using reports::RowCell;

} // namespace

void clsReports::PrintFireMomentSection(PrintCanvas &canvas,
                                        const results::DesignResults &results) {
    reports::ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    reports::WriteRow(heading, 1, {RowCell(reports::kFireMomentHeading).Bold()});
    reports::PrintCriticalLoadBlock(canvas, heading, results,
                                    reports::CriticalLoadCheck::FireMoment);
    canvas.PrintParagraph("\r\n");

    reports::PrintIndentedParagraph(canvas,
                                    reports::MaxMomentLocationSentence(results.out.fire_mom_x));
    canvas.PrintParagraph("\r\n");

    reports::ReportTable moments(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    const auto rows = reports::FireMomentRows(results);
    reports::WriteCalculationRows(moments, 1, std::span(rows).first(2));
    reports::WriteRow(moments, 3, {});
    reports::WriteCalculationRows(moments, 4, std::span(rows).last(2));
    reports::WriteRow(moments, 6, {});
    moments.TrimToRowsWritten();
    moments.End();
}
