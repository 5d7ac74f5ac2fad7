#pragma once
// The plain rows of the calculation tables as printed: a caption, the value right-aligned in the
// next column, its unit after it, and every further column empty.

#include <span>
#include <string>
#include <vector>

#include "reports/print/ReportTableRow.h"
#include "reports/texts/CalculationRowSets.h"

namespace reports {

class ReportTable;

// Writes the rows at firstRow, firstRow + 1, ... of the table.
void WriteCalculationRows(ReportTable &table, int firstRow, std::span<const CalculationRow> rows);

// A printed row of the line: the caption, the value right-aligned, and the unit when it has one.
std::vector<RowCell> CaptionedCells(const CaptionedText &line);

} // namespace reports
