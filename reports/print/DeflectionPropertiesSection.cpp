// The section properties the deflection checks used, side by side for the super load and the
// total load: the load case that governed each, the modular ratio, and the inertias of the
// cracked and uncracked section with their average.
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

namespace {

using reports::kAlignRight;
using reports::RowCell;

// The blanks after the numbers keep them clear of the right edge of their wide columns and
// line the ratios up with the inertias' units.
constexpr const char *kRatioPattern = "#0.00           ";
constexpr const char *kInertiaPattern = "#######0 mm4/m  ";

void WritePropertyRow(reports::ReportTable &table, int row, const char *caption, float super,
                      float total, const char *pattern) {
    reports::WriteRow(table, row,
                      {caption, RowCell(vx::Format(super, pattern)).Align(kAlignRight), "",
                       RowCell(vx::Format(total, pattern)).Align(kAlignRight)});
}

} // namespace

void clsReports::PrintDeflectionPropertiesSection(PrintCanvas &canvas,
                                                  const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    using reports::kAlignCentre;

    reports::ReportTable table(canvas, 20, {"5.2cm", "3.5cm", ".5cm", "3.5cm"});
    reports::WriteRow(table, 1,
                      {RowCell("Deflections").Bold(), RowCell("Super Load").Align(kAlignCentre), "",
                       RowCell("Total Load").Align(kAlignCentre)});
    table.EmptyCells(2);
    reports::WriteRow(table, 3,
                      {"Critical Load:",
                       RowCell(reports::DeflectionCriticalLoadText(
                                   results, reports::CriticalLoadCheck::SuperLoadDeflection))
                           .Align(kAlignCentre),
                       "",
                       RowCell(reports::DeflectionCriticalLoadText(
                                   results, reports::CriticalLoadCheck::TotalLoadDeflection))
                           .Align(kAlignCentre)});
    WritePropertyRow(table, 4, "Modular Ratio:", out.sl_mod_ratio, out.tl_mod_ratio, kRatioPattern);
    WritePropertyRow(table, 5, "Inertia of Cracked Section:", out.sl_I_cracked, out.tl_I_cracked,
                     kInertiaPattern);
    WritePropertyRow(table, 6, "Inertia of Uncracked Section:", out.sl_I_uncracked,
                     out.tl_I_uncracked, kInertiaPattern);
    WritePropertyRow(table, 7, "Average Slab Inertia:", out.sl_I_avg, out.tl_I_avg,
                     kInertiaPattern);
    table.TrimToRowsWritten();
    table.End();
}
