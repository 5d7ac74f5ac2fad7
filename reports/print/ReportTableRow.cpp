/*
 * Writes one RowCell list across every column of a ReportTable, putting each listed cell's
 * settings right after its text.
 */
#include "reports/print/ReportTableRow.h"

#include "reports/print/ReportTable.h"

namespace reports {

void WriteRow(ReportTable &table, int row, const std::vector<RowCell> &cells) {
    for (int column = 1; column <= table.Columns(); ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        // Two cells in a seven-column table leave columns 3 to 7 with empty text, and cells past
        // the last column are never read.
        if (index >= cells.size()) {
            table.Text(row, column, "");
            continue;
        }
        const RowCell &cell = cells[index];
        ReportTable::CellPuts puts = table.Text(row, column, cell.text);
        if (cell.bold)
            puts.Bold();
        if (cell.span)
            puts.Span(*cell.span);
        if (cell.align)
            puts.Align(*cell.align);
    }
}

} // namespace reports
