// The ultimate moment check of the composite slab, the last section of the first calculation
// page: the critical load and its strip, where the maximum moment lies, and the calculation
// from the deck's design strength through the stress block and lever arm to the moment
// capacity. The same whether the check passed or failed.
#include "CriticalLoadBlock.h"
#include "IndentedParagraph.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "platform/VbText.h"

namespace {

using basVxDsn::deckout;
using reports::ReportTable;

// BS 5950-4 takes the deck's design strength as 0.93 times its yield strength.
constexpr double kDeckStrengthFactor = 0.93;
constexpr float kNPerkN = 1000.0f;

void PrintMomentRow(ReportTable &table, int row, const char *caption, float value,
                    const char *unit) {
    table.Text(row, 1, caption);
    table.Text(row, 2, vx::Format(value, "##0.000")).Align(reports::kAlignRight);
    table.Text(row, 3, unit);
}

} // namespace

void clsReports::PrintUltimateMomentSection(PrintCanvas &canvas) {
    canvas.PrintParagraph("\r\n\r\n");

    ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    heading.Text(1, 1, "Composite Slab Design").Bold();
    heading.EmptyCells(1, 2);
    heading.EmptyCells(2);
    heading.Text(3, 1, "Ultimate Moment").Bold();
    heading.EmptyCells(3, 2);
    heading.EmptyCells(4);
    reports::PrintCriticalLoadBlock(canvas, heading, reports::CriticalLoadCheck::UltimateMoment);
    canvas.PrintParagraph("\r\n");

    reports::PrintIndentedParagraph(canvas, "Maximum moment location from left hand support: " +
                                                vx::Format(deckout.mom_x, "#0.000") + " m");
    canvas.PrintParagraph("\r\n");

    const float designStrength_N_mm2 =
        static_cast<float>(static_cast<double>(basVxDsn::deckran.yield) * kDeckStrengthFactor);
    const float force_kN_m = deckout.Fc / kNPerkN;
    ReportTable calculation(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    PrintMomentRow(calculation, 1, "Design Strength of Deck Profile:", designStrength_N_mm2,
                   "N/mm²");
    PrintMomentRow(calculation, 2, "Depth of Concrete Stress Block:", deckout.Dconc, "mm");
    PrintMomentRow(calculation, 3, "Effective Slab Depth:", deckout.dp_eff, "mm");
    PrintMomentRow(calculation, 4, "Lever Arm:", deckout.lever, "mm");
    PrintMomentRow(calculation, 5, "Critical Deck/Concrete force:", force_kN_m, "kN/m");
    calculation.EmptyCells(6);
    PrintMomentRow(calculation, 7, "Design Ultimate Applied Moment:", deckout.Mu, "kNm/m");
    PrintMomentRow(calculation, 8, "Moment Capacity:", deckout.Mc, "kNm/m");
    // Left open: the page end closes it.
    calculation.TrimToRowsWritten();
}
