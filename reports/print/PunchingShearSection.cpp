// The punching shear check of the critical concentrated partial load, the first section of the
// third calculation page, and the notes on which partial loads entered as concentrated were
// checked for punching and which could not be. A design without partial loads has none.
#include "model/PaIn.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/CalculationRows.h"
#include "reports/print/IndentedParagraph.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/ConcentratedLoadCount.h"

namespace {

using reports::kAlignRight;
using reports::RowCell;

// A side of the critical perimeter carries its unit in its own cell, so that two sides fit
// side by side in one row.
RowCell SideLength(float m) {
    return RowCell(vx::Format(m, "#0.000") + " m").Align(kAlignRight);
}

void PrintPunchingCalculation(reports::ReportTable &table, const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    table.EmptyCells(2);
    reports::WriteRow(table, 3, {reports::PunchingCriticalLoadText(results)});
    table.EmptyCells(4);
    reports::WriteRow(
        table, 5,
        {reports::kCriticalPerimeterCaption,
         RowCell(reports::kLeftLengthCaption).Align(kAlignRight), SideLength(out.l_len), "",
         RowCell(reports::kBottomLengthCaption).Align(kAlignRight), SideLength(out.b_len)});
    reports::WriteRow(
        table, 6,
        {"", RowCell(reports::kRightLengthCaption).Align(kAlignRight), SideLength(out.r_len), "",
         RowCell(reports::kTopLengthCaption).Align(kAlignRight), SideLength(out.t_len)});
    table.EmptyCells(7);
    reports::WriteCalculationRows(table, 8, reports::PunchingPerimeterRows(results));
    table.EmptyCells(13);
    reports::WriteCalculationRows(table, 14, reports::PunchingShearRows(results));
    table.EmptyCells(16);
}

} // namespace

void clsReports::PrintPunchingShearSection(PrintCanvas &canvas,
                                           const results::DesignResults &results) {
    if (PaIn::NumLoads() <= 0)
        return;
    const bool anyTreated = reports::CountTreatedConcentratedLoads(results) > 0;

    reports::ReportTable table(canvas, 20, {"5.4cm", "2.2cm", "2.2cm", "1.2cm", "2.2cm", "2.2cm"});
    table.Text(1, 1, "Punching Shear").Bold();
    table.EmptyCells(1, 2);
    if (anyTreated)
        PrintPunchingCalculation(table, results);
    table.TrimToRowsWritten();
    table.End();
    canvas.PrintParagraph("\r\n");

    const std::string zeroPerimeter = reports::ZeroPerimeterLoadList(results);
    if (!zeroPerimeter.empty()) {
        reports::PrintIndentedParagraph(canvas, reports::ZeroPerimeterNote(zeroPerimeter));
        canvas.PrintParagraph("\r\n");
    }
    if (anyTreated) {
        reports::PrintIndentedParagraph(canvas, reports::kManualPunchingShearNote);
        canvas.PrintParagraph("\r\n");
    } else if (zeroPerimeter.empty()) {
        reports::PrintIndentedParagraph(canvas, reports::kPunchingShearCalcNote);
        canvas.PrintParagraph("\r\n");
    }
}
