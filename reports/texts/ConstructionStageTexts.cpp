#include "reports/texts/ConstructionStageTexts.h"

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"

namespace reports {

using basVxDsn::deckout;

namespace {

// The deck's steel, kN/mm².
constexpr float kModulusOfElasticity_kN_mm2 = 210.0f;
// The profile record holds the inertia in mm4/m; the page shows cm4/m.
constexpr float kMm4PerCm4 = 1.0e4f;

} // namespace

ConstructionStageTexts CurrentConstructionStageTexts() {
    const ConstructionStageLimits limits = CurrentConstructionStageLimits();
    ConstructionStageTexts t;
    t.spanType = SpanTypeText();
    t.spanDimensions = SpanDimensionText();
    const float inertia_cm4_m = basVxDsn::deckran.inertia / kMm4PerCm4;
    t.inertia_cm4_m = vx::Format(inertia_cm4_m, "##0.00");
    t.modulus_kN_mm2 = vx::Format(kModulusOfElasticity_kN_mm2, "##0.00");
    t.limitRatio = vx::Format(deck::ConstructionStageSpanOver(), "##0");
    t.span_mm = vx::Format(limits.span_mm, "###0");
    t.limitSentence = ConstructionStageLimitSentence();
    t.byRatio_mm = FormatOrNotApplicable(limits.byRatio_mm, "#0.00");
    t.maxDeflection_mm = vx::Format(deck::ConstructionStageMaxDeflection(), "#0");
    t.deflection_mm = vx::Format(deckout.d, "#0.00");
    t.allowable_mm = FormatOrNotApplicable(limits.allowableDeflection_mm, "#0.00");
    // The two switches are tested apart: the engine only ever leaves the ratio basis "N" with
    // the deflection mode 0, but a page written from any pair must still be whole.
    if (deckout.cons_defl_mode == 0) {
        t.deflectionSpanCapacity_m = vx::Format(deckout.Ldef, "##0.000");
        t.effectiveSpan_m = vx::Format(deckout.ConStageEffSpan, "#0.000");
        t.stageCapacity_m = vx::Format(deckout.Llim, "##0.000");
    }
    if (deckout.cons_ratio_mode == "N")
        t.momentSpanCapacity_m = vx::Format(deckout.Lmom, "##0.000");
    return t;
}

} // namespace reports
