/*
 * Finds the design fire moment, then raises the reinforcement until the fire moment capacity
 * reaches it. FirePartialLoadMoments uses the simple-span midspan moment when there are no partial
 * loads. Otherwise it takes the largest moment per unit width over the strips, each found at its
 * zero shear point. Each strip's loads are gathered into the shared arrays nload, pload, start and
 * load_len, which ZeroShearPoint and StripMomentAt read. FireMomentCapacityLoop first sets up the
 * reactions and self weights, then repeatedly computes the capacities and, while they fall short,
 * steps the mesh or the trough bars.
 */
#include "engine/FireMoment.h"

#include <string>

#include "engine/DesignTrace.h"
#include "engine/FireSection.h"
#include "engine/MinimumMesh.h"
#include "engine/NumericRules.h"
#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "engine/ZeroShearPoint.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"

namespace basVxDsn {

namespace {

using design_trace::Item;
using design_trace::Line;

// The moment of a strip at x0 from its left reaction, its uniform load and its strip loads.
float StripMomentAt(float x0, float RL, float Wu, float L) {
    float M = static_cast<float>(double(x0) * double(RL) -
                                 double(x0) * double(x0) * double(Wu) / (double(L) * 2.0));
    // Only loads that start before x0 act on the part left of x0. a is the loaded length left of
    // x0, and its share of the load acts at its middle. Example: pload 10 over length 2 starting
    // at 1, with x0 = 2, gives a = 1, a force of 5 and an arm of 0.5, so 2.5 is taken off.
    for (int i = 1; i <= nload; ++i) {
        if (!(start(i) < x0))
            continue;
        const double s = start(i);
        const double len = load_len(i);
        const double end = s + len < double(x0) ? s + len : double(x0);
        const float a = static_cast<float>(end - s);
        // A load of no length acts as a concentrated load at its start.
        const double perLength = len > 0.0 ? double(a) * double(pload(i)) / len : double(pload(i));
        M = static_cast<float>(double(M) - perLength * (double(x0) - s - double(a) / 2.0));
        Line(" pload(", i, ") = ", pload(i), "    load_len(", i, ") = ", load_len(i), "    start(",
             i, ") = ", start(i));
    }
    return M;
}

// Whether SelectMesh("N") can step the current mesh: only a mesh of the table below A393 has a
// heavier one. A mesh outside the table (a design file may name one, "A200") has none, and the
// search treats it as it treats A393; stepping it would change nothing and never end.
bool HasHeavierMesh() {
    // Positions 1 to 4 hold A98 to A252 as FillMeshTables fills the table. A393, at position 5,
    // has no successor.
    for (int i = 1; i <= 4; ++i)
        if (mesh_table(i) == mesh_size)
            return true;
    return false;
}

} // namespace

void FirePartialLoadMoments() {
    const float L = deck::qs_inp_span();
    const float factor = loads::FireLoadFactor();
    const float q = static_cast<float>(double(loads::DeadLoad()) + UDL::Permanent() +
                                       UDL::Partitions() + double(factor) * UDL::Temporary());

    // With no partial loads the span is simply supported under a uniform load, with its maximum at
    // midspan. Example: L = 3 and a total load of 6 give Mf = 6.75 at x = 1.5.
    if (PaIn::NumLoads() < 1) {
        deckout.fire_crit_load = 1;
        deckout.Mf =
            static_cast<float>(double(L) * double(L) * (double(slab_self) + double(q)) / 8.0);
        deckout.fire_mom_x = static_cast<float>(double(L) / 2.0);
        return;
    }

    // Because maxM starts at 0, a strip whose moment is not positive is never chosen. If no strip
    // is chosen, Mf becomes 0, and fire_crit_load and fire_mom_x keep their earlier values.
    float maxM = 0.0f;
    for (int16_t lc = 1; lc <= PaIn::NumLoads(); ++lc) {
        const PaRecord &strip = Pa(lc);
        design_trace::Block(Item("Pa(lc).fire_l", strip.fire_l),
                            Item("react.UDL_fire", react.UDL_fire),
                            Item("react.fire_slab", react.fire_slab), Item("Pa(lc).be", strip.be));

        // RL and Wu are for the strip's width be: the per-width reactions and load are multiplied
        // by be, and the strip's own fire reaction fire_l is added.
        float RL = static_cast<float>((double(react.fire_slab) + double(react.UDL_fire)) *
                                          double(strip.be) +
                                      double(strip.fire_l));
        float Wu =
            static_cast<float>((double(q) + double(slab_self)) * double(L) * double(strip.be));

        // The arrays are rebuilt for each strip and hold only loads that put some load on this
        // strip. Their index counts the loads kept, not j. Temporary loads take the same fire
        // factor as the uniform load.
        nload = 0;
        for (int16_t j = 1; j <= PaIn::NumLoads(); ++j) {
            const float dead = pa_tdm(StripOf{lc}, LoadOf{j});
            const float perm = pa_tpm(StripOf{lc}, LoadOf{j});
            const float temp = pa_ttm(StripOf{lc}, LoadOf{j});
            if (dead > 0.0f || perm > 0.0f || temp > 0.0f) {
                nload = static_cast<int16_t>(nload + 1);
                pload(nload) =
                    static_cast<float>(double(perm) + double(dead) + double(factor) * double(temp));
                start(nload) = PaIn::XStart(j);
                load_len(nload) = PaIn::DimAlongSpan(j);
            }
        }

        // The search is started for span L before each zero shear point is found. The moment is
        // then taken at that point.
        StartZeroShearSearch(L);
        ZeroShearPoint(RL, nload, zero_shear, Wu);
        const float x0 = zero_shear;

        design_trace::Block(Item("pa_react", RL), Item("zero_shear", x0), Item("Ult_DL", Wu),
                            Item("deck.qs_inp_span", L));

        float M = StripMomentAt(x0, RL, Wu, L);
        // Dividing by be puts strips of different widths on a per-unit-width basis before they are
        // compared.
        M = GuardedDivide(M, strip.be, 0.0f);
        if (M > maxM) {
            maxM = M;
            deckout.fire_crit_load = lc;
            deckout.fire_mom_x = x0;
            // This block's one line has no " = " before its bracket.
            if (Diagnostics()) {
                TraceLine(std::string(design_trace::kBlockOpen));
                TraceLine("    Mf_max [" + design_trace::ValueText(M) + "]");
                TraceLine(std::string(design_trace::kBlockClose));
            }
        }
        Line("  load lc ", lc, "  zero shear dist = ", deckout.fire_mom_x, "pa_react = ", RL,
             "    Mf = ", M);
    }
    deckout.Mf = maxM;
}

void FireMomentCapacityLoop() {
    Line("Fire moment capacity loop starts");
    design_trace::EmptyLine();
    Line("  Initial values:   No. of bars = ", deckout.nbars_curr,
         "  bar diam = ", deckout.bar_dia_curr);
    design_trace::EmptyLine();

    // Partial-load reactions are built only when partial loads exist. Both calls come before
    // FirePartialLoadMoments, whose strip reactions read react.fire_slab and react.UDL_fire.
    int16_t fireCheck = 5;
    if (PaIn::NumLoads() > 0)
        PartialLoadReactions(fireCheck);
    SelfWeights(fireCheck);
    FirePartialLoadMoments();
    Line("  UDL_fire_react = ", react.UDL_fire, "  fire_slab_react = ", react.fire_slab);

    bool barStepping = false;
    for (;;) {
        float Ms = 0.0f, dmh = 0.0f, Mh = 0.0f;
        FireSaggingMoment(Ms, dmh);
        // Without a hogging check Mh stays 0, and CombinedFireCapacity ignores it in that case.
        if (fire::ReinforcementType() == 0 && deck::NumberOfSpans() == 2)
            FireHoggingMoment(Mh, dmh);
        deckout.Mfc = CombinedFireCapacity(Ms, Mh);
        deckout.fire_Ms = Ms;
        deckout.fire_Mh = Mh;
        // Both values are rounded to 3 places before they are compared, so the check matches the
        // stored results.
        deckout.Mfc = RoundN(deckout.Mfc, 3);
        deckout.Mf = RoundN(deckout.Mf, 3);

        if (deckout.Mfc >= deckout.Mf)
            break;
        // A run with AnalysisAndDesign "N" keeps the shortfall and leaves the reinforcement
        // unchanged.
        if (deck::AnalysisAndDesign() == "N")
            break;

        // The search steps heavier meshes first. Once the mesh is A393 and bars are allowed, the
        // bars step up with the mesh reset to the minimum, and each bar step is tried before the
        // next mesh. When the bars run out, the mesh steps again and the last arrangement is kept.
        // Every pass advances either the mesh or the bars, and both run out, so the loop ends.
        if (HasHeavierMesh()) {
            if (!barStepping) {
                SelectMesh("N");
                Line("   New mesh = ", mesh_size);
            } else {
                int16_t code = 0;
                NextFireBarConfiguration(code);
                Line("   No. of bars = ", deckout.nbars_curr,
                     "  bar diam = ", deckout.bar_dia_curr);
                Line("   max config = ", code, "   max bar diam 1 = ", deckout.max_bar_dia1,
                     "   max bar diam 2 = ", deckout.max_bar_dia2);
                if (code == 1) {
                    barStepping = false;
                    SelectMesh("N");
                }
            }
            continue;
        }

        // With bars per trough "0", the search ends once the mesh has no heavier step.
        if (fire::BarsPerTrough() == "0")
            break;
        int16_t code = 0;
        NextFireBarConfiguration(code);
        if (code != 0)
            break;
        barStepping = true;
        // Resets the mesh to the minimum, or to A393 when the minimum exceeds it, so the bars are
        // tried with the lightest mesh first.
        SelectMesh("Y");
        Line("   No. of bars = ", deckout.nbars_curr, "  bar diam = ", deckout.bar_dia_curr);
        Line("   New mesh = ", mesh_size);
    }
    // Records the mesh reached, whether or not the capacity was enough.
    deckout.mesh_curr = mesh_size;
}

} // namespace basVxDsn
