// The shear bond (longitudinal shear) check of the composite slab, which opens the second
// calculation page: the critical load and its strip, the support the governing shear is at, the
// calculation from shear span and the empirical parameters to the total capacity, and, where
// end anchors carry part of the shear, a reminder about the beams they connect to.
#include "model/Deck.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/IndentedParagraph.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ShearCheckOpening.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

void clsReports::PrintShearBondSection(PrintCanvas &canvas, const results::DesignResults &results) {
    reports::PrintShearCheckOpening(canvas, results, "Shear Bond",
                                    reports::CriticalLoadCheck::ShearBond,
                                    reports::ShearBondSupportText(results));

    const auto rows = reports::ShearBondRows(results);
    reports::ReportTable calculation(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    reports::WriteCalculationRows(calculation, 1, rows);
    calculation.TrimToRowsWritten();
    calculation.End();
    canvas.PrintParagraph("\r\n");

    if (deck::EndAnchorsPerMetre() > 0.0f) {
        for (const char *line : reports::kEndAnchorNote)
            reports::PrintIndentedParagraph(canvas, line);
        canvas.PrintParagraph("\r\n");
    }
}
