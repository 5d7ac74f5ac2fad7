// Page 1 of a composite slab report, first part: what the design is for, the slab's geometry
// and the deck profile with the section properties the design used.
#include "reports/print/CompositeSummarySections.h"

#include "model/Deck.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/SummaryRows.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/SummaryTexts.h"

namespace reports {

using vx::Format;

namespace {

// The same column layout serves the slab details and the profile table, so their values line up.
const std::vector<std::string> kInputColumns = {"5.7cm", "2cm",   "1.5cm", ".3cm",
                                                "3.5cm", "3.5cm", "1.5cm"};

// The screed note sits just inside the left margin.
constexpr double kScreedNoteIndent_twips = 80.0;

std::string Whole(int value) {
    return Format(value, "##0");
}

} // namespace

void PrintProductAndSlabDetails(vx::printview::PrintCanvas &canvas,
                                const results::DesignResults &results) {
    ReportTable product(canvas, 2, {"3.5cm", "4cm", "1cm", "1cm", "3.5cm", "3.5cm", "1.5cm"});
    WriteRow(product, 1, ProductRow("Composite Slab Design"));
    WriteRow(product, 2, {});
    product.End();

    ReportTable slab(canvas, 6, kInputColumns);
    WriteRow(slab, 1, {RowCell("Slab Details").Bold()});
    WriteRow(slab, 2, SpanRow(results));
    WriteRow(slab, 3, WidthRow(results));
    WriteRow(slab, 4,
             {"Min Slab Depth:", RowCell(Whole(deck::SlabDepth())).Align(kAlignRight), "mm", "",
              "Span Locations:", SpanLocationText()});
    WriteRow(slab, 5,
             {"Max Slab Depth:", RowCell(Whole(MaxSlabDepthShown_mm())).Align(kAlignRight), "mm",
              "", "Screed depth:", RowCell(Format(deck::ScreedDepth(), "##0")).Align(kAlignRight),
              "mm"});
    WriteRow(
        slab, 6,
        {"Selected Slab Depth:", RowCell(Whole(results.out.Ds_curr)).Align(kAlignRight), "mm", "",
         "Support width:", RowCell(Format(deck::SupportWidth(), "###0")).Align(kAlignRight), "mm"});
    slab.End();

    if (deck::ScreedDepth() > 0.0f) {
        canvas.CurrentX(canvas.MarginLeft() + kScreedNoteIndent_twips);
        canvas.Text(std::string(kScreedNote) + "\r\n");
    }
}

void PrintProfileDetails(vx::printview::PrintCanvas &canvas,
                         const results::DesignResults &results) {
    ReportTable table(canvas, 13, kInputColumns);
    WriteProfileRows(table, results);
    table.End();
}

} // namespace reports
