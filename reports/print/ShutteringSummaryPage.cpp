// The permanent shuttering report's one summary page: the slab, the profile and the concrete as
// entered and selected, the construction-stage limits and loads, and the design summary of the
// one check the deck alone has. The rows that the composite summary prints alike come from the
// shared summary rows.
#include "model/Deck.h"
#include "model/Loads.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/ShutteringDesignSummary.h"
#include "reports/print/SummaryRows.h"
#include "reports/print/clsReports.h"
#include "reports/texts/DesignSummaryTexts.h"

namespace reports {
namespace {

using vx::Format;

// Right-aligned cell from a text; the alignment stays with the RowCell until WriteRow puts it
// after the cell's text.
RowCell Right(std::string text) {
    return RowCell(std::move(text)).Align(kAlignRight);
}

void PrintSlabTable(vx::printview::PrintCanvas &canvas, const results::DesignResults &results) {
    // Six rows are planned and exactly six are written, so no trimming is needed before End.
    ReportTable table(canvas, 6, {"3.5cm", "4cm", "1cm", "1cm", "3.5cm", "3.5cm", "1.5cm"});
    WriteRow(table, 1, ProductRow("Permanent Shuttering"));
    WriteRow(table, 2, {});
    WriteRow(table, 3, {RowCell("Slab Details").Bold()});
    WriteRow(table, 4, SpanRow(results));
    WriteRow(table, 5, WidthRow(results));
    // The slab depth is cast to int before formatting, so a depth of 150.7 prints as 150.
    WriteRow(table, 6,
             {"Slab Depth:", Right(Format(static_cast<int>(deck::SlabDepth()), "##0")), "mm", "",
              "Support Width:", Right(Format(deck::SupportWidth(), "###0")), "mm"});
    table.End();
}

void PrintProfileTable(vx::printview::PrintCanvas &canvas, const results::DesignResults &results) {
    // The thirteen planned rows match the thirteen rows WriteProfileRows puts.
    ReportTable table(canvas, 13, {"5.5cm", "2cm", "1.5cm", ".5cm", "3.5cm", "3.5cm", "1.5cm"});
    WriteProfileRows(table, results);
    table.End();
}

void PrintConcreteTable(vx::printview::PrintCanvas &canvas, const results::DesignResults &results) {
    ReportTable table(canvas, 2, {"4cm", "3.5cm", "1.5cm", ".5cm", "3.5cm", "3.5cm", "1.5cm"});
    WriteConcreteTypeRows(table, results);
    table.End();
}

// Column 4 is closed ("0cm") but its cells are still put, like every other cell.
void PrintLimitsAndLoadsTable(vx::printview::PrintCanvas &canvas,
                              const results::DesignResults &results) {
    ReportTable table(canvas, 9, {"7cm", "2.0cm", "1cm", "0cm", "4.5cm", "2cm", "1.5cm"});
    // Both captions span two columns, 2–3 and 6–7, and head the ratio in column 2 and the absolute
    // limit in column 6 of row 2; the three empty strings keep the second caption in column 6.
    WriteRow(table, 1,
             {RowCell("Deflection Limits").Bold(),
              RowCell("Span/'n' ratios").Span(2).Align(kAlignRight), "", "", "",
              RowCell("Maximum Deflection").Span(2).Align(kAlignRight)});
    WriteRow(table, 2, ConstructionStageLimitsRow(results));
    WriteRow(table, 3, {});
    WriteRow(table, 4, {RowCell("Load Factors").Bold()});
    WriteRow(table, 5,
             {"Construction Load:", Right(Format(loads::ConstructionLoadFactor(), "##0.00"))});
    WriteRow(table, 6, {});
    WriteRow(table, 7, {RowCell("UDL Loads").Bold()});
    WriteRow(table, 8, ConstructionSelfWeightRow(results));
    WriteRow(table, 9,
             {"Construction Load:", Right(Format(loads::ConstructionLoad(), "#0.000#")),
              RowCell("kN/m²").Span(3)});
    table.End();
}

void PrintShutteringDesignSummary(vx::printview::PrintCanvas &canvas,
                                  const results::DesignResults &results) {
    // This table has six columns, unlike the seven of the input tables; the narrow last column
    // holds only the governing marker.
    ReportTable table(canvas, 4, {"5.5cm", "2cm", "3.5cm", "3.5cm", "3cm", ".25cm"});
    // The title spans columns 1 to 4, yet EmptyCells still puts empty text in columns 2 to 6, so
    // every cell of row 1 is put.
    table.Text(1, 1, DesignSummaryTitle(results)).Span(4).Bold();
    table.EmptyCells(1, 2);
    WriteRow(table, 2, {});
    WriteRow(table, 3, {"", "", Right("Critical Value"), Right("Capacity"), Right("Ratio")});
    const ShutteringCheckTexts check = ShutteringCheckRow(results);
    // Six cells fill all six columns, so WriteRow adds no blank cells to this row.
    WriteRow(table, 4,
             {check.caption, check.unit, Right(check.criticalValue), Right(check.capacity),
              Right(check.ratio), Right(check.marker)});
    table.End();
}

} // namespace
} // namespace reports

void clsReports::PrintShutteringSummary(PrintCanvas &canvas,
                                        const results::DesignResults &results) {
    canvas.Text("\r\n");
    PrintPageHeader(canvas, true);
    // The font is set after the header, so the tables print in Arial 10 whatever font the header
    // leaves.
    canvas.FontName("Arial");
    canvas.FontSize(10);
    reports::PrintSlabTable(canvas, results);
    canvas.Text("\r\n");
    reports::PrintProfileTable(canvas, results);
    canvas.Text("\r\n");
    reports::PrintConcreteTable(canvas, results);
    canvas.Text("\r\n");
    reports::PrintLimitsAndLoadsTable(canvas, results);
    // A rule line, not a blank line, divides the inputs from the design summary, and the slab
    // depth note closes the page.
    PrintRuleLine(canvas);
    reports::PrintShutteringDesignSummary(canvas, results);
    reports::PrintSlabDepthNote(canvas);
}
