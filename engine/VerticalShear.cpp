/*
 * Finds the largest end shear per metre over the partial-load strips and both supports. Works out
 * the shear capacity of the concrete in the troughs over the effective depth. Runs the check loop,
 * whose failed steps deepen the slab. Each pass refreshes the strips when due, calls SelfWeights,
 * then VerticalShearCapacity, which first fixes the design shear through DesignVerticalShear.
 * Results go to deckout and, for the critical strip, to the vertical-shear effective widths.
 */
#include "engine/VerticalShear.h"

#include <cmath>
#include <string>

#include "engine/CompositeCheckHelpers.h"
#include "engine/ConfigurationStepping.h"
#include "engine/ConstructionStage.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/PaIn.h"

namespace basVxDsn {

using composite::Single;
using composite::Smaller;

namespace {

// Sets deckout.vs_design_shear with its critical load and side. With no partial loads it is the
// uniform and self-weight end reaction of the metre strip, recorded as load 1 at the left side.
void DesignVerticalShear() {
    const int16_t loadCount = PaIn::NumLoads();
    if (loadCount < 1) {
        deckout.vs_crit_load = 1;
        deckout.vs_crit_side = "L";
        deckout.vs_design_shear = Single(double(react.shr_slab) + react.UDL_tot);
        return;
    }

    float largest = 0.0f;
    for (int16_t lc = 1; lc <= loadCount; ++lc) {
        const PaRecord &pa = Pa(lc);
        design_trace::Line("    lc = ", lc, "  pa(lc).shr_l = ", pa.shr_l,
                           "  react.UDL_tot = ", react.UDL_tot,
                           "  react.shr_slab = ", react.shr_slab);
        design_trace::Line("    pa(lc).br = ", pa.br, "  pa(lc).shr_r = ", pa.shr_r);
        // U scales the per-metre end reaction of the uniform loads and self weight to the strip
        // width br; each support then adds its own partial-load shear.
        const float U = Single((double(react.shr_slab) + react.UDL_tot) * pa.br);
        const float VL = Single(double(U) + pa.shr_l);
        const float VR = Single(double(U) + pa.shr_r);
        const bool left = VL >= VR; // a tie goes to the left support
        const float V = left ? VL : VR;
        // A strip without width carries no load of its own.
        const float perMetre = pa.br > 0.0f ? Single(double(V) / pa.br) : 0.0f;
        // The comparison is strict, so the first strip wins ties and strips without a positive
        // shear never become critical.
        if (perMetre > largest) {
            largest = perMetre;
            deckout.vs_crit_load = lc;
            deckout.vs_crit_side = left ? "L" : "R";
        }
    }
    deckout.vs_design_shear = largest;
    // A critical load that no strip has ever set (0) has no width to report: the widths keep
    // what they hold.
    const int16_t crit = deckout.vs_crit_load;
    if (pa_widths.InRange(crit)) {
        modVxw::VSEffectiveWidthFrom(pa_widths(crit).shr_from);
        modVxw::VSEffectiveWidthTo(pa_widths(crit).shr_to);
    }
}

} // namespace

void VerticalShearCapacity() {
    DesignVerticalShear();

    const double Ds = deckout.Ds_curr;
    const float fcu = deck::ConcreteGrade();
    // For profile type T the trough width is the mean of the top and bottom widths per metre;
    // other profiles use the top width.
    deckout.vs_trough_width =
        deck::ProfileType() == "T"
            ? Single((double(deckran.trough_top_per_m) + deckran.trough_bot_per_m) / 2.0)
            : deckran.trough_top_per_m;
    deckout.dp_eff = Single(Ds - deckran.na_height);

    if (deckout.dp_eff > 0.0f) {
        // The concrete section is the whole metre width over the effective depth.
        deckout.vs_deck_pct =
            Single(double(deckran.area) * 100.0 / (double(deckout.dp_eff) * 1000.0));
        // The deck percentage is capped at 3, and the depth factor r = 400/dp_eff has a floor of
        // 1, so depths beyond 400 mm gain no factor.
        if (deckout.vs_deck_pct > 3.0f)
            deckout.vs_deck_pct = 3.0f;
        float r = Single(400.0 / deckout.dp_eff);
        if (r < 1.0f)
            r = 1.0f;
        // Concrete strength counts only up to 40. The pow bases are kept non-negative, since a
        // fractional power of a negative number gives no number.
        const double fc = Smaller(fcu, 40.0);
        const double p = deckout.vs_deck_pct > 0.0f ? deckout.vs_deck_pct : 0.0;
        // E.g. area 1000, dp_eff 100 and fcu 30 give p = 1.0, r = 4 and vc = 0.79 × 1 × 1.414 ×
        // 1.063 / 1.25 ≈ 0.95 N/mm². That is below both 0.8√30 ≈ 4.38 and 5. With a trough width
        // of 500 the capacity is 100 × 500 × 0.95 / 1000 = 47.5.
        float vc = Single(0.79 * std::pow(p, 0.33333) * std::pow(double(r), 0.25) *
                          std::pow(fc / 25.0 > 0.0 ? fc / 25.0 : 0.0, 0.33333) / 1.25);
        const double rootFcu = std::sqrt(fcu > 0.0f ? double(fcu) : 0.0);
        // ConcreteType 0, the normal-weight concrete of the load rules, keeps vc; other types take
        // 0.8 of it, with lower caps.
        if (deck::ConcreteType() == 0) {
            deckout.vs_vc = Single(Smaller(vc, 0.8 * rootFcu));
            deckout.vs_vc = Single(Smaller(deckout.vs_vc, 5.0));
        } else {
            vc = Single(0.8 * vc);
            deckout.vs_vc = Single(Smaller(vc, 0.63 * rootFcu));
            deckout.vs_vc = Single(Smaller(deckout.vs_vc, 4.0));
        }
        deckout.vs_capacity =
            Single(double(deckout.dp_eff) * deckout.vs_trough_width * deckout.vs_vc / 1000.0);
    } else {
        // No effective depth, no shear capacity (and nothing to divide by).
        deckout.vs_deck_pct = 0.0f;
        deckout.vs_vc = 0.0f;
        deckout.vs_capacity = 0.0f;
    }

    design_trace::EmptyLine();
    design_trace::Line("    trough width = ", deckout.vs_trough_width,
                       " Sv_cond = ", deckout.vs_crit_load, " Sv_side = ", deckout.vs_crit_side);
    design_trace::Line("    deck percent = ", deckout.vs_deck_pct, " VC = ", deckout.vs_vc,
                       " Vv = ", deckout.vs_capacity, " Sv = ", deckout.vs_design_shear);
    design_trace::EmptyLine();
}

void VerticalShearLoop() {
    int16_t cond_flag = kCondVerticalShear;
    // Every repetition follows a deeper slab, so the strips are always worked out afresh.
    const auto pass = [&](bool &stripsDue) {
        design_trace::EmptyLine();
        design_trace::Line("QS: new_slab flag = ", stripsDue ? "Y" : "N",
                           " num_paloads = ", PaIn::NumLoads(), " cond_flag% = ", " ", cond_flag);

        if (stripsDue && PaIn::NumLoads() > 0) {
            PartialLoadSupportWidths(cond_flag);
            PartialLoadReactions(cond_flag);
        }
        // SelfWeights runs before the capacity because the design shear reads react.shr_slab, the
        // self-weight reaction that SelfWeights works out for the current depth.
        SelfWeights(cond_flag);
        VerticalShearCapacity();
    };
    const auto traceVerdict = [](bool passed) {
        design_trace::Line("    current deck gauge = ", deckout.gauge_curr,
                           "  current slab depth = ", deckout.Ds_curr);
        if (passed)
            design_trace::Line("    Vertical shear capacity Pass/Fail = ", "P");
        else
            design_trace::Line("    Vert. shear Pass/Fail = ", "F");
    };
    // Only a deeper slab helps the vertical shear.
    const auto step = [](bool &stripsDue) { return StepAfterFailedCheck("comp", "Y", stripsDue); };
    // The loop gets the capacity and the design shear by address and reads whatever each pass
    // leaves in deckout.
    RunCheckLoop({"Vertical shear", kLastRunVerticalShear, &deckout.vs_capacity,
                  &deckout.vs_design_shear, pass, traceVerdict, step});
}

} // namespace basVxDsn
