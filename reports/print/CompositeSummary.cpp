// The first two pages of every composite slab report: the input-data page and the loads and
// design-summary page.

#include "model/PaIn.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CompositeSummarySections.h"
#include "reports/print/DesignSummaryTable.h"
#include "reports/print/SummaryRows.h"
#include "reports/print/clsReports.h"

void clsReports::PrintCompositeSummary(PrintCanvas &canvas, const results::DesignResults &results) {
    // Page 1: input data.
    canvas.Text("\r\n");
    PrintPageHeader(canvas, true);
    canvas.FontName("Arial");
    canvas.FontSize(10);
    reports::PrintProductAndSlabDetails(canvas, results);
    canvas.Text("\r\n");
    reports::PrintProfileDetails(canvas, results);
    canvas.Text("\r\n");
    reports::PrintConcreteAndFireReinforcement(canvas, results);
    reports::PrintSlabDepthNote(canvas);
    canvas.NewPage();

    // Page 2: loads and design summary.
    canvas.Text("\r\n");
    PrintPageHeader(canvas, false);
    canvas.FontName("Arial");
    canvas.FontSize(10);
    canvas.Text("\r\n");
    reports::PrintLoadsInputTable(canvas, results);
    if (PaIn::NumLoads() > 0) {
        canvas.Text("\r\n");
        reports::PrintPartialAreaLoads(canvas);
    }
    PrintRuleLine(canvas);
    reports::PrintDesignSummaryTable(canvas, results);
    canvas.NewPage();
}
