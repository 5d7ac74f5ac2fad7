// The ultimate moment check of the composite slab, the last section of the first calculation
// page: the critical load and its strip, where the maximum moment lies, and the calculation
// from the deck's design strength through the stress block and lever arm to the moment
// capacity. The same whether the check passed or failed.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/CriticalLoadBlock.h"
#include "reports/print/IndentedParagraph.h"
#include "reports/print/ReportTable.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

void clsReports::PrintUltimateMomentSection(PrintCanvas &canvas,
                                            const results::DesignResults &results) {
    canvas.PrintParagraph("\r\n\r\n");

    reports::ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    heading.Text(1, 1, "Composite Slab Design").Bold();
    heading.EmptyCells(1, 2);
    heading.EmptyCells(2);
    heading.Text(3, 1, "Ultimate Moment").Bold();
    heading.EmptyCells(3, 2);
    heading.EmptyCells(4);
    reports::PrintCriticalLoadBlock(canvas, heading, results,
                                    reports::CriticalLoadCheck::UltimateMoment);
    canvas.PrintParagraph("\r\n");

    reports::PrintIndentedParagraph(canvas, reports::MaxMomentLocationSentence(results.out.mom_x));
    canvas.PrintParagraph("\r\n");

    // The applied moment and the capacity stand apart from the calculation above them.
    const auto rows = reports::UltimateMomentRows(results);
    reports::ReportTable calculation(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    reports::WriteCalculationRows(calculation, 1, std::span(rows).first(5));
    calculation.EmptyCells(6);
    reports::WriteCalculationRows(calculation, 7, std::span(rows).last(2));
    // Left open: the page end closes it.
    calculation.TrimToRowsWritten();
}
