/*
 * Turns the partial loads into per-strip load tables and end reactions, one check code at a time.
 * PartialLoadSupportWidths first sets every load's strip edges in pa_widths and its spread
 * intensities. Only then does it call PartialLoadDistribution for each strip, because a strip's
 * row overlaps that strip with the edges of every load. PartialLoadReactions reads the tables as
 * they stand: codes 1, 3, 4 and 5 read the moment-width tables and code 2 the shear tables, so the
 * matching widths call must run first.
 */
#include "engine/PartialLoads.h"

#include "engine/CompositeCheckHelpers.h"
#include "engine/DesignTrace.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"

namespace basVxDsn {

using composite::Single;
using composite::Smaller;

namespace {

// Intensity over the effective width of a load whose own width is `across`: the load keeps its
// total when it is spread over the strip. A strip of no width carries nothing.
float SpreadOver(double q_kN_m2, float across_m, float width_m) {
    if (width_m <= 0.0f)
        return 0.0f;
    // Worked: width 2 m, across 0.5 m and q 5 kN/m2 give r = 0.25 and 1.25 kN/m2. Times 2 m that
    // is the same 2.5 kN per metre along the span as 5 x 0.5.
    const float r = Single(across_m / double(width_m));
    return Single(q_kN_m2 * r);
}

// Length of the common part of [from1, to1] and [from2, to2]; 0 when they do not meet or
// only touch.
float Overlap(float from1, float to1, float from2, float to2) {
    // Example: [0, 2] and [1, 3] give 2 - 1 = 1. [0, 1] and [1, 2] give 0, and ranges apart give a
    // negative difference that is clamped to 0.
    const float o = Single(Smaller(to1, to2) - (from1 > from2 ? from1 : from2));
    return o > 0.0f ? o : 0.0f;
}

} // namespace

void PartialLoadSupportWidths(int16_t &cond_flag) {
    const int16_t loadCount = PaIn::NumLoads();
    const float L = deck::qs_inp_span();
    const float SW = deck::SlabWidth();
    // Depth of concrete above the profile plus the screed, through which the load disperses at
    // 45 degrees on each side.
    const double dispersal_m =
        (double(deckout.Ds_curr) + deck::ScreedDepth() - deckran.dp) / 1000.0;
    const bool momentWidth = cond_flag == kCondMoment;
    const bool shearWidth = cond_flag == kCondVerticalShear || cond_flag == kCondShearBond;

    for (int16_t n = 1; n <= loadCount; ++n) {
        // Only codes 1 to 3 have widths; any other code stops the loop on its first pass, so
        // nothing is written and no distribution rows follow.
        if (!momentWidth && !shearWidth)
            break;
        const float xStart = PaIn::XStart(n);
        const float along = PaIn::DimAlongSpan(n);
        const float across = PaIn::DimAcrossSpan(n);

        const float xc = Single(xStart + along / 2.0);
        const float lp = Single(Smaller(xc, Single(double(L) - xc)));
        const float yc = Single(PaIn::YStart(n) + across / 2.0);
        const float half = Single(across / 2.0 + dispersal_m);
        // l0 and r0 are the dispersed half-widths on each side, cut at the slab edge. A load 0.4 m
        // across with 0.1 m dispersal has half = 0.3 m, and centred 0.2 m from the edge it gets l0
        // = 0.2 m.
        const float l0 = Single(Smaller(yc, half));
        const float r0 = Single(Smaller(Single(double(SW) - yc), half));

        // Widening on each side grows with the distance from the nearer support; the vertical
        // shear strip widens half as much. A slab without span has nothing to widen.
        const double share = L > 0.0f ? 1.0 - double(lp) / L : 0.0;
        // Worked: L = 4 m and lp = 1 m give share 0.75, so B = 0.75 m for moment and shear bond
        // and 0.375 m for vertical shear. B is 0 at a support.
        const float B =
            cond_flag == kCondVerticalShear ? Single(lp * (share * 0.5)) : Single(lp * share);

        // Each side is widened by B but never past the slab edge. With yc = 1 m, SW = 3 m, l0 = r0
        // = 0.3 m and B = 0.75 m, left = 1 m (the edge), right = 1.05 m, and the width is 2.05 m.
        const float left = Single(Smaller(yc, Single(double(l0) + B)));
        const float right = Single(Smaller(Single(double(SW) - yc), Single(double(r0) + B)));
        const float width = Single(double(right) + left);

        PaRecord &pa = Pa(n);
        PaWidths &edges = pa_widths(n);
        design_trace::Line("    lc = ", n);
        // Moment widths go to be and the mom edges. Vertical shear and shear bond share br and the
        // shr edges, so the shear code that ran last decides what the shear tables hold.
        if (momentWidth) {
            pa.be = width;
            edges.mom_from = Single(double(yc) - left);
            edges.mom_to = Single(double(edges.mom_from) + pa.be);
            pa.dead_m = SpreadOver(PaIn::DeadLoad(n), across, pa.be);
            pa.perm_m = SpreadOver(PaIn::SuperLoadPerm(n), across, pa.be);
            pa.temp_m = SpreadOver(PaIn::SuperLoadTemp(n), across, pa.be);
            // super_m holds both super loads for the reactions that use them together; perm_m and
            // temp_m stay apart because the fire reaction weights them differently.
            pa.super_m = Single(double(pa.temp_m) + pa.perm_m);
            design_trace::Line("  moment support width, Pa_be(lc) = ", pa.be);
        } else {
            pa.br = width;
            edges.shr_from = Single(double(yc) - left);
            edges.shr_to = Single(double(edges.shr_from) + pa.br);
            pa.dead_s = SpreadOver(PaIn::DeadLoad(n), across, pa.br);
            pa.super_s = SpreadOver(PaIn::SuperLoadTemp(n) + PaIn::SuperLoadPerm(n), across, pa.br);
            if (cond_flag == kCondVerticalShear)
                design_trace::Line("  vertical shear support width, Pa_br(lc) = ", pa.br);
            else
                design_trace::Line("  shear bond support width, Pa_br(lc) = ", pa.br);
        }
    }

    if (momentWidth || shearWidth) {
        for (int16_t lc = 1; lc <= loadCount; ++lc)
            PartialLoadDistribution(cond_flag, lc);
    }
    if (cond_flag == kCondShearBond)
        cond_flag = kCondVerticalShear;
}

void PartialLoadDistribution(int16_t &cond_flag, int16_t &lc) {
    const int16_t loadCount = PaIn::NumLoads();
    const bool momentWidth = cond_flag == kCondMoment;
    if (!momentWidth && cond_flag != kCondVerticalShear && cond_flag != kCondShearBond)
        return;

    const StripOf strip{lc};
    design_trace::EmptyLine();
    design_trace::Line("Pa Load width ", lc);
    design_trace::EmptyLine();
    const PaWidths &own = pa_widths(lc);
    for (int16_t lcl = 1; lcl <= loadCount; ++lcl) {
        const LoadOf load{lcl};
        const PaWidths &other = pa_widths(lcl);
        const PaRecord &pa = Pa(lcl);
        const float o = momentWidth
                            ? Overlap(own.mom_from, own.mom_to, other.mom_from, other.mom_to)
                            : Overlap(own.shr_from, own.shr_to, other.shr_from, other.shr_to);
        // For a strip's own load the overlap is its whole width w, so the entry is w x along x q x
        // across / w. That is the load's full unfactored total; any other load adds only the part
        // of its spread width inside the strip.
        const float a = Single(double(o) * PaIn::DimAlongSpan(lcl));
        if (momentWidth) {
            pa_tdm(strip, load) = Single(double(a) * pa.dead_m);
            pa_tpm(strip, load) = Single(double(a) * pa.perm_m);
            pa_ttm(strip, load) = Single(double(a) * pa.temp_m);
            pa_tsm(strip, load) = Single(double(a) * pa.super_m);
            design_trace::Line("Pa load lcl ", lcl, "   pa_tdm(lc,lcl) = ", pa_tdm(strip, load),
                               "  pa_tsm(lc,lcl) = ", pa_tsm(strip, load));
            continue;
        }
        pa_tds(strip, load) = Single(double(a) * pa.dead_s);
        pa_tss(strip, load) = Single(double(a) * pa.super_s);
        // pa_tds and pa_tss are overwritten by whichever shear code runs next, so each code also
        // keeps its own copy: _b for vertical shear, _a for shear bond.
        if (cond_flag == kCondVerticalShear) {
            pa_tds_b(strip, load) = pa_tds(strip, load);
            pa_tss_b(strip, load) = pa_tss(strip, load);
            design_trace::Line("Pa load lcl ", lcl, "   pa_tds(lc,lcl) = ", pa_tds(strip, load),
                               "  pa_tss(lc,lcl) = ", pa_tss(strip, load));
        } else {
            pa_tds_a(strip, load) = pa_tds(strip, load);
            pa_tss_a(strip, load) = pa_tss(strip, load);
        }
    }
}

void PartialLoadReactions(int16_t &cond_flag) {
    const composite::StripCheckInput c = composite::ReadStripCheckInput();
    if (cond_flag < kCondMoment || cond_flag > kCondFire)
        return;

    for (int16_t lc = 1; lc <= c.loadCount; ++lc) {
        const StripOf strip{lc};
        PaRecord &pa = Pa(lc);
        // Only the current code's reaction is reset before summing; reactions of the other codes
        // from earlier calls stay as they were.
        switch (cond_flag) {
        case kCondMoment:
            pa.mom_l = 0;
            break;
        case kCondVerticalShear:
            pa.shr_l = 0;
            pa.shr_r = 0;
            break;
        case kCondShearBond:
            pa.sdef_l = 0;
            break;
        case kCondTotalLoadDeflection:
            pa.tdef_l = 0;
            break;
        default:
            pa.fire_l = 0;
            break;
        }
        design_trace::EmptyLine();
        design_trace::Line("PA load lc ", lc);

        for (int16_t lcl = 1; lcl <= c.loadCount; ++lcl) {
            const LoadOf load{lcl};
            // Each contribution acts as a point load at the centre of its load. Without a span
            // there is no lever to share it between the supports: it adds nothing.
            const float aL = Single(PaIn::XStart(lcl) + PaIn::DimAlongSpan(lcl) / 2.0);
            // Worked: with c.L = 4 m and a load centred at aL = 1 m, bR = 3 m. A contribution of
            // 10 then gives 7.5 at the left and 2.5 at the right.
            const float bR = Single(double(c.L) - aL);
            // load x lever / span, in that order of operations
            const auto share = [L = c.L](double w, float lever) {
                return L > 0.0f ? w * lever / L : 0.0;
            };
            switch (cond_flag) {
            case kCondMoment:
                pa.mom_l = Single(
                    pa.mom_l + share(c.gs * pa_tsm(strip, load) + c.gd * pa_tdm(strip, load), bR));
                design_trace::Line(" PA load lcl ", lcl,
                                   " left moment reaction mom_l(lc) = ", pa.mom_l);
                break;
            case kCondVerticalShear: {
                const double w = c.gs * pa_tss(strip, load) + c.gd * pa_tds(strip, load);
                pa.shr_l = Single(pa.shr_l + share(w, bR));
                pa.shr_r = Single(pa.shr_r + share(w, aL));
                design_trace::Line(" PA load lcl ", lcl, " shear reaction shr_l(lc) = ", pa.shr_l,
                                   "   shr_r(lc) = ", pa.shr_r);
                break;
            }
            case kCondShearBond:
                // Codes 3 and 4 take only the left reaction from the moment tables: unfactored
                // super load alone for code 3, and super plus dead for code 4.
                pa.sdef_l = Single(pa.sdef_l + share(pa_tsm(strip, load), bR));
                design_trace::Line(" PA load lcl ", lcl,
                                   " super load reaction sdef_l(lc) = ", pa.sdef_l);
                break;
            case kCondTotalLoadDeflection:
                pa.tdef_l = Single(pa.tdef_l +
                                   share(double(pa_tsm(strip, load)) + pa_tdm(strip, load), bR));
                design_trace::Line(" PA load lcl ", lcl,
                                   " total load reaction tdef_l(lc) = ", pa.tdef_l);
                break;
            default:
                // Fire takes the permanent super and dead loads unfactored and weights the
                // temporary super load by c.gf.
                pa.fire_l =
                    Single(pa.fire_l + share(double(pa_tpm(strip, load)) + pa_tdm(strip, load) +
                                                 c.gf * pa_ttm(strip, load),
                                             bR));
                break;
            }
        }
    }
}

} // namespace basVxDsn
