#include "platform/printview/CanvasTable.h"

#include "platform/printview/PrintViewError.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vx::printview {
namespace {

constexpr double kCellPaddingX = 60.0; // twips either side of a cell's text
constexpr double kCellPaddingY = 0.0;
constexpr int kPixelTwips = 15;
// Far beyond any report's table, and small enough that a wrong count cannot exhaust memory.
constexpr int kMaxCells = 10000;
// Rows a table's heading row keeps on its page.
constexpr int kRowsKeptWithHeading = 3;
// A number too wide for its cell is set smaller in these steps, down to the smallest size, at
// which it is drawn on its line even where it still does not fit.
constexpr double kNumberSizeStepPt = 0.5;
constexpr double kSmallestNumberPt = 4.0;

[[noreturn]] void Fail(const std::string &what) {
    throw PrintViewError("TableCell: " + what);
}

long long WholeNumber(const CellValue &value, const char *setting) {
    const auto &v = value.Value();
    double number = 0.0;
    if (const double *d = std::get_if<double>(&v))
        number = *d;
    else if (const bool *b = std::get_if<bool>(&v))
        number = *b ? -1.0 : 0.0;
    else
        Fail(std::string(setting) + " needs a number, not \"" + std::get<std::string>(v) + "\"");
    if (!std::isfinite(number) || std::fabs(number) > 4294967295.0)
        Fail(std::string(setting) + " is out of range");
    return std::llround(number);
}

double LengthValue(const CellValue &value) {
    const auto &v = value.Value();
    if (const double *d = std::get_if<double>(&v))
        return *d;
    if (const std::string *s = std::get_if<std::string>(&v))
        return ParseLength(*s);
    Fail("a length is needed");
}

bool FlagValue(const CellValue &value) {
    const auto &v = value.Value();
    if (const bool *b = std::get_if<bool>(&v))
        return *b;
    if (const double *d = std::get_if<double>(&v))
        return *d != 0.0;
    Fail("a flag is needed");
}

std::string TextValue(const CellValue &value) {
    const auto &v = value.Value();
    if (const std::string *s = std::get_if<std::string>(&v))
        return *s;
    if (const double *d = std::get_if<double>(&v)) {
        // Whole numbers print without a decimal point, as a number put into a text does.
        if (*d == std::floor(*d) && std::fabs(*d) < 1e15)
            return std::to_string(static_cast<long long>(*d));
        return std::to_string(*d);
    }
    return std::get<bool>(v) ? "True" : "False";
}

BgrColor ColorValue(const CellValue &value) {
    const long long n = WholeNumber(value, "a colour");
    if (n < 0 || n > 0xFFFFFF)
        Fail("a colour must be &H000000 to &HFFFFFF");
    return static_cast<BgrColor>(n);
}

CellAlign AlignValue(const CellValue &value) {
    switch (WholeNumber(value, "the alignment")) {
    case 0:
        return CellAlign::Left;
    case 7:
        return CellAlign::Centre;
    case 8:
        return CellAlign::Right;
    default:
        Fail("alignment codes are 0 (left), 7 (centre) and 8 (right)");
    }
}

// First and last index (0-based) of a 1-based range; a left-out first means all, a left-out
// second means the first alone.
std::pair<int, int> Span(std::optional<int> first, std::optional<int> second, int count,
                         const char *what) {
    if (!first)
        return {0, count - 1};
    const int a = *first;
    const int b = second.value_or(a);
    if (a < 1 || b < a || b > count)
        Fail(std::string(what) + " " + std::to_string(a) +
             (b != a ? " to " + std::to_string(b) : std::string()) + " is not in the table of " +
             std::to_string(count) + " " + what + "s");
    return {a - 1, b - 1};
}

// The lines of a cell's text wrapped to the width of its column. A word wider than the column
// (a web address, a number typed without blanks) breaks between two characters, as a word
// processor breaks it, so that no text runs into the next column or under the picture beside
// the table. A value after a caption and a tab ("Tel:", a tab, the number) continues under itself
// when it wraps, as under a word processor's hanging indent: its further lines start with the
// tabs that bring it to the stop its first line reached.
std::vector<QString> WrapInColumn(TextMeasure &measure, const FontSpec &font, const QString &text,
                                  double width) {
    const qsizetype tab = text.lastIndexOf(QLatin1Char('\t'));
    const bool oneParagraph =
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    const double hang = tab >= 0 && oneParagraph ? measure.Width(font, text.left(tab + 1)) : 0.0;
    // A caption taking half the column or more leaves the value too little room to hang.
    if (hang <= 0.0 || hang > width / 2.0)
        return measure.Wrap(font, text, width, width);
    std::vector<QString> lines = measure.Wrap(font, text, width, width - hang);
    const QString indent(static_cast<qsizetype>(std::lround(hang / kTabStopTwips)),
                         QLatin1Char('\t'));
    for (std::size_t i = 1; i < lines.size(); ++i)
        lines[i].prepend(indent);
    return lines;
}

// A cell of a table of values that holds one number (a sign, digits, a point and decimals),
// alone or followed by a blank and one of the table's units, and the blanks that pad it. A number
// followed by any other word ("1 Northgate Hospital") is text like any other.
bool IsNumberText(const QString &text, const std::vector<QString> &units) {
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    qsizetype end = text.size();
    while (end > match.capturedEnd() && text[end - 1] == QLatin1Char(' '))
        --end;
    const QStringView after =
        QStringView(text).sliced(match.capturedEnd(), end - match.capturedEnd());
    if (after.isEmpty())
        return true;
    return after.front() == QLatin1Char(' ') &&
           std::find(units.begin(), units.end(), after.sliced(1)) != units.end();
}

// A number is never broken: one wider than its cell's width (a deflection of millions of
// millimetres at the limits the forms accept) is set in the largest smaller size, by steps, at
// which it fits on one line, its trailing blanks dropped as a wrapped line drops them.
FontSpec SmallerNumberFont(TextMeasure &measure, const FontSpec &font, const QString &text,
                           double width) {
    const QString number = text.trimmed();
    FontSpec smaller = font;
    do
        smaller.sizePt -= kNumberSizeStepPt;
    while (smaller.sizePt > kSmallestNumberPt && measure.Width(smaller, number) > width);
    smaller.sizePt = std::max(smaller.sizePt, kSmallestNumberPt);
    return smaller;
}

CellAlign FormatAlign(char c) {
    return c == '^' ? CellAlign::Centre : c == '>' ? CellAlign::Right : CellAlign::Left;
}

} // namespace

void PrintCanvas::PendingTable::Resize(int rows, int columns) {
    record.cells.resize(static_cast<std::size_t>(rows));
    for (auto &row : record.cells)
        row.resize(static_cast<std::size_t>(columns));
    record.rowHeights.resize(static_cast<std::size_t>(rows));
    record.columnWidths.resize(static_cast<std::size_t>(columns), 0.0);
    widthSet.resize(static_cast<std::size_t>(columns), false);
    wrap.resize(static_cast<std::size_t>(columns), true);
    columnAlign.resize(static_cast<std::size_t>(columns), CellAlign::Left);
}

void PrintCanvas::StartTable() {
    RequireOutput("StartTable");
    if (table_)
        throw PrintViewError("StartTable: a table is already being defined");
    table_ = std::make_unique<PendingTable>();
    table_->record.fontName = font_.name;
    table_->record.fontSizePt = font_.sizePt;
}

void PrintCanvas::TableBorder(int border) {
    if (border != 0)
        throw PrintViewError("TableBorder: only 0 (no border lines) is drawn");
}

void PrintCanvas::TableCell(TableSetting setting, const CellRange &at, const CellValue &value) {
    if (!table_)
        Fail("no table is being defined");
    PendingTable &t = *table_;
    const int rows = t.record.Rows();
    const int columns = t.record.Columns();
    switch (setting) {
    case TableSetting::LeftIndent:
        t.record.leftIndent = LengthValue(value);
        return;
    case TableSetting::Rows: {
        const long long n = WholeNumber(value, "the row count");
        if (n < 0 || n > kMaxCells)
            Fail("the row count must be 0 to " + std::to_string(kMaxCells));
        t.Resize(static_cast<int>(n), columns);
        return;
    }
    case TableSetting::Columns: {
        const long long n = WholeNumber(value, "the column count");
        if (n < 0 || n > kMaxCells)
            Fail("the column count must be 0 to " + std::to_string(kMaxCells));
        t.Resize(rows, static_cast<int>(n));
        return;
    }
    case TableSetting::RowHeight: {
        if (!at.row1)
            Fail("a row height needs its row");
        const auto [r1, r2] = Span(at.row1, at.row2, rows, "row");
        const double height = LengthValue(value);
        if (height < 0.0)
            Fail("a row height cannot be negative");
        for (int r = r1; r <= r2; ++r)
            t.record.rowHeights[static_cast<std::size_t>(r)] = height;
        return;
    }
    case TableSetting::ColumnWidth: {
        if (!at.col1)
            Fail("a column width needs its column");
        const auto [c1, c2] = Span(at.col1, at.col2, columns, "column");
        const double width = LengthValue(value);
        if (width < 0.0)
            Fail("a column width cannot be negative");
        for (int c = c1; c <= c2; ++c) {
            t.record.columnWidths[static_cast<std::size_t>(c)] = width;
            t.widthSet[static_cast<std::size_t>(c)] = true;
        }
        return;
    }
    case TableSetting::FontSize: {
        const auto &v = value.Value();
        const double *points = std::get_if<double>(&v);
        if (points == nullptr || !(*points > 0.0) || *points > 1638.0)
            Fail("the table font size must be a number of points above 0");
        t.record.fontSizePt = *points;
        return;
    }
    case TableSetting::ColumnSpan:
    case TableSetting::Text:
    case TableSetting::Align:
    case TableSetting::BackColor:
    case TableSetting::ForeColor:
    case TableSetting::Bold:
        break;
    default:
        Fail("setting " + std::to_string(static_cast<int>(setting)) + " is not known");
    }

    const auto [r1, r2] = Span(at.row1, at.row2, rows, "row");
    const auto [c1, c2] = Span(at.col1, at.col2, columns, "column");
    // Convert once, so a bad value fails before any cell changes.
    std::string text;
    int span = 1;
    CellAlign align = CellAlign::Left;
    BgrColor color = 0;
    bool bold = false;
    switch (setting) {
    case TableSetting::ColumnSpan:
        span = static_cast<int>(
            std::clamp<long long>(WholeNumber(value, "the column span"), 0, kMaxCells));
        if (span < 1)
            Fail("a cell spans at least its own column");
        break;
    case TableSetting::Text:
        text = TextValue(value);
        break;
    case TableSetting::Align:
        align = AlignValue(value);
        break;
    case TableSetting::BackColor:
    case TableSetting::ForeColor:
        color = ColorValue(value);
        break;
    default:
        bold = FlagValue(value);
        break;
    }
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            TableCellData &cell =
                t.record.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            switch (setting) {
            case TableSetting::ColumnSpan:
                cell.span = span;
                break;
            case TableSetting::Text:
                cell.text = QString::fromStdString(text);
                break;
            case TableSetting::Align:
                cell.align = align;
                break;
            case TableSetting::BackColor:
                cell.backColor = color;
                break;
            case TableSetting::ForeColor:
                cell.foreColor = color;
                break;
            default:
                cell.bold = bold;
                break;
            }
        }
    }
}

void PrintCanvas::TableKeepsNumbersWhole(const std::vector<std::string> &units) {
    if (!table_)
        throw PrintViewError("TableKeepsNumbersWhole: no table is being defined");
    TableRecord &record = table_->record;
    record.keepsNumbersWhole = true;
    record.numberUnits.clear();
    for (const std::string &unit : units)
        record.numberUnits.push_back(QString::fromStdString(unit));
}

void PrintCanvas::TablePicture(const QImage &picture) {
    tablePicture_ = picture;
}

double PrintCanvas::PictureRight() const {
    return static_cast<double>(tablePicture_.width()) * kPixelTwips;
}

void PrintCanvas::AddTable(const std::string &format, const std::string &header,
                           const std::string &body) {
    // Rows: the header's cells, then every body row ended by ";".
    std::vector<std::vector<QString>> rows;
    const auto cellsOf = [](const QString &rowText) {
        const QStringList cells = rowText.split(QLatin1Char('|'));
        return std::vector<QString>(cells.begin(), cells.end());
    };
    if (!header.empty())
        rows.push_back(cellsOf(QString::fromStdString(header)));
    QStringList bodyRows = QString::fromStdString(body).split(QLatin1Char(';'));
    if (!bodyRows.isEmpty() && bodyRows.back().isEmpty())
        bodyRows.removeLast();
    for (const QString &row : bodyRows)
        rows.push_back(cellsOf(row));
    AddColumnsAndRows(format, !header.empty(), rows);
}

void PrintCanvas::AddTableRows(const std::string &format,
                               const std::vector<std::vector<std::string>> &rows) {
    std::vector<std::vector<QString>> cells;
    cells.reserve(rows.size());
    for (const auto &row : rows) {
        std::vector<QString> &texts = cells.emplace_back();
        for (const std::string &text : row)
            texts.push_back(QString::fromStdString(text));
    }
    AddColumnsAndRows(format, false, cells);
}

void PrintCanvas::AddColumnsAndRows(const std::string &format, bool headerRow,
                                    const std::vector<std::vector<QString>> &rows) {
    // Columns: the format up to its ";", columns separated by "|". Read them all before the
    // table changes, so an unreadable width leaves the table as it was.
    struct ColumnFormat {
        bool wrap = false;
        CellAlign align = CellAlign::Left;
        std::optional<double> width;
    };
    std::vector<ColumnFormat> columnFormats;
    const QString columnsText = QString::fromStdString(format).section(QLatin1Char(';'), 0, 0);
    for (const QString &text : columnsText.split(QLatin1Char('|'))) {
        const std::string spec = text.toStdString();
        std::string_view rest = spec;
        ColumnFormat column;
        while (!rest.empty() && std::string_view("<^>+").find(rest.front()) != std::string::npos) {
            if (rest.front() == '+')
                column.wrap = true;
            else
                column.align = FormatAlign(rest.front());
            rest.remove_prefix(1);
        }
        if (!rest.empty())
            column.width = ParseLength(rest);
        columnFormats.push_back(column);
    }

    const bool ownTable = !table_;
    if (ownTable)
        StartTable();
    PendingTable &t = *table_;
    const int first = t.record.Columns();
    t.Resize(t.record.Rows(), first + static_cast<int>(columnFormats.size()));
    for (std::size_t i = 0; i < columnFormats.size(); ++i) {
        const std::size_t c = static_cast<std::size_t>(first) + i;
        t.wrap[c] = columnFormats[i].wrap;
        t.columnAlign[c] = columnFormats[i].align;
        if (columnFormats[i].width) {
            t.record.columnWidths[c] = *columnFormats[i].width;
            t.widthSet[c] = true;
        }
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<QString> &cells = rows[i];
        const int r = t.record.Rows();
        t.Resize(r + 1, std::max(t.record.Columns(), static_cast<int>(cells.size())));
        for (std::size_t c = 0; c < cells.size(); ++c) {
            TableCellData &cell = t.record.cells[static_cast<std::size_t>(r)][c];
            cell.text = cells[c];
            cell.bold = headerRow && i == 0;
        }
    }

    if (ownTable)
        EndTable();
}

double PrintCanvas::TableWidth() const {
    return table_ ? table_->record.Width() : lastTableWidth_;
}

void PrintCanvas::EndTable() {
    if (!table_)
        throw PrintViewError("EndTable: no table is being defined");
    std::unique_ptr<PendingTable> table = std::move(table_);
    LayOutTable(*table);
    lastTableWidth_ = table->record.Width();
    model_.tables.push_back(std::move(table->record));
}

void PrintCanvas::LayOutTable(PendingTable &t) {
    TableRecord &record = t.record;
    const int columns = record.Columns();
    const double left = settings_.marginLeft + record.leftIndent;

    // Columns without a width share what the text width leaves over.
    double fixed = 0.0;
    int open = 0;
    for (int c = 0; c < columns; ++c) {
        if (t.widthSet[static_cast<std::size_t>(c)])
            fixed += record.columnWidths[static_cast<std::size_t>(c)];
        else
            ++open;
    }
    if (open > 0) {
        const double share =
            std::max(0.0, (RightEdge() - left - fixed) / static_cast<double>(open));
        for (int c = 0; c < columns; ++c)
            if (!t.widthSet[static_cast<std::size_t>(c)])
                record.columnWidths[static_cast<std::size_t>(c)] = share;
    }
    std::vector<double> columnLeft(static_cast<std::size_t>(columns) + 1, left);
    for (int c = 0; c < columns; ++c)
        columnLeft[static_cast<std::size_t>(c) + 1] =
            columnLeft[static_cast<std::size_t>(c)] +
            record.columnWidths[static_cast<std::size_t>(c)];

    const FontSpec plain{record.fontName, record.fontSizePt, false};
    const double plainHeight = measure_.LineHeight(plain);

    struct CellLines {
        int column = 0;
        int lastColumn = 0;
        std::vector<QString> lines;
        FontSpec font;
        // A number set smaller than the table's text stands on the line of the row's text.
        bool smaller = false;
    };
    struct RowHeight {
        double height = 0.0;
        // A row given a height that its text outgrew: its cells are laid from the top.
        bool grown = false;
    };

    // The lines of every cell of a row and the row's height.
    const auto layRow = [&](int r, std::vector<CellLines> *laid) {
        const auto &row = record.cells[static_cast<std::size_t>(r)];
        double needed = plainHeight;
        double wrapped = 0.0; // the tallest text of more than one line
        for (int c = 0; c < columns;) {
            const TableCellData &cell = row[static_cast<std::size_t>(c)];
            const int last = std::min(columns - 1, c + std::max(1, cell.span) - 1);
            CellLines lines;
            lines.column = c;
            lines.lastColumn = last;
            lines.font = FontSpec{record.fontName, record.fontSizePt, cell.bold};
            const double inner = columnLeft[static_cast<std::size_t>(last) + 1] -
                                 columnLeft[static_cast<std::size_t>(c)] - 2.0 * kCellPaddingX;
            if (!cell.text.isEmpty()) {
                const bool wraps = t.wrap[static_cast<std::size_t>(c)];
                lines.lines = wraps ? WrapInColumn(measure_, lines.font, cell.text, inner)
                                    : measure_.Wrap(lines.font, cell.text, 1e12, 1e12);
                if (lines.lines.size() > 1 && record.keepsNumbersWhole &&
                    IsNumberText(cell.text, record.numberUnits)) {
                    lines.font = SmallerNumberFont(measure_, lines.font, cell.text, inner);
                    lines.smaller = true;
                    lines.lines = {cell.text.trimmed()};
                }
            }
            if (!lines.lines.empty()) {
                const double height =
                    static_cast<double>(lines.lines.size()) * measure_.LineHeight(lines.font);
                needed = std::max(needed, height);
                if (lines.lines.size() > 1)
                    wrapped = std::max(wrapped, height);
            }
            if (laid)
                laid->push_back(std::move(lines));
            c = last + 1;
        }
        const auto &fixedHeight = record.rowHeights[static_cast<std::size_t>(r)];
        if (!fixedHeight)
            return RowHeight{needed + 2.0 * kCellPaddingY, false};
        // A height given to a row is the least it takes: a text wrapped to more lines than it
        // holds makes it taller, so that no line of a cell is lost. A single line is drawn in
        // a row of any height.
        if (wrapped > *fixedHeight + 1e-9)
            return RowHeight{wrapped, true};
        return RowHeight{*fixedHeight, false};
    };
    // A heading row: bold text and nothing else, with rows of the table below it.
    const auto isHeading = [&](int r) {
        bool text = false;
        for (const TableCellData &cell : record.cells[static_cast<std::size_t>(r)]) {
            if (cell.text.isEmpty())
                continue;
            if (!cell.bold)
                return false;
            text = true;
        }
        return text && r + 1 < record.Rows();
    };

    if (lineHeight_ > 0.0)
        EndLine();
    record.firstPage = page_ + 1;
    for (int r = 0; r < record.Rows(); ++r) {
        const auto &row = record.cells[static_cast<std::size_t>(r)];
        std::vector<CellLines> laid;
        const auto [height, grown] = layRow(r, &laid);

        // A table breaks between rows: a row that does not fit goes to the top of a new page,
        // and a heading goes with the rows it heads (the next three, where there are three).
        double kept = height;
        if (isHeading(r))
            for (int next = r + 1; next < std::min(record.Rows(), r + 1 + kRowsKeptWithHeading);
                 ++next)
                kept += layRow(next, nullptr).height;
        if (NeedsNewPage(height) || (kept > height && NeedsNewPage(kept)))
            ContinuePage();
        Page &page = CurrentPage();
        for (const CellLines &lines : laid) {
            const TableCellData &cell = row[static_cast<std::size_t>(lines.column)];
            const double x0 = columnLeft[static_cast<std::size_t>(lines.column)];
            const double x1 = columnLeft[static_cast<std::size_t>(lines.lastColumn) + 1];
            if (cell.backColor)
                page.items.emplace_back(FillShape{x0, y_, x1 - x0, height, *cell.backColor});
            if (lines.lines.empty())
                continue;
            const double lineHeight = measure_.LineHeight(lines.font);
            // Every line is drawn: a row holds the lines of its texts, and a single line is drawn
            // even in a row lower than it.
            const std::size_t shown = lines.lines.size();
            const double block = static_cast<double>(shown) * lineHeight;
            double y = grown ? y_ : y_ + std::max(0.0, (height - block) / 2.0);
            if (lines.smaller) {
                const FontSpec rowFont{record.fontName, record.fontSizePt, cell.bold};
                const double rowLine = measure_.LineHeight(rowFont);
                y = (grown ? y_ : y_ + std::max(0.0, (height - rowLine) / 2.0)) +
                    measure_.Ascent(rowFont) - measure_.Ascent(lines.font);
            }
            const CellAlign align =
                cell.align.value_or(t.columnAlign[static_cast<std::size_t>(lines.column)]);
            for (std::size_t i = 0; i < shown; ++i, y += lineHeight) {
                const QString &text = lines.lines[i];
                if (text.isEmpty())
                    continue;
                const double width = measure_.Width(lines.font, text);
                double x = x0 + kCellPaddingX;
                if (align == CellAlign::Centre)
                    x = (x0 + x1 - width) / 2.0;
                else if (align == CellAlign::Right)
                    x = x1 - kCellPaddingX - width;
                PlaceRun(page, x, y, text, lines.font, cell.foreColor.value_or(kBlack),
                         x0 + kCellPaddingX);
            }
        }
        y_ += height;
    }
    record.lastPage = page_ + 1;
    x_ = settings_.marginLeft;
    lineHeight_ = 0.0;
}

} // namespace vx::printview
