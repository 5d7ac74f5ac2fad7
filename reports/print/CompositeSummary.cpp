// The first two pages of every composite slab report: the input-data page and the loads and
// design-summary page.
#include "reports/print/CompositeSummary.h"

#include "model/PaIn.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CompositeSummarySections.h"
#include "reports/print/DesignSummaryTable.h"
#include "reports/print/SummaryRows.h"
#include "reports/print/clsReports.h"

namespace reports {

int16_t CountTreatedConcentratedLoads(const results::DesignResults &results) {
    int16_t count = 0;
    for (int16_t n = 1; n <= PaIn::NumLoads(); ++n)
        if (PaIn::Concentrated(n) == "Y" && results.pa_zero_perimeter(n) < 1)
            ++count;
    return count;
}

} // namespace reports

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
