/*
 * Builds the fixed sets of caption, value, pattern and unit rows that the calculation pages print
 * for each check. It also builds the captioned texts of the fire span capacity and fire insulation
 * sections. Every function reads the engine fields in deckout and deckran, and the design data, as
 * they stand at the moment of the call. The array lengths fix how many rows each section prints.
 * The fire span texts choose their reinforcement and span rows by whether steel fibres are
 * selected.
 */
#include "reports/print/CalculationRowSets.h"

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"
#include "reports/print/ReportTable.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/SummaryTexts.h"

namespace reports {

using basVxDsn::deckout;
using basVxDsn::deckran;

namespace {

// BS 5950-4 takes the deck's design strength as 0.93 times its yield strength.
constexpr double kDeckStrengthFactor = 0.93;
// Fc is divided by this constant so the force prints in kN/m. For example, 250000 prints as
// "250.000".
constexpr float kNPerkN = 1000.0f;

// Reinforcement type 1 selects the steel-fibre texts; any other value prints the mesh texts.
bool SteelFibres() {
    return fire::ReinforcementType() == 1;
}

// Depths print in whole millimetres.
std::string Millimetres(float mm) {
    // The pattern has no decimal places, so depths print with no fraction.
    return vx::Format(mm, "##0");
}

// Prints one decimal place; for example, a rating of 1.5 prints as "1.5".
std::string FireRatingText() {
    return vx::Format(deck::qs_fire_rate(), "0.0");
}

} // namespace

// The strength is computed in double and then narrowed to float. For example, a yield of 280 gives
// 280 × 0.93 = 260.4 N/mm².
std::array<CalculationRow, 7> UltimateMomentRows() {
    const float designStrength_N_mm2 =
        static_cast<float>(static_cast<double>(deckran.yield) * kDeckStrengthFactor);
    return {{
        {"Design Strength of Deck Profile:", designStrength_N_mm2, "##0.000", "N/mm²"},
        {"Depth of Concrete Stress Block:", deckout.Dconc, "##0.000", "mm"},
        {"Effective Slab Depth:", deckout.dp_eff, "##0.000", "mm"},
        {"Lever Arm:", deckout.lever, "##0.000", "mm"},
        {"Critical Deck/Concrete force:", deckout.Fc / kNPerkN, "##0.000", "kN/m"},
        {"Design Ultimate Applied Moment:", deckout.Mu, "##0.000", "kNm/m"},
        {"Moment Capacity:", deckout.Mc, "##0.000", "kNm/m"},
    }};
}

std::array<CalculationRow, 8> ShearBondRows() {
    // The engine holds the shear span in metres and the parameters without unit.
    return {{
        {"Shear Span:", deckout.Lv, "#0.000", "m"},
        {"Effective Slab Depth:", deckout.dp_eff, "##0.000", "mm"},
        {"Empirical Parameter mr:", deckran.mr, "##0.000", ""},
        {"Empirical Parameter kr:", deckran.kr, "##0.000", ""},
        {"End Anchor Shear Capacity:", deckout.anchor_capacity, "#0.000", "kN/m"},
        {"Shear Bond Capacity:", deckout.sb_capacity, "##0.000", "kN/m"},
        {"Design Shear:", deckout.sb_design_shear, "##0.000", "kN/m"},
        {"Total Longitudinal Shear Capacity:", deckout.sb_total_capacity, "##0.000", "kN/m"},
    }};
}

std::array<CalculationRow, 6> VerticalShearRows() {
    return {{
        {"Effective Total Trough Width:", deckout.vs_trough_width, "##0.000", "mm/m"},
        {"Effective Slab Depth:", deckout.dp_eff, "##0.000", "mm"},
        {"Percentage Deck Area:", deckout.vs_deck_pct, "#0.000", "%"},
        {"Concrete Shear Stress:", deckout.vs_vc, "#0.000", "N/mm²"},
        {"Design Shear:", deckout.vs_design_shear, "##0.000", "kN/m"},
        {"Vertical Shear Capacity:", deckout.vs_capacity, "##0.000", "kN/m"},
    }};
}

// Five rows describing the critical perimeter. The design value and the capacity come separately
// from PunchingShearRows, in kN rather than per metre.
std::array<CalculationRow, 5> PunchingPerimeterRows() {
    return {{
        {"Critical shear perimeter:", deckout.punch_perimeter, "#0.000", "m"},
        {"Effective slab depth:", deckout.punch_d, "##0.000", "mm"},
        {"Total deck steel area:", deckout.punch_steel_area, "###0.000", "mm²"},
        {"Percentage deck area:", deckout.punch_deck_pct, "#0.000", "%"},
        {"Concrete shear stress:", deckout.punch_vc, "#0.000", "N/mm²"},
    }};
}

std::array<CalculationRow, 2> PunchingShearRows() {
    return {{
        {"Design Punching Shear:", deckout.punch_design, "##0.000", "kN"},
        {"Punching Shear Capacity:", deckout.punch_capacity, "##0.000", "kN"},
    }};
}

std::array<CalculationRow, 4> FireMomentRows() {
    // Without a fire table the engine keeps the design fire moment and its capacity in the
    // fields that otherwise hold the fire spans.
    return {{
        {"Sagging moment capacity:", deckout.fire_Ms, "#0.000", "kNm/m"},
        {"Hogging moment capacity:", deckout.fire_Mh, "#0.000", "kNm/m"},
        {"Design Fire Moment:", deckout.Mf, "#0.000", "kNm/m"},
        {"Fire Moment Capacity:", deckout.Mfc, "#0.000", "kNm/m"},
    }};
}

// The unit cell is added only when the unit is non-empty. So texts such as the concrete type give
// two cells, and the fire rating gives three.
std::vector<RowCell> CaptionedCells(const CaptionedText &line) {
    std::vector<RowCell> cells = {line.caption, RowCell(line.value).Align(kAlignRight)};
    if (!line.unit.empty())
        cells.emplace_back(line.unit);
    return cells;
}

// Fills the common texts first, then branches on the reinforcement. With fibres, it sets the
// dosage, the fire load, and a span captioned as the effective span. With mesh, it sets the mesh
// text and leaves fireLoad as default-constructed. Both the span and the load-table capacity read
// Mf and Mfc, the same fields that FireMomentRows prints as moments.
FireSpanCapacityTexts CurrentFireSpanCapacityTexts() {
    FireSpanCapacityTexts t;
    t.heading = "Fire Span Capacity";
    t.rating = {"Fire rating:", FireRatingText(), "hrs"};
    t.concreteType = {"Concrete Type:", ConcreteTypeText(), ""};
    t.profile = {"Profile:", ProfileAndGaugeText(), ""};
    t.spanLocation = {"Span Location:", FireSpanLocationText(), ""};
    t.props = {"No. Of Props:", PropsText(), ""};
    t.slabDepth = {"Slab Depth:", Millimetres(deckout.Ds_curr), "mm"};
    const std::string span = vx::Format(deckout.Mf, "##0.000");
    if (SteelFibres()) {
        // The dosage is cast to int before formatting, so a fractional dosage loses its fraction;
        // for example, 30.7 prints as "30 kg/m³". The reference text takes the unit slot.
        t.reinforcement = {
            "Strovane Fibres:", vx::Format(static_cast<int>(fire::FibreDosage()), "0 kg/m³"),
            FibreReferenceText()};
        t.fireLoad = CaptionedText{"Effective Total Ultimate Fire Load:",
                                   vx::Format(basStrovane::FireLoad, "0.000"), "kN/m²"};
        t.fireSpan = {"Fire Effective Span:", span, "m"};
    } else {
        t.reinforcement = {"Mesh Size:", MeshText(), ""};
        t.fireSpan = {"Fire Span:", span, "m"};
    }
    // Mfc is printed here in metres to three decimals.
    t.loadTableCapacity = {"Load Table Span Capacity:", vx::Format(deckout.Mfc, "##0.000"), "m"};
    return t;
}

// Every depth goes through Millimetres, so all eight texts show whole-millimetre or one-decimal
// figures and no other precision.
FireInsulationTexts CurrentFireInsulationTexts() {
    FireInsulationTexts t;
    t.heading = "Fire Insulation";
    t.rating = {"Fire rating:", FireRatingText(), "hrs"};
    t.slabDepth = {"Slab depth:", Millimetres(deckout.Ds_curr), "mm"};
    t.profileType = {"Profile Type:", ProfileTypeText(), ""};
    t.screedDepth = {"Screed depth:", Millimetres(deck::ScreedDepth()), "mm"};
    t.concreteType = {"Concrete Type:", ConcreteTypeText(), ""};
    t.profileDepth = {"Profile depth:", Millimetres(deckran.dp), "mm"};
    t.required = {"Insulation Slab Depth Required:", Millimetres(deckout.ins_required), "mm"};
    t.provided = {"Insulation Slab Depth Provided:", Millimetres(deckout.ins_provided), "mm"};
    return t;
}

} // namespace reports
