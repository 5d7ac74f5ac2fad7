// The vertical shear check of the composite slab, the last section of the second calculation
// page: the critical load and its strip, the support the governing shear is at, and the
// calculation from the effective trough width and the concrete shear stress to the capacity.
#include "CalculationRows.h"
#include "CalculationTexts.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ShearCheckOpening.h"
#include "clsReports.h"
#include "engine/EngineData.h"

#include <array>

void clsReports::PrintVerticalShearSection(PrintCanvas &canvas) {
    using basVxDsn::deckout;

    reports::PrintShearCheckOpening(canvas, "Vertical Shear",
                                    reports::CriticalLoadCheck::VerticalShear,
                                    reports::VerticalShearSupportText());

    const std::array<reports::CalculationRow, 6> rows = {{
        {"Effective Total Trough Width:", deckout.vs_trough_width, "##0.000", "mm/m"},
        {"Effective Slab Depth:", deckout.dp_eff, "##0.000", "mm"},
        {"Percentage Deck Area:", deckout.vs_deck_pct, "#0.000", "%"},
        {"Concrete Shear Stress:", deckout.vs_vc, "#0.000", "N/mm²"},
        {"Design Shear:", deckout.vs_design_shear, "##0.000", "kN/m"},
        {"Vertical Shear Capacity:", deckout.vs_capacity, "##0.000", "kN/m"},
    }};
    reports::ReportTable calculation(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    reports::WriteCalculationRows(calculation, 1, rows);
    // Left open: the page end closes it.
    calculation.TrimToRowsWritten();
}
