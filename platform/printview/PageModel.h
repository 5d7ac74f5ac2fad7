#pragma once
#include "platform/printview/PrinterSettings.h"
#include "platform/printview/ReferenceFonts.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a printed document is made of once it has been laid out: pages of positioned texts,
// lines, fills and pictures, all in twips from the top left corner of the paper. The renderer
// paints it on any device; tests read it without painting anything.
namespace vx::printview {

// Colours are 32-bit &H00BBGGRR values, as the report code passes them.
using BgrColor = uint32_t;
inline constexpr BgrColor kBlack = 0x000000;

// Horizontal alignment codes of table cells.
enum class CellAlign : int { Left = 0, Centre = 7, Right = 8 };

struct TextRun {
    double x = 0.0; // left edge of the text
    double y = 0.0; // top of the line box
    double width = 0.0;
    double lineHeight = 0.0;
    double ascent = 0.0;
    QString text;
    FontSpec font;
    BgrColor color = kBlack;
};

struct LineShape {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    BgrColor color = kBlack;
    double penTwips = 15.0; // one screen pixel wide
};

struct FillShape {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    BgrColor color = kBlack;
};

struct PictureShape {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    QImage image;
    // A picture of a few flat colours (a logo, a drawing) is written without loss: it stays
    // sharp and compresses to a fraction of a photograph's encoding.
    bool flatColours = false;
};

using PageItem = std::variant<TextRun, LineShape, FillShape, PictureShape>;

// One cell of a table as the report defined it.
struct TableCellData {
    QString text;
    int span = 1; // columns covered, its own first
    std::optional<CellAlign> align;
    bool bold = false;
    std::optional<BgrColor> backColor;
    std::optional<BgrColor> foreColor;
};

// A table as defined between its start and its end, kept beside the drawn page items so that
// tests can read its grid cell by cell.
struct TableRecord {
    double leftIndent = 0.0;
    std::vector<double> columnWidths;
    std::vector<std::optional<double>> rowHeights; // empty: as high as its text
    std::vector<std::vector<TableCellData>> cells; // [row][column], 0-based
    double fontSizePt = 10.0;
    std::string fontName = "Arial";
    // A table of values (PrintCanvas::TableKeepsNumbersWhole): a number, alone or followed by a
    // blank and one of these units, is never broken. In any other table every text wraps.
    bool keepsNumbersWhole = false;
    std::vector<QString> numberUnits;
    int firstPage = 0; // 1-based page of the first row
    int lastPage = 0;

    int Rows() const { return static_cast<int>(cells.size()); }
    int Columns() const { return static_cast<int>(columnWidths.size()); }
    // 1-based, as the report code counts.
    const TableCellData &Cell(int row, int column) const {
        return cells.at(row - 1).at(column - 1);
    }
    double Width() const;
};

struct Page {
    std::vector<PageItem> items;

    // The texts of the page in the order they were drawn.
    std::vector<QString> Texts() const;
    // True when a text run of the page equals text.
    bool HasText(const QString &text) const;
};

struct PageModel {
    std::string jobName;
    double pageWidth = 0.0; // twips of the paper as it lies (orientation applied)
    double pageHeight = 0.0;
    QPageSize::PageSizeId paperSize = QPageSize::A4;
    Orientation orientation = Orientation::Portrait;
    std::vector<Page> pages;
    std::vector<TableRecord> tables;

    int PageCount() const { return static_cast<int>(pages.size()); }
    // 1-based.
    const Page &PageAt(int page) const { return pages.at(page - 1); }
};

} // namespace vx::printview
