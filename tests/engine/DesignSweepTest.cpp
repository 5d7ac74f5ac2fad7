// A sweep over the inputs the entry forms accept: profiles and gauges, spans, span types and
// props, depths, loads, partial loads, concrete, fire ratings with mesh, bars and steel fibres.
// Every design must finish, leave only finite numbers in deckout, keep its configuration within
// what the design rules allow, and get a verdict that agrees with its ratios: it fails exactly
// when the largest ratio exceeds 1.001.
//
// The designs are drawn from a fixed seed, so a failure names a design that can be rerun.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ConfigurationStepping.h"
#include "engine/DesignProcedure.h"
#include "engine/FireMoment.h"
#include "enginedata/EngineData.h"
#include "model/BasWizard.h"
#include "platform/VbText.h"
#include "tests/engine/ShippedDataFixture.h"

namespace {

using namespace basVxDsn;
using shippeddatatest::ShippedDataTest;

// Every real of the results, by name, for the finiteness check.
std::vector<std::pair<const char *, float>> DeckOutReals() {
    // Reads the global deckout when called, so it is only meaningful after RunDesign; a field left
    // out of this list is never checked for finiteness.
    const DeckOut &o = deckout;
    return {{"ConStageEffSpan", o.ConStageEffSpan},
            {"d", o.d},
            {"allow_d", o.allow_d},
            {"Lmom", o.Lmom},
            {"Ldef", o.Ldef},
            {"Llim", o.Llim},
            {"gauge_curr", o.gauge_curr},
            {"Mc", o.Mc},
            {"Mu", o.Mu},
            {"sb_capacity", o.sb_capacity},
            {"sb_total_capacity", o.sb_total_capacity},
            {"anchor_capacity", o.anchor_capacity},
            {"sb_design_shear", o.sb_design_shear},
            {"vs_design_shear", o.vs_design_shear},
            {"vs_capacity", o.vs_capacity},
            {"punch_design", o.punch_design},
            {"punch_capacity", o.punch_capacity},
            {"crit_ratio", o.crit_ratio},
            {"sl_defl", o.sl_defl},
            {"sl_allow", o.sl_allow},
            {"tl_defl", o.tl_defl},
            {"tl_allow", o.tl_allow},
            {"fire_Ms", o.fire_Ms},
            {"fire_Mh", o.fire_Mh},
            {"Mf", o.Mf},
            {"Mfc", o.Mfc},
            {"ins_provided", o.ins_provided},
            {"ins_required", o.ins_required},
            {"cons_self_wt", o.cons_self_wt},
            {"comp_self_wt", o.comp_self_wt},
            {"beam_ld", o.beam_ld},
            {"mom_x", o.mom_x},
            {"Dconc", o.Dconc},
            {"lever", o.lever},
            {"dp_eff", o.dp_eff},
            {"Fc", o.Fc},
            {"Lv", o.Lv},
            {"vs_deck_pct", o.vs_deck_pct},
            {"punch_deck_pct", o.punch_deck_pct},
            {"vs_trough_width", o.vs_trough_width},
            {"vs_vc", o.vs_vc},
            {"punch_vc", o.punch_vc},
            {"punch_perimeter", o.punch_perimeter},
            {"punch_d", o.punch_d},
            {"punch_steel_area", o.punch_steel_area},
            {"l_len", o.l_len},
            {"r_len", o.r_len},
            {"t_len", o.t_len},
            {"b_len", o.b_len},
            {"sl_span_depth", o.sl_span_depth},
            {"sl_I_cracked", o.sl_I_cracked},
            {"sl_I_uncracked", o.sl_I_uncracked},
            {"sl_I_avg", o.sl_I_avg},
            {"sl_mod_ratio", o.sl_mod_ratio},
            {"tl_span_depth", o.tl_span_depth},
            {"tl_I_cracked", o.tl_I_cracked},
            {"tl_I_uncracked", o.tl_I_uncracked},
            {"tl_I_avg", o.tl_I_avg},
            {"tl_mod_ratio", o.tl_mod_ratio},
            {"fire_mom_x", o.fire_mom_x},
            {"mesh_supp", o.mesh_supp},
            {"mesh_trans", o.mesh_trans},
            {"conc_load_reinf", o.conc_load_reinf}};
}

// Design value over capacity as the verdict must count it, written out here on its own: no
// capacity with something to carry fails plainly, nothing on nothing is 0, and a value that is
// not a number never passes.
float Ratio(float design, float capacity) {
    // Non-finite inputs are screened first so a NaN never reaches a comparison that could let it
    // pass: Ratio(nan, 10) and Ratio(5, inf) both give 999.999.
    if (!std::isfinite(design) || !std::isfinite(capacity))
        return 999.999f;
    if (capacity > 0.0f) {
        // Two finite values can still overflow when divided, as 3e38 / 1e-3 gives infinity, which
        // the next line turns into 999.999.
        const float r = design / capacity;
        return std::isfinite(r) ? r : 999.999f;
    }
    // Zero or negative capacity: Ratio(5, 0) and Ratio(5, -1) give 999.999, while Ratio(0, 0)
    // gives 0, and so does a negative design value over no capacity.
    return design > 0.0f ? 999.999f : 0.0f;
}

// Any mode other than "N" compares the deflection d with allow_d; "N" compares the effective span
// with Llim, e.g. 2.1 / 3.0 = 0.7. Unlike Ratio, a zero limit gives 999.999 even with a zero
// numerator, so a deck with effective span 0 and Llim 0 fails.
float ConstructionRatio() {
    const DeckOut &o = deckout;
    if (o.cons_ratio_mode != "N")
        return o.allow_d > 0.0f ? Ratio(o.d, o.allow_d) : 999.999f;
    return o.Llim > 0.0f ? Ratio(o.ConStageEffSpan, o.Llim) : 999.999f;
}

// The six composite checks are taken in the order moment, shear bond, vertical shear, punching,
// super-load deflection, total-load deflection. Where a use_ratio flag is set, the span/depth
// value replaces the deflection. Starting from 0, a design whose ratios are all 0 gives 0.
float LargestCompositeRatio() {
    const DeckOut &o = deckout;
    float worst = 0;
    for (float r :
         {Ratio(o.Mu, o.Mc), Ratio(o.sb_design_shear, o.sb_total_capacity),
          Ratio(o.vs_design_shear, o.vs_capacity), Ratio(o.punch_design, o.punch_capacity),
          Ratio(o.sl_use_ratio ? o.sl_span_depth : o.sl_defl, o.sl_allow),
          Ratio(o.tl_use_ratio ? o.tl_span_depth : o.tl_defl, o.tl_allow)})
        worst = std::max(worst, r);
    // Only ratings above half an hour add the fire moment, so a 0.5 h design never fails on Mf /
    // Mfc.
    if (deck::qs_fire_rate() > 0.5f)
        worst = std::max(worst, Ratio(o.Mf, o.Mfc));
    return worst;
}

// One generator serves every draw in a test, so each design depends on all the draws before it,
// including the rejected ones; a failing design is reproduced by rerunning the loop from this
// seed, not by drawing design i alone.
class Sweep : public ShippedDataTest {
protected:
    std::mt19937 rng_{20240611u};
    // Counts the CheckDesign calls that are not steel-fibre designs; its parity alternates the
    // front end.
    int designs_ = 0;

    // Repeated items weight the choice: {0, 0, 1, 2} gives 0 half the time.
    template <typename T> T Pick(std::initializer_list<T> items) {
        std::uniform_int_distribution<std::size_t> d(0, items.size() - 1);
        return *(items.begin() + d(rng_));
    }
    // Draws from the grid lo, lo + step, …, hi with both ends reachable; lround absorbs float
    // error, so Between(1, 6, 0.05) has 101 values and Between(75, 400, 5) has 66.
    float Between(float lo, float hi, float step) {
        const int steps = static_cast<int>(std::lround((hi - lo) / step));
        std::uniform_int_distribution<int> d(0, steps);
        return lo + step * static_cast<float>(d(rng_));
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Fixed insulation depths of the forms (VX50 and the deep deck), else the minimum depth
    // of the table plus the profile depth or half of it.
    float InsulationDepth(float dp) {
        // The first four characters name the deck, so VX146 matches the "VX14" row.
        const std::string p = deck::qs_profile().substr(0, 4);
        const float h = deck::qs_fire_rate();
        const bool nw = deck::ConcreteType() == 0;
        const float hours[] = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
        const float vx50[2][6] = {{90, 90, 110, 125, 150, 170}, {90, 90, 105, 115, 135, 150}};
        const float vx14[2][6] = {{205, 215, 225, 235, 0, 0}, {195, 205, 205, 225, 0, 0}};
        // A rating outside the six listed hours, 0 included, finds no column and falls through to
        // 0.
        for (int i = 0; i < 6; ++i) {
            if (h != hours[i])
                continue;
            if (p == "VX50")
                return vx50[nw ? 0 : 1][i];
            if (p == "VX14")
                return vx14[nw ? 0 : 1][i];
            // Profile types other than "T" give 0, leaving only the profile depth plus 50 as the
            // lower bound in Draw.
            if (deck::ProfileType() != "T")
                return 0;
            const float m = basWizard::MinimumDepthForFire();
            // Half an hour, 3 h and 4 h add the full profile depth, while 1 h to 2 h add half of
            // it, e.g. m = 90 and dp = 60 at 1 h gives 120.
            return (i == 0 || i >= 4) ? m + dp : m + dp / 2;
        }
        return 0;
    }

    // Lists every input Draw sets, so a failure message is enough to enter the design again by
    // hand.
    std::string Describe() const {
        std::ostringstream s;
        s << deck::qs_profile() << " " << deck::Gauge() << " span " << deck::qs_inp_span()
          << " spans " << deck::NumberOfSpans() << deck::UnequalSpans() << " props "
          << deck::NumberOfProps() << " sw " << deck::SupportWidth() << " depth "
          << deck::SlabDepth() << "-" << deck::MaxSlabDepth() << " comp " << deck::CompositeDesign()
          << " a&d " << deck::AnalysisAndDesign() << " conc " << deck::ConcreteType() << "/"
          << deck::ConcreteGrade() << " dead " << loads::DeadLoad() << " super "
          << loads::SuperLoad() << " cons " << loads::ConstructionLoad() << " fire "
          << deck::qs_fire_rate() << " reinf " << fire::ReinforcementType() << " mesh "
          << fire::Mesh() << " bars " << fire::BarsPerTrough() << "/" << fire::BarDiameter() << "@"
          << fire::BarCentres() << "h" << fire::BarHeight() << " partial " << PaIn::NumLoads();
        return s.str();
    }

    // Draws a design the forms would accept; false when the draw is one they refuse.
    bool Draw() {
        // Each draw starts from the office slab, so any field not drawn below keeps its office
        // value.
        shippeddatatest::SetOfficeSlab();
        const char *profile = Pick({"VX50", "VX60", "VX80", "VX146"});
        deck::qs_profile(profile);
        const std::string p(profile);
        deck::Gauge(p == "VX146"  ? Pick({"1.00", "1.20"})
                    : p == "VX50" ? Pick({"0.90", "1.00", "1.20"})
                                  : Pick({"0.90", "1.00", "1.10", "1.20"}));
        // deckran.dp is read next, so the entered profile has to be taken up first.
        design_run::UseEnteredProfile();
        const float dp = deckran.dp;

        deck::CompositeDesign(Chance(0.85) ? "Y" : "N");
        deck::AnalysisAndDesign(Chance(0.8) ? "Y" : "N");
        deck::qs_inp_span(Between(1.0f, Chance(0.7) ? 6.0f : 10.0f, 0.05f));
        deck::NumberOfSpans(Pick<int16_t>({1, 2}));
        // Unequal spans are only drawn with two spans.
        deck::UnequalSpans(deck::NumberOfSpans() == 2 && Chance(0.3) ? "Y" : "N");
        deck::NumberOfProps(Pick<int16_t>({0, 0, 1, 2}));
        deck::SupportWidth(Chance(0.7) ? 0.0f : Between(75, 400, 5));
        deck::SlabWidth(Between(1, 10, 0.5f));
        deck::ScreedDepth(Chance(0.7) ? 0.0f : Between(0, 50, 5));
        const bool lightweight = Chance(0.3);
        deck::ConcreteType(lightweight ? 1 : 0);
        deck::qs_wc_wet(lightweight ? Between(1750, 2000, 50) : Between(2300, 2500, 50));
        // Dry density is 50 to 150 below the wet density.
        deck::qs_wc_dry(deck::qs_wc_wet() - Between(50, 150, 50));
        deck::ConcreteGrade(Pick({25.0f, 30.0f, 35.0f, 40.0f}));
        deck::ModularRatio(Chance(0.8) ? 0.0f : Between(6, 20, 1));
        if (Chance(0.2)) {
            // Anchors per metre never exceed the whole troughs per metre of the chosen deck.
            deck::EndAnchorsPerMetre(std::min(Between(1, 4, 1), std::floor(deckran.troughs_per_m)));
            deck::EndAnchorStrength(Between(5, 200, 5));
        }

        // 99.999 stands for the largest load the forms take, drawn 5% of the time.
        loads::DeadLoad(Chance(0.05) ? 99.999f : Between(0, 8, 0.25f));
        const float super = Chance(0.05) ? 99.999f : Between(0, 15, 0.25f);
        loads::SuperLoad(super);
        // Partitions never exceed the super load, and temporary takes the rest, so partitions +
        // temporary = super with permanent 0.
        UDL::Partitions(std::min(super, Between(0, 1.5f, 0.5f)));
        UDL::Permanent(0);
        UDL::Temporary(super - UDL::Partitions());
        loads::ConstructionLoad(Between(0.75f, Chance(0.1) ? 15.0f : 3.0f, 0.25f));
        loads::FireLoadFactor(Pick({0.5f, 0.8f, 1.0f}));

        const bool composite = deck::CompositeDesign() == "Y";
        // Only composite designs get a rating; zero is listed twice, so a quarter of composite
        // draws carry no fire rating.
        deck::qs_fire_rate(composite ? Pick({0.0f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f})
                                     : 0.0f);
        fire::ReinforcementType(composite && Chance(0.2) ? 1 : 0);
        fire::Mesh(Pick({"Min", "Min", "A142", "A193", "A252", "A393"}));
        fire::BarsPerTrough(Pick({"0", "0", "1", "2", "M"}));
        fire::BarDiameter(Pick<int16_t>({8, 10, 12, 16, 20, 25}));
        fire::BarHeight(static_cast<int16_t>(Between(p == "VX146" ? 60 : 30, 70, 5)));
        fire::BarCentres(static_cast<int16_t>(Between(40, 120, 5)));
        fire::SpanLocation(Pick({"E", "I"}));

        // Lowest depth is profile depth + 50, raised to the insulation depth less the screed, then
        // up to a multiple of 5: dp 60 gives 110, and insulation 215 with a 20 mm screed gives
        // 195.
        float lowest = dp + 50;
        if (composite && deck::qs_fire_rate() > 0.0f)
            lowest = std::max(lowest, InsulationDepth(dp) - deck::ScreedDepth());
        lowest = 5 * std::ceil(lowest / 5);
        if (lowest > 400)
            return false;
        // The slab depth is drawn up to 150 above the lowest and the maximum depth up to 120 above
        // that, both capped at 400.
        deck::SlabDepth(static_cast<int16_t>(Between(lowest, std::min(400.0f, lowest + 150), 5)));
        deck::MaxSlabDepth(static_cast<int16_t>(
            Between(deck::SlabDepth(), std::min(400.0f, deck::SlabDepth() + 120.0f), 5)));
        if (composite && deck::EndAnchorsPerMetre() > 0) {
            // Anchor height is dp + 35 held to 75–200 (95 for dp 60); anchors are dropped when
            // that height plus 15 exceeds the slab depth.
            deck::EndAnchorHeight(std::min(200.0f, std::max(75.0f, dp + 35)));
            if (deck::EndAnchorHeight() + 15 > deck::SlabDepth())
                deck::EndAnchorsPerMetre(0);
        }

        if (composite && Chance(0.3)) {
            const int16_t n = static_cast<int16_t>(Between(1, 5, 1));
            PaIn::NumLoads(n);
            for (int16_t i = 1; i <= n; ++i) {
                const int16_t type = Pick<int16_t>({0, 1, 2});
                // Type 0 takes a drawn length along the span and type 2 takes 0.1 m both ways; the
                // mins below keep every dimension within span and width.
                const float along = type == 0 ? Between(0.1f, deck::qs_inp_span(), 0.05f) : 0.1f;
                const float across = type == 2 ? 0.1f : Between(0.1f, deck::SlabWidth(), 0.05f);
                PaIn::LoadType(i, type);
                PaIn::DimAlongSpan(i, std::min(along, deck::qs_inp_span()));
                PaIn::DimAcrossSpan(i, std::min(across, deck::SlabWidth()));
                // Starts are drawn after the dimensions, so each load lies wholly on the slab.
                PaIn::XStart(i, Between(0, deck::qs_inp_span() - PaIn::DimAlongSpan(i), 0.05f));
                PaIn::YStart(i, Between(0, deck::SlabWidth() - PaIn::DimAcrossSpan(i), 0.05f));
                // Intensities scale by type, 5, 50 or 1000, times a drawn factor of 0 to 2.
                const double intensity = type == 2 ? 1000.0 : type == 1 ? 50.0 : 5.0;
                PaIn::DeadLoad(i, intensity * Between(0, 2, 0.25f));
                PaIn::SuperLoadPerm(i, intensity * Between(0, 1, 0.25f));
                PaIn::SuperLoadTemp(i, intensity * Between(0, 2, 0.25f));
                PaIn::Concentrated(i, type == 2 && Chance(0.6) ? "Y" : "N");
                PaIn::LineLoadTransverse(i, Chance(0.5) ? -1 : 0);
            }
        }

        // The forms refuse bars that do not fit the trough, and fibres without bars below C30.
        if (composite && deck::qs_fire_rate() > 0.5f && basWizard::CheckBarsFitTrough() != 0)
            return false;
        if (fire::ReinforcementType() == 1 && fire::BarsPerTrough() == "0" &&
            deck::ConcreteGrade() < 30.0f)
            return false;
        return true;
    }

    // The entered gauge and depth are kept before the run because a design may step both.
    void CheckDesign(const std::string &what) {
        const float enteredGauge = std::stof(deck::Gauge());
        const int enteredDepth = deck::SlabDepth();
        // Steel fibres only in the wizard; every other design from either front end in turn.
        const bool wizard = fire::ReinforcementType() == 1 || ++designs_ % 2 == 0;
        ASSERT_NO_THROW(design_run::RunDesign(wizard ? design_run::FrontEnd::Wizard
                                                     : design_run::FrontEnd::Expert))
            << what;

        // A run must stay within the engine's pass limit.
        EXPECT_LE(pass_count, kMaxDesignPasses) << what;
        for (const auto &[name, value] : DeckOutReals())
            EXPECT_TRUE(std::isfinite(value)) << name << " = " << value << "  " << what;

        // Where the configuration may go.
        const bool designing = deck::AnalysisAndDesign() == "Y";
        // The gauge only steps up and always ends on an entry of the gauge list, with deckran
        // following it.
        EXPECT_GE(deckout.gauge_curr, enteredGauge) << what;
        EXPECT_EQ(deckout.gauge_curr, gauge_list(profile_idx(2))) << what;
        EXPECT_EQ(deckran.gauge, deckout.gauge_curr) << what;
        if (!designing) {
            EXPECT_EQ(deckout.gauge_curr, enteredGauge) << what;
        }
        // Only a composite design run with design on may change the depth: upward, by multiples of
        // 5 mm, or to the maximum depth, which need not be on that grid.
        if (!designing || deck::CompositeDesign() != "Y") {
            EXPECT_EQ(deckout.Ds_curr, enteredDepth) << what;
        } else {
            EXPECT_GE(deckout.Ds_curr, enteredDepth) << what;
            EXPECT_LE(deckout.Ds_curr, deck::MaxSlabDepth()) << what;
            EXPECT_TRUE((deckout.Ds_curr - enteredDepth) % 5 == 0 ||
                        deckout.Ds_curr == deck::MaxSlabDepth())
                << what;
        }

        // The verdict agrees with the ratios.
        const bool passed = modVxw::ResultText() == "Passed Design";
        const float Rc = ConstructionRatio();
        // Permanent shuttering is judged on the construction ratio alone, with crit_check 0 for a
        // pass and 1 for a failure.
        if (deck::CompositeDesign() == "N") {
            EXPECT_EQ(passed, Rc <= 1.001f) << what;
            EXPECT_EQ(deckout.crit_check, passed ? 0 : 1) << what;
            return;
        }
        // A composite design's critical ratio is the larger of the construction and the worst
        // composite ratio, and both the verdict and the empty ResultText on failure follow it.
        const float worst = std::max(LargestCompositeRatio(), Rc);
        EXPECT_FLOAT_EQ(deckout.crit_ratio, worst) << what;
        EXPECT_EQ(passed, worst <= 1.001f) << what;
        EXPECT_EQ(modVxw::ResultText().empty(), !passed) << what;
        if (passed) {
            // A passing design reports its governing ratio to three decimals.
            EXPECT_EQ(modVxw::FailureText(), "Critical Ratio = " + vx::Format(worst, "0.000"))
                << what;
        }
    }
};

// Refused draws are skipped and not counted, so "designed" counts only designs that ran.
TEST_F(Sweep, DrawnDesignsFinishWithFiniteResultsAndAConsistentVerdict) {
    int designed = 0, passed = 0;
    for (int i = 0; i < 1500; ++i) {
        PaIn::Reset();
        deck::EndAnchorsPerMetre(0);
        if (!Draw())
            continue;
        const std::string what = "design " + std::to_string(i) + ": " + Describe();
        CheckDesign(what);
        // The first failing design stops the loop, which keeps one clear message instead of
        // hundreds.
        if (HasFailure())
            return; // the first failing design says enough
        ++designed;
        passed += modVxw::ResultText() == "Passed Design";
    }
    // The draw must reach both outcomes for the verdict check to mean anything.
    EXPECT_GT(designed, 1000);
    // Passes must stay between a tenth and nine tenths of the designs run, so both branches of the
    // verdict are exercised.
    EXPECT_GT(passed, designed / 10);
    EXPECT_LT(passed, designed * 9 / 10);
}

// Fixed designs at the ends of the ranges, each run with design on and off; they draw nothing from
// the generator.
TEST_F(Sweep, EdgesOfTheInputRanges) {
    struct Edge {
        const char *profile, *gauge;
        float span;
        int16_t spans, props, depth, maxDepth;
        float dead, super, fire;
    };
    const Edge edges[] = {
        {"VX60", "0.90", 1.0f, 1, 0, 110, 110, 0, 0, 0}, // shortest, thinnest, unloaded
        {"VX60", "1.20", 10.0f, 1, 0, 400, 400, 99.999f, 99.999f, 0}, // longest, deepest, heaviest
        {"VX50", "0.90", 10.0f, 2, 2, 100, 400, 0, 99.999f, 4.0f},
        {"VX80", "0.90", 1.0f, 2, 1, 130, 400, 99.999f, 0, 2.0f},
        {"VX146", "1.00", 10.0f, 1, 0, 215, 400, 5, 5, 1.0f},
        {"VX146", "1.20", 1.0f, 1, 2, 400, 400, 0, 0, 0.5f},
    };
    for (const Edge &e : edges) {
        for (const char *ad : {"Y", "N"}) {
            PaIn::Reset();
            shippeddatatest::SetOfficeSlab();
            deck::qs_profile(e.profile);
            deck::Gauge(e.gauge);
            deck::qs_inp_span(e.span);
            deck::NumberOfSpans(e.spans);
            deck::NumberOfProps(e.props);
            deck::SlabDepth(e.depth);
            deck::MaxSlabDepth(e.maxDepth);
            deck::AnalysisAndDesign(ad);
            loads::DeadLoad(e.dead);
            loads::SuperLoad(e.super);
            UDL::Temporary(e.super);
            UDL::Partitions(0);
            deck::qs_fire_rate(e.fire);
            fire::BarsPerTrough("M");
            fire::BarDiameter(8);
            // The third character is '1' only for VX146, which gets bars at 70 mm, the others at
            // 40 mm.
            fire::BarHeight(e.profile[2] == '1' ? 70 : 40);
            CheckDesign(std::string("edge ") + ad + ": " + Describe());
        }
    }
}

// Relies on the fixture's starting design with only the prop count changed.
TEST_F(Sweep, ThreeOrMorePropsCannotPassTheConstructionStage) {
    // Props beyond two leave the deck without an effective span the construction stage can
    // check; such a deck is not shown to carry the wet concrete.
    deck::NumberOfProps(3);
    CheckDesign("three props");
    // With a zero effective span and limit, ConstructionRatio gives 999.999, so the design must
    // fail at the construction stage.
    EXPECT_EQ(deckout.ConStageEffSpan, 0.0f);
    EXPECT_EQ(deckout.crit_check, 1);
    EXPECT_EQ(modVxw::FailureText().rfind("Failed Construction Stage", 0), 0u);
}

} // namespace
