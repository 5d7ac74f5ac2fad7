/*
 * Builds the rows of the summary page tables from the design data and the engine's results. Some
 * functions return one row of cells for the caller to place, and others write a fixed block of
 * numbered rows into a table they are given. Numbers go through Value, which formats them with a
 * pattern and right-aligns the cell so each figure sits against its unit in the next cell.
 * PrintSlabDepthNote writes straight onto the canvas rather than into a table.
 */
#include "SummaryRows.h"

#include "CalculationTexts.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "SummaryTexts.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace reports {

using basVxDsn::deckout;
using basVxDsn::deckran;
using vx::Format;

namespace {

// The profile data file holds the inertia in cm4/m; the engine works in mm4/m.
constexpr float kMm4PerCm4 = 1.0e4f;

// The deck steel's modulus of elasticity.
constexpr float kDeckSteelModulus_kN_mm2 = 210.0f;

// Formats the number with the given pattern and aligns it right, so the figures of one column line
// up against the unit cells beside them.
RowCell Value(float value, const char *pattern) {
    return RowCell(Format(value, pattern)).Align(kAlignRight);
}

} // namespace

// Six cells: a bold caption, the product text, two empty spacer cells, a second bold caption, and
// the analysis text ("Analysis & Design" or "Analysis Only").
std::vector<RowCell> ProductRow(const std::string &product) {
    return {RowCell("Use of Product").Bold(), product,       "", "",
            RowCell("Analysis Type").Bold(),  AnalysisText()};
}

// The span is printed in metres to three decimals; for example, 3.5 prints as "3.500". The span
// type text covers the last two columns.
std::vector<RowCell> SpanRow() {
    return {"Span:", Value(deck::qs_inp_span(), "#0.000"), "m", "",
            "Type:", RowCell(SpanTypeText()).Span(2)};
}

// The fifth cell is left empty so that the equality text sits in the same columns as the span type
// in SpanRow.
std::vector<RowCell> WidthRow() {
    return {"Width:", Value(deck::SlabWidth(), "#0.000"), "m", "",
            "",       RowCell(SpanEqualityText()).Span(2)};
}

// Writes rows 1 to 13 of the given table in order. Row 1 is a bold heading and row 4 is blank.
// Every other row holds one or two label, value and unit groups, and two groups are separated by
// an empty spacer cell.
void WriteProfileRows(ReportTable &table) {
    WriteRow(table, 1, {RowCell("Profile Details").Bold()});
    WriteRow(table, 2,
             {"Profile:", RowCell(vx::Trim(deck::qs_profile())).Align(kAlignRight), "", "",
              "Input Min. Gauge:", RowCell(deck::Gauge()).Align(kAlignRight), "mm"});
    WriteRow(table, 3,
             {"Selected Gauge:", Value(deckout.gauge_curr, "##0.00"), "mm", "",
              "Yield Strength:", Value(deckran.yield, "##0.0"), "N/mm²"});
    WriteRow(table, 4, {});
    WriteRow(table, 5, {RowCell("Profile Data").Bold()});
    WriteRow(table, 6,
             {"Profile Type:", RowCell(ProfileTypeText()).Span(2).Align(kAlignRight), "", "",
              "Weight:", Value(deckran.wsw, "#0.000#"), "kN/m²"});
    WriteRow(table, 7,
             {"Nominal Depth:", Value(deckran.dp, "##0"), "mm", "",
              "Galv Thickness:", Value(deckran.galv, "#0.000"), "mm"});
    WriteRow(table, 8,
             {"Overall Depth:", Value(deckran.overall_depth, "##0"), "mm", "",
              "Area:", Value(deckran.area, "####0.000"), "mm²/m"});
    // The quotient is held as a float before it is formatted, as the other inertia texts.
    const float inertia_cm4_m = deckran.inertia / kMm4PerCm4;
    // The engine value in mm4/m is divided by 1e4 before formatting. For example, 1234567 mm4/m
    // becomes 123.4567 and prints as "123.457" cm4/m.
    WriteRow(table, 9,
             {"Total Trough Wid. Top per m:", Value(deckran.trough_top_per_m, "##0"), "mm", "",
              "Inertia (Sag):", Value(inertia_cm4_m, "###0.000"), "cm4/m"});
    WriteRow(table, 10,
             {"Total Trough Wid. Bot per m:", Value(deckran.trough_bot_per_m, "##0"), "mm", "",
              "Neutral Axis ht:", Value(deckran.na_height, "#0.000#"), "mm"});
    WriteRow(table, 11,
             {"Min Trough Width-Trough Top:", Value(deckran.min_trough_top, "##0"), "mm", "",
              "Moment Cap Sag:", Value(deckran.Msag, "#0.000#"), "kNm/m"});
    WriteRow(table, 12,
             {"Min Trough Width-Trough Bot:", Value(deckran.min_trough_bot, "##0"), "mm", "",
              "Moment Cap Hog:", Value(deckran.Mhog, "#0.000#"), "kNm/m"});
    // The modulus is the fixed 210 kN/mm² constant rather than a value read from the profile data,
    // so it always prints as "210.000".
    WriteRow(table, 13,
             {"Volume of Concrete in Troughs:", Value(deckran.volconc, "0.00000"), "m³/m²", "",
              "Mod. Elasticity:", Value(kDeckSteelModulus_kN_mm2, "###0.000"), "kN/mm²"});
}

// Writes rows 1 and 2 of the given table: the bold heading, then the concrete type with its wet
// density in whole kg/m³.
void WriteConcreteTypeRows(ReportTable &table) {
    WriteRow(table, 1, {RowCell("Concrete Details").Bold()});
    WriteRow(table, 2,
             {"Concrete Type:", RowCell(ConcreteTypeText()).Span(2).Align(kAlignRight), "", "",
              "Wet Density:", Value(deck::qs_wc_wet(), "###0"), "kg/m³"});
}

// Seven cells. The span-over ratio goes in the second cell and the maximum deflection in the
// sixth, both printed as whole numbers.
std::vector<RowCell> ConstructionStageLimitsRow() {
    return {"Construction Stage Limits:",
            Value(deck::ConstructionStageSpanOver(), "##0"),
            "",
            "",
            "",
            Value(deck::ConstructionStageMaxDeflection(), "##0"),
            "mm"};
}

// The unit cell covers three columns, so this row has three cells where the other rows have six or
// seven.
std::vector<RowCell> ConstructionSelfWeightRow() {
    return {"Construction Stage Slab Self Weight:", Value(deckout.cons_self_wt, "###0.000"),
            RowCell("kN/m²").Span(3)};
}

// Bold is turned off before the line break, so only the heading is bold. The two breaks that
// follow leave a blank line before the note.
void PrintSlabDepthNote(vx::printview::PrintCanvas &canvas) {
    canvas.Text("\r\n");
    canvas.FontBold(true);
    canvas.Text("Slab Depth");
    canvas.FontBold(false);
    canvas.Text("\r\n");
    canvas.Text("\r\n");
    canvas.Text("The design is based on the slab depth(s) shown in the calculations - and that "
                "the depth of wet concrete is controlled during the construction stage to "
                "produce the slab depth shown.\r\n");
}

} // namespace reports
