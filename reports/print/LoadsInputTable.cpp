// Page 2 of a composite slab report opens with one table of the design's inputs for the loads:
// end anchors, deflection limits, load factors and the uniformly distributed loads with their
// make-up. Rows that do not apply are left out and the rows below move up.
#include "reports/print/CompositeSummarySections.h"

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/SummaryRows.h"
#include "reports/texts/SummaryTexts.h"

namespace reports {

using vx::Format;

namespace {

// Planned for every optional row; trimmed to the rows written.
constexpr int kPlannedRows = 30;

RowCell Right(const std::string &text) {
    return RowCell(text).Align(kAlignRight);
}
RowCell Value(float value, const char *pattern) {
    return Right(Format(value, pattern));
}
RowCell Load(float value_kN_m2) {
    return Value(value_kN_m2, "#0.000#");
}

class LoadsTableRows {
public:
    explicit LoadsTableRows(ReportTable &table) : table_(table) {}
    void Add(const std::vector<RowCell> &cells) { WriteRow(table_, ++row_, cells); }

private:
    ReportTable &table_;
    int16_t row_ = 0;
};

void AddEndAnchorsLimitsAndFactors(LoadsTableRows &rows, const results::DesignResults &results) {
    rows.Add({RowCell("End Anchor Details").Bold()});
    rows.Add(
        {"Number of End Anchors Per Metre Width:", Value(deck::EndAnchorsPerMetre(), "#0.000")});
    rows.Add({"End Anchor Characteristic Strength:", Value(deck::EndAnchorStrength(), "##0.0"),
              RowCell("kN/Anchor").Span(3)});
    rows.Add({"End Anchor Height:", Value(deck::EndAnchorHeight(), "##0"), "mm"});
    if (fire::ReinforcementType() == 1)
        rows.Add({kStrovaneReductionFactorHeading, Value(deck::StrovaneReductionFactor(), "0.00")});

    rows.Add({RowCell("Deflection Limits").Bold(),
              RowCell("Span/'n' ratios").Span(2).Align(kAlignRight), "", "",
              RowCell("Maximum Deflection").Span(3).Align(kAlignRight)});
    rows.Add(ConstructionStageLimitsRow(results));
    rows.Add({"Super Load Limit:", Value(deck::SuperLoadSpanOver(), "##0"), "", "", "",
              Value(deck::SuperLoadMaxDeflection(), "##0"), "mm"});
    rows.Add({"Total Load Limit:", Value(deck::TotalLoadSpanOver(), "##0")});

    rows.Add({RowCell("Load Factors").Bold()});
    rows.Add({"Construction Load:", Value(loads::ConstructionLoadFactor(), "##0.00"), "", "",
              "Super Load:", Value(loads::SuperLoadFactor(), "##0.00")});
    rows.Add({"Dead Load:", Value(loads::DeadLoadFactor(), "##0.00"), "", "",
              "Fire Load (temporary):", Value(loads::FireLoadFactor(), "##0.00")});
}

// A total with its make-up beside it: the total's unit gives up column 5 to the make-up
// heading, and the three items follow on rows of their own.
void AddLoadWithMakeUp(LoadsTableRows &rows, const char *caption, float total_kN_m2,
                       const char *heading, const char *const (&items)[3],
                       const float (&values_kN_m2)[3]) {
    rows.Add({caption, Load(total_kN_m2), RowCell("kN/m²").Span(2), "",
              RowCell(std::string(heading) + "    ").Span(3).Align(kAlignRight)});
    for (int i = 0; i < 3; ++i)
        rows.Add({"", "", "", "", RowCell(items[i]).Align(kAlignRight), Load(values_kN_m2[i])});
}

void AddUdlLoads(LoadsTableRows &rows, const results::DesignResults &results) {
    rows.Add({RowCell("UDL Loads").Bold()});
    rows.Add(ConstructionSelfWeightRow(results));
    rows.Add({"Composite Stage Slab Self Weight:", Value(results.out.comp_self_wt, "###0.000"),
              RowCell("kN/m²").Span(3)});

    // On a VX146 deck the two rows add up to the load entered.
    rows.Add({"Construction Load:", Load(ShownConstructionLoad_kN_m2(results)),
              RowCell("kN/m²").Span(3)});
    if (deck::IsVX146())
        rows.Add({kBeamLoadCaption, Load(results.out.beam_ld), RowCell("kN/m²").Span(3)});

    if (HasDeadLoadMakeUp())
        AddLoadWithMakeUp(rows, "Dead Load:", loads::DeadLoad(), "Dead load makeup in kN/m²",
                          {"Finishes:", "Services:", "Ceilings:"},
                          {UDL::Finishes(), UDL::Services(), UDL::Ceilings()});
    else
        rows.Add({"Dead Load:", Load(loads::DeadLoad()), RowCell("kN/m²").Span(3)});

    rows.Add({});

    if (HasSuperLoadMakeUp()) {
        AddLoadWithMakeUp(rows, "Super Load:", loads::SuperLoad(), "Super load makeup in kN/m²",
                          {"Permanent:", "Temporary:", "Partitions:"},
                          {UDL::Permanent(), UDL::Temporary(), UDL::Partitions()});
    } else {
        rows.Add({"Super Load:", Load(loads::SuperLoad()), RowCell("kN/m²").Span(3)});
        rows.Add({RowCell(kSuperLoadMessage).Span(3)});
    }
}

} // namespace

void PrintLoadsInputTable(vx::printview::PrintCanvas &canvas,
                          const results::DesignResults &results) {
    ReportTable table(canvas, kPlannedRows,
                      {"7.7cm", "2.0cm", "1.2cm", "0cm", "4.6cm", "1.4cm", "1.5cm"});
    LoadsTableRows rows(table);
    AddEndAnchorsLimitsAndFactors(rows, results);
    AddUdlLoads(rows, results);
    table.TrimToRowsWritten();
    table.End();
}

} // namespace reports
