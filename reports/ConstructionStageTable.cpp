/*
 * Prints the report's construction-stage table from the deck output (deckout), the profile's
 * inertia and the deflection limits from CalculationTexts. Rows 1 to 12 are always written. From
 * row 13 a running counter adds rows only for the spans that the two construction-stage switches
 * call for. clsReports::PrintConstructionStageSection only hands its canvas on to it.
 */
#include "ConstructionStageTable.h"

#include "CalculationTexts.h"
#include "ReportTable.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace reports {

using basVxDsn::deckout;

namespace {

// The deck's steel, kN/mm².
constexpr float kModulusOfElasticity_kN_mm2 = 210.0f;
// The profile record holds the inertia in mm4/m; the page shows cm4/m.
constexpr float kMm4PerCm4 = 1.0e4f;

// Caption, value and unit in columns 1 to 3; the rest of the row empty.
void PrintValueRow(ReportTable &table, int row, const char *caption, const std::string &value,
                   const char *unit) {
    table.Text(row, 1, caption);
    table.Text(row, 2, value).Align(kAlignRight);
    table.Text(row, 3, unit);
    table.EmptyCells(row, 4);
}

} // namespace

void PrintConstructionStageTable(vx::printview::PrintCanvas &canvas) {
    const ConstructionStageLimits limits = CurrentConstructionStageLimits();
    ReportTable table(canvas, 20, {"4.8cm", "2.3cm", "1.7cm", ".5cm", "1.5cm", "1.5cm"});

    table.Text(1, 1, "Construction Stage - Zeduzovez Design").Bold().Span(2);
    table.EmptyCells(1, 2);
    table.EmptyCells(2);

    table.Text(3, 1, "Span Type:");
    table.Text(3, 2, SpanTypeText()).Span(2);
    table.EmptyCells(3, 3);
    table.Text(4, 1, "Span Dimensions:");
    table.Text(4, 2, SpanDimensionText()).Span(3);
    table.EmptyCells(4, 3);

    // 4,500,000 mm4/m prints as 450.00 cm4/m.
    const float inertia_cm4_m = basVxDsn::deckran.inertia / kMm4PerCm4;
    PrintValueRow(table, 5, "Profile Inertia:", vx::Format(inertia_cm4_m, "##0.00"), "cm4/m");
    PrintValueRow(table, 6,
                  "Modulus of Elasticity:", vx::Format(kModulusOfElasticity_kN_mm2, "##0.00"),
                  "kN/mm²");
    table.EmptyCells(7);

    // The sentence spans columns 1 to 3, so columns 2 and 3 are written empty under it, and the
    // value follows in column 5. For a 3500 mm span and ratio 180 that is 3500/180 = 19.44 mm.
    table.Text(8, 1, ConstructionStageLimitSentence()).Span(3);
    table.Text(8, 2, "");
    table.Text(8, 3, "");
    table.Text(8, 4, "=").Align(kAlignRight);
    // "n/a" when the ratio is 0, while the rest of the row still prints.
    table.Text(8, 5, FormatOrNotApplicable(limits.byRatio_mm, "#0.00")).Align(kAlignRight);
    table.Text(8, 6, "mm");

    table.Text(9, 1, "");
    table.Text(9, 2, "");
    table.Text(9, 3, "Or limit").Align(kAlignRight);
    table.Text(9, 4, "=").Align(kAlignRight);
    // The absolute limit prints as a whole number.
    table.Text(9, 5, vx::Format(deck::ConstructionStageMaxDeflection(), "#0")).Align(kAlignRight);
    table.Text(9, 6, "mm");
    table.EmptyCells(10);

    PrintValueRow(table, 11, "Max Deflection:", vx::Format(deckout.d, "#0.00"), "mm");
    PrintValueRow(table, 12, "Allowable Deflection:",
                  FormatOrNotApplicable(limits.allowableDeflection_mm, "#0.00"), "mm");

    // The two switches are tested apart: the engine only ever leaves the ratio basis "N" with
    // the deflection mode 0, but a table printed from any pair must still be whole.
    const bool deflectionSpans = deckout.cons_defl_mode == 0;
    // The tail's length depends on the switches. Mode 0 with ratio basis "N" writes rows 13 to 18.
    // Any other mode with "N" writes an empty row 13 and the moment span in row 14. Any other mode
    // without "N" writes the empty row 13 alone.
    int row = 13;
    if (deflectionSpans)
        PrintValueRow(table, row++,
                      "Deflection Span Capacity:", vx::Format(deckout.Ldef, "##0.000"), "m");
    table.EmptyCells(row++);
    if (deckout.cons_ratio_mode == "N")
        PrintValueRow(table, row++, "Moment Span Capacity:", vx::Format(deckout.Lmom, "##0.000"),
                      "m");
    if (deflectionSpans) {
        table.EmptyCells(row++);
        PrintValueRow(table, row++,
                      "Construction Effective Span:", vx::Format(deckout.ConStageEffSpan, "#0.000"),
                      "m");
        PrintValueRow(table, row++,
                      "Construction Stage Capacity:", vx::Format(deckout.Llim, "##0.000"), "m");
    }
    // Because the tail's length varies, the table is trimmed to the rows written before it ends.
    table.TrimToRowsWritten();
    table.End();
}

} // namespace reports

void clsReports::PrintConstructionStageSection(PrintCanvas &canvas) {
    reports::PrintConstructionStageTable(canvas);
}
