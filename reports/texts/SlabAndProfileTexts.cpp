/*
 * Fills the slab, profile, concrete and construction-stage texts that both summaries share. Inputs
 * come from the deck and load model, and design outputs from the given results and their profile
 * record. Each value is formatted with its fixed number pattern. Derived and constant values, such
 * as the inertia converted to cm4/m and the deck steel's modulus, are worked out here rather than
 * read.
 */
#include "reports/texts/SlabAndProfileTexts.h"

#include "model/Deck.h"
#include "model/Loads.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/SummaryTexts.h"

namespace reports {

using vx::Format;

namespace {

// The profile record holds the inertia in mm4/m; the page shows cm4/m.
constexpr float kMm4PerCm4 = 1.0e4f;
// The deck steel's modulus of elasticity.
constexpr float kDeckSteelModulus_kN_mm2 = 210.0f;

} // namespace

SlabAndProfileTexts CurrentSlabAndProfileTexts(const results::DesignResults &results) {
    const basVxDsn::DeckRan &profile = results.profile;
    SlabAndProfileTexts t;
    t.analysis = AnalysisText();
    t.span_m = Format(deck::qs_inp_span(), "#0.000");
    t.spanType = SpanTypeText();
    t.slabWidth_m = Format(deck::SlabWidth(), "#0.000");
    t.spanEquality = SpanEqualityText();
    t.slabDepth_mm = Format(deck::SlabDepth(), "##0");
    t.supportWidth_mm = Format(deck::SupportWidth(), "###0");

    t.profile = vx::Trim(deck::qs_profile());
    t.inputMinimumGauge = deck::Gauge();
    // The selected gauge comes from the results of the design run, while the input minimum gauge
    // above stays as its stored text, unformatted.
    t.selectedGauge_mm = Format(results.out.gauge_curr, "##0.00");
    t.yield_N_mm2 = Format(profile.yield, "##0.0");
    t.profileType = ProfileTypeText();
    t.weight_kN_m2 = Format(profile.wsw, "#0.000#");
    t.nominalDepth_mm = Format(profile.dp, "##0");
    t.galvThickness_mm = Format(profile.galv, "#0.000");
    t.overallDepth_mm = Format(profile.overall_depth, "##0");
    t.area_mm2_m = Format(profile.area, "####0.000");
    t.troughTopPerM_mm = Format(profile.trough_top_per_m, "##0");
    // Converts mm4/m to cm4/m by dividing by 1e4: an inertia of 4,500,000 mm4/m prints as 450.000.
    const float inertia_cm4_m = profile.inertia / kMm4PerCm4;
    t.inertiaSag_cm4_m = Format(inertia_cm4_m, "###0.000");
    t.troughBotPerM_mm = Format(profile.trough_bot_per_m, "##0");
    t.neutralAxis_mm = Format(profile.na_height, "#0.000#");
    t.minTroughTop_mm = Format(profile.min_trough_top, "##0");
    t.momentCapSag_kNm_m = Format(profile.Msag, "#0.000#");
    t.minTroughBot_mm = Format(profile.min_trough_bot, "##0");
    t.momentCapHog_kNm_m = Format(profile.Mhog, "#0.000#");
    t.volumeOfConcrete_m3_m2 = Format(profile.volconc, "0.00000");
    // A fixed constant, so every report prints 210.000 whatever the profile.
    t.modulus_kN_mm2 = Format(kDeckSteelModulus_kN_mm2, "###0.000");

    t.concreteType = ConcreteTypeText();
    t.wetDensity_kg_m3 = Format(deck::qs_wc_wet(), "###0");
    t.limitSpanOver = Format(deck::ConstructionStageSpanOver(), "##0");
    t.limitMaxDeflection_mm = Format(deck::ConstructionStageMaxDeflection(), "##0");
    t.constructionLoadFactor = Format(loads::ConstructionLoadFactor(), "##0.00");
    // Read from the results rather than the model, so it matches the last design run.
    t.selfWeight_kN_m2 = Format(results.out.cons_self_wt, "###0.000");
    return t;
}

} // namespace reports
