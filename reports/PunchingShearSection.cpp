// The punching shear check of the critical concentrated partial load, the first section of the
// third calculation page, and the notes on which partial loads entered as concentrated were
// checked for punching and which could not be. A design without partial loads has none.
#include "CalculationRows.h"
#include "CalculationTexts.h"
#include "IndentedParagraph.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ReportTableRow.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "model/PaIn.h"
#include "platform/VbText.h"

#include <array>

namespace {

using reports::kAlignRight;
using reports::RowCell;

// A side of the critical perimeter carries its unit in its own cell, so that two sides fit
// side by side in one row.
RowCell SideLength(float m) {
    return RowCell(vx::Format(m, "#0.000") + " m").Align(kAlignRight);
}

void PrintPunchingCalculation(reports::ReportTable &table) {
    using basVxDsn::deckout;
    table.EmptyCells(2);
    reports::WriteRow(table, 3,
                      {"Critical load: Load " + vx::Format(deckout.punch_crit_load, "#")});
    table.EmptyCells(4);
    reports::WriteRow(table, 5,
                      {"Critical perimeter:", RowCell("Left len:").Align(kAlignRight),
                       SideLength(deckout.l_len), "", RowCell("Bottom len:").Align(kAlignRight),
                       SideLength(deckout.b_len)});
    reports::WriteRow(table, 6,
                      {"", RowCell("Right len:").Align(kAlignRight), SideLength(deckout.r_len), "",
                       RowCell("Top len:").Align(kAlignRight), SideLength(deckout.t_len)});
    table.EmptyCells(7);
    const std::array<reports::CalculationRow, 5> perimeter = {{
        {"Critical shear perimeter:", deckout.punch_perimeter, "#0.000", "m"},
        {"Effective slab depth:", deckout.punch_d, "##0.000", "mm"},
        {"Total deck steel area:", deckout.punch_steel_area, "###0.000", "mm²"},
        {"Percentage deck area:", deckout.punch_deck_pct, "#0.000", "%"},
        {"Concrete shear stress:", deckout.punch_vc, "#0.000", "N/mm²"},
    }};
    reports::WriteCalculationRows(table, 8, perimeter);
    table.EmptyCells(13);
    const std::array<reports::CalculationRow, 2> shear = {{
        {"Design Punching Shear:", deckout.punch_design, "##0.000", "kN"},
        {"Punching Shear Capacity:", deckout.punch_capacity, "##0.000", "kN"},
    }};
    reports::WriteCalculationRows(table, 14, shear);
    table.EmptyCells(16);
}

} // namespace

void clsReports::PrintPunchingShearSection(PrintCanvas &canvas) {
    if (PaIn::NumLoads() <= 0)
        return;
    // Counted by the summary pages earlier in this report.
    const bool anyTreated = basVxDsn::num_conc_treated > 0;

    reports::ReportTable table(canvas, 20, {"5.4cm", "2.2cm", "2.2cm", "1.2cm", "2.2cm", "2.2cm"});
    table.Text(1, 1, "Punching Shear").Bold();
    table.EmptyCells(1, 2);
    if (anyTreated)
        PrintPunchingCalculation(table);
    table.TrimToRowsWritten();
    table.End();
    canvas.PrintParagraph("\r\n");

    const std::string zeroPerimeter = reports::ZeroPerimeterLoadList();
    if (!zeroPerimeter.empty()) {
        reports::PrintIndentedParagraph(canvas, reports::ZeroPerimeterNote(zeroPerimeter));
        canvas.PrintParagraph("\r\n");
    }
    if (anyTreated) {
        reports::PrintIndentedParagraph(
            canvas, "Note: Manual punching shear calculations will be required if critical "
                    "perimeters of partial area loads overlap with other partial area load "
                    "critical perimeters or holes.");
        canvas.PrintParagraph("\r\n");
    } else if (zeroPerimeter.empty()) {
        reports::PrintIndentedParagraph(
            canvas, "Punching Shear calculations are only considered for concentrated partial "
                    "area loads.");
        canvas.PrintParagraph("\r\n");
    }
}
