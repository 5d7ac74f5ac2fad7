#include "engine/DesignVerdict.h"

#include <cmath>
#include <string>

#include "engine/NumericRules.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace Module3 {

using basVxDsn::deckout;

namespace {

// Fire is judged by its own ratio only above half an hour; below, the minimum mesh and the
// insulation depth cover it.
constexpr float kFireRatioRating_h = 0.5f;

std::string RatioText(float ratio) {
    return vx::Format(ratio, "0.000");
}

} // namespace

float VerdictRatio(float design, float capacity) {
    if (!std::isfinite(design) || !std::isfinite(capacity))
        return kNoCapacityRatio;
    return CheckRatio(design, capacity);
}

float ConstructionRatio(const basVxDsn::DeckOut &out) {
    const bool byDeflection = out.cons_ratio_mode != "N";
    const float demand = byDeflection ? out.d : out.ConStageEffSpan;
    const float capacity = byDeflection ? out.allow_d : out.Llim;
    // The construction stage gives no capacity only when it could not check the deck at all
    // (no effective span, no deflection limit, no section); such a deck is not shown to carry
    // the wet concrete, even where the effective span itself came out as 0.
    if (!(capacity > 0.0f))
        return kNoCapacityRatio;
    return VerdictRatio(demand, capacity);
}

namespace {

float RatioOf(results::DesignCheck check, const basVxDsn::DeckOut &out, bool fireCounted) {
    switch (check) {
    case results::kNoCheck:
        return 0.0f;
    case results::kConstructionCheck:
        return ConstructionRatio(out);
    case results::kMomentCheck:
        return VerdictRatio(out.Mu, out.Mc);
    case results::kShearBondCheck:
        return VerdictRatio(out.sb_design_shear, out.sb_total_capacity);
    case results::kVerticalShearCheck:
        return VerdictRatio(out.vs_design_shear, out.vs_capacity);
    case results::kPunchingCheck:
        // A design without concentrated loads has neither demand nor capacity and so ratio 0; a
        // concentrated load that the slab cannot carry at all fails like any other check.
        return VerdictRatio(out.punch_design, out.punch_capacity);
    case results::kSuperLoadDeflectionCheck:
        return VerdictRatio(out.sl_use_ratio != 0 ? out.sl_span_depth : out.sl_defl, out.sl_allow);
    case results::kTotalLoadDeflectionCheck:
        return VerdictRatio(out.tl_use_ratio != 0 ? out.tl_span_depth : out.tl_defl, out.tl_allow);
    case results::kFireCheck:
        return fireCounted ? VerdictRatio(out.Mf, out.Mfc) : 0.0f;
    }
    return 0.0f;
}

} // namespace

CheckRatios CheckRatiosOf(const basVxDsn::DeckOut &out) {
    CheckRatios r;
    r.fire_counted = deck::qs_fire_rate() > kFireRatioRating_h;
    for (int check = results::kConstructionCheck; check <= results::kLastCheck; ++check) {
        const auto c = static_cast<results::DesignCheck>(check);
        r[c] = RatioOf(c, out, r.fire_counted);
    }
    return r;
}

void DesignVerdict(int16_t /*unused*/) {
    if (basVxDsn::design_done != "Y")
        return;
    const CheckRatios r = CheckRatiosOf(deckout);
    const float Rc = r[results::kConstructionCheck];

    if (deck::CompositeDesign() == "N") {
        // Permanent shuttering: the deck alone, judged by the construction stage.
        if (Rc > kFailureRatio) {
            deckout.crit_check = results::kConstructionCheck;
            const float bending = VerdictRatio(deckout.ConStageEffSpan, deckout.Lmom);
            const float deflection = deckout.cons_defl_mode != 0
                                         ? VerdictRatio(deckout.d, deckout.allow_d)
                                         : VerdictRatio(deckout.ConStageEffSpan, deckout.Ldef);
            modVxw::ResultText("Failed Design");
            modVxw::FailureText("Bending Ratio   = " + RatioText(bending) + ", " +
                                "Deflection Ratio = " + RatioText(deflection));
        } else {
            deckout.crit_check = results::kNoCheck;
            modVxw::ResultText("Passed Design");
            modVxw::FailureText("Critical Ratio = " + RatioText(Rc));
        }
        return;
    }

    // Composite design: the largest ratio, the earlier check keeping a tie; the construction
    // stage, checked first, is weighed against them last.
    deckout.crit_ratio = 0;
    const auto consider = [](float ratio, int16_t check) {
        if (ratio > deckout.crit_ratio) {
            deckout.crit_ratio = ratio;
            deckout.crit_check = check;
        }
    };
    // A fire ratio that does not count is 0, and so never governs.
    for (int check = results::kConstructionCheck + 1; check <= results::kLastCheck; ++check)
        consider(r[static_cast<results::DesignCheck>(check)], static_cast<int16_t>(check));
    const bool compositeFailed = deckout.crit_ratio > kFailureRatio;
    consider(Rc, results::kConstructionCheck);

    if (deckout.crit_ratio > kFailureRatio) {
        const bool constructionFailed = Rc > kFailureRatio;
        modVxw::ResultText("");
        if (constructionFailed && compositeFailed)
            modVxw::FailureText("Failed Construction Stage, Failed Composite Stage");
        else if (constructionFailed)
            modVxw::FailureText("Failed Construction Stage");
        else
            modVxw::FailureText("Failed Composite Stage");
    } else {
        modVxw::ResultText("Passed Design");
        modVxw::FailureText("Critical Ratio = " + RatioText(deckout.crit_ratio));
    }
}

} // namespace Module3
