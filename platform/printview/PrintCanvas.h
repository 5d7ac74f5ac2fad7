#pragma once
#include "platform/printview/Lengths.h"
#include "platform/printview/PageModel.h"
#include "platform/printview/PrintTarget.h"
#include "platform/printview/PrinterSettings.h"
#include "platform/printview/ReferenceFonts.h"

#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The page canvas the report procedures draw into: an imperative surface with a current
// position, a current font, margins and tables defined cell by cell, recorded into a page
// model in twips. Layout is measured on the 1440-dpi reference, so every device that later
// paints the model shows the same lines on the same pages. It owns no window.
//
// Every length argument is twips or a text with a unit ("1.5cm"); every length read back is
// twips. A call that cannot be carried out raises PrintViewError.
namespace vx::printview {

// The table settings a report puts on cells.
enum class TableSetting : int {
    LeftIndent = 0,   // length
    Rows = 1,         // count; fewer rows than before drops the rows beyond
    Columns = 2,      // count
    RowHeight = 7,    // length, rows row1 to row2
    ColumnWidth = 13, // length, column col1
    ColumnSpan = 17,  // count of columns the cell covers, its own first
    Text = 18,        // text
    Align = 19,       // alignment code 0, 7 or 8
    BackColor = 20,   // &H00BBGGRR
    ForeColor = 21,   // &H00BBGGRR
    FontSize = 24,    // points, the whole table
    Bold = 25,        // true
};

// The cells a table setting applies to, 1-based; a row or column left out means all of them,
// a second row or column left out means the first one alone.
struct CellRange {
    CellRange() = default;
    CellRange(std::optional<int> r1, std::optional<int> c1 = std::nullopt,
              std::optional<int> r2 = std::nullopt, std::optional<int> c2 = std::nullopt)
        : row1(r1), col1(c1), row2(r2), col2(c2) {}

    std::optional<int> row1;
    std::optional<int> col1;
    std::optional<int> row2;
    std::optional<int> col2;
};

// The value of a table setting: a number, a flag or a text (lengths may be either).
class CellValue {
public:
    CellValue(int v) : value_(static_cast<double>(v)) {}
    CellValue(double v) : value_(v) {}
    CellValue(bool v) : value_(v) {}
    CellValue(uint32_t v) : value_(static_cast<double>(v)) {}
    CellValue(const char *v) : value_(std::string(v)) {}
    CellValue(std::string v) : value_(std::move(v)) {}

    const std::variant<double, bool, std::string> &Value() const { return value_; }

private:
    std::variant<double, bool, std::string> value_;
};

class PrintCanvas {
public:
    PrintCanvas();
    ~PrintCanvas();
    PrintCanvas(const PrintCanvas &) = delete;
    PrintCanvas &operator=(const PrintCanvas &) = delete;

    // Document.
    void DocName(const std::string &name);
    std::string DocName() const;
    void StartDoc();
    void EndDoc();
    void NewPage();
    int PageCount() const;
    bool IsDocOpen() const { return docOpen_; }
    void FooterFontName(const std::string &name);
    void FooterFontSize(double points);
    // "left|centre|right", drawn on every page when the document ends.
    void Footer(const std::string &text);
    // Draws the furniture of a page the canvas starts by itself because the output ran past the
    // bottom margin (never of a page NewPage starts), so that no page lacks its header. The
    // output's font, line colour and pen are kept across the call; the output goes on where
    // the furniture leaves the position. StartDoc and EndDoc drop it.
    void OnContinuationPage(std::function<void()> drawFurniture);
    // Starts a continuation page unless height twips are left above the bottom margin, so that
    // what follows (a heading with its first lines, a short note) stays on one page.
    void KeepTogether(double height);
    // The height of text written as one paragraph from the left margin in the current font.
    double ParagraphHeight(const std::string &text);
    // Output between these goes onto page n of the ended (or open) document.
    void StartOverlay(int page);
    void EndOverlay();

    // Layout.
    void MarginLeft(const Length &length);
    void MarginTop(const Length &length);
    void MarginRight(const Length &length);
    void MarginBottom(const Length &length);
    double MarginLeft() const { return settings_.marginLeft; }
    double MarginTop() const { return settings_.marginTop; }
    double MarginRight() const { return settings_.marginRight; }
    double MarginBottom() const { return settings_.marginBottom; }
    double PageWidth() const { return settings_.PaperWidth(); }
    double PageHeight() const { return settings_.PaperHeight(); }
    void CurrentX(const Length &x);
    void CurrentY(const Length &y);
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void FontName(const std::string &name);
    void FontSize(double points);
    void FontBold(bool bold);
    std::string FontName() const { return font_.name; }
    double FontSize() const { return font_.sizePt; }
    bool FontBold() const { return font_.bold; }
    // The page header's border; only 0 (none) is drawn.
    void HeaderBorder(int border);

    // Output.
    // Writes text from the current position on, wrapping at the right margin; "\r\n" ends the
    // line. The position stays after the last character.
    void Text(const std::string &text);
    // Writes text as one paragraph and moves the position to the start of the next line.
    void PrintParagraph(const std::string &text);
    // Writes text and ends the line.
    void TextLine(const std::string &text);
    void LineColor(BgrColor color);
    // 0: the thinnest line the device draws; otherwise the width in twips.
    void PenWidth(int width);
    void DrawLine(const Length &x1, const Length &y1, const Length &x2, const Length &y2);
    // Width and height may be "20%" of the picture's natural size (15 twips per pixel).
    void DrawPicture(const QImage &picture, const Length &left, const Length &top,
                     const Length &width, const Length &height);

    // Tables: defined between StartTable and EndTable, drawn at EndTable from the current Y
    // and broken over pages between rows.
    void StartTable();
    void TableBorder(int border); // only 0, no border lines
    void TableCell(TableSetting setting, const CellRange &at, const CellValue &value);
    void EndTable();
    // Makes the table being defined a table of values, whose numbers are never broken: a cell
    // holding one number (a sign, digits, a point and decimals), alone or followed by a blank and
    // one of units, that is too wide for its column is set smaller, half a point at a time down
    // to 4 pt, until it fits on one line. In any other table (a page header's) every text wraps
    // within its column, whatever digits it holds.
    void TableKeepsNumbersWhole(const std::vector<std::string> &units);
    // Whether a table is being defined (StartTable called, EndTable not yet).
    bool IsTableOpen() const { return table_ != nullptr; }
    // A picture handed in ahead of AddTable; its natural extent is read back.
    void TablePicture(const QImage &picture);
    double PictureLeft() const { return 0.0; }
    double PictureRight() const;
    // Adds columns ("<+4.5cm|>2cm;": "<" left, "^" centre, ">" right, "+" the text wraps, then
    // the width) and rows ("a|b;c|d;", each row ended by ";") to the table being defined, or
    // draws them as a table of their own outside StartTable..EndTable.
    void AddTable(const std::string &format, const std::string &header, const std::string &body);
    // The same with the rows given as their cells' texts, each text as it stands: a ";" or "|"
    // in it is part of the text. What a user or an installer typed goes into a table this way.
    void AddTableRows(const std::string &format, const std::vector<std::vector<std::string>> &rows);
    // Width of the table being defined, or of the last table drawn.
    double TableWidth() const;

    // Printer set-up.
    const PrinterSettings &Settings() const { return settings_; }
    void Settings(const PrinterSettings &settings);
    void DeviceName(const std::string &name) { settings_.deviceName = name; }
    std::string DeviceName() const { return settings_.deviceName; }
    void Orientation(vx::printview::Orientation orientation);
    vx::printview::Orientation Orientation() const { return settings_.orientation; }
    void PaperSize(QPageSize::PageSizeId paper);
    QPageSize::PageSizeId PaperSize() const { return settings_.paperSize; }
    void Copies(int copies);
    int Copies() const { return settings_.copies; }
    void Collate(bool collate) { settings_.collate = collate; }
    bool Collate() const { return settings_.collate; }
    void Duplex(vx::printview::Duplex duplex) { settings_.duplex = duplex; }
    vx::printview::Duplex Duplex() const { return settings_.duplex; }

    // Printing without a dialog, through the target the owner attached (not owned).
    void AttachPrintTarget(PrintTarget *target) { target_ = target; }
    void PrintDoc(int fromPage, int toPage);

    // The laid-out document.
    const PageModel &Model() const { return model_; }

private:
    struct PendingTable;
    struct OverlayState {
        int page = 0;
        double x = 0.0, y = 0.0, lineHeight = 0.0;
    };

    Page &CurrentPage();
    void RequireOutput(const char *operation) const;
    void BreakPage();
    // A page break forced by the output: the new page gets its furniture.
    void ContinuePage();
    // Whether output of that height goes onto a new page rather than past the bottom margin.
    bool NeedsNewPage(double height) const;
    void EndLine();
    double LineHeight();
    double RightEdge() const { return PageWidth() - settings_.marginRight; }
    double BottomEdge() const { return PageHeight() - settings_.marginBottom; }
    // Places one line of text (tabs advance to the next 0.5-inch stop from tabOrigin).
    double PlaceRun(Page &page, double x, double y, const QString &text, const FontSpec &font,
                    BgrColor color, double tabOrigin);
    void DrawFooters();
    void LayOutTable(PendingTable &table);
    // Adds the format's columns and the rows (the first in bold when it is a header row).
    void AddColumnsAndRows(const std::string &format, bool headerRow,
                           const std::vector<std::vector<QString>> &rows);

    PrinterSettings settings_;
    PageModel model_;
    TextMeasure measure_;
    bool docOpen_ = false;
    int page_ = 0; // 0-based index of the page being written
    double x_ = 0.0;
    double y_ = 0.0;
    double lineHeight_ = 0.0; // tallest text on the current line so far
    FontSpec font_;
    FontSpec footerFont_{"Arial", 8.0, false};
    std::string footer_;
    BgrColor lineColor_ = kBlack;
    int penWidth_ = 0;
    std::optional<OverlayState> overlay_;
    std::unique_ptr<PendingTable> table_;
    double lastTableWidth_ = 0.0;
    QImage tablePicture_;
    PrintTarget *target_ = nullptr;
    std::function<void()> continuationFurniture_;
    qint64 flatPictureKey_ = 0;
    bool flatPicture_ = false;
    bool drawingFurniture_ = false;
};

} // namespace vx::printview
