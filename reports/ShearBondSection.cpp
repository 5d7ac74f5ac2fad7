// The shear bond (longitudinal shear) check of the composite slab, which opens the second
// calculation page: the critical load and its strip, the support the governing shear is at, the
// calculation from shear span and the empirical parameters to the total capacity, and, where
// end anchors carry part of the shear, a reminder about the beams they connect to.
#include "CalculationRows.h"
#include "CalculationTexts.h"
#include "IndentedParagraph.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ShearCheckOpening.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "model/Deck.h"

#include <array>

namespace {

// End anchors that also connect the slab to composite beams take shear twice over.
constexpr std::array<const char *, 3> kEndAnchorNote = {
    "Note: Where end anchors are included in the slab longitudinal shear capacity and also "
    "provide the shear",
    "connection to composite beams, the resultant shear connection should be checked for "
    "compliance with",
    "with BS5950: Part 4: 1994 Cl 6.10",
};

} // namespace

void clsReports::PrintShearBondSection(PrintCanvas &canvas) {
    using basVxDsn::deckout;
    using basVxDsn::deckran;

    reports::PrintShearCheckOpening(canvas, "Shear Bond", reports::CriticalLoadCheck::ShearBond,
                                    reports::ShearBondSupportText());

    // The engine holds the shear span in metres and the parameters without unit.
    const std::array<reports::CalculationRow, 8> rows = {{
        {"Shear Span:", deckout.Lv, "#0.000", "m"},
        {"Effective Slab Depth:", deckout.dp_eff, "##0.000", "mm"},
        {"Empirical Parameter mr:", deckran.mr, "##0.000", ""},
        {"Empirical Parameter kr:", deckran.kr, "##0.000", ""},
        {"End Anchor Shear Capacity:", deckout.anchor_capacity, "#0.000", "kN/m"},
        {"Shear Bond Capacity:", deckout.sb_capacity, "##0.000", "kN/m"},
        {"Design Shear:", deckout.sb_design_shear, "##0.000", "kN/m"},
        {"Total Longitudinal Shear Capacity:", deckout.sb_total_capacity, "##0.000", "kN/m"},
    }};
    reports::ReportTable calculation(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    reports::WriteCalculationRows(calculation, 1, rows);
    calculation.TrimToRowsWritten();
    calculation.End();
    canvas.PrintParagraph("\r\n");

    if (deck::EndAnchorsPerMetre() > 0.0f) {
        for (const char *line : kEndAnchorNote)
            reports::PrintIndentedParagraph(canvas, line);
        canvas.PrintParagraph("\r\n");
    }
}
