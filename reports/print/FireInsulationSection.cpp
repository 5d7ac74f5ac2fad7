// The fire insulation check: the slab depth the insulation criterion of the rating requires
// against the depth provided, with the inputs that decide it. Printed for any fire rating.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

namespace {

using reports::CaptionedCells;
using reports::RowCell;

} // namespace

void clsReports::PrintFireInsulationSection(PrintCanvas &canvas,
                                            const results::DesignResults &results) {
    if (!reports::FireInsulationShown())
        return;
    using reports::WriteRow;
    const reports::FireInsulationTexts t = reports::CurrentFireInsulationTexts(results);
    reports::ReportTable table(canvas, 20, {"5.5cm", "3.5cm", "1.5cm"});
    int row = 0;
    WriteRow(table, ++row, {RowCell(t.heading).Bold()});
    for (const reports::CaptionedText *line : {&t.rating, &t.slabDepth, &t.profileType,
                                               &t.screedDepth, &t.concreteType, &t.profileDepth})
        WriteRow(table, ++row, CaptionedCells(*line));
    WriteRow(table, ++row, {});
    WriteRow(table, ++row, CaptionedCells(t.required));
    WriteRow(table, ++row, CaptionedCells(t.provided));
    table.TrimToRowsWritten();
    table.End();
}
