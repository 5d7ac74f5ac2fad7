#include "engine/FireMoment.h"

#include <cmath>
#include <string>

#include "engine/EngineData.h"
#include "engine/FireSection.h"
#include "engine/MinimumMesh.h"
#include "engine/NumericRules.h"
#include "model/Deck.h"
#include "model/Diagnostics.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/VbText.h"

// Steps of the other engine modules that the fire check runs for check code 5.
#include "engine/BeamAnalysis.h"
#include "engine/SlabLoads.h"
#include "engine/UltimateMoment.h"

namespace basVxDsn {

namespace {

constexpr const char *kBlockOpen = "Log(s) Added [2003-07-18] {";
constexpr const char *kBlockClose = "Log(s) Added [2003-07-18] }";

void Trace(const std::string &line) {
    if (Diagnostics())
        TraceLine(line);
}

std::string Num(float v) { return vx::CStr(v); }
std::string Num(int v) { return std::to_string(v); }

// Bar arrangements in increasing steel area, for the design's own choice of bars.
struct Bars {
    int16_t n;
    int16_t dia;
};
constexpr Bars kBarSequence[] = {{1, 6},  {1, 8},  {2, 6},  {1, 10}, {2, 8},  {1, 12},
                                 {2, 10}, {1, 16}, {2, 12}, {1, 20}, {2, 16}, {1, 25},
                                 {2, 20}, {1, 32}, {2, 25}, {2, 32}};
constexpr int kBarSequenceLength = sizeof(kBarSequence) / sizeof(kBarSequence[0]);

int16_t NextDiameter(int16_t d) {
    if (d <= 10)
        return static_cast<int16_t>(d + 2);
    if (d <= 16)
        return static_cast<int16_t>(d + 4);
    if (d == 20)
        return 25;
    return 32;
}

// The moment of a strip at x0 from its left reaction, its uniform load and its strip loads.
float StripMomentAt(float x0, float RL, float Wu, float L) {
    float M = static_cast<float>(double(x0) * double(RL) -
                                 double(x0) * double(x0) * double(Wu) / (double(L) * 2.0));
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
        Trace(" pload(" + Num(i) + ") = " + Num(pload(i)) + "    load_len(" + Num(i) + ") = " +
              Num(load_len(i)) + "    start(" + Num(i) + ") = " + Num(start(i)));
    }
    return M;
}

} // namespace

void FirePartialLoadMoments() {
    const float L = deck::qs_inp_span();
    const float factor = loads::FireLoadFactor();
    const float q = static_cast<float>(double(loads::DeadLoad()) + UDL::Permanent() +
                                       UDL::Partitions() + double(factor) * UDL::Temporary());

    if (PaIn::NumLoads() < 1) {
        deckout.fire_crit_load = 1;
        deckout.Mf =
            static_cast<float>(double(L) * double(L) * (double(slab_self) + double(q)) / 8.0);
        deckout.fire_mom_x = static_cast<float>(double(L) / 2.0);
        return;
    }

    float maxM = 0.0f;
    for (int16_t lc = 1; lc <= PaIn::NumLoads(); ++lc) {
        const PaRecord &strip = Pa(lc);
        Trace(kBlockOpen);
        Trace("    Pa(lc).fire_l = [" + Num(strip.fire_l) + "]");
        Trace("    react.UDL_fire = [" + Num(react.UDL_fire) + "]");
        Trace("    react.fire_slab = [" + Num(react.fire_slab) + "]");
        Trace("    Pa(lc).be = [" + Num(strip.be) + "]");
        Trace(kBlockClose);

        float RL = static_cast<float>((double(react.fire_slab) + double(react.UDL_fire)) *
                                          double(strip.be) +
                                      double(strip.fire_l));
        float Wu = static_cast<float>((double(q) + double(slab_self)) * double(L) *
                                      double(strip.be));

        nload = 0;
        for (int16_t j = 1; j <= PaIn::NumLoads(); ++j) {
            const float dead = pa_tdm(StripOf{lc}, LoadOf{j});
            const float perm = pa_tpm(StripOf{lc}, LoadOf{j});
            const float temp = pa_ttm(StripOf{lc}, LoadOf{j});
            if (dead > 0.0f || perm > 0.0f || temp > 0.0f) {
                nload = static_cast<int16_t>(nload + 1);
                pload(nload) = static_cast<float>(double(perm) + double(dead) +
                                                  double(factor) * double(temp));
                start(nload) = PaIn::XStart(j);
                load_len(nload) = PaIn::DimAlongSpan(j);
            }
        }

        zs_left = 0.0f;
        zs_right = L;
        zs_x = static_cast<float>(double(L) / 2.0);
        zs_width = L;
        zs_load = 0.0f;
        int16_t n = nload;
        ZeroShearPoint(RL, n, zero_shear, Wu);
        const float x0 = zero_shear;

        Trace(kBlockOpen);
        Trace("    pa_react = [" + Num(RL) + "]");
        Trace("    zero_shear = [" + Num(x0) + "]");
        Trace("    Ult_DL = [" + Num(Wu) + "]");
        Trace("    deck.qs_inp_span = [" + Num(L) + "]");
        Trace(kBlockClose);

        float M = StripMomentAt(x0, RL, Wu, L);
        M = GuardedDivide(M, strip.be, 0.0f);
        if (M > maxM) {
            maxM = M;
            deckout.fire_crit_load = lc;
            deckout.fire_mom_x = x0;
            Trace(kBlockOpen);
            Trace("    Mf_max [" + Num(M) + "]");
            Trace(kBlockClose);
        }
        Trace("  load lc " + Num(lc) + "  zero shear dist = " + Num(deckout.fire_mom_x) +
              "pa_react = " + Num(RL) + "    Mf = " + Num(M));
    }
    deckout.Mf = maxM;
}

void NextFireBarConfiguration(int16_t &code) {
    const int16_t n = deckout.nbars_curr;
    const int16_t d = deckout.bar_dia_curr;
    const int16_t dmin = fire::BarDiameter();
    const std::string bars = fire::BarsPerTrough();

    code = 1;
    if ((bars == "1" || n == 2) && d == 32)
        return;

    Bars candidate{n, d};
    if (bars == "1" || bars == "2") {
        candidate.dia = NextDiameter(d);
    } else if (n == 0) {
        candidate = Bars{1, dmin};
    } else {
        int at = -1;
        for (int i = 0; i < kBarSequenceLength; ++i)
            if (kBarSequence[i].n == n && kBarSequence[i].dia == d)
                at = i;
        if (at < 0)
            return;
        do {
            if (++at >= kBarSequenceLength)
                return;
            candidate = kBarSequence[at];
        } while (candidate.dia < dmin ||
                 (candidate.n == 1 && candidate.dia > deckout.max_bar_dia1));
    }

    if ((candidate.n == 1 && candidate.dia > deckout.max_bar_dia1) ||
        (candidate.n == 2 && candidate.dia > deckout.max_bar_dia2))
        return;
    deckout.nbars_curr = candidate.n;
    deckout.bar_dia_curr = candidate.dia;
    code = 0;
}

float CombinedFireCapacity(float Ms, float Mh) {
    if (fire::ReinforcementType() != 0 || deck::NumberOfSpans() != 2)
        return Ms;
    if (fire::SpanLocation() == "I")
        return static_cast<float>(double(Mh) + double(Ms));
    if (PaIn::NumLoads() > 0) {
        const float L = deck::qs_inp_span();
        double r = L > 0.0f ? double(deckout.fire_mom_x) / double(L) : 0.0;
        if (r > 0.45)
            r = 0.45;
        return static_cast<float>(double(Mh) * r + double(Ms));
    }
    // A negative capacity cannot arise from the section, but its root would not be a number;
    // it counts as none.
    const double rootMs = Ms > 0.0f ? std::sqrt(double(Ms)) : 0.0;
    const double sum = double(Mh) + double(Ms);
    const double rootSum = sum > 0.0 ? std::sqrt(sum) : 0.0;
    return static_cast<float>(0.25 * double(Mh) + 0.5 * double(Ms) + 0.5 * rootMs * rootSum);
}

void FireMomentCapacityLoop() {
    Trace("Fire moment capacity loop starts");
    Trace("");
    Trace("  Initial values:   No. of bars = " + Num(deckout.nbars_curr) + "  bar diam = " +
          Num(deckout.bar_dia_curr));
    Trace("");

    if (PaIn::NumLoads() > 0)
        PartialLoadReactions(5);
    SelfWeights(5);
    FirePartialLoadMoments();
    Trace("  UDL_fire_react = " + Num(react.UDL_fire) + "  fire_slab_react = " +
          Num(react.fire_slab));

    bool barStepping = false;
    for (;;) {
        float Ms = 0.0f, dmh = 0.0f, Mh = 0.0f;
        FireSaggingMoment(Ms, dmh);
        if (fire::ReinforcementType() == 0 && deck::NumberOfSpans() == 2)
            FireHoggingMoment(Mh, dmh);
        deckout.Mfc = CombinedFireCapacity(Ms, Mh);
        deckout.fire_Ms = Ms;
        deckout.fire_Mh = Mh;
        deckout.Mfc = RoundN(deckout.Mfc, 3);
        deckout.Mf = RoundN(deckout.Mf, 3);

        if (deckout.Mfc >= deckout.Mf)
            break;
        if (deck::AnalysisAndDesign() == "N")
            break;

        if (!(mesh_size == "A393")) {
            if (!barStepping) {
                SelectMesh("N");
                Trace("   New mesh = " + mesh_size.str());
            } else {
                int16_t code = 0;
                NextFireBarConfiguration(code);
                Trace("   No. of bars = " + Num(deckout.nbars_curr) + "  bar diam = " +
                      Num(deckout.bar_dia_curr));
                Trace("   max config = " + Num(code) + "   max bar diam 1 = " +
                      Num(deckout.max_bar_dia1) + "   max bar diam 2 = " +
                      Num(deckout.max_bar_dia2));
                if (code == 1) {
                    barStepping = false;
                    SelectMesh("N");
                }
            }
            continue;
        }

        if (fire::BarsPerTrough() == "0")
            break;
        int16_t code = 0;
        NextFireBarConfiguration(code);
        if (code != 0)
            break;
        barStepping = true;
        SelectMesh("Y");
        Trace("   No. of bars = " + Num(deckout.nbars_curr) + "  bar diam = " +
              Num(deckout.bar_dia_curr));
        Trace("   New mesh = " + mesh_size.str());
    }
    deckout.mesh_curr = mesh_size;
}

} // namespace basVxDsn

namespace basWizard {

int16_t CheckBarsFitTrough() {
    using namespace basVxDsn;
    const double hb = fire::BarHeight();
    const double c = fire::BarCentres();
    const std::string bars = fire::BarsPerTrough();
    const double bot = deckran.min_trough_bot;

    const float o = static_cast<float>((double(deckran.min_trough_top) - bot) / 2.0);
    const float off = static_cast<float>(hb * double(o) / double(deckran.dp));
    const float theta = static_cast<float>(std::atan(std::fabs(double(o)) / double(deckran.dp)));
    const double cosT = std::cos(double(theta));

    if ((bars == "M" || bars == "2") && !(2.0 * double(off) + bot > c))
        return 1;

    const float l1 = static_cast<float>(2.0 * ((double(off) + bot / 2.0) * cosT - 25.0));
    const float l2 = static_cast<float>(2.0 * ((double(off) + (bot - c) / 2.0) * cosT - 25.0));
    const float lh = static_cast<float>(2.0 * (hb - 25.0));
    const float lg = static_cast<float>(c - 20.0);
    const float lim1 = l1 < lh ? l1 : lh;
    float lim2 = l2 < lh ? l2 : lh;
    if (lg < lim2)
        lim2 = lg;

    auto largestBar = [](float limit) -> int16_t {
        for (int16_t dia : {32, 25, 20, 16, 12, 10, 8, 6})
            if (float(dia) <= limit)
                return dia;
        return 0;
    };
    deckout.max_bar_dia1 = largestBar(lim1);
    deckout.max_bar_dia2 = largestBar(lim2);

    const int16_t dia = fire::BarDiameter();
    if (((bars == "1" || bars == "M") && dia > deckout.max_bar_dia1) ||
        (bars == "2" && dia > deckout.max_bar_dia2))
        return 2;
    return 0;
}

} // namespace basWizard
