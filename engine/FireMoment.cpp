/*
 * Supports the fire bending check in three parts. One combines the sagging and hogging fire
 * capacities into a single capacity. One steps the trough bars to the next arrangement with more
 * steel. One checks the input bars against the trough and records the largest diameters that fit.
 * The fit check writes deckout.max_bar_dia1 and max_bar_dia2, and the stepper reads them to skip
 * or reject arrangements, so they must be recorded for the current deck before any stepping. The
 * stepper's only state is the current arrangement, held in deckout.nbars_curr and
 * deckout.bar_dia_curr.
 */
#include "engine/FireMoment.h"

#include <cmath>
#include <string>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"

namespace basVxDsn {

namespace {

// Bar arrangements in increasing steel area, for the design's own choice of bars.
struct Bars {
    int16_t n;
    int16_t dia;
};
// The table is sorted by n times dia squared. For example, {1,10} gives 100 and comes before
// {2,8}, which gives 128. NextFireBarConfiguration finds the current pair here and walks forward
// from it.
constexpr Bars kBarSequence[] = {{1, 6},  {1, 8},  {2, 6},  {1, 10}, {2, 8},  {1, 12},
                                 {2, 10}, {1, 16}, {2, 12}, {1, 20}, {2, 16}, {1, 25},
                                 {2, 20}, {1, 32}, {2, 25}, {2, 32}};
constexpr int kBarSequenceLength = sizeof(kBarSequence) / sizeof(kBarSequence[0]);

// Gives the next standard diameter for a fixed bar count: 6, 8, 10, 12, 16, 20, 25, 32. A diameter
// of 32 maps to itself, which the caller reads as no further step.
int16_t NextDiameter(int16_t d) {
    if (d <= 10)
        return static_cast<int16_t>(d + 2);
    if (d <= 16)
        return static_cast<int16_t>(d + 4);
    if (d == 20)
        return 25;
    return 32;
}

} // namespace

float CombinedFireCapacity(float Ms, float Mh) {
    // Mh counts only for mesh reinforcement (type 0) on two spans. The loop computes Mh only in
    // that case, so it is 0 everywhere else.
    if (fire::ReinforcementType() != 0 || deck::NumberOfSpans() != 2)
        return Ms;
    if (fire::SpanLocation() == "I")
        return static_cast<float>(double(Mh) + double(Ms));
    if (PaIn::NumLoads() > 0) {
        const float L = deck::qs_inp_span();
        // Example: x = 1.5 over L = 3 gives r = 0.5, which is cut to 0.45. A span length of 0 or
        // less gives r = 0, and the capacity is then Ms.
        float r = L > 0.0f ? static_cast<float>(double(deckout.fire_mom_x) / double(L)) : 0.0f;
        if (double(r) > 0.45)
            r = 0.45f;
        return static_cast<float>(double(Mh) * double(r) + double(Ms));
    }
    // A negative capacity cannot arise from the section, but its root would not be a number;
    // it counts as none.
    const double rootMs = Ms > 0.0f ? std::sqrt(double(Ms)) : 0.0;
    const double sum = double(Mh) + double(Ms);
    const double rootSum = sum > 0.0 ? std::sqrt(sum) : 0.0;
    // Example: Ms = 9 and Mh = 16 give 4 + 4.5 + 0.5·3·5 = 16.
    return static_cast<float>(0.25 * double(Mh) + 0.5 * double(Ms) + 0.5 * rootMs * rootSum);
}

void NextFireBarConfiguration(int16_t &code) {
    const int16_t n = deckout.nbars_curr;
    const int16_t d = deckout.bar_dia_curr;
    const int16_t dmin = fire::BarDiameter();
    const std::string bars = fire::BarsPerTrough();

    // The code is set to 1 first, so every early return below reports that there is no further
    // arrangement.
    code = 1;
    if ((bars == "1" || n == 2) && d == 32)
        return;

    Bars candidate{n, d};
    if (bars == "1" || bars == "2") {
        candidate.dia = NextDiameter(d);
    } else if (n == 0) {
        // With no bars yet, the search starts at one bar of the input diameter, which the size
        // check below still applies to.
        candidate = Bars{1, dmin};
    } else {
        int at = -1;
        // Finds the current pair in the table. A pair that is not listed ends the search with code
        // 1.
        for (int i = 0; i < kBarSequenceLength; ++i)
            if (kBarSequence[i].n == n && kBarSequence[i].dia == d)
                at = i;
        if (at < 0)
            return;
        // Skips entries thinner than the input diameter and single bars wider than max_bar_dia1.
        // Two-bar entries are not skipped here, so one above max_bar_dia2 ends the search at the
        // check below. Example: from {1,10}, with input 10 and a maximum of 12, {2,8} is skipped
        // and {1,12} is taken.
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
    // An arrangement that is no step on (32 mm bars counted other than the fixed count) ends
    // the bars as surely as the last one does; offering it again would never end the search.
    if (candidate.n == n && candidate.dia == d)
        return;
    deckout.nbars_curr = candidate.n;
    deckout.bar_dia_curr = candidate.dia;
    code = 0;
}

} // namespace basVxDsn

namespace basWizard {

int16_t CheckBarsFitTrough() {
    using namespace basVxDsn;
    const double hb = fire::BarHeight();
    const double c = fire::BarCentres();
    const std::string bars = fire::BarsPerTrough();
    const double bot = deckran.min_trough_bot;

    // o is half the difference between the top and bottom trough widths, off is how far each side
    // widens at bar height hb, and theta is the web's angle from vertical. Example: top 150,
    // bottom 110, dp 50 and hb 30 give o = 20, off = 12, a width of 134 at the bars, and cos theta
    // of about 0.928.
    const float o = static_cast<float>((double(deckran.min_trough_top) - bot) / 2.0);
    const float off = static_cast<float>(hb * double(o) / double(deckran.dp));
    const float theta = static_cast<float>(std::atan(std::fabs(double(o)) / double(deckran.dp)));
    const double cosT = std::cos(double(theta));

    // Two bars need the trough at their height to be wider than their centres. With the width of
    // 134 above, centres of 140 return 1 before the maxima are written.
    if ((bars == "M" || bars == "2") && !(2.0 * double(off) + bot > c))
        return 1;

    // The limits take the smallest of three things. The first is twice the perpendicular room to
    // the web less 25. The second is the room to the soffit, 2(hb − 25). The third, for two bars
    // only, is the centres less 20. With the numbers above, l1 is about 74, but lh = 10, so lim1 =
    // 10.
    const float l1 = static_cast<float>(2.0 * ((double(off) + bot / 2.0) * cosT - 25.0));
    const float l2 = static_cast<float>(2.0 * ((double(off) + (bot - c) / 2.0) * cosT - 25.0));
    const float lh = static_cast<float>(2.0 * (hb - 25.0));
    const float lg = static_cast<float>(c - 20.0);
    const float lim1 = l1 < lh ? l1 : lh;
    float lim2 = l2 < lh ? l2 : lh;
    if (lg < lim2)
        lim2 = lg;

    // Returns the largest standard diameter not above the limit. It returns 0 when even 6 does not
    // fit, so any input diameter then fails the check below.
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
