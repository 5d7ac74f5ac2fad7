/*
 * Opens a canvas table in the constructor, puts each cell through Text, which hands back a
 * CellPuts bound to that cell for its bold, span and alignment, and records the highest row
 * written so TrimToRowsWritten can cut the planned row count back before End closes the table.
 */
#include "reports/print/ReportTable.h"

#include "platform/printview/PrintCanvas.h"

namespace reports {

using vx::printview::TableSetting;

const std::vector<std::string> &PrintedUnits() {
    // Built once on first call and shared by every table, so the returned reference stays valid
    // for the program's run.
    static const std::vector<std::string> units = {
        "m",    "mm",    "mm²",   "mm²/m",  "mm/m",  "mm4/m", "cm4/m",     "m³/m²", "kN",
        "kN/m", "kN/m²", "kNm/m", "kN/mm²", "N/mm²", "kg/m³", "kN/Anchor", "hrs",   "%"};
    return units;
}

ReportTable::CellPuts &ReportTable::CellPuts::Bold() {
    canvas_.TableCell(TableSetting::Bold, {row_, column_}, true);
    return *this;
}

ReportTable::CellPuts &ReportTable::CellPuts::Span(int columns) {
    canvas_.TableCell(TableSetting::ColumnSpan, {row_, column_}, columns);
    return *this;
}

ReportTable::CellPuts &ReportTable::CellPuts::Align(int code) {
    canvas_.TableCell(TableSetting::Align, {row_, column_}, code);
    return *this;
}

ReportTable::ReportTable(vx::printview::PrintCanvas &canvas, int plannedRows,
                         const std::vector<std::string> &columnWidths)
    : canvas_(canvas), columns_(static_cast<int>(columnWidths.size())) {
    canvas_.StartTable();
    canvas_.TableBorder(0);
    canvas_.TableKeepsNumbersWhole(PrintedUnits());
    canvas_.TableCell(TableSetting::Rows, {}, plannedRows);
    canvas_.TableCell(TableSetting::Columns, {}, columns_);
    // Columns are numbered from 1 and widths from 0, so three widths set columns 1, 2 and 3 from
    // entries 0, 1 and 2.
    for (int column = 1; column <= columns_; ++column)
        canvas_.TableCell(TableSetting::ColumnWidth, {std::nullopt, column},
                          columnWidths[static_cast<std::size_t>(column - 1)]);
}

ReportTable::CellPuts ReportTable::Text(int row, int column, const std::string &text) {
    canvas_.TableCell(TableSetting::Text, {row, column}, text);
    // Only a higher row moves lastRow_, so rows written as 1, 5, 3 leave 5.
    if (row > lastRow_)
        lastRow_ = row;
    return CellPuts(canvas_, row, column);
}

void ReportTable::EmptyCells(int row, int firstColumn) {
    for (int column = firstColumn; column <= columns_; ++column)
        Text(row, column, "");
}

void ReportTable::TrimToRowsWritten() {
    canvas_.TableCell(TableSetting::Rows, {}, lastRow_);
}

void ReportTable::End() {
    canvas_.EndTable();
}

} // namespace reports
