#include "engine/SlabLoads.h"

#include <algorithm>
#include <cmath>

#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"

namespace basVxDsn {

namespace {

// kg/m3 to kN/m3.
constexpr double kGravity_kN_per_kg = 0.00981;
// Self weight of the fire bars, kN/m2.
constexpr double kBarWeight_kN_m2 = 0.03;

} // namespace

float ConcreteWeight(const std::string &wetdry) {
    // The density factor is an engine number like any other: held in single precision.
    float density = 0;
    if (wetdry == "W")
        density = static_cast<float>(double(deck::qs_wc_wet()) * kGravity_kN_per_kg);
    else if (wetdry == "D")
        density = static_cast<float>(double(deck::qs_wc_dry()) * kGravity_kN_per_kg);
    const float weight = static_cast<float>(
        ((double(deckout.Ds_curr) - double(deckran.dp)) / 1000.0 + double(deckran.volconc)) *
        density);

    design_trace::Block(design_trace::Item("wetdry", wetdry),
                        design_trace::Item("deckout.Ds_curr", deckout.Ds_curr),
                        design_trace::Item("deckran.dp", deckran.dp),
                        design_trace::Item("deckran.volconc", deckran.volconc),
                        design_trace::Item("deck.qs_wc_wet", deck::qs_wc_wet()),
                        design_trace::Item("deck.qs_wc_dry", deck::qs_wc_dry()));
    return weight;
}

double PondedConcreteWeight(float chord_m, float deflection_mm, float density_kg_m3) {
    // The sag, radius, angle and area are engine numbers, each held in single precision.
    const float L = chord_m;
    const float s = static_cast<float>(double(deflection_mm) / 1000.0);
    if (!(L > 0.0f) || !(s > 0.0f))
        return 0.0;
    const float R = static_cast<float>((double(L) * L / 4.0 + double(s) * s) / (2.0 * s));
    // A sag so small that the radius leaves the single-precision range ponds nothing.
    if (!std::isfinite(R))
        return 0.0;
    // The angle of the circular segment from the half chord and the centre's height above the
    // chord; once the sag passes half the chord the centre lies below it and the segment is
    // the larger part of the circle, which atan2 keeps right (a plain arctangent of the ratio
    // turns negative there and divides by zero at a sag of exactly half the chord).
    const float theta = static_cast<float>(2.0 * std::atan2(double(L) / 2.0, double(R) - s));
    const float A =
        static_cast<float>(double(R) * R / 2.0 * (double(theta) - std::sin(double(theta))));
    return double(A) / L * double(density_kg_m3) * kGravity_kN_per_kg;
}

void SelfWeights(int16_t mode) {
    float conc_wgt = ConcreteWeight("D");
    // Concrete that ponds in the deck deflected at the construction stage stays in the slab.
    if (static_cast<float>(deckout.Ds_curr) / 10.0f < deckout.d) {
        const double ponded =
            PondedConcreteWeight(deckout.ConStageEffSpan, deckout.d, deck::qs_wc_dry());
        conc_wgt = static_cast<float>(double(conc_wgt) + ponded);
    }
    const double mesh_wt = basStrovane::ExtraFactor();
    slab_self = static_cast<float>(double(deckran.wsw) + double(conc_wgt) + mesh_wt);
    if (deck::qs_fire_rate() > 0.5f && deckout.nbars_curr > 0)
        slab_self = static_cast<float>(double(slab_self) + kBarWeight_kN_m2);

    design_trace::Block(design_trace::Item("conc_wgt", conc_wgt),
                        design_trace::Item("deckran.wsw", deckran.wsw),
                        design_trace::Item("mesh_wt", mesh_wt),
                        design_trace::Item("deck.qs_fire_rate", deck::qs_fire_rate()),
                        design_trace::Item("deckout.nbars_curr", deckout.nbars_curr),
                        design_trace::Item("reinf_wt", kBarWeight_kN_m2));

    deckout.comp_self_wt = slab_self;

    const double S = deck::qs_inp_span();
    switch (mode) {
    case 1:
        slab_self = static_cast<float>(double(slab_self) * double(loads::DeadLoadFactor()));
        react.mom_slab = static_cast<float>(double(slab_self) * S / 2.0);
        break;
    case 2:
        slab_self = static_cast<float>(double(slab_self) * double(loads::DeadLoadFactor()));
        // An unpropped deck carries the slab's weight itself; only a propped slab's weight
        // reaches the composite section's supports.
        react.shr_slab =
            deck::NumberOfProps() > 0 ? static_cast<float>(double(slab_self) * S / 2.0) : 0.0f;
        break;
    case 5:
        react.fire_slab = static_cast<float>(double(slab_self) * S / 2.0);
        design_trace::Block(design_trace::Item("slab_self", slab_self),
                            design_trace::Item("deck.qs_inp_span", deck::qs_inp_span()),
                            design_trace::Item("react.fire_slab", react.fire_slab));
        break;
    default:
        break;
    }
}

void UdlReactions() {
    const double S = deck::qs_inp_span();
    react.UDL_tot = static_cast<float>((double(loads::DeadLoadFactor()) * loads::DeadLoad() +
                                        double(loads::SuperLoadFactor()) * loads::SuperLoad()) *
                                       S / 2.0);
    react.UDL_fire = static_cast<float>((double(loads::DeadLoad()) +
                                         double(loads::FireLoadFactor()) * UDL::Temporary() +
                                         UDL::Permanent() + UDL::Partitions()) *
                                        S / 2.0);
}

float LoadTotals(int16_t lc) {
    const double S = deck::qs_inp_span();
    const double B = lc > 0 ? double(Pa(lc).be) : 1.0;

    float totl_load =
        static_cast<float>((double(loads::DeadLoad()) + loads::SuperLoad() + slab_self) * S * B);
    design_trace::Line("   lc = ", lc, "   totl_load = ", totl_load);

    float dead = 0, perm_pa = 0, temp_pa = 0;
    if (lc >= 1) {
        const int loadsInUse = std::min<int>(PaIn::NumLoads(), 5);
        for (int j = 1; j <= loadsInUse; ++j) {
            dead += pa_tdm(StripOf{lc}, LoadOf{j});
            perm_pa += pa_tpm(StripOf{lc}, LoadOf{j});
            temp_pa += pa_ttm(StripOf{lc}, LoadOf{j});
        }
    }

    totl_load = static_cast<float>(double(totl_load) + perm_pa + temp_pa + dead);
    const float perm = static_cast<float>(
        B * S * (double(UDL::Partitions()) + UDL::Permanent() + slab_self + loads::DeadLoad()) +
        dead + perm_pa);

    const bool normalWeight = deck::ConcreteType() == 0;
    const double shortTerm = normalWeight ? 6.0 : 10.0;
    const double longTerm = normalWeight ? 18.0 : 25.0;
    // With nothing on the strip there is no permanent share to weigh: the long-term ratio is
    // the one that never overstates the stiffness.
    const double permanentShare = totl_load != 0.0f ? double(perm) / double(totl_load) : 1.0;
    const float ratio = static_cast<float>(shortTerm + permanentShare * (longTerm - shortTerm));

    design_trace::Line("   lc = ", lc, "   totl_load = ", totl_load, "  perm = ", perm,
                       "  dead = ", dead);
    return ratio;
}

} // namespace basVxDsn

namespace basStrovane {

double ExtraFactor() {
    return fire::ReinforcementType() != 0 ? 0.0 : 0.03;
}

} // namespace basStrovane
