/*
 * Checks shear bond of the composite slab strip by strip and records the governing strip. On every
 * pass, ShearBondLoop calls SelfWeights and ShearBondCapacity; it rebuilds the shear-bond strip
 * widths and reactions first only when its flag is due. For each strip, ShearBondCapacity finds
 * the zero-shear point and integrates the shear diagram up to it with ShearArea. It turns that
 * area into a shear span and gets the bond and end-anchor resistance from ShearBondResistanceOf,
 * within the limits of ShearBondTestLimits. The strip with the highest reaction-to-capacity ratio
 * goes to deckout, per metre of strip width.
 */
#include "engine/ShearBond.h"

#include <cmath>
#include <string>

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
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"

namespace basVxDsn {

using composite::Single;
using composite::Smaller;

namespace {

// A load that reaches less than 1 mm past a segment boundary counts as ended there, so small
// differences in positions make no sliver segments.
constexpr float kTolerance_m = 0.001f;

// A strip's loads that contribute to it (any dead or super load inside its shear width).
bool Contributes(StripOf strip, int16_t lcl) {
    const LoadOf load{lcl};
    return pa_tds(strip, load) > 0.0f || pa_tss(strip, load) > 0.0f;
}

// Area of the shear diagram of strip lc from the left support to x0 (kN m), segment by
// segment between the starts and ends of its loads.
float ShearArea(int16_t lc, float RL, float Wudl, float x0, double gd, double gs) {
    const StripOf strip{lc};
    const int16_t loadCount = PaIn::NumLoads();
    const float L = deck::qs_inp_span();
    float starta = 0.0f;
    float V = RL;
    float A = 0.0f;
    // Every segment ends at a load's start or end or at x0, each further right than the last;
    // the cap only guards against inputs that are not numbers.
    for (int segment = 0; starta < x0 && segment < 100; ++segment) {
        // A load acts on the segment when it starts at or before starta and reaches more than the
        // tolerance beyond it.
        bool acting[6] = {};
        int16_t pa_num = 0;
        for (int16_t lcl = 1; lcl <= loadCount; ++lcl) {
            const float xs = PaIn::XStart(lcl);
            const float beyond = Single(double(xs) + PaIn::DimAlongSpan(lcl) - starta);
            if (Contributes(strip, lcl) && xs <= starta && beyond > kTolerance_m) {
                acting[lcl] = true;
                ++pa_num;
            }
        }

        // The segment ends at the nearest of three points: x0, the start of a contributing load
        // still ahead, or a load end that lies beyond starta but not past the current enda.
        float enda = x0;
        for (int16_t lcl = 1; lcl <= loadCount; ++lcl) {
            const float xs = PaIn::XStart(lcl);
            if (Contributes(strip, lcl) && xs > starta) {
                if (xs < enda)
                    enda = xs;
                continue;
            }
            const double end = double(xs) + PaIn::DimAlongSpan(lcl);
            if (Single(end - starta) > kTolerance_m && Single(end - enda) < kTolerance_m)
                enda = Single(end);
        }
        design_trace::Line("  starta = ", starta, "  enda = ", enda);
        design_trace::Line("  pa_num% = ", pa_num);

        const float sl = Single(double(enda) - starta);
        // Q is the load on the segment: the uniform load pro rata to the segment's length, plus,
        // for each acting load, the share of its strip total that lies over the segment, taken as
        // spread evenly along the load's length.
        float Q = L > 0.0f ? Single(double(Wudl) / L * sl) : 0.0f;
        for (int16_t lcl = 1; lcl <= loadCount; ++lcl) {
            if (!acting[lcl])
                continue;
            const LoadOf load{lcl};
            Q = Single(Q + (gs * pa_tss(strip, load) + gd * pa_tds(strip, load)) * sl /
                               PaIn::DimAlongSpan(lcl));
        }
        // The shear falls linearly by Q over the segment, so the area is the trapezoid V x sl - Q
        // x sl / 2. Worked: V = 10, Wudl = 8 on L = 4 m and a 1 m segment with no partial load
        // give Q = 2, A = 9 and then V = 8.
        A = Single(A + double(V) * sl - 0.5 * sl * Q);
        V = Single(double(V) - Q);
        design_trace::Line("   shear_area = ", A, "  shear = ", V);
        starta = enda;
    }
    return A;
}

} // namespace

void ShearBondTestLimits(float &areaUsed, float &strengthUsed) {
    const std::string prefix = deck::qs_profile().substr(0, 4);
    float testArea = 0.0f;
    float testStrength = 0.0f;
    // Each listed prefix has its own test area and concrete strength. Any other prefix leaves both
    // at 0, so each used value becomes the smaller of 0 and the deck's own value.
    if (prefix == "VX60") {
        testArea = 1270.18f;
        testStrength = 39.0f;
    } else if (prefix == "VX80") {
        testArea = 1705.33f;
        testStrength = 34.9f;
    } else if (prefix == "VX50" || prefix == "VX14") {
        testArea = deckran.area;
        testStrength = 30.0f;
    }
    // Both are capped at 1.1 times the test value and at the actual deck area and grade. A test
    // strength of 39 gives a cap of 42.9, so grade 35 is used as 35 and grade 45 as 42.9. The
    // prefixes that take deckran.area as their test area therefore use that area unchanged when it
    // is positive.
    const float areaCap = Single(1.1 * testArea);
    areaUsed = areaCap < deckran.area ? areaCap : deckran.area;
    const float strengthCap = Single(1.1 * testStrength);
    const float fcu = deck::ConcreteGrade();
    strengthUsed = strengthCap < fcu ? strengthCap : fcu;
}

ShearBondResistance ShearBondResistanceOf(float Lv, float b, float areaUsed, float strengthUsed) {
    ShearBondResistance r;
    const double Ds = deckout.Ds_curr;
    // dp_eff is written to deckout on every call; it depends only on the current slab depth, so it
    // is the same for every strip.
    deckout.dp_eff = Single(Ds - deckran.na_height);
    // Only a shear span of exactly nothing is left out: it has no finite mr share.
    const double spanShare =
        Lv != 0.0f ? double(deckran.mr) * areaUsed / (double(Lv) * 1000000.0) : 0.0;
    // A strength that is not positive enters the root as 0, so the bond term vanishes and only the
    // span term remains.
    const double bond =
        double(deckran.kr) * std::sqrt(strengthUsed > 0.0f ? double(strengthUsed) : 0.0);
    r.Vs = Single((spanShare + bond) * deckout.dp_eff * b / 1.25);

    if (Single(deck::EndAnchorsPerMetre()) > 0.0f) {
        // Design strength of one anchor, held before and after the lightweight reduction.
        float pd = 0.0f;
        const int32_t reinforcement = fire::ReinforcementType();
        // A reinforcement type other than 0 or 1 leaves pd at 0, so the counted anchors add
        // nothing.
        if (reinforcement == 0)
            pd = Single(0.4 * deck::EndAnchorStrength());
        else if (reinforcement == 1)
            pd = Single(0.4 * deck::EndAnchorStrength() * deck::StrovaneReductionFactor());
        if (deck::ConcreteType() == 1)
            pd = Single(pd * 0.9);

        const float fcu = deck::ConcreteGrade();
        const float Ft = Single(double(deckran.yield) * 0.93 * deckran.area * b);
        const double blockDivisor = double(fcu) * 450.0 * b;
        const float x = blockDivisor > 0.0 ? Single(Ft / blockDivisor) : 0.0f;
        const float D_max = Single(Smaller(Single(Ds - deckran.dp), Single(0.45 * deckout.dp_eff)));
        // The depth x that balances Ft is capped at D_max, the smaller of the depth above the
        // profile and 0.45 x dp_eff. The anchor force then acts on the lever dp_eff - Dc / 2.
        const float Dc = Single(Smaller(x, D_max));
        r.Va = Lv != 0.0f ? Single(double(deck::EndAnchorsPerMetre()) * b * pd *
                                   (deckout.dp_eff - Dc / 2.0) / (double(Lv) * 1000.0))
                          : 0.0f;
        // The anchors add half of Va but never more than half of Vs. With Vs = 20 and Va = 50 they
        // add min(25, 10) = 10, so Vs_tot = 30.
        r.Ve = Single(0.5 * r.Va);
        if (Single(0.5 * r.Vs) < r.Ve)
            r.Ve = Single(0.5 * r.Vs);
    }
    r.Vs_tot = Single(double(r.Vs) + r.Ve);
    return r;
}

void ShearBondCapacity() {
    const composite::StripCheckInput c = composite::ReadStripCheckInput();

    float areaUsed = 0.0f;
    float strengthUsed = 0.0f;
    ShearBondTestLimits(areaUsed, strengthUsed);

    // Without partial loads, one metre of the whole slab is checked at the left end with a shear
    // span of a quarter of c.L: c.L = 4 m gives Lv = 1 m.
    if (c.loadCount < 1) {
        deckout.sb_crit_side = "L";
        deckout.sb_crit_load = 1;
        deckout.sb_design_shear = Single(double(react.shr_slab) + react.UDL_tot);
        deckout.Lv = Single(c.L / 4.0);
        const ShearBondResistance r =
            ShearBondResistanceOf(deckout.Lv, 1.0f, areaUsed, strengthUsed);
        deckout.anchor_capacity = 0.0f;
        deckout.sb_capacity = r.Vs;
        if (Single(deck::EndAnchorsPerMetre()) > 0.0f)
            deckout.anchor_capacity = r.Ve;
        deckout.sb_total_capacity = Single(double(deckout.sb_capacity) + deckout.anchor_capacity);
    } else {
        // The self weight loads the strip only when props carry the wet slab; otherwise the
        // deck alone has already carried it.
        const double s = deck::NumberOfProps() >= 1 ? slab_self : 0.0;
        float largest = 0.0f;
        float heldLv = 0, heldVe = 0, heldVs = 0, heldTotal = 0, heldShear = 0;

        for (int16_t lc = 1; lc <= c.loadCount; ++lc) {
            const StripOf strip{lc};
            const float b = Pa(lc).br;
            const double uniform = double(react.shr_slab) + react.UDL_tot;
            // Each strip uses its shear width br; the uniform reactions are per metre, so they are
            // scaled to br before the strip's partial-load end reactions are added.
            const float RL = Single(uniform * b + Pa(lc).shr_l);
            const float RR = Single(uniform * b + Pa(lc).shr_r);
            const float Wudl = Single((c.gd * c.gk + c.gs * c.qk + s) * c.L * b);

            composite::GatherStripLoads(strip, pa_tds, pa_tss, c.gd, c.gs, c.loadCount,
                                        [](int16_t) {});

            StartZeroShearSearch(c.L);
            ZeroShearPoint(RL, nload, zero_shear, Wudl);
            const float x0 = zero_shear;
            design_trace::Line("    load lc ", lc, "  zero shear dist = ", x0);

            const float A = ShearArea(lc, RL, Wudl, x0, c.gd, c.gs);
            // Without any end reaction the strip has no shear and so no shear span.
            const double reactions = double(RR) + RL;
            // Lv is the shear area over the mean end reaction: A = 9, RL = 10 and RR = 8 give Lv =
            // 2 x 9 / 18 = 1 m.
            const float Lv = reactions != 0.0 ? Single(2.0 * A / reactions) : 0.0f;

            const ShearBondResistance r = ShearBondResistanceOf(Lv, b, areaUsed, strengthUsed);
            const auto perMetre = [b](float v) { return b > 0.0f ? Single(double(v) / b) : 0.0f; };
            design_trace::Line("    Lv = ", Lv, "  Vs = ", r.Vs, "  pa(lc).br = ", b);
            design_trace::Line("    Va = ", r.Va, "   Ve = ", perMetre(r.Ve),
                               "   Vs = ", perMetre(r.Vs), "   Vs_tot = ", perMetre(r.Vs_tot));

            const float leftRatio = CheckRatio(RL, r.Vs_tot);
            const float rightRatio = CheckRatio(RR, r.Vs_tot);
            // The end with the higher ratio governs, the left one on a tie. A strip replaces the
            // held one only with a strictly larger ratio, so a tie keeps the lower strip number.
            const bool left = leftRatio >= rightRatio;
            const float ratio = left ? leftRatio : rightRatio;
            if (ratio > largest) {
                largest = ratio;
                deckout.sb_crit_load = lc;
                deckout.sb_crit_side = left ? "L" : "R";
                heldLv = Lv;
                heldVe = perMetre(r.Ve);
                heldVs = perMetre(r.Vs);
                heldTotal = perMetre(r.Vs_tot);
                heldShear = perMetre(left ? RL : RR);
            }
        }

        // When no strip has a positive ratio, these values stay 0 and sb_crit_load and
        // sb_crit_side keep whatever they held before.
        deckout.sb_design_shear = heldShear;
        deckout.Lv = heldLv;
        deckout.anchor_capacity = heldVe;
        deckout.sb_capacity = heldVs;
        deckout.sb_total_capacity = heldTotal;
        const int16_t crit = deckout.sb_crit_load;
        // The reported effective width is the shear edges of the critical strip, written only when
        // that number indexes pa_widths.
        if (pa_widths.InRange(crit)) {
            modVxw::SBEffectiveWidthFrom(pa_widths(crit).shr_from);
            modVxw::SBEffectiveWidthTo(pa_widths(crit).shr_to);
        }
    }

    design_trace::EmptyLine();
    design_trace::Line("    area = ", areaUsed, "  conc = ", strengthUsed);
    design_trace::Line("    Lv = ", deckout.Lv, " Su_cond = ", deckout.sb_crit_load,
                       " Su_side = ", deckout.sb_crit_side);
    design_trace::Line("    Ve = ", deckout.anchor_capacity, " Vs = ", deckout.sb_capacity,
                       " Su = ", deckout.sb_design_shear);
    design_trace::Line("    Vs_tot = ", deckout.sb_total_capacity);
}

void ShearBondLoop() {
    int16_t cond_flag = kCondShearBond;
    const auto pass = [&](bool &stripsDue) {
        design_trace::EmptyLine();
        design_trace::Line("new_slab = ", stripsDue ? "Y" : "N");

        if (!stripsDue) {
            design_trace::EmptyLine();
            design_trace::Line(" NOTE: new_slab is 'N' so the new shear bond capacity calc (BND "
                               "- 3.2.1, 3.2.2) are skipped!!!!");
            design_trace::EmptyLine();
        } else if (PaIn::NumLoads() > 0) {
            // The widths call turns the code into the vertical-shear code, so it is set back each
            // time. With that code, PartialLoadReactions fills shr_l and shr_r from the shear-bond
            // strips.
            cond_flag = kCondShearBond;
            PartialLoadSupportWidths(cond_flag); // returns with the shear code for the reactions
            PartialLoadReactions(cond_flag);
        }
        // Both flags are cleared after use, so later passes reuse the strip tables until stripsDue
        // is set again.
        stripsDue = false;
        new_slab = "N";

        SelfWeights(kCondVerticalShear);
        ShearBondCapacity();
    };
    const auto traceVerdict = [](bool passed) {
        design_trace::Line(passed ? "    current deck gauge = " : "    curr. deck gauge = ",
                           deckout.gauge_curr, "  current slab depth = ", deckout.Ds_curr);
        if (passed)
            design_trace::Line("    Shear bond capacity Pass/Fail = ", "P");
        else
            design_trace::Line("    Shear bond cap Pass/Fail = ", "F");
    };
    const auto step = [](bool &stripsDue) { return StepAfterFailedCheck("cshb", "N", stripsDue); };
    RunCheckLoop({"Shear bond", kLastRunShearBond, &deckout.sb_total_capacity,
                  &deckout.sb_design_shear, pass, traceVerdict, step});
}

} // namespace basVxDsn
