#pragma once
// The plain rows of the calculation tables: a caption, the value right-aligned in the next
// column, its unit after it, and every further column empty.

#include <span>
#include <string>

namespace reports {

class ReportTable;

struct CalculationRow {
    const char *caption;
    float value;
    const char *pattern; // the number pattern of the value
    const char *unit;    // "" for a value without a unit
};

// Writes the rows at firstRow, firstRow + 1, ... of the table.
void WriteCalculationRows(ReportTable &table, int firstRow, std::span<const CalculationRow> rows);

} // namespace reports
