#include "engine/PunchingShear.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/CompositeCheckHelpers.h"
#include "engine/ConfigurationStepping.h"
#include "engine/ConstructionStage.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"

namespace basVxDsn {

using composite::Single;
using design_trace::EmptyLine;
using design_trace::Line;

namespace {

// Concrete stronger than this adds nothing to the shear stress of the perimeter.
constexpr double kShearGradeLimit_N_mm2 = 40.0;
// The deck steel counts up to this percentage of the concrete section.
constexpr float kMaxSteelPercent = 3.0f;
// Below this effective depth (mm) the depth factor 400/d stays 1.
constexpr double kDepthFactorBase_mm = 400.0;
// Partial safety factor of the concrete in shear.
constexpr double kGammaShear = 1.25;

// The smaller of two values: the first only when strictly smaller, so equal values give the
// second, as the common library answers.
float Smaller(float a, float b) {
    return a < b ? a : b;
}

// The rectangle around one concentrated load and its factored load.
struct Perimeter {
    float P = 0;     // kN
    float t_len = 0; // m, side along the span towards Y = slab width
    float b_len = 0; // m, side along the span towards Y = 0
    float l_len = 0; // m, side across the span at the left, with any runs to the edges
    float r_len = 0; // m, the same at the right
    float u = 0;     // m, whole perimeter
};

int16_t LoadsInUse() {
    return static_cast<int16_t>(std::clamp<int>(PaIn::NumLoads(), 0, 5));
}

Perimeter PerimeterOf(int16_t i) {
    const float L = deck::qs_inp_span();
    const float Bs = deck::SlabWidth();
    const float Ds = deckout.Ds_curr;
    const float xStart = PaIn::XStart(i);
    const float yStart = PaIn::YStart(i);
    const float along = PaIn::DimAlongSpan(i);
    const float across = PaIn::DimAcrossSpan(i);

    Perimeter p;
    p.P = Single(
        (double(loads::DeadLoadFactor()) * PaIn::DeadLoad(i) +
         double(loads::SuperLoadFactor()) * (PaIn::SuperLoadTemp(i) + PaIn::SuperLoadPerm(i))) *
        along * across);

    const float xe = Single(double(xStart) + along);
    const float ye = Single(double(yStart) + across);

    // The perimeter lies at the effective depth from the loaded area: measured to the deck's
    // neutral axis along the span and to the top of the profile across it.
    const float dx = Single((double(Ds) - deckran.na_height) / 1000.0);
    const float dy = Single((double(Ds) - deckran.dp) / 1000.0);
    const float al = Smaller(dx, xStart);
    const float ar = Smaller(dx, Single(double(L) - xe));
    const float toTopEdge = Single(double(Bs) - ye);
    const float at = Smaller(dy, toTopEdge);
    const float ab = Smaller(dy, yStart);

    const float hl = Single(along / 2.0 + al);
    const float hr = Single(along / 2.0 + ar);
    const float et = Single(double(Bs) - ye - at);
    const float eb = Single(double(yStart) - ab);

    // A side along the span exists only when the edge lies beyond the offset; a half of it
    // that is longer than the way to the edge is replaced by that shorter run to the edge.
    float topLeft = 0, topRight = 0, topLeftRun = 0, topRightRun = 0;
    if (toTopEdge > dy) {
        if (hl > et)
            topLeftRun = et;
        else
            topLeft = hl;
        if (hr > et)
            topRightRun = et;
        else
            topRight = hr;
    }
    float bottomLeft = 0, bottomRight = 0, bottomLeftRun = 0, bottomRightRun = 0;
    if (yStart > dy) {
        if (hl > eb)
            bottomLeftRun = eb;
        else
            bottomLeft = hl;
        if (hr > eb)
            bottomRightRun = eb;
        else
            bottomRight = hr;
    }

    const float sh = Single(double(ab) + at + across);
    p.t_len = Single(double(topRight) + topLeft);
    p.b_len = Single(double(bottomLeft) + bottomRight);
    p.l_len = Single(double(topLeftRun) + sh + bottomLeftRun);
    p.r_len = Single(double(sh) + topRightRun + bottomRightRun);
    p.u = Single(double(p.b_len) + p.t_len + p.l_len + p.r_len);
    return p;
}

} // namespace

void PunchingPerimeter(int16_t &treated) {
    pa_zero_perimeter.Fill(0);
    treated = 0;
    float bestRatio = 0;

    // The load whose values the results take: the one with the largest load per metre of
    // perimeter; when no load has a positive one, the first load treated, so that the results
    // always describe a load of this evaluation.
    int16_t critical = 0;
    int16_t firstTreated = 0;
    Perimeter criticalPerimeter;
    Perimeter firstPerimeter;

    const int16_t count = LoadsInUse();
    for (int16_t i = 1; i <= count; ++i) {
        if (PaIn::Concentrated(i) != "Y")
            continue;
        const Perimeter p = PerimeterOf(i);
        Line("   lc = ", i, "  t_len = ", p.t_len, "  b_len = ", p.b_len);
        Line("             l_len = ", p.l_len, "  r_len = ", p.r_len);

        if (p.u > 0.0f) {
            ++treated;
            if (firstTreated == 0) {
                firstTreated = i;
                firstPerimeter = p;
            }
            const float ratio = Single(double(p.P) / p.u);
            if (ratio > bestRatio) { // strictly: a tie keeps the lower load number
                bestRatio = ratio;
                critical = i;
                criticalPerimeter = p;
            }
        } else {
            pa_zero_perimeter(i) = i;
        }
    }

    if (treated == 0)
        return;
    if (critical == 0) {
        critical = firstTreated;
        criticalPerimeter = firstPerimeter;
    }
    deckout.punch_crit_load = critical;
    deckout.punch_design = criticalPerimeter.P;
    deckout.punch_perimeter = criticalPerimeter.u;
    deckout.l_len = criticalPerimeter.l_len;
    deckout.r_len = criticalPerimeter.r_len;
    deckout.t_len = criticalPerimeter.t_len;
    deckout.b_len = criticalPerimeter.b_len;
}

void PunchingShearCapacity(int16_t &treated) {
    if (treated == 0)
        return;
    const int16_t c = deckout.punch_crit_load;
    const float fcu = deck::ConcreteGrade();
    const float tg = Single(double(deckout.gauge_curr) - deckran.galv);

    deckout.punch_d = Single(double(deckout.Ds_curr) - deckran.dp);

    // The sides along the span cut through the sheet, the sides across it through the ribs.
    deckout.punch_steel_area = Single((double(deckout.b_len) + deckout.t_len) * tg * 1000.0 +
                                      (double(deckout.r_len) + deckout.l_len) * deckran.area);

    const double concreteArea_mm2 = double(deckout.punch_perimeter) * deckout.punch_d * 1000.0;
    // No concrete section (or no steel) gives no steel percentage, never a division by zero
    // or the root of a negative number.
    deckout.punch_deck_pct =
        concreteArea_mm2 > 0.0 && deckout.punch_steel_area > 0.0f
            ? Single(double(deckout.punch_steel_area) * 100.0 / concreteArea_mm2)
            : 0.0f;
    if (deckout.punch_deck_pct > kMaxSteelPercent)
        deckout.punch_deck_pct = kMaxSteelPercent;

    const float fcuShear = Smaller(fcu, float(kShearGradeLimit_N_mm2));
    float r = deckout.punch_d > 0.0f ? Single(kDepthFactorBase_mm / deckout.punch_d) : 1.0f;
    if (r < 1.0f)
        r = 1.0f;
    const double gradeFactor = fcuShear > 0.0f ? std::pow(fcuShear / 25.0, 0.33333) : 0.0;
    deckout.punch_vc = Single(
        ((std::pow(double(deckout.punch_deck_pct), 0.33333) * 0.79) * std::pow(double(r), 0.25)) *
        gradeFactor / kGammaShear);

    // The shear stress at the face of the loaded area, from the full grade.
    const double rootFcu = fcu > 0.0f ? std::sqrt(double(fcu)) : 0.0;
    const float vmax = deck::ConcreteType() == 0 ? Smaller(Single(0.8 * rootFcu), 5.0f)
                                                 : Smaller(Single(0.63 * rootFcu), 4.0f);

    const float faceCapacity = Single(double(deckout.punch_d) * vmax * 2.0 *
                                      (double(PaIn::DimAcrossSpan(c)) + PaIn::DimAlongSpan(c)));
    const float perimeterCapacity =
        Single(double(deckout.punch_vc) * deckout.punch_d * deckout.punch_perimeter);
    deckout.punch_capacity = Smaller(faceCapacity, perimeterCapacity);
}

void PunchingShearLoop() {
    new_slab = "N";
    EmptyLine();
    Line("Punching shear loop start.");

    bool passed = false;
    for (;;) {
        const std::string stage = "comp";
        EmptyLine();
        Line("Punching shear loop for new config.   Stage = ", stage);
        int16_t treated = 0;
        PunchingPerimeter(treated);
        PunchingShearCapacity(treated);

        Line("    current deck gauge = ", deckout.gauge_curr,
             "  current slab depth = ", deckout.Ds_curr);
        Line("    Area = ", deckout.punch_steel_area,
             "   % deck area to conc area = ", deckout.punch_deck_pct,
             "   Vc = ", deckout.punch_vc);
        Line("    App Punching shear = ", deckout.punch_design,
             "   Punching shear capacity = ", deckout.punch_capacity);

        deckout.punch_design = RoundN(deckout.punch_design, 3);
        deckout.punch_capacity = RoundN(deckout.punch_capacity, 3);

        if (deckout.punch_design <= deckout.punch_capacity) {
            passed = true;
            Line("    Punching shear capacity Pass/Fail = ", "P");
            break;
        }
        Line("    Punching shear capacity Pass/Fail = ", "F");
        if (deck::AnalysisAndDesign() != "Y")
            break;

        // Only a deeper slab helps: the gauge stays.
        const std::string slabOnly = "Y";
        NextConfiguration(stage, slabOnly);
        Line("    After deck/slab config change:");
        Line("      modify slab only? ", slabOnly);
        Line("      new gauge = ", new_gauge, "  new slab = ", new_slab);
        if (new_slab != "Y")
            break; // the maximum depth is reached
        runrpt = 1;
        ConstructionStage();
    }

    last_run(kLastRunPunching) = ConfigPair{deckout.gauge_curr, float(deckout.Ds_curr)};
    if (!passed)
        deckout.check_failed = "Y";
}

} // namespace basVxDsn
