// The fire span capacity of a design that took its fire resistance from a fire table: the fire
// inputs that select the table's row, restated, and the span in fire against the table's span
// capacity. The rows follow the reinforcement (steel fibres or mesh), whichever table was used.
#include "CalculationTexts.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ReportTableRow.h"
#include "SummaryTexts.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"

namespace {

using basVxDsn::deckout;
using reports::RowCell;

RowCell Value(std::string text) {
    return RowCell(std::move(text)).Align(reports::kAlignRight);
}

bool SteelFibres() {
    return fire::ReinforcementType() == 1;
}

} // namespace

void clsReports::PrintFireSpanCapacitySection(PrintCanvas &canvas) {
    using reports::WriteRow;
    reports::ReportTable table(canvas, 20, {"5.5cm", "3.5cm", "2.5cm"});
    int row = 0;
    WriteRow(table, ++row, {RowCell("Fire Span Capacity").Bold()});
    WriteRow(table, ++row, {"Fire rating:", Value(vx::Format(deck::qs_fire_rate(), "0.0")), "hrs"});
    WriteRow(table, ++row, {"Concrete Type:", Value(reports::ConcreteTypeText())});
    WriteRow(table, ++row, {"Profile:", Value(reports::ProfileAndGaugeText())});
    WriteRow(table, ++row, {"Span Location:", Value(reports::FireSpanLocationText())});
    WriteRow(table, ++row, {"No. Of Props:", Value(reports::PropsText())});
    WriteRow(table, ++row, {"Slab Depth:", Value(vx::Format(deckout.Ds_curr, "##0")), "mm"});
    const std::string span = vx::Format(deckout.Mf, "##0.000");
    if (SteelFibres()) {
        WriteRow(table, ++row,
                 {"Strovane Fibres:",
                  Value(vx::Format(static_cast<int>(fire::FibreDosage()), "0 kg/m³")),
                  reports::FibreReferenceText()});
        WriteRow(table, ++row,
                 {"Effective Total Ultimate Fire Load:",
                  Value(vx::Format(basStrovane::FireLoad, "0.000")), "kN/m²"});
        WriteRow(table, ++row, {});
        WriteRow(table, ++row, {"Fire Effective Span:", Value(span), "m"});
    } else {
        WriteRow(table, ++row, {"Mesh Size:", Value(reports::MeshText())});
        WriteRow(table, ++row, {});
        WriteRow(table, ++row, {"Fire Span:", Value(span), "m"});
    }
    WriteRow(table, ++row,
             {"Load Table Span Capacity:", Value(vx::Format(deckout.Mfc, "##0.000")), "m"});
    WriteRow(table, ++row, {});
    table.TrimToRowsWritten();
    table.End();
}
