// The fire span capacity of a design that took its fire resistance from a fire table: the fire
// inputs that select the table's row, restated, and the span in fire against the table's span
// capacity. The rows follow the reinforcement (steel fibres or mesh), whichever table was used.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"

namespace {

using reports::CaptionedCells;
using reports::RowCell;

} // namespace

void clsReports::PrintFireSpanCapacitySection(PrintCanvas &canvas,
                                              const results::DesignResults &results) {
    using reports::WriteRow;
    const reports::FireSpanCapacityTexts t = reports::CurrentFireSpanCapacityTexts(results);
    reports::ReportTable table(canvas, 20, {"5.5cm", "3.5cm", "2.5cm"});
    int row = 0;
    WriteRow(table, ++row, {RowCell(t.heading).Bold()});
    for (const reports::CaptionedText *line :
         {&t.rating, &t.concreteType, &t.profile, &t.spanLocation, &t.props, &t.slabDepth,
          &t.reinforcement})
        WriteRow(table, ++row, CaptionedCells(*line));
    if (t.fireLoad)
        WriteRow(table, ++row, CaptionedCells(*t.fireLoad));
    WriteRow(table, ++row, {});
    WriteRow(table, ++row, CaptionedCells(t.fireSpan));
    WriteRow(table, ++row, CaptionedCells(t.loadTableCapacity));
    WriteRow(table, ++row, {});
    table.TrimToRowsWritten();
    table.End();
}
