#pragma once
// One whole row of a report table: every column's cell text, each followed by the puts its
// layout asks for (bold, then column span, then alignment). Cells not listed at the end of the
// row receive the empty text, so every cell of a written row is put.

#include <optional>
#include <string>
#include <vector>

namespace reports {

class ReportTable;

struct RowCell {
    RowCell(const char *cellText) : text(cellText) {}
    RowCell(std::string cellText) : text(std::move(cellText)) {}

    RowCell Bold() const {
        RowCell cell = *this;
        cell.bold = true;
        return cell;
    }
    RowCell Span(int columns) const {
        RowCell cell = *this;
        cell.span = columns;
        return cell;
    }
    RowCell Align(int code) const {
        RowCell cell = *this;
        cell.align = code;
        return cell;
    }

    std::string text;
    bool bold = false;
    std::optional<int> span;
    std::optional<int> align;
};

// Puts row `row` of the table, column 1 first.
void WriteRow(ReportTable &table, int row, const std::vector<RowCell> &cells);

} // namespace reports
