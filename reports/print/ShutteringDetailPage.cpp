// The permanent shuttering detailed report's second page: how the construction-stage deflection
// limit was found and the span capacities the check reached. It prints the construction-stage
// table of the composite detailed report on a page of its own.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ConstructionStageTable.h"
#include "reports/print/clsReports.h"

void clsReports::PrintShutteringDetail(PrintCanvas &canvas, const results::DesignResults &results) {
    canvas.NewPage();
    // A carriage return alone: the header starts at the top of the new page.
    canvas.Text("\r");
    PrintPageHeader(canvas, false);
    // The header leaves its own small font behind.
    canvas.FontName("Arial");
    canvas.FontSize(10);
    canvas.Text("\r\n");
    reports::PrintConstructionStageTable(canvas, results);
    canvas.Text("\r\n\r\n");
}
