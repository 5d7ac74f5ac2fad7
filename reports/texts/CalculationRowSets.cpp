/*
 * Builds the numeric rows and the captioned fire texts of the detailed check pages from one
 * design's results. The row functions pick fields from the engine's output and deck profile and
 * pair each with a caption, a number pattern and a unit, converting units only where the engine's
 * unit differs from the printed one. The two fire functions build whole sections as text, reading
 * the current design inputs through the deck and fire accessors as well as the results. They share
 * the fire rating, concrete type and slab depth lines, so both sections print those alike.
 */
#include "reports/texts/CalculationRowSets.h"

#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/SummaryTexts.h"

namespace reports {

namespace {

// BS 5950-4 takes the deck's design strength as 0.93 times its yield strength.
constexpr double kDeckStrengthFactor = 0.93;
// Divisor from newtons to kilonewtons: a deck/concrete force of 452000 N/m prints as 452.000 kN/m.
constexpr float kNPerkN = 1000.0f;

// A reinforcement type of 1 takes the fibre branch of the fire span section; every other value
// takes the mesh branch.
bool SteelFibres() {
    return fire::ReinforcementType() == 1;
}

// Depths print in whole millimetres.
std::string Millimetres(float mm) {
    return vx::Format(mm, "##0");
}

// The fire rating as entered, always with one decimal, so 1 prints as "1.0" next to "hrs".
std::string FireRatingText() {
    return vx::Format(deck::qs_fire_rate(), "0.0");
}

} // namespace

// Rows run in the order the header lists them, captions first and the two checked quantities last,
// so pages can print them top to bottom.
std::array<CalculationRow, 7> UltimateMomentRows(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    const basVxDsn::DeckRan &profile = results.profile;
    // Worked in double and narrowed to float for the row: a yield of 350 N/mm² gives 0.93 × 350 =
    // 325.5, printed "325.500".
    const float designStrength_N_mm2 =
        static_cast<float>(static_cast<double>(profile.yield) * kDeckStrengthFactor);
    return {{
        {"Design Strength of Deck Profile:", designStrength_N_mm2, "##0.000", "N/mm²"},
        {"Depth of Concrete Stress Block:", out.Dconc, "##0.000", "mm"},
        {"Effective Slab Depth:", out.dp_eff, "##0.000", "mm"},
        {"Lever Arm:", out.lever, "##0.000", "mm"},
        {"Critical Deck/Concrete force:", out.Fc / kNPerkN, "##0.000", "kN/m"},
        {"Design Ultimate Applied Moment:", out.Mu, "##0.000", "kNm/m"},
        {"Moment Capacity:", out.Mc, "##0.000", "kNm/m"},
    }};
}

// Only the shear span keeps metres; the depth stays in mm and the capacities and shear are already
// per metre width.
std::array<CalculationRow, 8> ShearBondRows(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    const basVxDsn::DeckRan &profile = results.profile;
    // The engine holds the shear span in metres and the parameters without unit.
    return {{
        {"Shear Span:", out.Lv, "#0.000", "m"},
        {"Effective Slab Depth:", out.dp_eff, "##0.000", "mm"},
        {"Empirical Parameter mr:", profile.mr, "##0.000", ""},
        {"Empirical Parameter kr:", profile.kr, "##0.000", ""},
        {"End Anchor Shear Capacity:", out.anchor_capacity, "#0.000", "kN/m"},
        {"Shear Bond Capacity:", out.sb_capacity, "##0.000", "kN/m"},
        {"Design Shear:", out.sb_design_shear, "##0.000", "kN/m"},
        {"Total Longitudinal Shear Capacity:", out.sb_total_capacity, "##0.000", "kN/m"},
    }};
}

// Every value is taken as the engine holds it; the percentage and stress use the shorter "#0.000"
// pattern.
std::array<CalculationRow, 6> VerticalShearRows(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    return {{
        {"Effective Total Trough Width:", out.vs_trough_width, "##0.000", "mm/m"},
        {"Effective Slab Depth:", out.dp_eff, "##0.000", "mm"},
        {"Percentage Deck Area:", out.vs_deck_pct, "#0.000", "%"},
        {"Concrete Shear Stress:", out.vs_vc, "#0.000", "N/mm²"},
        {"Design Shear:", out.vs_design_shear, "##0.000", "kN/m"},
        {"Vertical Shear Capacity:", out.vs_capacity, "##0.000", "kN/m"},
    }};
}

// The perimeter is in metres while the depth and steel area stay in millimetres, each with its own
// unit column.
std::array<CalculationRow, 5> PunchingPerimeterRows(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    return {{
        {"Critical shear perimeter:", out.punch_perimeter, "#0.000", "m"},
        {"Effective slab depth:", out.punch_d, "##0.000", "mm"},
        {"Total deck steel area:", out.punch_steel_area, "###0.000", "mm²"},
        {"Percentage deck area:", out.punch_deck_pct, "#0.000", "%"},
        {"Concrete shear stress:", out.punch_vc, "#0.000", "N/mm²"},
    }};
}

// Both values come from the same punching check, so pages can set the design shear directly above
// the capacity.
std::array<CalculationRow, 2> PunchingShearRows(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    return {{
        {"Design Punching Shear:", out.punch_design, "##0.000", "kN"},
        {"Punching Shear Capacity:", out.punch_capacity, "##0.000", "kN"},
    }};
}

// FireMomentShown decides whether these rows appear, which is only when no fire table decided the
// design.
std::array<CalculationRow, 4> FireMomentRows(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    // Without a fire table the engine keeps the design fire moment and its capacity in the
    // fields that otherwise hold the fire spans.
    return {{
        {"Sagging moment capacity:", out.fire_Ms, "#0.000", "kNm/m"},
        {"Hogging moment capacity:", out.fire_Mh, "#0.000", "kNm/m"},
        {"Design Fire Moment:", out.Mf, "#0.000", "kNm/m"},
        {"Fire Moment Capacity:", out.Mfc, "#0.000", "kNm/m"},
    }};
}

// Used when a fire table decided the design; the lines common to both reinforcement types are set
// first, then the branch fills the reinforcement, optional fire load and span caption.
FireSpanCapacityTexts CurrentFireSpanCapacityTexts(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    FireSpanCapacityTexts t;
    t.heading = "Fire Span Capacity";
    t.rating = {"Fire rating:", FireRatingText(), "hrs"};
    t.concreteType = {"Concrete Type:", ConcreteTypeText(), ""};
    t.profile = {"Profile:", ProfileAndGaugeText(results), ""};
    t.spanLocation = {"Span Location:", FireSpanLocationText(), ""};
    t.props = {"No. Of Props:", PropsText(), ""};
    // The current slab depth, rounded to whole millimetres by the "##0" pattern.
    t.slabDepth = {"Slab Depth:", Millimetres(out.Ds_curr), "mm"};
    // Here Mf is printed as a span in metres, the same text under either caption below.
    const std::string span = vx::Format(out.Mf, "##0.000");
    if (SteelFibres()) {
        t.reinforcement = {
            "Strovane Fibres:", vx::Format(static_cast<int>(fire::FibreDosage()), "0 kg/m³"),
            FibreReferenceText()};
        // Set only in the fibre branch, so for mesh the optional stays empty and pages omit the
        // line.
        t.fireLoad = CaptionedText{"Effective Total Ultimate Fire Load:",
                                   vx::Format(results.fibreFireLoad_kN_m2, "0.000"), "kN/m²"};
        t.fireSpan = {"Fire Effective Span:", span, "m"};
    } else {
        t.reinforcement = {"Mesh Size:", MeshText(results), ""};
        t.fireSpan = {"Fire Span:", span, "m"};
    }
    // Mfc is printed as the load table span in metres with three decimals.
    t.loadTableCapacity = {"Load Table Span Capacity:", vx::Format(out.Mfc, "##0.000"), "m"};
    return t;
}

// Unlike the span capacity, this section has no branch: every line is filled for every design,
// depths in whole millimetres.
FireInsulationTexts CurrentFireInsulationTexts(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    const basVxDsn::DeckRan &profile = results.profile;
    FireInsulationTexts t;
    t.heading = "Fire Insulation";
    t.rating = {"Fire rating:", FireRatingText(), "hrs"};
    t.slabDepth = {"Slab depth:", Millimetres(out.Ds_curr), "mm"};
    t.profileType = {"Profile Type:", ProfileTypeText(), ""};
    t.screedDepth = {"Screed depth:", Millimetres(deck::ScreedDepth()), "mm"};
    t.concreteType = {"Concrete Type:", ConcreteTypeText(), ""};
    t.profileDepth = {"Profile depth:", Millimetres(profile.dp), "mm"};
    t.required = {"Insulation Slab Depth Required:", Millimetres(out.ins_required), "mm"};
    t.provided = {"Insulation Slab Depth Provided:", Millimetres(out.ins_provided), "mm"};
    return t;
}

} // namespace reports
