// The length of a detailed report (eight pages of tables and text) laid out on the canvas and
// written to PDF: what a user waits on between "Print Preview" or "Save as PDF" and the result.
#include "PdfOutput.h"
#include "PrintCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace vx::printview;

namespace {

void Heading(PrintCanvas &canvas, const std::string &title) {
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(TableSetting::Columns, {}, 1);
    canvas.TableCell(TableSetting::Rows, {}, 1);
    canvas.TableCell(TableSetting::BackColor, {1}, 0xFF0000u);
    canvas.TableCell(TableSetting::ForeColor, {1}, 0xFFFFFFu);
    canvas.TableCell(TableSetting::Bold, {1, 1}, true);
    canvas.TableCell(TableSetting::ColumnWidth, {std::nullopt, 1},
                     canvas.PageWidth() - canvas.MarginLeft() - canvas.MarginRight());
    canvas.TableCell(TableSetting::RowHeight, {1}, "0.5cm");
    canvas.TableCell(TableSetting::Align, {1, 1}, 7);
    canvas.TableCell(TableSetting::Text, {1, 1}, title);
    canvas.EndTable();
}

// A calculation table of the detailed pages: seven columns, caption, value and unit twice.
void CalculationTable(PrintCanvas &canvas, int page, int rows) {
    static const char *widths[] = {"3.5cm", "2cm", "1.2cm", ".3cm", "4.5cm", "2cm", "1.2cm"};
    canvas.StartTable();
    canvas.TableBorder(0);
    canvas.TableCell(TableSetting::Rows, {}, 20);
    canvas.TableCell(TableSetting::Columns, {}, 7);
    for (int c = 1; c <= 7; ++c)
        canvas.TableCell(TableSetting::ColumnWidth, {std::nullopt, c}, widths[c - 1]);
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(page * 100 + r);
        const std::string cells[] = {"Capacity:",       n + ".125", "kNm/m", "",
                                     "Applied moment:", n + ".000", "kNm/m"};
        for (int c = 1; c <= 7; ++c) {
            canvas.TableCell(TableSetting::Text, {r, c}, cells[c - 1]);
            if (c == 2 || c == 6)
                canvas.TableCell(TableSetting::Align, {r, c}, 8);
        }
    }
    canvas.TableCell(TableSetting::Rows, {}, rows);
    canvas.EndTable();
}

void DetailedReport(PrintCanvas &canvas, const QImage &logo) {
    canvas.DocName("Velantrix Design Software - Composite Slab Design Detail Report");
    canvas.StartDoc();
    canvas.FooterFontName("Arial");
    canvas.FooterFontSize(8);
    canvas.Footer("|Quorvane Toolkit|01 March 2024  10:15");
    for (int page = 1; page <= 8; ++page) {
        if (page > 1)
            canvas.NewPage();
        canvas.MarginLeft("1.5cm");
        canvas.MarginTop("1.5cm");
        canvas.MarginRight("1.5cm");
        canvas.MarginBottom("1.5cm");
        canvas.FontName("Arial");
        canvas.FontSize(10);
        canvas.DrawPicture(logo, canvas.PageWidth() - canvas.MarginRight() - 2400, "2cm", "20%",
                           "20%");
        canvas.CurrentY("5.0cm");
        Heading(canvas, "Composite Slab Design Detail Report");
        canvas.PrintParagraph("\r\n");
        canvas.PrintParagraph(
            "The composite slab is designed as simply supported. Where the slab is continuous "
            "over intermediate supports and the exposure condition is mild anti-crack "
            "reinforcement with a minimum area of 393 mm²/m is required along the line of "
            "support.\r\n");
        CalculationTable(canvas, page, 16);
        canvas.PrintParagraph("\r\n");
        CalculationTable(canvas, page + 50, 12);
    }
    canvas.EndDoc();
    for (int page = 1; page <= canvas.PageCount(); ++page) {
        canvas.StartOverlay(page);
        canvas.FontName("Arial");
        canvas.FontSize(8);
        canvas.CurrentX(canvas.MarginLeft());
        canvas.CurrentY(canvas.MarginTop() - 425);
        canvas.TextLine("Page " + std::to_string(page) + " of " +
                        std::to_string(canvas.PageCount()));
        canvas.EndOverlay();
    }
}

QImage Logo() {
    QImage logo(800, 400, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return logo;
}

void BM_DetailedReportToModel(benchmark::State &state) {
    const QImage logo = Logo();
    for (auto _ : state) {
        PrintCanvas canvas;
        DetailedReport(canvas, logo);
        benchmark::DoNotOptimize(canvas.PageCount());
    }
}
BENCHMARK(BM_DetailedReportToModel)->Unit(benchmark::kMillisecond);

void BM_DetailedReportToPdf(benchmark::State &state) {
    const QImage logo = Logo();
    QTemporaryDir dir;
    const std::string path = dir.filePath("report.pdf").toStdString();
    for (auto _ : state) {
        PrintCanvas canvas;
        DetailedReport(canvas, logo);
        if (canvas.PageCount() != 8) {
            state.SkipWithError(
                ("the report is " + std::to_string(canvas.PageCount()) + " pages long, not eight")
                    .c_str());
            break;
        }
        WritePdf(canvas.Model(), path);
    }
}
BENCHMARK(BM_DetailedReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
