/*
 * Prints the design summary table at the current position. A title row carries the design summary
 * heading across four columns, and a heading row labels the value columns. Then one row follows
 * for each entry of DesignSummaryRows, in that order, giving its caption, unit, critical value and
 * capacity.
 */
#include "reports/print/DesignSummaryTable.h"

#include "platform/VbText.h"
#include "reports/print/ReportTable.h"
#include "reports/texts/DesignSummaryTexts.h"

namespace reports {

void PrintDesignSummaryTable(vx::printview::PrintCanvas &canvas,
                             const results::DesignResults &results) {
    ReportTable table(canvas, 12, {"5.5cm", "2.5cm", "3cm", "3.5cm", "3cm", ".25cm"});
    table.Text(1, 1, DesignSummaryTitle(results)).Span(4).Bold();
    // The title spans four columns, yet columns 2 to 6 still get blank text.
    for (int column = 2; column <= 6; ++column)
        table.Text(1, column, "");

    table.Text(2, 1, "");
    table.Text(2, 2, "");
    table.Text(2, 3, "Critical Value").Align(kAlignRight);
    table.Text(2, 4, "Capacity").Align(kAlignRight);
    table.Text(2, 5, "Ratio").Align(kAlignRight);
    table.Text(2, 6, "");

    int row = 3;
    for (const DesignSummaryRow &check : DesignSummaryRows(results)) {
        table.Text(row, 1, check.caption);
        table.Text(row, 2, check.unit).Align(kAlignRight);
        table.Text(row, 3, vx::Format(check.criticalValue, "#####0.000")).Align(kAlignRight);
        table.Text(row, 4, vx::Format(check.capacity, "###0.000")).Align(kAlignRight);
        // A kNoCheck row leaves the ratio and the governing star blank, so only real checks show a
        // ratio.
        if (check.check == kNoCheck) {
            table.Text(row, 5, "");
            table.Text(row, 6, "");
        } else {
            table.Text(row, 5, vx::Format(check.ratio, "####0.000")).Align(kAlignRight);
            table.Text(row, 6, check.governing ? "*" : "").Align(kAlignRight);
        }
        ++row;
    }
    table.TrimToRowsWritten();
    table.End();
}

} // namespace reports
