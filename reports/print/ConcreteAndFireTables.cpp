// Page 1 of a composite slab report, second part: the concrete and the fire reinforcement, as
// entered and as the design selected it.
#include "reports/print/CompositeSummarySections.h"
#include "reports/texts/SummaryTexts.h"

#include "engine/DesignResultRows.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/ReportTable.h"
#include "reports/print/ReportTableRow.h"
#include "reports/print/SummaryRows.h"
#include "reports/texts/CalculationTexts.h"

namespace reports {

using vx::Format;

namespace {

// Two caption, value and unit triples side by side, with the narrow fourth column between them;
// the concrete table and the single fire-rating row share these widths.
const std::vector<std::string> kConcreteColumns = {"4cm",   "3.5cm", "1.5cm", ".5cm",
                                                   "3.5cm", "3.5cm", "1.5cm"};
// The fire rating table's last column is wider: it holds the fibre product reference.
const std::vector<std::string> kFireRatingColumns = {"4cm",   "3.5cm", "1.5cm", ".5cm",
                                                     "3.5cm", "3.5cm", "2.5cm"};
// Input in columns 2 and 3, the design's output in 6 and 7; 4 and 5 are closed.
const std::vector<std::string> kBottomBarColumns = {"4cm", "3.5cm", "2cm", "0cm",
                                                    "0cm", "2cm",   "3cm"};

// Reinforcement type 1 prints the fibre dosage and reference; any other type prints the input
// mesh.
bool SteelFibres() {
    return fire::ReinforcementType() == 1;
}

RowCell Right(std::string text) {
    return RowCell(std::move(text)).Align(kAlignRight);
}

// One decimal always shows: a rating of 1.5 prints "1.5" and 2 prints "2.0".
std::string RatingText() {
    return Format(deck::qs_fire_rate(), "##0.0");
}

// Row numbers start at 1 because the counter is incremented before each write. Fibres (type 1)
// give two rows: the rating, then the blank. Type 0 gives three: the rating, the selected mesh,
// then the blank. The table is created with three rows and trimmed to these counts.
void PrintFireRating(vx::printview::PrintCanvas &canvas, const results::DesignResults &results) {
    ReportTable table(canvas, 3, kFireRatingColumns);
    int row = 0;
    if (SteelFibres())
        WriteRow(table, ++row,
                 {"Fire Rating:", Right(RatingText()), "hrs", "",
                  "Strovane Fibres:", Right(FibreDosageText()), FibreReferenceText()});
    else
        WriteRow(
            table, ++row,
            {"Fire Rating:", Right(RatingText()), "hrs", "", "Input Mesh:", Right(fire::Mesh())});
    if (fire::ReinforcementType() == 0)
        WriteRow(table, ++row,
                 {"", "", "", "", "Selected Mesh:", Right(results.out.mesh_curr.str())});
    // The blank row separates this table from the bottom-bar table printed next.
    WriteRow(table, ++row, {});
    table.TrimToRowsWritten();
    table.End();
}

void PrintBottomBars(vx::printview::PrintCanvas &canvas, const results::DesignResults &results) {
    // The table keeps its six rows even without bars, so what follows sits at the same place.
    ReportTable table(canvas, 6, kBottomBarColumns);
    // The INPUT heading sits over column 2 and the OUTPUT heading over column 6, matching the
    // input and output columns of the widths.
    WriteRow(table, 1, {"Bottom bar details:", Right("INPUT"), "", "", "", Right("OUTPUT")});
    WriteRow(table, 2,
             {"No. of bars/trough", Right(BarsPerTroughText()), "", "", "",
              Right(Format(static_cast<int>(results.out.nbars_curr), "0"))});
    // The bar count is compared as text, so only the exact string "0" skips rows 3 to 6.
    if (fire::BarsPerTrough() != "0") {
        // Converts the 16-bit value to int and prints it with no decimals.
        auto whole = [](int16_t value) { return Right(Format(static_cast<int>(value), "##0")); };
        WriteRow(table, 3, {"Bar centres", whole(fire::BarCentres()), "mm"});
        WriteRow(table, 4, {"Bar height", whole(fire::BarHeight()), "mm"});
        WriteRow(table, 5, {"Bar yield", whole(fire::BarYield()), "N/mm²"});
        // Only the diameter row has an output value, the design's current bar diameter, with the
        // unit that BarDiameterUnit gives.
        WriteRow(table, 6,
                 {"Bar diameter", whole(fire::BarDiameter()), "mm", "", "",
                  whole(results.out.bar_dia_curr), results::BarDiameterUnit(results)});
    }
    table.End();
}

// A single row with the concrete widths. Fibre dosage and reference are joined with a space into
// one cell here, while the fire rating table gives each its own column.
void PrintWithoutFireRating(vx::printview::PrintCanvas &canvas,
                            const results::DesignResults &results) {
    ReportTable table(canvas, 1, kConcreteColumns);
    if (SteelFibres())
        WriteRow(table, 1,
                 {"Fire Rating:", Right(RatingText()), "hrs", "",
                  "Strovane Fibres:", FibreDosageText() + " " + FibreReferenceText()});
    else
        WriteRow(table, 1,
                 {"Fire Rating:", Right(RatingText()), "hrs", "",
                  "Min Mesh:", results.out.mesh_curr.str()});
    table.End();
}

} // namespace

// Rows 1 and 2 come from WriteConcreteTypeRows; this function writes rows 3 to 6. Row 6 is the
// bold fire heading spanning two columns, and the fire tables follow it directly.
void PrintConcreteAndFireReinforcement(vx::printview::PrintCanvas &canvas,
                                       const results::DesignResults &results) {
    ReportTable concrete(canvas, 6, kConcreteColumns);
    WriteConcreteTypeRows(concrete, results);
    WriteRow(concrete, 3,
             {"Concrete Strength:", Right(Format(deck::ConcreteGrade(), "##0")), "N/mm²", "",
              "Dry Density:", Right(Format(deck::qs_wc_dry(), "###0")), "kg/m³"});
    WriteRow(concrete, 4, {"Modular Ratio:", Right(Format(deck::ModularRatio(), "#0.00"))});
    WriteRow(concrete, 5, {});
    WriteRow(concrete, 6, {RowCell("Fire Reinforcement Details").Bold().Span(2)});
    concrete.End();

    // A positive rating prints the rating and bottom-bar tables. Zero or less prints only the
    // one-row summary.
    if (deck::qs_fire_rate() > 0.0f) {
        PrintFireRating(canvas, results);
        PrintBottomBars(canvas, results);
    } else {
        PrintWithoutFireRating(canvas, results);
    }
}

} // namespace reports
