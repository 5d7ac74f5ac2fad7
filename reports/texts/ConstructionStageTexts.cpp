#include "reports/texts/ConstructionStageTexts.h"

#include "model/Deck.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"

namespace reports {

namespace {

// The deck's steel, kN/mm².
constexpr float kModulusOfElasticity_kN_mm2 = 210.0f;
// The profile record holds the inertia in mm4/m; the page shows cm4/m.
constexpr float kMm4PerCm4 = 1.0e4f;

} // namespace

ConstructionStageTexts CurrentConstructionStageTexts(const results::DesignResults &results) {
    const basVxDsn::DeckOut &out = results.out;
    const ConstructionStageLimits limits = CurrentConstructionStageLimits(results);
    ConstructionStageTexts t;
    t.spanType = SpanTypeText();
    t.spanDimensions = SpanDimensionText();
    const float inertia_cm4_m = results.profile.inertia / kMm4PerCm4;
    t.inertia_cm4_m = vx::Format(inertia_cm4_m, "##0.00");
    t.modulus_kN_mm2 = vx::Format(kModulusOfElasticity_kN_mm2, "##0.00");
    t.limitRatio = vx::Format(deck::ConstructionStageSpanOver(), "##0");
    t.span_mm = vx::Format(limits.span_mm, "###0");
    t.limitSentence = ConstructionStageLimitSentence(results);
    t.byRatio_mm = FormatOrNotApplicable(limits.byRatio_mm, "#0.00");
    t.maxDeflection_mm = vx::Format(deck::ConstructionStageMaxDeflection(), "#0");
    t.deflection_mm = vx::Format(out.d, "#0.00");
    t.allowable_mm = FormatOrNotApplicable(limits.allowableDeflection_mm, "#0.00");
    // The two switches are tested apart: the engine only ever leaves the ratio basis "N" with
    // the deflection mode 0, but a page written from any pair must still be whole.
    if (out.cons_defl_mode == 0) {
        t.deflectionSpanCapacity_m = vx::Format(out.Ldef, "##0.000");
        t.effectiveSpan_m = vx::Format(out.ConStageEffSpan, "#0.000");
        t.stageCapacity_m = vx::Format(out.Llim, "##0.000");
    }
    if (out.cons_ratio_mode == "N")
        t.momentSpanCapacity_m = vx::Format(out.Lmom, "##0.000");
    return t;
}

} // namespace reports
