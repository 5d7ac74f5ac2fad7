/*
 * Runs the standard construction-stage check of the deck alone under wet concrete and construction
 * load, and gives the span capacities Lmom, Ldef and Llim. ConstructionStage sets the effective
 * span and the VX146 beam load, then hands over either to the VX146 check or to
 * ConstructionStageCheck. That check first runs a strength pass and then a deflection pass with
 * ponding. Either pass, failing in an analysis-and-design run, steps to a heavier gauge and
 * reloads its record before checking again. Span capacities then come from the moment capacities,
 * and ConstructionLimits decides whether the ratio is judged by deflection or by span. All inputs
 * and results pass through the shared deckran and deckout records.
 */
#include "engine/ConstructionStage.h"

#include <cmath>

#include "engine/ConfigurationStepping.h"
#include "engine/ConstructionStageVX146.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "platform/VbText.h"

namespace basVxDsn {

using construction_detail::DeflectionCoefficient;
using construction_detail::Larger;
using construction_detail::Smaller;
using design_trace::Line;

namespace construction_detail {

// An "M" answer short-circuits before vx::Val. Any other text counts only when its value, rounded
// half to even, is above 0, so "0.5" adds nothing and "2" adds the bar weight.
bool FireBarsAddWeight() {
    const std::string bars = fire::BarsPerTrough();
    return bars != "M" && vx::CIntHalfEven(vx::Val(bars)) > 0;
}

DeflectionSpans ConstructionLimits(const ConstructionFindings &found, bool &undefined) {
    // Rounding comes first, so the comparison and formulas below work on allow_d and d at two
    // decimals and Lmom at three.
    deckout.allow_d = RoundN(deckout.allow_d, 2);
    deckout.Lmom = RoundN(deckout.Lmom, 3);
    deckout.d = RoundN(deckout.d, 2);

    DeflectionSpans spans;
    // Mode 1 means ponding governed the deflection check, and the larger of two shares decides.
    // Example: span 3.0 with Lmom 4.0 gives Rm 0.75, and d 12 with allow_d 15 gives Rd 0.8. Since
    // 0.8 > 0.75 the ratio is judged by deflection ("Y") and no span capacity is given.
    if (deckout.cons_defl_mode == 1) {
        const bool given = found.nonZeroCapacities ? deckout.allow_d != 0.0f && deckout.Lmom != 0.0f
                                                   : deckout.Lmom > 0.0f && deckout.allow_d > 0.0f;
        if (given) {
            const float Rm = static_cast<float>(double(found.span_m) / deckout.Lmom);
            const float Rd = static_cast<float>(double(deckout.d) / deckout.allow_d);
            if (Rd > Rm) {
                deckout.cons_ratio_mode = "Y";
                deckout.Ldef = 0;
                deckout.Llim = 0;
            } else {
                deckout.cons_ratio_mode = "N";
                deckout.Ldef = 0;
                deckout.Llim = deckout.Lmom;
            }
        } else {
            undefined = true;
        }
    } else {
        // Solving m p L^4 10^9 / (F I) = limit for L gives the fourth root of limitBase. Setting
        // the same deflection equal to L*1000/spanOver gives the cube root of ratioBase.
        deckout.cons_ratio_mode = "N";
        const DeflectionCoefficient k = found.coefficient;
        // An arrangement with F = 0 leaves both spans 0, so Ldef and Llim become 0 without the
        // gauge being marked undefined.
        if (k.F != 0.0) {
            const double I = deckran.inertia;
            const double p = found.deckLoad_kN_m2;
            const double limitBase =
                double(deck::ConstructionStageMaxDeflection()) * k.F * I / (1.0e9 * k.m * p);
            const double ratioBase = k.F * I / (1.0e6 * found.spanOver * k.m * p);
            // A zero load, an undefined span/n limit, or a negative or non-finite base marks the
            // gauge undefined instead of taking a root.
            if (p != 0.0 && !found.limitUndefined && limitBase >= 0.0 && ratioBase >= 0.0 &&
                std::isfinite(limitBase) && std::isfinite(ratioBase)) {
                spans.byLimit_m = static_cast<float>(std::pow(limitBase, 0.25));
                spans.byRatio_m = static_cast<float>(std::pow(ratioBase, 0.33333));
            } else {
                undefined = true;
            }
        }
        deckout.Ldef = Smaller(spans.byLimit_m, spans.byRatio_m);
        deckout.Llim = Smaller(deckout.Ldef, deckout.Lmom);
    }
    return spans;
}

// Overwrites Ldef, Llim and the ratio mode, so callers run it after ConstructionLimits.
void NoSpanCapacity() {
    // The zero capacity makes the construction ratio fail wherever the span is not zero itself.
    deckout.cons_ratio_mode = "N";
    deckout.Ldef = 0;
    deckout.Llim = 0;
    Line("    Failed: span capacities undefined for this gauge");
}

} // namespace construction_detail

namespace {

// The construction load above this, on VX146 decks, is carried as a beam load.
constexpr double kVx146PatternedLoadLimit_kN_m2 = 1.5;
// Self weight of the fire bars, kN/m2.
constexpr double kBarWeight_kN_m2 = 0.03;
// The hogging serviceability load is compared with 1.077 times the unfactored load.
constexpr double kHoggingServiceFactor = 1.077;
// Share of the hogging capacity that adds to the sagging capacity over props and supports.
constexpr double kHogRedistribution = 0.46;
// E of the deck steel, kN/mm2.
constexpr double kSteelE = 210.0;
// A support narrower than this (mm) counts as no support width.
constexpr double kNoSupportWidth_mm = 0.0001;

// Coefficient for the span-capacity formulas; none (F = 0) for an arrangement not listed.
DeflectionCoefficient SpanCapacityCoefficient() {
    // E = 210 is folded into F: 80640 = 384 x 210 and 38850 = 185 x 210, so m / F is the usual
    // coefficient divided by E. The cases match UdlDeflection's "cnst" cases, except that three or
    // more spans get F = 0 here.
    const int spans = deck::NumberOfSpans();
    const int props = deck::NumberOfProps();
    const std::string unequal = deck::UnequalSpans();
    if (spans == 1 && props == 0)
        return {80640.0, 5.0}; // 5/384
    if ((spans == 1 && props > 0) || (spans == 2 && unequal == "N"))
        return {38850.0, 1.0}; // 1/185
    if (spans == 2 && unequal == "Y")
        return {80640.0, 3.0}; // 3/384 = 1/128
    return {};
}

} // namespace

float ConstructionEffectiveSpan(float SupportWidth, float InputSpan, int16_t NoProps,
                                float ProfileDepth) {
    float ClearDist = 0;
    float L1 = InputSpan;
    // The support width is in mm and becomes m. Example: span 3.0 m, width 100 mm and depth 60 mm
    // give ClearDist 3.0 - 0.1 + 0.06 = 2.96, and L1 = 2.96.
    if (std::fabs(double(SupportWidth)) > kNoSupportWidth_mm) {
        ClearDist = static_cast<float>(double(InputSpan) - double(SupportWidth) / 1000.0 +
                                       double(ProfileDepth) / 1000.0);
        L1 = Smaller(InputSpan, ClearDist);
    }
    float result = 0;
    // With one prop the 2.96 m example gives 1.48 m. Any count other than 0, 1 or 2 gives 0, which
    // ConstructionLoadCapacity turns into a failed, undefined gauge.
    switch (NoProps) {
    case 0:
        result = L1;
        break;
    case 1:
        result = static_cast<float>(double(L1) / 2.0);
        break;
    case 2:
        result = static_cast<float>(double(L1) / 3.0);
        break;
    default:
        result = 0;
        break;
    }
    Line("Construction Stage Eff. Span: SupportWidth  = ", SupportWidth, " InputSpan = ", InputSpan,
         " NoProps = ", NoProps, " ProfileDepth = ", ProfileDepth);
    Line("Construction Stage Eff. Span: ClearDist = ", ClearDist, " L1 = ", L1,
         " ConStageEffSpan = ", result);
    return result;
}

void ConstructionStage() {
    const std::string flag = (deck::NumberOfProps() == 0 && deck::NumberOfSpans() == 1) ? "Y" : "N";
    deckout.ConStageEffSpan = ConstructionEffectiveSpan(deck::SupportWidth(), deck::qs_inp_span(),
                                                        deck::NumberOfProps(), deckran.dp);
    const bool vx14 = deck::IsVX146();
    // Reset on each call, so a value from an earlier configuration never carries over. Example: a
    // VX146 load of 2.5 kN/m2 gives beam_ld 1.0.
    deckout.beam_ld = 0;
    if (vx14 && loads::ConstructionLoad() > kVx146PatternedLoadLimit_kN_m2)
        deckout.beam_ld =
            static_cast<float>(double(loads::ConstructionLoad()) - kVx146PatternedLoadLimit_kN_m2);

    // Only a single unpropped VX146 span longer than 3 m goes to the VX146 check. Other VX146
    // decks use the standard check with beam_ld added to their weight.
    if (deckout.ConStageEffSpan > 3.0f && vx14 && flag == "Y")
        ConstructionStageCheckVX146();
    else
        ConstructionStageCheck(flag);
}

bool ConstructionLoadCapacity(const std::string &flag, float &Wu, float &Wser) {
    const double L = deckout.ConStageEffSpan;
    if (L == 0.0) {
        Wu = 0;
        Wser = 0;
        return false;
    }
    const double L2 = L * L;
    // Any flag other than "N" takes the single-span form, with no hogging capacity. Wser 0 then
    // turns off the serviceability test in the strength pass. Example: Msag 5 over L 2 gives Wu =
    // 8 x 5 / 4 = 10.
    if (flag != "N") {
        Wu = static_cast<float>(8.0 * deckran.Msag / L2);
        Wser = 0;
    } else {
        // Over props or two spans, 0.46 of hog_share times Mhog adds to the sagging moment for Wu.
        // Wser is the load at which the hogging moment capacity is reached.
        Wu = static_cast<float>(
            8.0 *
            (double(deckran.Msag) + double(deckran.hog_share) * kHogRedistribution * deckran.Mhog) /
            L2);
        Wser = static_cast<float>(8.0 * deckran.Mhog / L2);
    }
    return true;
}

float PondingLoad(float d) {
    return static_cast<float>(PondedConcreteWeight(deckout.ConStageEffSpan, d, deck::qs_wc_wet()));
}

bool UdlDeflection(float p, const std::string &stage, float &deflection) {
    // "comp" always uses 5/384 over the entered span with the composite average inertia, whatever
    // the supports.
    if (stage == "comp") {
        const double I = comp_I_avg;
        if (!(I > 0.0))
            return false;
        const double L = deck::qs_inp_span();
        deflection = static_cast<float>(5.0 / 384.0 * p * std::pow(L, 4) * 1.0e9 / (I * kSteelE));
        return true;
    }
    if (stage != "cnst")
        return false;

    const int spans = deck::NumberOfSpans();
    const int props = deck::NumberOfProps();
    if (props < 0)
        return false;
    // 0.0078125 is 3/384. A propped single span uses 1/185 over the effective span, which
    // ConstructionEffectiveSpan has already divided by one more than the prop count.
    double c = 0;
    if (spans == 1)
        c = props == 0 ? 5.0 / 384.0 : 1.0 / 185.0;
    else if (spans == 2)
        c = deck::UnequalSpans() == "Y" ? 0.0078125 : 1.0 / 185.0;
    else
        return false;

    const double I = deckran.inertia;
    if (!(I > 0.0))
        return false;
    const double L = deckout.ConStageEffSpan;
    deflection = static_cast<float>(c * p * std::pow(L, 4) * 1.0e9 / (kSteelE * I));
    return true;
}

void ConstructionStageCheck(const std::string &flag) {
    const float L = deckout.ConStageEffSpan;
    const float CL = loads::ConstructionLoad();
    const bool vx14 = deck::IsVX146();
    const bool mayStep = deck::AnalysisAndDesign() == "Y";

    // n is not reset per gauge, so ponding stops after four passes in total. Once n has reached 4,
    // a later gauge's ponding loop runs a single pass.
    int16_t n = 0; // ponding iterations of the whole call, across gauge steps
    float Twtw = 0, Alf = 0, Al = 0;
    bool strengthFails = false;
    // A divisor of the current gauge's check was zero: the gauge fails and its span capacities
    // cannot be given.
    bool undefined = false;

    // Loads and strength of the current gauge, stepping the gauge while the strength fails.
    // Rerun after a deflection step too, so that the loads always carry the deck weight of
    // the gauge being checked.
    auto strength = [&]() {
        // Repeats until the gauge passes, stepping is not allowed, or no heavier gauge is left. In
        // the last two cases strengthFails stays true.
        for (;;) {
            undefined = false;
            Line("    Profile = ", deckran.profile_name);
            Line("    Gauge = ", deckran.gauge);
            // Twtw is the unfactored deck and wet-concrete load. Alf below is its factored total
            // with the construction load, and Al the unfactored total.
            Twtw = static_cast<float>(double(ConcreteWeight("W")) + deckran.wsw +
                                      basStrovane::ExtraFactor());
            Line("    Twtw = ", Twtw);
            if (construction_detail::FireBarsAddWeight()) {
                Twtw = static_cast<float>(double(Twtw) + kBarWeight_kN_m2);
                Line("    Twtw = ", Twtw);
            }
            if (vx14) {
                Twtw = static_cast<float>(double(Twtw) + deckout.beam_ld);
                Line("    Twtw = ", Twtw);
            }
            const float Twtwf = static_cast<float>(double(loads::DeadLoadFactor()) * Twtw);
            Line("    Twtwf = ", Twtwf);
            const float Wcf = static_cast<float>(double(loads::ConstructionLoadFactor()) * CL);
            Line("    Wcf = ", Wcf);
            Alf = static_cast<float>(double(Twtwf) + Wcf);
            Line("    Alf = ", Alf);
            Al = static_cast<float>(double(CL) + Twtw);
            Line("    Al = ", Al);

            float Wu = 0, Wser = 0;
            const bool spanKnown = ConstructionLoadCapacity(flag, Wu, Wser);
            Line("    Wu = ", Wu);
            Line("    Wser = ", Wser);

            if (!spanKnown) {
                undefined = true;
                strengthFails = true;
                Line("    Failed: effective span is zero");
            } else if (Alf > Wu) {
                strengthFails = true;
                Line("    Failed: Alf > Wu");
            } else if (Wser > 0 && !vx14 &&
                       static_cast<float>(double(Al) * kHoggingServiceFactor) > Wser) {
                strengthFails = true;
                Line("    Failed: (Al * 1.077) > Wser");
            } else {
                strengthFails = false;
            }

            if (!strengthFails || !mayStep)
                return;
            // deckran describes the new gauge only after LoadCurrentGaugeRecord, so the next
            // pass's weight and capacities depend on this order.
            NextConfiguration("cnst", "N");
            if (new_gauge != "Y")
                return;
            LoadCurrentGaugeRecord();
        }
    };

    strength();

    // Deflection limits; they depend on the span alone, not on the gauge.
    const float spanOver = deck::ConstructionStageSpanOver();
    // A zero span/n value leaves L_over_user at 0 and fails the deflection check. Example: L 3.6 m
    // with spanOver 180 gives 20 mm, and allowable is the smaller of that and the maximum
    // deflection.
    const bool limitUndefined = spanOver == 0.0f;
    const float L_over_user =
        limitUndefined ? 0.0f : static_cast<float>(double(L) * 1000.0 / spanOver);
    const float allowable = Smaller(deck::ConstructionStageMaxDeflection(), L_over_user);
    // Below this threshold no ponding is added. Example: L 3.6 m gives 3600 / 180 = 20 mm, so a
    // non-VX146 threshold is 20 mm.
    const float L_over_180 = static_cast<float>(double(L) * 1000.0 / (vx14 ? 130.0 : 180.0));
    const float pondingLimit = Smaller(vx14 ? 30.0f : 20.0f, L_over_180);
    Line("    L_over_user = ", L_over_user);
    Line("    allow_d = ", allowable);
    Line("    L_over_180 = ", L_over_180);
    Line("    allow_pd = ", pondingLimit);

    bool deflectionFails = false;
    float Pw = 0, app_load = 0;
    for (;;) {
        // The ponding values describe the gauge being checked, not a lighter one tried before.
        deckout.cons_defl_mode = 0;
        Pw = 0;
        app_load = 0;
        // Only the deck and wet concrete deflect here; the construction load is not part of p.
        const bool computed = UdlDeflection(Twtw, "cnst", deckout.d);
        Line("    deckout.d = ", deckout.d);
        if (limitUndefined) {
            undefined = true;
            deflectionFails = true;
            Line("    Failed: deflection limit span/n with n = 0");
        } else if (!computed) {
            undefined = true;
            deflectionFails = true;
            Line("    Failed: deflection cannot be computed (inertia or span arrangement)");
        } else if (deckout.d >= allowable) {
            deflectionFails = true;
        } else if (deckout.d < pondingLimit) {
            deflectionFails = false;
        } else {
            // Each pass adds the concrete ponding in the current deflection and recomputes it. Pw
            // and app_load keep the values of the last pass.
            for (;;) {
                deckout.cons_defl_mode = 1;
                Pw = PondingLoad(deckout.d);
                Line("    Pw = ", Pw);
                app_load = static_cast<float>(double(Pw) + Twtw);
                Line("    app_load = ", app_load);
                UdlDeflection(app_load, "cnst", deckout.d);
                Line("    deckout.d = ", deckout.d);
                if (deckout.d >= allowable) {
                    deflectionFails = true;
                    break;
                }
                deflectionFails = false;
                ++n;
                if (n >= 4)
                    break;
            }
        }

        // After a step, strength() is rerun so that Twtw carries the new gauge's weight before
        // deflection is checked again. strength() may itself step further.
        if (deflectionFails && mayStep) {
            NextConfiguration("cnst", "N");
            if (new_gauge == "Y") {
                LoadCurrentGaugeRecord();
                strength();
                continue;
            }
        }
        break;
    }

    Line("     d = ", deckout.d, " , allow d = ", allowable, "  ponding = ", deckout.cons_defl_mode,
         "  pw = ", Pw);
    Line("     deflection fails?  ", deflectionFails ? "Y" : "N", "  n = ", n);

    // Span capacity from the moment capacities.
    float Lult = 0, Lserv = 0;
    auto spanFor = [&](double moment, double load, float &span) {
        // Takes the square root of moment / load. A zero load, or a negative or non-finite ratio,
        // marks the gauge undefined with span 0. Example: 8 x Msag = 40 and Alf = 10 give 2 m.
        const double square = load != 0.0 ? moment / load : -1.0;
        if (!(square >= 0.0) || !std::isfinite(square)) {
            undefined = true;
            span = 0;
            return;
        }
        span = static_cast<float>(std::sqrt(square));
    };
    // For flag "Y", Lult and Lserv stay 0 and appear only in the trace. For "N" the shorter of the
    // ultimate and hogging-serviceability spans is Lmom; Lserv is computed for VX146 decks too.
    if (flag == "Y") {
        spanFor(8.0 * deckran.Msag, Alf, deckout.Lmom);
    } else {
        spanFor(8.0 * (double(deckran.hog_share) * kHogRedistribution * deckran.Mhog +
                       double(deckran.Msag)),
                Alf, Lult);
        spanFor(8.0 * deckran.Mhog, double(Al) * kHoggingServiceFactor, Lserv);
        deckout.Lmom = Smaller(Lult, Lserv);
    }
    Line("     Lult = ", Lult, "  Lserv = ", Lserv, "  Lmom = ", deckout.Lmom);

    // Stored before ConstructionLimits, which rounds it to two decimals.
    deckout.allow_d = allowable;
    construction_detail::ConstructionFindings found;
    found.span_m = L;
    found.deckLoad_kN_m2 = Twtw;
    found.spanOver = spanOver;
    found.limitUndefined = limitUndefined;
    found.coefficient = SpanCapacityCoefficient();
    const construction_detail::DeflectionSpans spans = ConstructionLimits(found, undefined);
    // In ponding mode ConstructionLimits computes no deflection spans, so they are traced only
    // otherwise.
    if (deckout.cons_defl_mode != 1) {
        Line("    spantype = ", deck::NumberOfSpans(), "  no. of props = ", deck::NumberOfProps());
        Line("    Llim = ", spans.byLimit_m, "  Lrat = ", spans.byRatio_m,
             "  Ldef = ", deckout.Ldef);
    }
    // Runs after ConstructionLimits so that an undefined gauge reports no span capacity whatever
    // the limits set.
    if (undefined)
        construction_detail::NoSpanCapacity();

    // app_load is 0 when no ponding was added, so Twtw is taken. For VX146 the beam load that
    // strength() added to Twtw is taken off again.
    deckout.cons_self_wt = Larger(app_load, Twtw);
    if (vx14)
        deckout.cons_self_wt = static_cast<float>(double(deckout.cons_self_wt) - deckout.beam_ld);
    deckout.Llim = RoundN(deckout.Llim, 3);
    // check_failed is only ever set to "Y" here, never back to "N".
    if (strengthFails || deflectionFails || undefined)
        deckout.check_failed = "Y";
}

} // namespace basVxDsn
