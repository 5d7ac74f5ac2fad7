/*
 * Prints the construction-stage table from the texts that CurrentConstructionStageTexts prepares.
 * Rows 1 to 12 are fixed; from row 13 the optional capacity rows follow in order, and the table is
 * trimmed to the rows written before it ends. clsReports reaches it through
 * PrintConstructionStageSection.
 */
#include "reports/print/ConstructionStageTable.h"

#include "reports/print/ReportTable.h"
#include "reports/print/clsReports.h"
#include "reports/texts/ConstructionStageTexts.h"

namespace reports {

namespace {

// Caption, value and unit in columns 1 to 3; the rest of the row empty.
void PrintValueRow(ReportTable &table, int row, const char *caption, const std::string &value,
                   const char *unit) {
    table.Text(row, 1, caption);
    table.Text(row, 2, value).Align(kAlignRight);
    table.Text(row, 3, unit);
    table.EmptyCells(row, 4);
}

} // namespace

void PrintConstructionStageTable(vx::printview::PrintCanvas &canvas,
                                 const results::DesignResults &results) {
    const ConstructionStageTexts texts = CurrentConstructionStageTexts(results);
    ReportTable table(canvas, 20, {"4.8cm", "2.3cm", "1.7cm", ".5cm", "1.5cm", "1.5cm"});

    table.Text(1, 1, "Construction Stage - Zeduzovez Design").Bold().Span(2);
    table.EmptyCells(1, 2);
    table.EmptyCells(2);

    table.Text(3, 1, "Span Type:");
    table.Text(3, 2, texts.spanType).Span(2);
    table.EmptyCells(3, 3);
    table.Text(4, 1, "Span Dimensions:");
    table.Text(4, 2, texts.spanDimensions).Span(3);
    table.EmptyCells(4, 3);

    PrintValueRow(table, 5, "Profile Inertia:", texts.inertia_cm4_m, "cm4/m");
    PrintValueRow(table, 6, "Modulus of Elasticity:", texts.modulus_kN_mm2, "kN/mm²");
    table.EmptyCells(7);

    // The sentence spans columns 1 to 3, yet cells 2 and 3 are still written empty. The ratio
    // result sits in column 5 after an equals sign in column 4, and row 9 repeats this shape for
    // the absolute limit.
    table.Text(8, 1, texts.limitSentence).Span(3);
    table.Text(8, 2, "");
    table.Text(8, 3, "");
    table.Text(8, 4, "=").Align(kAlignRight);
    table.Text(8, 5, texts.byRatio_mm).Align(kAlignRight);
    table.Text(8, 6, "mm");

    table.Text(9, 1, "");
    table.Text(9, 2, "");
    table.Text(9, 3, "Or limit").Align(kAlignRight);
    table.Text(9, 4, "=").Align(kAlignRight);
    table.Text(9, 5, texts.maxDeflection_mm).Align(kAlignRight);
    table.Text(9, 6, "mm");
    table.EmptyCells(10);

    PrintValueRow(table, 11, "Max Deflection:", texts.deflection_mm, "mm");
    PrintValueRow(table, 12, "Allowable Deflection:", texts.allowable_mm, "mm");

    // With no capacities, only the blank row 13 follows. With all of them: 13 deflection capacity,
    // 14 blank, 15 moment capacity, 16 blank, 17 effective span, 18 stage capacity.
    int row = 13;
    if (texts.deflectionSpanCapacity_m)
        PrintValueRow(table, row++, kDeflectionSpanCapacityCaption, *texts.deflectionSpanCapacity_m,
                      "m");
    table.EmptyCells(row++);
    if (texts.momentSpanCapacity_m)
        PrintValueRow(table, row++, kMomentSpanCapacityCaption, *texts.momentSpanCapacity_m, "m");
    if (texts.effectiveSpan_m) {
        table.EmptyCells(row++);
        PrintValueRow(table, row++, kConstructionEffectiveSpanCaption, *texts.effectiveSpan_m, "m");
        // The stage capacity is dereferenced whenever the effective span is present, so the texts
        // must set both together.
        PrintValueRow(table, row++, kConstructionStageCapacityCaption, *texts.stageCapacity_m, "m");
    }
    table.TrimToRowsWritten();
    table.End();
}

} // namespace reports

void clsReports::PrintConstructionStageSection(PrintCanvas &canvas,
                                               const results::DesignResults &results) {
    reports::PrintConstructionStageTable(canvas, results);
}
