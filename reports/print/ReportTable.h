#pragma once
// The one way the report bodies write a table into the canvas: start it with no border, give
// its planned rows and columns and each column's width, put every cell's text row by row with
// its bold, span and alignment directly after it, trim the row count to the rows written where
// rows depend on conditions, and end it.

#include <string>
#include <vector>

namespace vx::printview {
class PrintCanvas;
}

namespace reports {

// Every unit the printed reports put after a number, in the number's cell ("5.000 m") or in a
// cell of its own beside it. A report table keeps a number with one of them whole on one line,
// set smaller where it is too wide for its column; a number followed by any other word is text,
// which wraps.
const std::vector<std::string> &PrintedUnits();

// Alignment codes of the report tables.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCentre = 7;
inline constexpr int kAlignRight = 8;

class ReportTable {
public:
    // The settings put on the cell whose text was put last, in the order they are called.
    class CellPuts {
    public:
        CellPuts &Bold();
        // The columns the cell covers, its own first.
        CellPuts &Span(int columns);
        CellPuts &Align(int code);

    private:
        friend class ReportTable;
        CellPuts(vx::printview::PrintCanvas &canvas, int row, int column)
            : canvas_(canvas), row_(row), column_(column) {}
        vx::printview::PrintCanvas &canvas_;
        int row_;
        int column_;
    };

    // Starts the table, a table of values whose numbers are never broken: planned rows, then one
    // column per width ("5.5cm", ".25cm", "0cm").
    ReportTable(vx::printview::PrintCanvas &canvas, int plannedRows,
                const std::vector<std::string> &columnWidths);

    // Puts the text of a cell (an empty text for a cell with nothing to show).
    CellPuts Text(int row, int column, const std::string &text);
    // Puts the empty text in the row's cells from firstColumn to the last column.
    void EmptyCells(int row, int firstColumn = 1);

    int Columns() const { return columns_; }
    // The last row whose cells were put (0 before any).
    int LastRowWritten() const { return lastRow_; }

    // Sets the row count to the rows written, dropping the planned rows left unwritten.
    void TrimToRowsWritten();
    void End();

private:
    vx::printview::PrintCanvas &canvas_;
    int columns_;
    int lastRow_ = 0;
};

} // namespace reports
