#include "engine/CompositeDeflection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/BeamAnalysis.h"
#include "engine/CompositeCheckHelpers.h"
#include "engine/ConfigurationStepping.h"
#include "engine/ConstructionStage.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"

namespace basVxDsn {

using composite::Single;
using design_trace::EmptyLine;
using design_trace::Line;

namespace {

// Width of the strip the section is worked out for, mm.
constexpr double kStripWidth_mm = 1000.0;
// Long-term modular ratios of normal-weight and lightweight concrete.
constexpr float kLongTermRatioNormal = 18.0f;
constexpr float kLongTermRatioLight = 25.0f;
// Code of the effective widths that the deflection strips use: the moment widths.
constexpr int16_t kMomentWidths = 1;
// The uniform load as the critical load of a deflection case.
constexpr int16_t kUniformLoad = 6;

// The limits at which the span/depth ratio may stand in for a failing deflection.
constexpr float kDefaultSuperLoadSpanOver = 350.0f;
constexpr float kDefaultSuperLoadMaxDeflection_mm = 20.0f;
constexpr float kDefaultTotalLoadSpanOver = 250.0f;

// A sum of terms, each brought to single precision before it is added. The adding itself is
// done in double, like any other expression; only the finished sum is stored as a float, so a
// partial sum is never rounded on the way.
class SingleSum {
public:
    SingleSum &operator+=(double term) {
        total_ += double(Single(term));
        return *this;
    }
    double total() const { return total_; }
    float value() const { return Single(total_); }

private:
    double total_ = 0.0;
};

// The smaller of two values: the first only when strictly smaller, so equal values give the
// second, as the common library answers.
float Smaller(float a, float b) {
    return a < b ? a : b;
}

int16_t LoadsInUse() {
    return static_cast<int16_t>(std::clamp<int>(PaIn::NumLoads(), 0, 5));
}

// The deckout fields that one deflection case writes.
struct CaseFields {
    float &I_cracked;
    float &I_uncracked;
    float &I_avg;
    float &mod_ratio;
    int16_t &crit_load;
};

CaseFields FieldsOf(int16_t defl_case) {
    if (defl_case == kSuperLoadDeflection)
        return {deckout.sl_I_cracked, deckout.sl_I_uncracked, deckout.sl_I_avg,
                deckout.sl_mod_ratio, deckout.sl_crit_load};
    return {deckout.tl_I_cracked, deckout.tl_I_uncracked, deckout.tl_I_avg, deckout.tl_mod_ratio,
            deckout.tl_crit_load};
}

void StoreSection(const CaseFields &fields, float I_cracked, float I_uncracked) {
    fields.I_cracked = I_cracked;
    fields.I_uncracked = I_uncracked;
    fields.I_avg = comp_I_avg;
    fields.mod_ratio = comp_mod_ratio;
}

// Beam slot 1 carries the given intensity over the whole span; every other slot is empty and
// every slot starts at the left support.
void ClearSlotsWithUniform(float intensity_kN_mm) {
    for (int j = 1; j <= 6; ++j) {
        wload(j) = 0.0f;
        wlen(j) = 0.0f;
        wstart(j) = 0.0f;
    }
    wload(1) = intensity_kN_mm;
    wlen(1) = Single(double(deck::qs_inp_span()) * 1000.0);
}

// span x 1000 / n, the deflection limit span/n in mm. Without a divisor there is no limit that
// a deflection could be below: the check then fails rather than pass on an infinite limit.
float SpanOverLimit(float spanOver) {
    if (spanOver == 0.0f)
        return 0.0f;
    return Single(double(deck::qs_inp_span()) * 1000.0 / spanOver);
}

// What a check loop of one deflection case works with.
struct LoopCase {
    int16_t defl_case;
    float &defl;
    float &allow;
    float &span_depth;
    int16_t &use_ratio;
    float &mod_ratio;
    int lastRun;
};

// The deflection limit of the case in mm and whether the user kept the default limits.
void CaseLimit(int16_t defl_case, float &allow, bool &defaults) {
    if (defl_case == kSuperLoadDeflection) {
        const float spanOver = deck::SuperLoadSpanOver();
        const float maxDefl = deck::SuperLoadMaxDeflection();
        allow = Smaller(SpanOverLimit(spanOver), maxDefl);
        defaults =
            spanOver == kDefaultSuperLoadSpanOver && maxDefl == kDefaultSuperLoadMaxDeflection_mm;
    } else {
        const float spanOver = deck::TotalLoadSpanOver();
        allow = SpanOverLimit(spanOver);
        defaults = spanOver == kDefaultTotalLoadSpanOver;
    }
}

void DeflectionLoop(const LoopCase &c) {
    const bool super = c.defl_case == kSuperLoadDeflection;
    new_slab = "N";
    comp_mod_ratio = 0.0f;
    c.mod_ratio = 0.0f;
    EmptyLine();
    Line(super ? "Super Load deflection loop start" : "Total Load deflection loop start");

    bool passed = false;
    for (;;) {
        int16_t defl_case = c.defl_case;
        CompositeDeflection(defl_case, c.defl);

        bool defaults = false;
        CaseLimit(c.defl_case, c.allow, defaults);

        // A slab without depth has no span/depth ratio that could pass.
        c.span_depth = deckout.Ds_curr > 0
                           ? Single(double(deck::qs_inp_span()) * 1000.0 / deckout.Ds_curr)
                           : kNoCapacityRatio;
        float allowRatio = AllowableSpanDepthRatio();

        c.allow = RoundN(c.allow, 2);
        c.defl = RoundN(c.defl, 2);
        c.span_depth = RoundN(c.span_depth, 2);
        allowRatio = RoundN(allowRatio, 2);

        Line("    Current slab depth      = ", deckout.Ds_curr,
             super ? "   Current gauge    = " : "   current gauge = ", deckout.gauge_curr);
        Line("    Actual deflection       = ", c.defl, "   Allow deflection       = ", c.allow);
        Line("    Actual span/depth ratio = ", c.span_depth,
             "   Allow span/depth ratio = ", allowRatio);

        // Equal to the limit fails.
        if (c.defl < c.allow) {
            c.use_ratio = 0;
            passed = true;
            break;
        }
        if (defaults && c.span_depth <= allowRatio) {
            c.allow = allowRatio;
            c.use_ratio = 1;
            passed = true;
            Line(super ? "    Super load deflection failed but span/depth ratio OK."
                       : "    Total load deflection failed but span/depth ratio OK");
            break;
        }

        c.use_ratio = 0;
        if (super) {
            Line("    Span/Depth ratio failed as well or could not be used due to");
            Line("    input deflection limits. Will display input defl values.");
        } else {
            Line("    Span/Depth ratio failed as well. Will display std defl values.");
        }
        if (deck::AnalysisAndDesign() != "Y")
            break;

        // A heavier gauge first; a deeper slab once the heaviest gauge is in use.
        NextConfiguration("comp", "N");
        if (new_gauge == "Y")
            LoadCurrentGaugeRecord();
        if (new_gauge != "Y" && new_slab != "Y")
            break; // nothing left to change
        runrpt = 1;
        ConstructionStage();
    }

    last_run(c.lastRun) = ConfigPair{deckout.gauge_curr, float(deckout.Ds_curr)};
    if (!passed)
        deckout.check_failed = "Y";
}

} // namespace

void CompositeSectionProperties(int16_t &lc, float &I_cracked, float &I_uncracked,
                                float &mod_ratio) {
    // A ratio the user entered; 0 asks for the ratio weighted by the permanent share of the
    // load. A negative entry has no meaning as a ratio and is treated as 0.
    const float entered = deck::ModularRatio();
    float ae = entered > 0.0f ? entered : LoadTotals(lc);
    // Only loads that lift the slab could weigh the ratio below zero; the section then takes
    // the long-term ratio, the one that never overstates its stiffness.
    if (!(ae > 0.0f))
        ae = deck::ConcreteType() == 0 ? kLongTermRatioNormal : kLongTermRatioLight;
    mod_ratio = ae;

    const float Ds = deckout.Ds_curr;
    const float dp = deckran.dp;
    const float hc = Single(double(Ds) - dp);
    const float As = deckran.area;
    const float yna = deckran.na_height;
    const float Id = deckran.inertia;
    const float bt = deckran.trough_top_per_m;
    const float bb = deckran.trough_bot_per_m;

    // Cracked section: the concrete above the neutral axis in compression, the deck in tension.
    const float d = Single(double(Ds) - yna);
    const float a = Single(kStripWidth_mm / (2.0 * ae));
    const double radicand = std::max(0.0, double(As) * As + 4.0 * a * As * d);
    float x = Single((std::sqrt(radicand) - As) / (2.0 * a));
    if (x > hc)
        x = hc; // the compression zone cannot reach into the ribs
    const double x3 = double(x) * x * x;
    SingleSum Icr;
    Icr += kStripWidth_mm * x3 / (12.0 * ae);
    Icr += kStripWidth_mm * x3 / (4.0 * ae);
    Icr += double(As) * (double(d) - x) * (double(d) - x);
    Icr += Id;

    // Uncracked section: the topping, and the concrete in the troughs as a rectangle of the
    // narrower trough width plus triangles of the difference, on the wide side.
    const float wr = bt < bb ? bt : bb;
    const float Dt = Single(std::fabs(double(bt) - bb));
    const float yt = bt > bb ? Single(2.0 * dp / 3.0) : Single(dp / 3.0);

    SingleSum first;
    first += kStripWidth_mm * hc * hc / 2.0 / ae;
    first += double(Dt) * dp / 2.0 * (double(Ds) - yt) / ae;
    first += double(wr) * dp * (double(Ds) - dp / 2.0) / ae;
    first += double(As) * (double(Ds) - yna);
    SingleSum area;
    area += kStripWidth_mm * hc / ae;
    area += double(Dt) * dp / 2.0 / ae;
    area += double(wr) * dp / ae;
    area += As;
    // One quotient of the two sums: neither is rounded on its own before the division.
    const float xu = area.total() != 0.0 ? Single(first.total() / area.total()) : 0.0f;

    const double topArm = hc / 2.0 - xu;
    const double triangleArm = double(Ds) - yt - xu;
    const double rectangleArm = double(Ds) - dp / 2.0 - xu;
    const double steelArm = double(Ds) - yna - xu;
    SingleSum Iu;
    Iu += kStripWidth_mm * double(hc) * hc * hc / (12.0 * ae);
    Iu += kStripWidth_mm * hc * topArm * topArm / ae;
    Iu += double(Dt) * dp * dp * dp / (36.0 * ae);
    Iu += double(Dt) * dp / 2.0 * triangleArm * triangleArm / ae;
    Iu += double(wr) * dp * dp * dp / (12.0 * ae);
    Iu += double(wr) * dp * rectangleArm * rectangleArm / ae;
    Iu += double(As) * steelArm * steelArm;
    Iu += Id;

    I_cracked = Icr.value();
    I_uncracked = Iu.value();
    comp_I_avg = Single((double(I_uncracked) + I_cracked) * 0.5);

    Line("    NA = ", xu, "   modular ratio = ", ae, "   Avg Inertia = ", comp_I_avg);
}

void CompositeDeflection(int16_t &defl_case, float &max_defl) {
    const CaseFields fields = FieldsOf(defl_case);
    const int16_t count = LoadsInUse();
    if (PaIn::NumLoads() > 0) {
        int16_t code = kMomentWidths;
        PartialLoadSupportWidths(code);
    }

    float UDL_Load = 0;
    if (defl_case == kSuperLoadDeflection) {
        UDL_Load = loads::SuperLoad();
        SelfWeights(kSuperLoadDeflection);
    } else {
        UDL_Load = Single(double(loads::DeadLoad()) + loads::SuperLoad());
        SelfWeights(kTotalLoadDeflection);
        // An unpropped slab's own weight is carried by the deck alone before the concrete
        // hardens; a propped slab's weight comes onto the composite section when the props go.
        if (deck::NumberOfProps() > 0)
            UDL_Load = Single(double(UDL_Load) + slab_self);
    }

    float I_cracked = 0, I_uncracked = 0;
    if (PaIn::NumLoads() <= 0) {
        int16_t uniform = 0;
        CompositeSectionProperties(uniform, I_cracked, I_uncracked, comp_mod_ratio);
        float deflection = 0;
        if (!UdlDeflection(UDL_Load, "comp", deflection) && UDL_Load != 0.0f)
            deflection = kUnstiffenedDeflection_mm; // a loaded section without stiffness
        Line("    UDL_Load = ", UDL_Load, "  d = ", deflection);
        StoreSection(fields, I_cracked, I_uncracked);
        max_defl = deflection;
        return;
    }

    int16_t reactions = defl_case;
    PartialLoadReactions(reactions);
    max_defl = 0;

    // The uniform load alone on one metre. It is the starting point of the comparison even when
    // it does not deflect, so that the critical load and the section values always belong to
    // this design.
    ClearSlotsWithUniform(Single(double(UDL_Load) / 1000.0));
    {
        int16_t uniform = 0;
        CompositeSectionProperties(uniform, I_cracked, I_uncracked, comp_mod_ratio);
        int16_t slots = 1;
        float defl = 0;
        float inertia = comp_I_avg;
        BeamAnalysis(slots, defl, inertia);
        fields.crit_load = kUniformLoad;
        StoreSection(fields, I_cracked, I_uncracked);
        max_defl = defl;
    }

    for (int16_t lc = 1; lc <= count; ++lc) {
        CompositeSectionProperties(lc, I_cracked, I_uncracked, comp_mod_ratio);
        const float be = Pa(lc).be;

        ClearSlotsWithUniform(Single(double(UDL_Load) * be / 1000.0));
        int16_t j = 1;
        for (int16_t l = 1; l <= count; ++l) {
            const float super = pa_tsm(StripOf{lc}, LoadOf{l});
            const float dead = pa_tdm(StripOf{lc}, LoadOf{l});
            const bool taken =
                defl_case == kSuperLoadDeflection ? super > 0.0f : (super > 0.0f || dead > 0.0f);
            const float along = PaIn::DimAlongSpan(l);
            // A load without length has no share in any strip; skipping it keeps its
            // intensity from dividing by zero.
            if (!taken || !(along > 0.0f))
                continue;
            const float P =
                defl_case == kSuperLoadDeflection ? super : Single(double(dead) + super);
            ++j;
            wload(j) = Single(double(P) / (double(along) * 1000.0));
            wlen(j) = Single(double(along) * 1000.0);
            wstart(j) = Single(double(PaIn::XStart(l)) * 1000.0);
        }

        // The strip's load and stiffness both scale with its width, so its deflection compares
        // directly with the one-metre uniform case.
        float inertia = Single(double(comp_I_avg) * be);
        float defl = 0;
        BeamAnalysis(j, defl, inertia);
        if (defl > max_defl) { // strictly: the uniform load, then the lower number, wins a tie
            fields.crit_load = lc;
            StoreSection(fields, I_cracked, I_uncracked);
            max_defl = defl;
            Line("    PA: UDL_Load = ", UDL_Load, "  d = ", defl, " max_defl = ", max_defl);
        }
    }
}

float AllowableSpanDepthRatio() {
    const int16_t spans = deck::NumberOfSpans();
    const int16_t type = deck::ConcreteType();
    const std::string location = fire::SpanLocation();
    if (type != 0 && type != 1)
        return 0.0f;
    const bool normal = type == 0;
    if (spans == 1)
        return normal ? 30.0f : 25.0f;
    if (spans == 2 && location == "E")
        return normal ? 35.0f : 30.0f;
    if (spans == 2 && location == "I")
        return normal ? 38.0f : 33.0f;
    return 0.0f;
}

void SuperLoadDeflectionLoop() {
    DeflectionLoop(LoopCase{kSuperLoadDeflection, deckout.sl_defl, deckout.sl_allow,
                            deckout.sl_span_depth, deckout.sl_use_ratio, deckout.sl_mod_ratio,
                            kLastRunSuperLoadDeflection});
}

void TotalLoadDeflectionLoop() {
    DeflectionLoop(LoopCase{kTotalLoadDeflection, deckout.tl_defl, deckout.tl_allow,
                            deckout.tl_span_depth, deckout.tl_use_ratio, deckout.tl_mod_ratio,
                            kLastRunTotalLoadDeflection});
}

} // namespace basVxDsn
