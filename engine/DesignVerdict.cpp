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

CheckRatios CheckRatiosOf(const basVxDsn::DeckOut &out) {
    CheckRatios r;
    r.construction = ConstructionRatio(out);
    r.moment = VerdictRatio(out.Mu, out.Mc);
    r.shear_bond = VerdictRatio(out.sb_design_shear, out.sb_total_capacity);
    r.vertical_shear = VerdictRatio(out.vs_design_shear, out.vs_capacity);
    // A design without concentrated loads has neither demand nor capacity and so ratio 0; a
    // concentrated load that the slab cannot carry at all fails like any other check.
    r.punching = VerdictRatio(out.punch_design, out.punch_capacity);
    r.super_load_deflection =
        VerdictRatio(out.sl_use_ratio != 0 ? out.sl_span_depth : out.sl_defl, out.sl_allow);
    r.total_load_deflection =
        VerdictRatio(out.tl_use_ratio != 0 ? out.tl_span_depth : out.tl_defl, out.tl_allow);
    r.fire_counted = deck::qs_fire_rate() > kFireRatioRating_h;
    if (r.fire_counted)
        r.fire = VerdictRatio(out.Mf, out.Mfc);
    return r;
}

void DesignVerdict(int16_t /*unused*/) {
    if (basVxDsn::design_done != "Y")
        return;
    const CheckRatios r = CheckRatiosOf(deckout);
    const float Rc = r.construction;

    if (deck::CompositeDesign() == "N") {
        // Permanent shuttering: the deck alone, judged by the construction stage.
        if (Rc > kFailureRatio) {
            deckout.crit_check = 1;
            const float bending = VerdictRatio(deckout.ConStageEffSpan, deckout.Lmom);
            const float deflection = deckout.cons_defl_mode != 0
                                         ? VerdictRatio(deckout.d, deckout.allow_d)
                                         : VerdictRatio(deckout.ConStageEffSpan, deckout.Ldef);
            modVxw::ResultText("Failed Design");
            modVxw::FailureText("Bending Ratio   = " + RatioText(bending) + ", " +
                                "Deflection Ratio = " + RatioText(deflection));
        } else {
            deckout.crit_check = 0;
            modVxw::ResultText("Passed Design");
            modVxw::FailureText("Critical Ratio = " + RatioText(Rc));
        }
        return;
    }

    // Composite design: the largest ratio, the earlier check keeping a tie.
    deckout.crit_ratio = 0;
    if (r.moment > 0.0f) {
        deckout.crit_ratio = r.moment;
        deckout.crit_check = 2;
    }
    const auto consider = [](float ratio, int16_t check) {
        if (ratio > deckout.crit_ratio) {
            deckout.crit_ratio = ratio;
            deckout.crit_check = check;
        }
    };
    consider(r.shear_bond, 3);
    consider(r.vertical_shear, 4);
    consider(r.punching, 5);
    consider(r.super_load_deflection, 6);
    consider(r.total_load_deflection, 7);
    if (r.fire_counted)
        consider(r.fire, 8);
    const bool compositeFailed = deckout.crit_ratio > kFailureRatio;
    consider(Rc, 1);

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
