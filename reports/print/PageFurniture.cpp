// The furniture every report page shares: the header with the firm's table and logo, the job
// table, the title band and (first page only) the client block; the blue rule line; the footer
// with the time of the run; the page numbers written over every page once the document ends.
#include "reports/print/clsReports.h"
#include "reports/texts/FirmResources.h"

#include "common/clsCommon.h"
#include "platform/VbDate.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using vx::printview::CellRange;
using vx::printview::TableSetting;

namespace {

constexpr vx::printview::BgrColor kBlue = 0xFF0000;
constexpr vx::printview::BgrColor kWhite = 0xFFFFFF;
// The page number stands 0.75 cm above the top margin, above the header's tables.
constexpr double kPageNumberAboveMargin_twips = 425.0;
// Longer file names would run out of the job table.
constexpr std::size_t kFileNameChars = 30;
// The client's fax stands at 10 cm, beside the telephone number; a telephone number that
// reaches the column (less a blank's gap) pushes the fax onto the next line, in the same
// column, so that neither is printed over the other.
constexpr const char *kFaxColumn = "10cm";
constexpr double kFaxGap_twips = 113.0; // 2 mm
// The title band's place, below the job table's four rows (1.5 cm + 3.3 cm) by this gap.
constexpr const char *kTitleBandTop = "5.0cm";
constexpr const char *kBandGap = "0.2cm";

bool HasText(const std::string &value) {
    return !vx::Trim(value).empty();
}

// "dd mmmm yyyy  hh:mm", two blanks between the year and the hour.
std::string FooterDateTime(const vx::LocalDateTime &t) {
    const std::string longDate = vx::LongDate(t); // d mmmm yyyy
    char day[8];
    char time[16];
    std::snprintf(day, sizeof day, "%02d", t.day);
    std::snprintf(time, sizeof time, "%02d:%02d", t.hour, t.minute);
    return day + longDate.substr(longDate.find(' ')) + "  " + time;
}

} // namespace

void clsReports::PrintPageHeader(PrintCanvas &canvas, bool FirstPage) {
    canvas.HeaderBorder(0);
    canvas.MarginTop("1.5cm");
    canvas.MarginBottom("1.5cm");
    canvas.MarginLeft("1.5cm");
    canvas.MarginRight("1.5cm");
    canvas.FontName("Arial");
    canvas.FontSize(10);
    canvas.CurrentY("1.5cm");

    // The firm's table at the top right, ending where the logo begins; a detail the firm's
    // details leave empty has no row.
    const std::vector<reports::FirmBlockLine> firmLines =
        reports::FirmBlockLines(application_.CompanyNameLong(), "\t");
    // Every page draws the one decoded picture, so a PDF holds it once.
    const QImage &logo = reports::BasicLogo();
    // Where the header's deeper table ends: a line too long for its column wraps within it and
    // the row grows, so the title band goes down with it.
    double tablesBottom = 0.0;
    if (!firmLines.empty()) {
        canvas.StartTable();
        canvas.TableBorder(0);
        canvas.TablePicture(logo);
        // Each line a row of its own, as the firm typed it: a ";" or "|" in an address is text.
        std::vector<std::vector<std::string>> rows;
        for (const reports::FirmBlockLine &line : firmLines)
            rows.push_back({line.text});
        canvas.AddTableRows("<+4.5cm;", rows);
        const double logoWidth = (canvas.PictureRight() - canvas.PictureLeft()) / 5.0;
        const double spare = canvas.PageWidth() - canvas.MarginLeft() - canvas.MarginRight() -
                             canvas.TableWidth() - logoWidth;
        if (spare > 0.0)
            canvas.TableCell(TableSetting::LeftIndent, {}, spare);
        // The word header's size, so that a real firm's longer lines deepen this header no more
        // than the word one, and neither report of a design gains a page the other lacks.
        canvas.TableCell(TableSetting::FontSize, {}, 8);
        canvas.TableCell(TableSetting::RowHeight,
                         {1, std::nullopt, static_cast<int>(firmLines.size())}, "0.37cm");
        canvas.EndTable();
        tablesBottom = canvas.CurrentY();
    }

    // The logo at a fifth of its size, its right edge on the right margin.
    canvas.TablePicture(logo);
    const double naturalWidth = canvas.PictureRight() - canvas.PictureLeft();
    canvas.DrawPicture(logo, canvas.PageWidth() - canvas.MarginRight() - naturalWidth / 5.0, "2cm",
                       "20%", "20%");

    // The job table at the top left. Like the firm's table it is no table of values: a job title
    // of digits, or of a number and a word, wraps in its column at the header's size as any text
    // does, and is never set smaller to run out of it over the firm's details.
    canvas.CurrentY("1.5cm");
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(TableSetting::Columns, {}, 2);
    canvas.TableCell(TableSetting::Rows, {}, 4);
    canvas.TableCell(TableSetting::LeftIndent, {}, "0cm");
    canvas.TableCell(TableSetting::FontSize, {}, 10);
    canvas.TableCell(TableSetting::ColumnWidth, {std::nullopt, 1}, "1.9cm");
    canvas.TableCell(TableSetting::ColumnWidth, {std::nullopt, 2}, "7.25cm");
    canvas.TableCell(TableSetting::RowHeight, {1, std::nullopt, 2}, "0.55cm");
    canvas.TableCell(TableSetting::RowHeight, {3}, "1.65cm");
    canvas.TableCell(TableSetting::RowHeight, {4}, "0.55cm");
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 2; ++column)
            canvas.TableCell(TableSetting::Align, {row, column}, 0);
    canvas.TableCell(TableSetting::Text, {1, 1}, "Version:");
    canvas.TableCell(TableSetting::Text, {1, 2}, clsCommon().AppVersion());
    canvas.TableCell(TableSetting::Text, {2, 1}, "Job No.:");
    canvas.TableCell(TableSetting::Text, {2, 2}, application_.JobNumber());
    canvas.TableCell(TableSetting::Text, {3, 1}, "Job Title:");
    canvas.TableCell(TableSetting::Text, {3, 2}, application_.JobDescription());
    const std::string fileName = vx::Trim(clsCommon().ExtractFileName(document_.FileName()));
    if (!fileName.empty()) {
        canvas.TableCell(TableSetting::Text, {4, 1}, "Filename:");
        canvas.TableCell(TableSetting::Text, {4, 2}, vx::Utf8Left(fileName, kFileNameChars));
    } else {
        // The row keeps its height, so every header is as deep.
        canvas.TableCell(TableSetting::Text, {4, 1}, "");
        canvas.TableCell(TableSetting::Text, {4, 2}, "");
    }
    canvas.EndTable();
    tablesBottom = std::max(tablesBottom, canvas.CurrentY());

    // The title band across the text width, at 5 cm or, below tables grown past their heights,
    // as far below the deeper one as it stands below the job table of given heights (0.2 cm).
    // In whole twips, so that a header of given heights puts it at 5 cm exactly.
    canvas.CurrentY(std::max(vx::printview::Length(kTitleBandTop).Twips(),
                             std::round(tablesBottom + vx::printview::Length(kBandGap).Twips())));
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(TableSetting::Columns, {}, 1);
    canvas.TableCell(TableSetting::Rows, {}, 1);
    canvas.TableCell(TableSetting::BackColor, {1}, kBlue);
    canvas.TableCell(TableSetting::ForeColor, {1}, kWhite);
    canvas.TableCell(TableSetting::Bold, {1, 1}, true);
    canvas.TableCell(TableSetting::FontSize, {}, 10);
    canvas.TableCell(TableSetting::ColumnWidth, {std::nullopt, 1},
                     canvas.PageWidth() - canvas.MarginRight() - canvas.MarginLeft());
    canvas.TableCell(TableSetting::RowHeight, {1}, "0.5cm");
    canvas.TableCell(TableSetting::Align, {1, 1}, 7);
    canvas.TableCell(TableSetting::Text, {1, 1}, reportTitle_);
    canvas.EndTable();

    if (FirstPage) {
        const reports::ClientDetails client = application_.Client();
        canvas.Text("\r\n");
        bool wrote = false;
        for (const std::string *line :
             {&client.name, &client.add1, &client.add2, &client.add3, &client.add4}) {
            if (HasText(*line)) {
                canvas.Text(*line + "\r\n");
                wrote = true;
            }
        }
        if (HasText(client.email) || HasText(client.fax) || HasText(client.tel)) {
            if (HasText(client.tel)) {
                canvas.Text("Telephone: " + client.tel);
                if (HasText(client.fax) &&
                    canvas.CurrentX() + kFaxGap_twips > vx::printview::Length(kFaxColumn).Twips())
                    canvas.Text("\r\n");
                canvas.CurrentX(kFaxColumn);
            }
            if (HasText(client.fax))
                canvas.Text("Fax: " + client.fax);
            if (HasText(client.fax) || HasText(client.tel))
                canvas.Text("\r\n");
            if (HasText(client.email))
                canvas.Text("Email: " + client.email + "\r\n");
            wrote = true;
        }
        if (wrote)
            PrintRuleLine(canvas);
    }
    canvas.FontSize(8);
}

void clsReports::PrintRuleLine(PrintCanvas &canvas) {
    canvas.LineColor(kBlue);
    canvas.PenWidth(0);
    canvas.Text("\r\n");
    const double y = canvas.CurrentY();
    canvas.DrawLine("1.5 cm", y, "19.5cm", y);
    canvas.Text("\r\n");
}

void clsReports::BeginReport(PrintCanvas &canvas) {
    canvas.DocName(reportTitle_);
    canvas.StartDoc();
    canvas.FooterFontName("Arial");
    canvas.FooterFontSize(8);
    const vx::LocalDateTime now = clock_ ? clock_->Now() : vx::Now();
    canvas.Footer("|Quorvane Toolkit|" + FooterDateTime(now));
    // Where a body's output runs past a page, the page it runs onto is a report page like any
    // other: header and title band, then a blank line before the output goes on.
    canvas.OnContinuationPage([this, &canvas] {
        PrintPageHeader(canvas, false);
        canvas.Text("\r\n");
    });
}

void clsReports::EndReportAndNumberPages(PrintCanvas &canvas) {
    canvas.EndDoc();
    const int pages = canvas.PageCount();
    for (int page = 1; page <= pages; ++page) {
        canvas.StartOverlay(page);
        canvas.FontName("Arial");
        canvas.FontSize(8);
        canvas.CurrentX(canvas.MarginLeft());
        canvas.CurrentY(canvas.MarginTop() - kPageNumberAboveMargin_twips);
        canvas.TextLine("Page " + std::to_string(page) + " of " +
                        std::to_string(canvas.PageCount()));
        canvas.EndOverlay();
    }
}
