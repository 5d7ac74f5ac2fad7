// The fire insulation check: the slab depth the insulation criterion of the rating requires
// against the depth provided, with the inputs that decide it. Printed for any fire rating.
#include "CalculationTexts.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ReportTableRow.h"
#include "SummaryTexts.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace {

using basVxDsn::deckout;
using reports::RowCell;

RowCell Value(std::string text) {
    return RowCell(std::move(text)).Align(reports::kAlignRight);
}

// Depths print in whole millimetres.
std::string Millimetres(float mm) {
    return vx::Format(mm, "##0");
}

} // namespace

void clsReports::PrintFireInsulationSection(PrintCanvas &canvas) {
    if (!(deck::qs_fire_rate() > 0.0f))
        return;
    using reports::WriteRow;
    reports::ReportTable table(canvas, 20, {"5.5cm", "3.5cm", "1.5cm"});
    WriteRow(table, 1, {RowCell("Fire Insulation").Bold()});
    WriteRow(table, 2, {"Fire rating:", Value(vx::Format(deck::qs_fire_rate(), "0.0")), "hrs"});
    WriteRow(table, 3, {"Slab depth:", Value(vx::Format(deckout.Ds_curr, "##0")), "mm"});
    WriteRow(table, 4, {"Profile Type:", Value(reports::ProfileTypeText())});
    WriteRow(table, 5, {"Screed depth:", Value(Millimetres(deck::ScreedDepth())), "mm"});
    WriteRow(table, 6, {"Concrete Type:", Value(reports::ConcreteTypeText())});
    WriteRow(table, 7, {"Profile depth:", Value(Millimetres(basVxDsn::deckran.dp)), "mm"});
    WriteRow(table, 8, {});
    WriteRow(table, 9,
             {"Insulation Slab Depth Required:", Value(Millimetres(deckout.ins_required)), "mm"});
    WriteRow(table, 10,
             {"Insulation Slab Depth Provided:", Value(Millimetres(deckout.ins_provided)), "mm"});
    table.TrimToRowsWritten();
    table.End();
}
