/*
 * Works out the sagging design moment and the composite bending capacity of the current slab, and
 * runs the bending check over successive configurations. Each pass of MomentLoop rebuilds the
 * partial-load strips when they are due, then runs SelfWeights, PartialLoadMoments and
 * MomentCapacity in that order. These steps share engine state: deckout, react, slab_self, and the
 * strip load arrays read through nload, pload, start, load_len and zero_shear. The order matters
 * because the design moment reads the slab_self that SelfWeights leaves.
 */
#include "engine/UltimateMoment.h"

#include "engine/CompositeCheckHelpers.h"
#include "engine/ConfigurationStepping.h"
#include "engine/ConstructionStage.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "engine/ZeroShearPoint.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"

namespace basVxDsn {

using composite::Single;
using composite::Smaller;

void PartialLoadMoments(int16_t & /*cond_flag*/) {
    const composite::StripCheckInput c = composite::ReadStripCheckInput();

    // Without partial loads the moment is the simply supported midspan value wL²/8 of the uniform
    // loads and self weight, placed at half the span.
    if (c.loadCount < 1) {
        deckout.mom_crit_load = 1;
        deckout.Mu = Single(double(c.L) * c.L * (c.gd * c.gk + slab_self + c.gs * c.qk) / 8.0);
        deckout.mom_x = Single(c.L / 2.0);
        return;
    }

    float largest = 0.0f;
    for (int16_t lc = 1; lc <= c.loadCount; ++lc) {
        const StripOf strip{lc};
        const float be = Pa(lc).be;
        // RL is the strip's left end reaction: the per-metre uniform and self-weight reactions
        // scaled by the strip width be, plus the partial loads' own left reaction Pa(lc).mom_l.
        const float RL = Single((double(react.mom_slab) + react.UDL_tot) * be + Pa(lc).mom_l);
        const float Wudl = Single((c.gd * c.gk + c.gs * c.qk + slab_self) * c.L * be);

        composite::GatherStripLoads(
            strip, pa_tdm, pa_tsm, c.gd, c.gs, c.loadCount, [&](int16_t lcl) {
                design_trace::Line("    lc = ", lc, "  lcl", lcl, "  nload = ", nload, " pload(",
                                   nload, ") = ", pload(nload));
            });

        // The sagging moment peaks where the shear is zero, so the moment is taken at that point;
        // the search is reset for each strip before ZeroShearPoint writes zero_shear.
        StartZeroShearSearch(c.L);
        ZeroShearPoint(RL, nload, zero_shear, Wudl);
        const float x0 = zero_shear;

        // The moment at x0 is the left reaction's moment less the uniform load Wudl/L over the
        // length x0, which acts at x0/2; a span of zero skips the division.
        float M = Single(double(x0) * RL -
                         (c.L > 0.0f ? double(x0) * x0 * Wudl / (double(c.L) * 2.0) : 0.0));
        for (int16_t i = 1; i <= nload; ++i) {
            // Loads that start at or beyond x0 add no moment at x0.
            if (!(start(i) < x0))
                continue;
            design_trace::Line("    pload(", i, ") = ", pload(i), "    load_len(", i,
                               ") = ", load_len(i), "    start(", i, ") = ", start(i));
            if (load_len(i) > 0.0f) {
                // a is the part of the load left of x0, and its share a·pload/len acts at its
                // midpoint. E.g. start 1, length 2, pload 10, x0 2.5: a = 1.5, force 7.5, lever
                // 0.75, so the moment drops by 5.625.
                const float a = Single(Smaller(double(start(i)) + load_len(i), x0) - start(i));
                M = Single(M -
                           double(a) * pload(i) / load_len(i) * (double(x0) - start(i) - a / 2.0));
            } else {
                // A load of no length acts as a point load at its start.
                M = Single(M - double(pload(i)) * (double(x0) - start(i)));
            }
            design_trace::Line("    lcl = ", i, "  Mu = ", M);
        }

        const float perMetre = be > 0.0f ? Single(double(M) / be) : 0.0f;
        design_trace::Line("    load lc ", lc, "  zero shear dist = ", x0, "    Mu = ", perMetre);
        // The comparison is strict, so the first of equal strips wins. If no strip gives a
        // positive moment, Mu becomes 0 and the critical load and position keep their earlier
        // values.
        if (perMetre > largest) {
            largest = perMetre;
            deckout.mom_crit_load = lc;
            deckout.mom_x = x0;
        }
    }
    deckout.Mu = largest;
}

float MomentCapacity(float &Ft) {
    const double Ds = deckout.Ds_curr;
    const float fcu = deck::ConcreteGrade();
    // Ft is the deck's tensile force at 0.93 of yield; x is the depth of a stress block at 0.45
    // fcu that balances it.
    Ft = Single(double(deckran.yield) * 0.93 * deckran.area);
    // Concrete without strength takes no compression: the block has no depth.
    const float x = fcu > 0.0f ? Single(Ft / (double(fcu) * 0.45 * 1000.0)) : 0.0f;
    deckout.dp_eff = Single(Ds - deckran.na_height);
    // The block is limited to the concrete above the profile depth dp and to 0.45 of the effective
    // depth.
    const float D_max = Single(Smaller(Single(Ds - deckran.dp), Single(0.45 * deckout.dp_eff)));
    deckout.Dconc = Single(Smaller(x, D_max));
    // The lever arm runs to the block's centroid and is capped at 0.95 dp_eff. E.g. Ft 325500 N
    // and fcu 30 give x = 24.1 mm; with dp_eff 100 and Ds − dp 70, D_max is 45, the lever 87.9 mm,
    // and Mc = 325500 × 87.9 / 10⁶ ≈ 28.6 kNm.
    deckout.lever = Single(
        Smaller(Single(0.95 * deckout.dp_eff), Single(deckout.dp_eff - deckout.Dconc / 2.0)));
    deckout.Fc = Single(Smaller(Single(0.45 * fcu * deckout.Dconc * 1000.0), Ft));
    deckout.Mc = Single(double(deckout.Fc) * deckout.lever / 1000000.0);
    return D_max;
}

void MomentLoop() {
    int16_t cond_flag = kCondMoment;
    float D_max = 0.0f;
    const auto pass = [&](bool &stripsDue) {
        // Strips are rebuilt only when the flag asks for it and partial loads exist. The flag is
        // then cleared, so later passes reuse the strips unless the step sets it again.
        if (stripsDue && PaIn::NumLoads() > 0) {
            PartialLoadSupportWidths(cond_flag);
            PartialLoadReactions(cond_flag);
        }
        stripsDue = false;
        new_slab = "N";

        SelfWeights(kCondMoment);
        PartialLoadMoments(cond_flag);

        float Ft = 0.0f;
        D_max = MomentCapacity(Ft);
        design_trace::Line("     Current slab depth = ", deckout.Ds_curr,
                           "  current gauge = ", deckout.gauge_curr);
        design_trace::Line("     Ft = ", Ft, "  fcu = ", deck::ConcreteGrade(),
                           "  Dconc = ", deckout.Dconc, "   D_max = ", D_max);
        design_trace::Line("     lever = ", deckout.lever,
                           "  Fc = ", Single(0.45 * deck::ConcreteGrade() * deckout.Dconc * 1000.0),
                           "   Mc = ", deckout.Mc, "  Mu = ", deckout.Mu);
    };
    const auto traceVerdict = [](bool passed) {
        if (passed)
            design_trace::Line("   Moment capacity Pass/Fail = ", "P");
        else
            design_trace::Line("      Mom. cap Pass/Fail = ", "F");
    };
    const auto step = [&](bool &stripsDue) {
        // A stress block at its largest depth gains nothing from a heavier deck.
        const std::string slabOnly = deckout.Dconc >= D_max ? "Y" : "N";
        return StepAfterFailedCheck("comp", slabOnly, stripsDue);
    };
    // RunCheckLoop gets the capacity and the design moment by address, so it reads whatever each
    // pass leaves in deckout.
    RunCheckLoop({"Moment", kLastRunMoment, &deckout.Mc, &deckout.Mu, pass, traceVerdict, step});
}

} // namespace basVxDsn
