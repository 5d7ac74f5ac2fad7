/*
 * Turns calculation lines into printed cells. WriteCalculationRows formats each value with its own
 * pattern and writes consecutive rows. CaptionedCells takes a value that is already text.
 */
#include "reports/print/CalculationRows.h"

#include "platform/VbText.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"

namespace reports {

void WriteCalculationRows(ReportTable &table, int firstRow, std::span<const CalculationRow> rows) {
    int row = firstRow;
    for (const CalculationRow &line : rows)
        WriteRow(table, row++,
                 {line.caption, RowCell(vx::Format(line.value, line.pattern)).Align(kAlignRight),
                  line.unit});
}

std::vector<RowCell> CaptionedCells(const CaptionedText &line) {
    std::vector<RowCell> cells = {line.caption, RowCell(line.value).Align(kAlignRight)};
    // An empty unit adds no third cell, so the vector holds two or three cells.
    if (!line.unit.empty())
        cells.emplace_back(line.unit);
    return cells;
}

} // namespace reports
