// The vertical shear check of the composite slab, the last section of the second calculation
// page: the critical load and its strip, the support the governing shear is at, and the
// calculation from the effective trough width and the concrete shear stress to the capacity.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ShearCheckOpening.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

void clsReports::PrintVerticalShearSection(PrintCanvas &canvas,
                                           const results::DesignResults &results) {
    reports::PrintShearCheckOpening(canvas, results, "Vertical Shear",
                                    reports::CriticalLoadCheck::VerticalShear,
                                    reports::VerticalShearSupportText(results));

    const auto rows = reports::VerticalShearRows(results);
    reports::ReportTable calculation(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    reports::WriteCalculationRows(calculation, 1, rows);
    // Left open: the page end closes it.
    calculation.TrimToRowsWritten();
}
