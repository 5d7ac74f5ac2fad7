// Page 2 of a composite slab report, with partial loads: the five load slots side by side, each
// load in the unit of its type (kN/m² for an area load, kN/m for a line load, kN for a point
// load).
#include "reports/print/CompositeSummarySections.h"

#include "model/PaIn.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/texts/PartialLoadSlotTexts.h"

#include <functional>

namespace reports {

using vx::Format;

namespace {

void WriteSlotRow(ReportTable &table, int row, const char *caption,
                  const std::function<std::string(int16_t)> &slotText) {
    std::vector<RowCell> cells{caption};
    for (int16_t n = 1; n <= kPartialLoadSlots; ++n)
        cells.push_back(RowCell(slotText(n)).Align(kAlignCentre));
    WriteRow(table, row, cells);
}

} // namespace

void PrintPartialAreaLoads(vx::printview::PrintCanvas &canvas) {
    ReportTable table(canvas, 10, {"5cm", "2.5cm", "2.5cm", "2.5cm", "2.5cm", "2.5cm"});
    WriteSlotRow(table, 1, "PARTIAL AREA LOADS",
                 [](int16_t n) { return "Load " + std::to_string(n); });

    // Every slot prints, in use or not.
    auto load = [](double basPALoads::RowLoads::*member) {
        return
            [member](int16_t n) { return Format(PartialLoadShownLoads(n).*member, "####0.000"); };
    };
    auto metres = [](float (*accessor)(int16_t)) {
        return [accessor](int16_t n) { return Format(accessor(n), "#0.000"); };
    };

    WriteSlotRow(table, 2, "Load type",
                 [](int16_t n) { return PartialLoadTypeText(PaIn::LoadType(n)); });
    WriteSlotRow(table, 3, "Dead load", load(&basPALoads::RowLoads::Dead));
    WriteSlotRow(table, 4, "Super Load perm", load(&basPALoads::RowLoads::Perm));
    WriteSlotRow(table, 5, "Super Load temp", load(&basPALoads::RowLoads::Temp));
    WriteSlotRow(table, 6, "X start (m)(span)", metres(&PaIn::XStart));
    WriteSlotRow(table, 7, "Dim along span (m)", metres(&PaIn::DimAlongSpan));
    WriteSlotRow(table, 8, "Y start (m)(width)", metres(&PaIn::YStart));
    WriteSlotRow(table, 9, "Dim across span (m)", metres(&PaIn::DimAcrossSpan));
    WriteSlotRow(table, 10, "Concentrated ld?",
                 [](int16_t n) { return PaIn::Concentrated(n) == "Y" ? "Yes" : "No"; });
    table.End();
}

} // namespace reports
