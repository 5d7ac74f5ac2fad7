/*
 * Builds the rows the composite and permanent shuttering summaries share. Some functions return a
 * RowCell list that the caller writes at a row number of its choosing; WriteProfileRows and
 * WriteConcreteTypeRows instead write fixed rows straight into a table the caller opened and must
 * end. Each value text comes from CurrentSlabAndProfileTexts, fetched again in every function that
 * needs it, and most values are right-aligned with their unit in the next cell. PrintSlabDepthNote
 * writes to the canvas outside any table.
 */
#include "reports/print/SummaryRows.h"

#include "model/Deck.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/SlabAndProfileTexts.h"
#include "reports/texts/SummaryTexts.h"

namespace reports {

namespace {

RowCell Right(const std::string &text) {
    return RowCell(text).Align(kAlignRight);
}

} // namespace

std::vector<RowCell> ProductRow(const std::string &product) {
    // The labels are bold and the product and analysis texts get no alignment put; with six cells,
    // WriteRow gives column 7 empty text.
    return {RowCell("Use of Product").Bold(), product,       "", "",
            RowCell("Analysis Type").Bold(),  AnalysisText()};
}

std::vector<RowCell> SpanRow(const results::DesignResults &results) {
    // The span type spans columns 6 and 7, so WriteRow's blank for column 7 lies under it.
    return {"Span:", Right(CurrentSlabAndProfileTexts(results).span_m),
            "m",     "",
            "Type:", RowCell(SpanTypeText()).Span(2)};
}

std::vector<RowCell> WidthRow(const results::DesignResults &results) {
    return {"Width:", Right(CurrentSlabAndProfileTexts(results).slabWidth_m),
            "m",      "",
            "",       RowCell(SpanEqualityText()).Span(2)};
}

void WriteProfileRows(ReportTable &table, const results::DesignResults &results) {
    // The texts are fetched once here and read for all thirteen rows.
    const SlabAndProfileTexts t = CurrentSlabAndProfileTexts(results);
    WriteRow(table, 1, {RowCell("Profile Details").Bold()});
    WriteRow(table, 2,
             {"Profile:", Right(t.profile), "", "", "Input Min. Gauge:", Right(t.inputMinimumGauge),
              "mm"});
    WriteRow(table, 3,
             {"Selected Gauge:", Right(t.selectedGauge_mm), "mm", "",
              "Yield Strength:", Right(t.yield_N_mm2), "N/mm²"});
    WriteRow(table, 4, {});
    WriteRow(table, 5, {RowCell("Profile Data").Bold()});
    // The profile type spans columns 2 and 3, where the other rows put a value and its unit.
    WriteRow(table, 6,
             {"Profile Type:", RowCell(t.profileType).Span(2).Align(kAlignRight), "", "",
              "Weight:", Right(t.weight_kN_m2), "kN/m²"});
    WriteRow(table, 7,
             {"Nominal Depth:", Right(t.nominalDepth_mm), "mm", "",
              "Galv Thickness:", Right(t.galvThickness_mm), "mm"});
    WriteRow(table, 8,
             {"Overall Depth:", Right(t.overallDepth_mm), "mm", "", "Area:", Right(t.area_mm2_m),
              "mm²/m"});
    WriteRow(table, 9,
             {"Total Trough Wid. Top per m:", Right(t.troughTopPerM_mm), "mm", "",
              "Inertia (Sag):", Right(t.inertiaSag_cm4_m), "cm4/m"});
    WriteRow(table, 10,
             {"Total Trough Wid. Bot per m:", Right(t.troughBotPerM_mm), "mm", "",
              "Neutral Axis ht:", Right(t.neutralAxis_mm), "mm"});
    WriteRow(table, 11,
             {"Min Trough Width-Trough Top:", Right(t.minTroughTop_mm), "mm", "",
              "Moment Cap Sag:", Right(t.momentCapSag_kNm_m), "kNm/m"});
    WriteRow(table, 12,
             {"Min Trough Width-Trough Bot:", Right(t.minTroughBot_mm), "mm", "",
              "Moment Cap Hog:", Right(t.momentCapHog_kNm_m), "kNm/m"});
    WriteRow(table, 13,
             {"Volume of Concrete in Troughs:", Right(t.volumeOfConcrete_m3_m2), "m³/m²", "",
              "Mod. Elasticity:", Right(t.modulus_kN_mm2), "kN/mm²"});
}

void WriteConcreteTypeRows(ReportTable &table, const results::DesignResults &results) {
    const SlabAndProfileTexts t = CurrentSlabAndProfileTexts(results);
    WriteRow(table, 1, {RowCell("Concrete Details").Bold()});
    WriteRow(table, 2,
             {"Concrete Type:", RowCell(t.concreteType).Span(2).Align(kAlignRight), "", "",
              "Wet Density:", Right(t.wetDensity_kg_m3), "kg/m³"});
}

std::vector<RowCell> ConstructionStageLimitsRow(const results::DesignResults &results) {
    const SlabAndProfileTexts t = CurrentSlabAndProfileTexts(results);
    // The ratio goes in column 2 and the absolute limit in column 6, under the captions that
    // PrintLimitsAndLoadsTable puts in row 1.
    return {"Construction Stage Limits:",
            Right(t.limitSpanOver),
            "",
            "",
            "",
            Right(t.limitMaxDeflection_mm),
            "mm"};
}

std::vector<RowCell> ConstructionSelfWeightRow(const results::DesignResults &results) {
    return {"Construction Stage Slab Self Weight:",
            Right(CurrentSlabAndProfileTexts(results).selfWeight_kN_m2), RowCell("kN/m²").Span(3)};
}

void PrintSlabDepthNote(vx::printview::PrintCanvas &canvas) {
    static const std::string note =
        "The design is based on the slab depth(s) shown in the calculations - and that the depth "
        "of wet concrete is controlled during the construction stage to produce the slab depth "
        "shown.\r\n";
    // The line end comes first so the heading starts on a line of its own.
    canvas.Text("\r\n");
    // The heading goes with its note onto the next page rather than end this one.
    canvas.KeepTogether(canvas.ParagraphHeight("Slab Depth\r\n\r\n" + note));
    // Only the heading is bold; bold is switched off before the line ends and the note.
    canvas.FontBold(true);
    canvas.Text("Slab Depth");
    canvas.FontBold(false);
    canvas.Text("\r\n");
    canvas.Text("\r\n");
    canvas.Text(note);
}

} // namespace reports
