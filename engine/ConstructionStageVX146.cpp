/*
 * Checks a single unpropped VX146 deck span longer than 3 m at the construction stage. For each
 * gauge it runs four deflection cases: deck weight, deck weight with ponding, and both again with
 * the beam load. The governing case's ratio is kept in deckout.d and deckout.allow_d. A strength
 * check follows under factored uniform and patch loads against the sagging moment capacity and
 * support resistance. In an analysis-and-design run a failing gauge is stepped and its record
 * reloaded, and the loop repeats. The span capacity LMax is then passed through ConstructionLimits
 * with the 5/384 coefficient.
 */
#include "engine/ConstructionStageVX146.h"

#include <cmath>
#include <string>

#include "engine/ConfigurationStepping.h"
#include "engine/ConstructionStage.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"

namespace basVxDsn {

using construction_detail::Smaller;
using design_trace::Line;

namespace vx146_detail {

// The same value as the standard 5/384 p L^4 10^9 / (210 I). 100 x 5 / 10 = 50 and (100 L)^4 =
// 10^8 L^4, giving 5 x 10^9 p L^4 / (384 x 210 I).
double Deflection(double p, double L, double I) {
    return 100.0 * p * 5.0 / 10.0 * std::pow(100.0 * L, 4) / (I * 384.0 * 210.0);
}

Strength StrengthOf(double qf, double Cl2f, double L, double Ms) {
    Strength s;
    const double q = qf + Cl2f;
    s.Raf = static_cast<float>(q * L / 2.0 + Cl2f * 3.0 / 2.0);
    s.Ramf = static_cast<float>((1.0 - 3.0 / (2.0 * L)) * 3.0 * Cl2f + q * L / 2.0);
    // Simplifies to q L^2 / 8 + (6L - 9) Cl2f / 8. Example: L = 4 gives 2q + 1.875 Cl2f.
    s.Bmaxf = static_cast<float>(L * L / 8.0 * q +
                                 ((L / 2.0) * (L / 2.0) - ((L - 3.0) / 2.0) * ((L - 3.0) / 2.0)) /
                                     2.0 * Cl2f);
    // The positive root of q L^2 + 6 Cl2f L - 9 Cl2f - 8 Ms = 0.
    const double radicand = 18.0 * Cl2f * Cl2f + 8.0 * Ms * q + 9.0 * Cl2f * qf;
    // LMax is the span at which Bmaxf equals Ms. Example: qf 2, Cl2f 1 and Ms 6 give q 3, radicand
    // 180 and LMax (26.833 - 6) / 6 = 3.472 m. A zero q or a negative radicand leaves LMax and
    // LMaxDefined at the Strength defaults.
    if (q != 0.0 && radicand >= 0.0) {
        s.LMax = static_cast<float>((2.0 * std::sqrt(radicand) - 6.0 * Cl2f) * (1.0 / (2.0 * q)));
        s.LMaxDefined = std::isfinite(s.LMax);
        if (!s.LMaxDefined)
            s.LMax = 0;
    }
    return s;
}

} // namespace vx146_detail

namespace {

// Concrete that ponds in a deflected deck, taken as 0.7 of the deflection over the span.
constexpr double kPondDepthShare = 0.7;
// Turns a wet density in kg/m3 into kN/m3. Example: 2400 gives 23.544.
constexpr double kGravity_kN_per_kg = 0.00981;
constexpr double kBarWeight_kN_m2 = 0.03;
// The construction load's patch length, m.
constexpr double kPatchLength_m = 3.0;

} // namespace

// The span, limits and load factors are read once and hold for every gauge tried.
void ConstructionStageCheckVX146() {
    const float L = deckout.ConStageEffSpan;
    const float spanOver = deck::ConstructionStageSpanOver();
    const float maxDeflection = deck::ConstructionStageMaxDeflection();
    const float rhoWet = deck::qs_wc_wet();
    const float gd = loads::DeadLoadFactor();
    const float gc = loads::ConstructionLoadFactor();
    const float Cload = loads::ConstructionLoad();
    const float beam_ld = deckout.beam_ld;
    const bool mayStep = deck::AnalysisAndDesign() == "Y";

    // A zero span/n value makes L_over_user 0. ratioTo then marks the gauge undefined wherever
    // that limit is the divisor.
    const bool limitUndefined = spanOver == 0.0f;
    const float L_over_user =
        limitUndefined ? 0.0f : static_cast<float>(double(L) * 1000.0 / spanOver);
    const float L_over_130 = static_cast<float>(double(L) * 1000.0 / 130.0);
    const float allow_d = Smaller(L_over_user, maxDeflection);
    const float allow_pd = Smaller(L_over_130, 30.0f);
    Line("    beam_ld = ", beam_ld);
    Line("    L = ", L);
    Line("    L_over_user = ", L_over_user);
    Line("    L_over_130 = ", L_over_130);
    Line("    allow_d = ", allow_d);
    Line("    allow_pd = ", allow_pd);

    bool failed = false;
    bool undefined = false; // a divisor of the current gauge's check was zero
    float Twtw = 0, pond = 0, LMax = 0;

    // delta / limit, or 0 with the gauge marked undefined when the limit is zero.
    auto ratioTo = [&](float delta, float limit, const char *limitName) -> float {
        // A zero limit yields ratio 0, so the case passes its own test; the undefined flag fails
        // the gauge at the end of the pass.
        if (limit == 0.0f) {
            undefined = true;
            Line("    Failed: ", limitName, " is zero");
            return 0.0f;
        }
        return static_cast<float>(double(delta) / limit);
    };
    auto deflectionOf = [&](float load) -> float {
        const double I = deckran.inertia;
        if (!(I > 0.0)) {
            undefined = true;
            Line("    Failed: deck inertia is zero");
            return 0.0f;
        }
        return static_cast<float>(vx146_detail::Deflection(load, L, I));
    };
    // Whether a case's ratio exceeds the stored pair's, which it then replaces.
    auto replaces = [&](float dRatio) {
        // The stored pair is the governing case so far. A later case replaces it only with a
        // strictly larger ratio, so a tie keeps the earlier case.
        const float stored = deckout.allow_d != 0.0f
                                 ? static_cast<float>(double(deckout.d) / deckout.allow_d)
                                 : 0.0f;
        return stored < dRatio;
    };

    for (;;) {
        failed = false;
        undefined = false;
        deckout.cons_defl_mode = 0;

        Line("    Profile = ", deckran.profile_name);
        Line("    Gauge = ", deckran.gauge);
        // Unlike the standard check, Twtw excludes beam_ld; the beam load enters cases 3 and 4 and
        // the strength check separately.
        Twtw = static_cast<float>(double(deckran.wsw) + ConcreteWeight("W") +
                                  basStrovane::ExtraFactor());
        if (construction_detail::FireBarsAddWeight())
            Twtw = static_cast<float>(double(Twtw) + kBarWeight_kN_m2);
        Line("    Twtw = ", Twtw);

        // Case 1: deck and wet concrete.
        float Al = Twtw;
        Line("    Al = ", Al);
        float delta = deflectionOf(Al);
        float dRatio = ratioTo(delta, allow_d, "allow_d");
        // Case 1 is stored unconditionally, which restarts the governing pair for each gauge.
        deckout.d = delta;
        deckout.allow_d = allow_d;
        Line("    delta = ", delta);
        Line("    dRatio = ", dRatio);
        Line("    checking delta against allowable value of ", allow_d);
        if (dRatio > 1.0f) {
            failed = true;
            Line("    failed deck weight deflection check (without beam_Ld)");
        } else {
            Line("    passed deck weight deflection check (without beam_Ld)");
        }

        // Case 2: with the concrete that ponds in the deflected deck.
        const float mcw = static_cast<float>(double(rhoWet) * kGravity_kN_per_kg);
        Line("    mcw = ", mcw);
        // Exactly four cycles, each from the previous deflection. Example: delta 10 mm with mcw
        // 23.544 gives pond 10 x 0.7 / 1000 x 23.544 = 0.165 kN/m2.
        for (int cycle = 1; cycle <= 4; ++cycle) {
            pond = static_cast<float>(double(delta) * kPondDepthShare / 1000.0 * mcw);
            Al = static_cast<float>(double(pond) + Twtw);
            delta = deflectionOf(Al);
            Line("    pond cycle number = ", cycle);
            Line("    pond = ", pond);
            Line("    Al = ", Al);
            Line("    delta = ", delta);
        }
        dRatio = ratioTo(delta, allow_d, "allow_d");
        Line("    dRatio = ", dRatio);
        // A ponding case is judged, and ponding mode set, only when it governs.
        if (replaces(dRatio)) {
            deckout.d = delta;
            deckout.allow_d = allow_d;
            deckout.cons_defl_mode = 1;
            Line("    checking pond deflection");
            Line("    checking delta against allowable value of ", allow_d);
            if (dRatio > 1.0f) {
                failed = true;
                Line("    failed ponding deflection check (without beam_Ld)");
            } else {
                Line("    passed ponding deflection check (without beam_Ld)");
            }
        }

        // Case 3: deck, wet concrete and the beam load.
        Line("    Deflection checks with the inclusion of beam_ld");
        Al = static_cast<float>(double(Twtw) + beam_ld);
        delta = deflectionOf(Al);
        // The beam-load cases are judged against L_over_user alone, not against the maximum
        // deflection.
        dRatio = ratioTo(delta, L_over_user, "L_over_user");
        Line("    Al = ", Al);
        Line("    delta = ", delta);
        Line("    dRatio = ", dRatio);
        if (replaces(dRatio)) {
            deckout.d = delta;
            deckout.allow_d = L_over_user;
            Line("    checking delta against L over value of ", L_over_user);
            if (dRatio > 1.0f) {
                failed = true;
                Line("    failed deck weight deflection check (with beam_Ld)");
            } else {
                Line("    passed deck weight deflection check (with beam_Ld)");
            }
        }

        // Case 4: with the beam load and ponding.
        for (int cycle = 1; cycle <= 4; ++cycle) {
            const float apond = static_cast<float>(double(delta) * kPondDepthShare / 1000.0 * mcw);
            Al = static_cast<float>(double(Twtw) + beam_ld + apond);
            delta = deflectionOf(Al);
            Line("    apond cycle number = ", cycle);
            Line("    apond = ", apond);
            Line("    Al = ", Al);
            Line("    delta = ", delta);
        }
        dRatio = ratioTo(delta, L_over_user, "L_over_user");
        Line("    dRatio = ", dRatio);
        if (replaces(dRatio)) {
            deckout.d = delta;
            deckout.allow_d = L_over_user;
            deckout.cons_defl_mode = 1;
            Line("    checking pond deflection");
            Line("    checking delta against L over value of ", L_over_user);
            if (dRatio > 1.0f) {
                failed = true;
                Line("    failed ponding deflection check (with beam_Ld)");
            } else {
                Line("    passed ponding deflection check (with beam_Ld)");
            }
        }

        // Strength under the factored loads.
        const float beam_ldf = static_cast<float>(double(gd) * beam_ld);
        // beam_ld was set as the load above 1.5, so Cl is the smaller of the load and 1.5.
        // Example: 2.5 gives beam_ld 1.0 and Cl 1.5.
        const float Cl = static_cast<float>(double(Cload) - beam_ld);
        const float Lfc = gc;
        const float Clf = static_cast<float>(double(gc) * Cl);
        const float Cl2f = static_cast<float>(double(Clf) / 2.0);
        const float Lfsw = gd;
        // pond still holds case 2's last cycle, without the beam load.
        const float pondf = static_cast<float>(double(pond) * gd);
        const float Twtwf = static_cast<float>(double(gd) * Twtw);
        const double qf = double(Twtwf) + beam_ldf + pondf;
        const float Ms = deckran.Msag;
        const vx146_detail::Strength s = vx146_detail::StrengthOf(qf, Cl2f, L, Ms);
        LMax = s.LMax;
        // A gauge without LMax fails, and in design mode steps on.
        if (!s.LMaxDefined) {
            undefined = true;
            Line("    Failed: no load to find LMax from");
        }
        Line("    beam_ldf = ", beam_ldf);
        Line("    Cl = ", Cl);
        Line("    Lfc = ", Lfc);
        Line("    Clf = ", Clf);
        Line("    Cl2f = ", Cl2f);
        Line("    Lfsw = ", Lfsw);
        Line("    pondf = ", pondf);
        Line("    Twtwf = ", Twtwf);
        Line("    Raf = ", s.Raf);
        Line("    Ramf = ", s.Ramf);
        Line("    Bmaxf = ", s.Bmaxf);
        Line("    Bm = ", s.Bmaxf);
        Line("    Ms = ", Ms);
        Line("    LMax = ", LMax);
        const float BMRatio = ratioTo(s.Bmaxf, Ms, "Ms");
        Line("    BMRatio = ", BMRatio);
        if (BMRatio > 1.0f) {
            failed = true;
            Line("    failed BMRatio check");
        } else {
            Line("    passed BMRatio check");
        }
        const float Rt = deckran.Rt;
        Line("    Rt = ", Rt);
        // A record without a support resistance has no reaction check.
        if (Rt != 0.0f) {
            const float SWRatio = static_cast<float>(double(s.Ramf) / Rt);
            Line("    SWRatio = ", SWRatio);
            if (SWRatio > 1.0f) {
                failed = true;
                Line("    failed SWRatio check");
            } else {
                Line("    passed SWRatio check");
            }
        }

        if (undefined)
            failed = true;
        // A failed gauge steps only in design mode. With no heavier gauge left, the loop ends with
        // failed still true.
        if (!mayStep || !failed)
            break;
        NextConfiguration("cnst", "N");
        if (new_gauge != "Y")
            break;
        LoadCurrentGaugeRecord();
    }

    // ConstructionLimits then compares ratios in ponding mode, or otherwise overwrites Ldef and
    // Llim from its deflection spans. Its returned spans are not used.
    deckout.Ldef = LMax;
    deckout.Lmom = LMax;
    deckout.Llim = Smaller(deckout.Ldef, deckout.Lmom);
    construction_detail::ConstructionFindings found;
    found.span_m = L;
    found.deckLoad_kN_m2 = Twtw;
    found.spanOver = spanOver;
    found.limitUndefined = limitUndefined;
    found.nonZeroCapacities = true;
    // A single unpropped span: 5/384, with 384 x 210 = 80640.
    found.coefficient = {80640.0, 5.0};
    ConstructionLimits(found, undefined);
    if (undefined) {
        construction_detail::NoSpanCapacity();
        failed = true;
    }

    // The reported self weight is case 2's ponding plus Twtw, without the beam load.
    deckout.cons_self_wt = static_cast<float>(double(pond) + Twtw);
    deckout.Llim = RoundN(deckout.Llim, 3);
    // check_failed is only ever set to "Y" here.
    if (failed)
        deckout.check_failed = "Y";
}

} // namespace basVxDsn
