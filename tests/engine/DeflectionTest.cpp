// Composite deflection: section properties, the uniform and strip deflections and the two
// check loops. Unless a test says otherwise: VX60 1.00 (dp 60, neutral axis 30 mm, As 1500
// mm2/m, Id 600 cm4/m = 6e6 mm4/m, troughs 500 top / 400 bottom per m), slab 130 mm, span
// 3.5 m, modular ratio entered as 10.

#include "engine/CompositeDeflection.h"
#include "engine/DesignProcedure.h"
#include "engine/PunchingShear.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ServiceabilityFixture.h"

namespace {

using namespace basVxDsn;
using serviceabilitytest::Near;

// E = 210 kN/mm2; q kN/m2 on a 1 m strip (kN/m), L m, I mm4: 5 q L^4 10^9 / (384 E I), mm.
double UniformDeflection(double q, double L, double I) {
    return 5.0 / 384.0 * q * L * L * L * L * 1e9 / (210.0 * I);
}

// Average inertia of the default section (VX60 1.00, 130 mm, modular ratio 10):
//   cracked: a = 1000/20 = 50, d = 100, x = (sqrt(1500^2 + 4*50*1500*100) - 1500)/100
//            = 41.7891; Icr = 1000 x^3/120 + 1000 x^3/40 + 1500 (100 - x)^2 + 6e6 = 13515347
//   uncracked: hc 70, wr 400, Dt 100, yt 40 (wider at the top);
//            xu = (245000 + 27000 + 240000 + 150000) / (7000 + 300 + 2400 + 1500)
//               = 662000 / 11200 = 59.10714
//            Iu = 2858333 + 4068054 + 60000 + 286323 + 720000 + 4013353 + 2508347 + 6e6
//               = 20514405
//   average (13515347 + 20514405) / 2 = 17014876
constexpr double kIcr = 13515347.06;
constexpr double kIu = 20514404.76;
constexpr double kIavg = 17014875.91;

class DeflectionTest : public serviceabilitytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        deck::ModularRatio(10.0f);
    }
};

TEST_F(DeflectionTest, SectionPropertiesOfATrapezoidalProfile) {
    int16_t lc = 0;
    float Icr = 0, Iu = 0;
    TraceOn();
    CompositeSectionProperties(lc, Icr, Iu, comp_mod_ratio);
    EXPECT_TRUE(Near(Icr, kIcr));
    EXPECT_TRUE(Near(Iu, kIu));
    EXPECT_TRUE(Near(comp_I_avg, kIavg));
    EXPECT_EQ(comp_mod_ratio, 10.0f);
    ASSERT_FALSE(trace_.empty());
    EXPECT_EQ(trace_.back().rfind("    NA = 59.1071", 0), 0u) << trace_.back();
    EXPECT_NE(trace_.back().find("   modular ratio = 10   Avg Inertia = "), std::string::npos);
}

TEST_F(DeflectionTest, EqualTroughWidthsMakeTheTroughConcreteARectangle) {
    // VX80 1.00: dp 80, na 40, troughs 450 / 450, As 1500, Id 1e7; slab 130, ratio 10.
    //   hc 50, d 90, x = (sqrt(1500^2 + 4*50*1500*90) - 1500)/100 = 39.0833
    //   Icr = 1000 x^3 (1/120 + 1/40) + 1500 (90 - x)^2 + 1e7 = 15878763
    //   xu = (125000 + 0 + 450*80*90/10 + 1500*90) / (5000 + 0 + 3600 + 1500)
    //      = 584000 / 10100 = 57.8218
    //   Iu = 1041667 + 5000*(25 - xu)^2 + 0 + 0 + 450*80^3/120 + 3600*(90 - xu)^2
    //        + 1500*(90 - xu)^2 + 1e7 = 23628746
    UseDeck("VX80", "1.00");
    int16_t lc = 0;
    float Icr = 0, Iu = 0;
    CompositeSectionProperties(lc, Icr, Iu, comp_mod_ratio);
    EXPECT_TRUE(Near(Icr, 15878762.52));
    EXPECT_TRUE(Near(Iu, 23628745.87));
}

TEST_F(DeflectionTest, SectionSumsAddSinglePrecisionTermsWithoutRoundingOnTheWay) {
    // Slab 105 mm, ratio 7 (VX60 1.00): hc 45, d 75. Each term is a float; the sum of the
    // terms is formed whole and rounded once, so these values are exact to the last bit.
    //   uncracked axis: numerator 2025000/14 + 195000/7 + 1800000/7 + 112500 = 7590000/14,
    //     denominator 72000/7 + 1500 = 82500/7, xu = 7590000 / 165000 = 46 exactly
    //     (a float of each sum before dividing gives 46.0000038);
    //   Iu terms at xu 46 as floats: 1084821.375 + 3550178.5 + 85714.2890625 + 154714.28125
    //     + 1028571.4375 + 2883428.5 + 1261500 + 6000000 = 16048928.383 -> 16048928
    //     (unrounded terms would give 16048928.571 -> 16048929);
    //   cracked: a = 1000/14 -> 71.4285736, x = 30.551796; terms 339493.09375 + 1018479.3125
    //     + 2963464.25 + 6000000 = 10321436.656 -> 10321437 (a sum rounded to a float after
    //     every term gives 10321436).
    deck::ModularRatio(7.0f);
    deckout.Ds_curr = 105;
    int16_t lc = 0;
    float Icr = 0, Iu = 0;
    CompositeSectionProperties(lc, Icr, Iu, comp_mod_ratio);
    EXPECT_EQ(Iu, 16048928.0f);
    EXPECT_EQ(Icr, 10321437.0f);
    // (16048928 + 10321437) / 2 = 13185182.5 -> the float 13185182 (halfway, to even).
    EXPECT_EQ(comp_I_avg, 13185182.0f);
}

TEST_F(DeflectionTest, CrackedNeutralAxisBelowTheToppingIsHeldAtTheTopping) {
    // Slab 80 mm: hc 20, d 50; x = (sqrt(1500^2 + 4*50*1500*50) - 1500)/100 = 26.53 > 20,
    // so x = 20: Icr = 1000*8000/120 + 1000*8000/40 + 1500*30^2 + 6e6 = 7616667.
    deckout.Ds_curr = 80;
    int16_t lc = 0;
    float Icr = 0, Iu = 0;
    CompositeSectionProperties(lc, Icr, Iu, comp_mod_ratio);
    EXPECT_TRUE(Near(Icr, 7616666.67));
}

TEST_F(DeflectionTest, ModularRatioFromThePermanentShareOfTheLoad) {
    // Ratio 0: the engine weighs it. Self weight (mode 3, unfactored) = 0.07 * 2350 * 0.00981
    // + 0.03 mesh = 1.643745 kN/m2.
    deck::ModularRatio(0.0f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.0f);

    // All of the super load permanent (2 permanent + 1 partitions): the long-term ratio 18.
    UDL::Permanent(2.0f);
    UDL::Partitions(1.0f);
    int16_t sl = kSuperLoadDeflection;
    float defl = 0;
    CompositeDeflection(sl, defl);
    EXPECT_FLOAT_EQ(deckout.sl_mod_ratio, 18.0f);

    // 1 of the 3 permanent: total (1 + 3 + 1.643745) * 3.5, permanent (1 + 1.643745 + 1) * 3.5;
    // ratio 6 + 12.753/19.753 * 12 = 13.7475, which gives Iavg 14969832 (same section as
    // above with this ratio).
    UDL::Permanent(1.0f);
    UDL::Partitions(0.0f);
    CompositeDeflection(sl, defl);
    EXPECT_TRUE(Near(deckout.sl_mod_ratio, 13.747505));
    EXPECT_TRUE(Near(deckout.sl_I_avg, 14969832.1));
    EXPECT_TRUE(Near(defl, UniformDeflection(3.0, 3.5, 14969832.1)));

    // A negative entry (only a damaged file holds one) means nothing as a ratio: weighed too.
    deck::ModularRatio(-5.0f);
    CompositeDeflection(sl, defl);
    EXPECT_TRUE(Near(deckout.sl_mod_ratio, 13.747505));
}

TEST_F(DeflectionTest, UniformLoadWithoutPartialLoads) {
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.0f);
    deckout.sl_crit_load = 4; // a value of an earlier design: left alone without partial loads
    int16_t sl = kSuperLoadDeflection;
    float defl = 0;
    CompositeDeflection(sl, defl);
    // 5/384 * 3 * 3.5^4 * 1e9 / (210 * 17014876) = 1.6405 mm
    EXPECT_TRUE(Near(defl, UniformDeflection(3.0, 3.5, kIavg)));
    EXPECT_TRUE(Near(deckout.sl_I_cracked, kIcr));
    EXPECT_TRUE(Near(deckout.sl_I_uncracked, kIu));
    EXPECT_TRUE(Near(deckout.sl_I_avg, kIavg));
    EXPECT_EQ(deckout.sl_mod_ratio, 10.0f);
    EXPECT_EQ(deckout.sl_crit_load, 4);
}

TEST_F(DeflectionTest, TotalLoadTakesTheSelfWeightOnlyOnAProppedSlab) {
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.0f);
    int16_t tl = kTotalLoadDeflection;
    float defl = 0;

    // Unpropped: the deck carried the wet slab; 1 + 3 = 4 kN/m2 -> 2.1874 mm.
    CompositeDeflection(tl, defl);
    EXPECT_TRUE(Near(defl, UniformDeflection(4.0, 3.5, kIavg)));

    // Propped: 4 + 1.643745 (0.07 m of concrete at 2350 kg/m3 and the mesh) -> 3.0862 mm.
    deck::NumberOfProps(1);
    CompositeDeflection(tl, defl);
    EXPECT_TRUE(Near(defl, UniformDeflection(5.643745, 3.5, kIavg)));
    EXPECT_TRUE(Near(deckout.tl_I_avg, kIavg));
}

TEST_F(DeflectionTest, StripOfAPartialLoadIsCriticalWhenItDeflectsMost) {
    // Uniform super load 3 kN/m2; partial load 1 over the whole span, 1 m wide in mid-width,
    // permanent super 5 kN/m2. Moment width: 1.0 + 2 * 0.07 + 2 * 1.75 * (1 - 0.5) = 2.89 m.
    // Strip: (3 * 2.89 + 5 * 1.0) kN/m on 2.89 x Iavg: 1.6405 * (13.67 / 2.89) / 3 = 2.5866 mm,
    // against 1.6405 mm for the uniform load alone.
    loads::SuperLoad(3.0f);
    PaIn::NumLoads(1);
    AreaLoad(1, 0.0f, 3.5f, 4.5f, 1.0f, 0.0, 5.0);
    int16_t sl = kSuperLoadDeflection;
    float defl = 0;
    CompositeDeflection(sl, defl);
    EXPECT_TRUE(Near(Pa(1).be, 2.89));
    EXPECT_EQ(deckout.sl_crit_load, 1);
    // The beam analysis integrates numerically: within 0.1 % of the closed form.
    EXPECT_TRUE(Near(defl, 2.586625, 1e-3));
    EXPECT_TRUE(Near(deckout.sl_I_avg, kIavg));
    // The reaction of the super load on the strip: 5 kN/m2 * 1 m * 3.5 m, half to each end.
    EXPECT_TRUE(Near(Pa(1).sdef_l, 8.75));
}

TEST_F(DeflectionTest, UniformLoadIsCriticalWhenNoStripDeflectsMore) {
    // Ratio 0 and a uniform super load of 3 kN/m2, all permanent: ratio 18, Iavg 13564065,
    // 5/384 * 3 * 3.5^4 * 1e9 / (210 * 13564065) = 2.0579 mm.
    // Partial load 1: 200 kN/m2 temporary on 0.1 x 1.0 m against the left support. Its strip
    // (width 1.0 + 0.14 + 2 * 0.05 * (1 - 0.05/3.5) = 1.2386 m) is mostly short-term load, so
    // its ratio drops to 6 + 20.14/40.14 * 12 = 12.02 and the section stiffens more than the
    // 20 kN next to the support adds: about 1.956 mm. The uniform load stays critical.
    deck::ModularRatio(0.0f);
    loads::SuperLoad(3.0f);
    UDL::Permanent(3.0f);
    PaIn::NumLoads(1);
    AreaLoad(1, 0.0f, 0.1f, 4.5f, 1.0f, 0.0, 0.0, 200.0);
    deckout.sl_crit_load = 3;
    int16_t sl = kSuperLoadDeflection;
    float defl = 0;
    CompositeDeflection(sl, defl);
    EXPECT_EQ(deckout.sl_crit_load, 6);
    EXPECT_TRUE(Near(defl, 2.0578943, 1e-3));
    EXPECT_FLOAT_EQ(deckout.sl_mod_ratio, 18.0f);
    EXPECT_TRUE(Near(deckout.sl_I_avg, 13564064.86));
    // The section last computed is the strip's, not the critical one's.
    EXPECT_LT(comp_mod_ratio, 12.1f);
}

TEST_F(DeflectionTest, DeadOnlyPartialLoadCountsForTheTotalLoadOnly) {
    // No uniform load; partial load 1: dead 5 kN/m2 on 1.0 x 1.0 m at 1.25 m from the left.
    // Super-load case: nothing deflects; the uniform load is the critical load of this design
    // (not a value left from an earlier one) with the section values of this design.
    PaIn::NumLoads(1);
    AreaLoad(1, 1.25f, 1.0f, 4.5f, 1.0f, 5.0);
    deckout.sl_crit_load = 3;
    deckout.sl_I_avg = 1.0f;
    int16_t sl = kSuperLoadDeflection;
    float defl = -1;
    CompositeDeflection(sl, defl);
    EXPECT_EQ(defl, 0.0f);
    EXPECT_EQ(deckout.sl_crit_load, 6);
    EXPECT_TRUE(Near(deckout.sl_I_avg, kIavg));

    // Total-load case: the dead load is taken, so its own strip is critical.
    int16_t tl = kTotalLoadDeflection;
    CompositeDeflection(tl, defl);
    EXPECT_GT(defl, 0.0f);
    EXPECT_EQ(deckout.tl_crit_load, 1);
}

TEST_F(DeflectionTest, EachStripTakesItsOwnModularRatio) {
    // Ratio 0; two partial loads far apart across the slab so that their strips do not
    // overlap: load 1 permanent, load 2 temporary. Each strip's ratio follows its own share.
    deck::ModularRatio(0.0f);
    loads::SuperLoad(1.0f);
    PaIn::NumLoads(2);
    AreaLoad(1, 1.25f, 1.0f, 1.0f, 1.0f, 0.0, 20.0, 0.0);
    AreaLoad(2, 1.25f, 1.0f, 8.0f, 1.0f, 0.0, 0.0, 20.0);
    int16_t lc1 = 1, lc2 = 2;
    float Icr = 0, Iu = 0, ratio1 = 0, ratio2 = 0;
    int16_t sl = kSuperLoadDeflection;
    float defl = 0;
    CompositeDeflection(sl, defl); // widths, tables and the unfactored self weight
    CompositeSectionProperties(lc1, Icr, Iu, ratio1);
    const float avg1 = comp_I_avg;
    CompositeSectionProperties(lc2, Icr, Iu, ratio2);
    EXPECT_GT(ratio1, ratio2);
    EXPECT_LT(avg1, comp_I_avg); // the longer-term ratio gives the softer section
}

// ---- Check loops -------------------------------------------------------------------------

TEST_F(DeflectionTest, DeflectionEqualToItsLimitFailsAndFallsBackOnTheSpanDepthRatio) {
    // 18.287 kN/m2: 5/384 * 18.287 * 3.5^4 * 1e9 / (210 * 17014876) = 10.0001 -> 10.00 mm,
    // the limit 3500/350 = 10.00 mm. Equal fails; the limits are the defaults, and the span
    // / depth 3500/130 = 26.92 is within 30 (single span, normal weight): passed by ratio.
    loads::SuperLoad(18.287f);
    TraceOn();
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.sl_defl, 10.0f);
    EXPECT_EQ(deckout.sl_use_ratio, 1);
    EXPECT_FLOAT_EQ(deckout.sl_allow, 30.0f);
    EXPECT_FLOAT_EQ(deckout.sl_span_depth, 26.92f);
    EXPECT_EQ(deckout.check_failed.str(), "N");
    EXPECT_TRUE(HasLine("    Super load deflection failed but span/depth ratio OK."));
    EXPECT_EQ(last_run(kLastRunSuperLoadDeflection), (ConfigPair{1.0f, 130.0f}));

    // 18.27 kN/m2 gives 9.991 -> 9.99 mm, below the limit.
    loads::SuperLoad(18.27f);
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.sl_defl, 9.99f);
    EXPECT_FLOAT_EQ(deckout.sl_allow, 10.0f);
    EXPECT_EQ(deckout.sl_use_ratio, 0);
}

TEST_F(DeflectionTest, ChangedLimitsBlockTheSpanDepthFallback) {
    // span/360 = 9.72 mm against 10.00 mm; the ratio would pass but the limits are not the
    // defaults: the check fails and keeps the deflection limit.
    loads::SuperLoad(18.287f);
    deck::SuperLoadSpanOver(360.0f);
    TraceOn();
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.sl_allow, 9.72f);
    EXPECT_EQ(deckout.sl_use_ratio, 0);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
    EXPECT_TRUE(HasLine("    input deflection limits. Will display input defl values."));

    // An absolute limit other than 20 mm blocks it too, even when span/350 governs.
    deckout.check_failed = "N";
    deck::SuperLoadSpanOver(350.0f);
    deck::SuperLoadMaxDeflection(25.0f);
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.sl_allow, 10.0f);
    EXPECT_EQ(deckout.sl_use_ratio, 0);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
}

TEST_F(DeflectionTest, TotalLoadLimitIsSpanOver250WithItsOwnFallback) {
    // 1 + 25 kN/m2 unpropped: 2.1874 / 4 * 26 = 14.218 -> 14.22 mm over 3500/250 = 14.00 mm;
    // span/depth 26.92 within 30.
    loads::DeadLoad(1.0f);
    loads::SuperLoad(25.0f);
    TotalLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.tl_defl, 14.22f);
    EXPECT_EQ(deckout.tl_use_ratio, 1);
    EXPECT_FLOAT_EQ(deckout.tl_allow, 30.0f);
    EXPECT_EQ(last_run(kLastRunTotalLoadDeflection), (ConfigPair{1.0f, 130.0f}));

    // span/260: no fallback.
    deck::TotalLoadSpanOver(260.0f);
    TotalLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.tl_allow, 13.46f); // 3500/260 = 13.4615
    EXPECT_EQ(deckout.tl_use_ratio, 0);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
}

TEST_F(DeflectionTest, ZeroSpanDivisorGivesAFailingLimitNotAnInfiniteOne) {
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.0f);
    deck::TotalLoadSpanOver(0.0f);
    TotalLoadDeflectionLoop();
    EXPECT_EQ(deckout.tl_allow, 0.0f);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
}

TEST_F(DeflectionTest, FailingDeflectionStepsTheGaugeThenDeepensTheSlab) {
    // Limit 10 mm (span/350; absolute 19 mm so that no ratio fallback). Deflection per kN/m2
    // (ratio 10) from the section formulas: 0.90/130 0.5596, 1.00/130 0.5468, 1.10/130 0.5352,
    // 1.20/130 0.5244, 1.20/135 0.4847, 1.20/140 0.4482. With 21 kN/m2 the first below 10 mm
    // is 1.20 at 140 mm: 0.448162 * 21 = 9.41 mm.
    UseDeck("VX60", "0.90");
    deck::AnalysisAndDesign("Y");
    deck::SuperLoadMaxDeflection(19.0f);
    loads::SuperLoad(21.0f);
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.gauge_curr, 1.2f);
    EXPECT_EQ(deckout.Ds_curr, 140);
    EXPECT_FLOAT_EQ(deckran.gauge, 1.2f);
    EXPECT_FLOAT_EQ(deckout.sl_defl, 9.41f);
    EXPECT_EQ(runrpt, 1);
    EXPECT_EQ(deckout.check_failed.str(), "N");
    EXPECT_EQ(last_run(kLastRunSuperLoadDeflection), (ConfigPair{1.2f, 140.0f}));
}

TEST_F(DeflectionTest, DeflectionFailingAtTheLastConfigurationEndsFailed) {
    // 30 kN/m2: 0.384118 * 30 = 11.52 mm even at 1.20 and 150 mm.
    deck::AnalysisAndDesign("Y");
    deck::SuperLoadMaxDeflection(19.0f);
    loads::SuperLoad(30.0f);
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.gauge_curr, 1.2f);
    EXPECT_EQ(deckout.Ds_curr, 150);
    EXPECT_FLOAT_EQ(deckout.sl_defl, 11.52f);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
    EXPECT_EQ(last_run(kLastRunSuperLoadDeflection), (ConfigPair{1.2f, 150.0f}));
}

TEST_F(DeflectionTest, AnalysisOnlyNeverChangesTheConfiguration) {
    deck::SuperLoadMaxDeflection(19.0f);
    loads::SuperLoad(30.0f);
    SuperLoadDeflectionLoop();
    EXPECT_FLOAT_EQ(deckout.gauge_curr, 1.0f);
    EXPECT_EQ(deckout.Ds_curr, 130);
    EXPECT_EQ(runrpt, 0);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
}

TEST_F(DeflectionTest, AllowableSpanDepthRatios) {
    struct Case {
        int16_t spans;
        const char *location;
        int16_t type;
        float expected;
    };
    const Case cases[] = {
        {1, "E", 0, 30}, {1, "I", 1, 25}, {2, "E", 0, 35}, {2, "E", 1, 30},
        {2, "I", 0, 38}, {2, "I", 1, 33}, {2, "X", 0, 0},  {1, "E", 2, 0},
    };
    for (const Case &c : cases) {
        deck::NumberOfSpans(c.spans);
        fire::SpanLocation(c.location);
        deck::ConcreteType(c.type);
        EXPECT_EQ(AllowableSpanDepthRatio(), c.expected)
            << c.spans << " spans, " << c.location << ", type " << c.type;
    }
}

TEST_F(DeflectionTest, DesignRunsTheDeflectionAndPunchingChecks) {
    // Analysis only, one pass at the entered configuration: super load 3 kN/m2 (1.6405 mm,
    // as above), dead 1 kN/m2 unpropped (4 kN/m2 total, 2.1874 mm), and the 21.6 kN
    // concentrated load of the punching tests in mid-slab (capacity 129.037 kN at 130 mm).
    deck::CompositeDesign("Y");
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.0f);
    PaIn::NumLoads(1);
    AreaLoad(1, 1.5f, 0.2f, 4.9f, 0.2f, 100.0, 0.0, 250.0, "Y");
    Design();
    EXPECT_FLOAT_EQ(deckout.punch_design, 21.6f);
    EXPECT_FLOAT_EQ(deckout.punch_capacity, 129.037f);
    // The strip of the load is critical: width 0.2 + 0.14 + 2 * 1.6 * (1 - 1.6/3.5) = 2.0771
    // m, 3 * 2.0771 kN/m with the 10 kN (unfactored super) on 1.5 to 1.7 m; by the elastic
    // formulas of a simply supported beam (uniform load plus the partial load taken as point
    // loads) the largest deflection on 2.0771 x Iavg is 2.8299 mm. Total load: 4 * 2.0771
    // kN/m and 14 kN: 3.8525 mm.
    EXPECT_EQ(deckout.sl_crit_load, 1);
    EXPECT_EQ(deckout.tl_crit_load, 1);
    EXPECT_TRUE(Near(deckout.sl_defl, 2.8299, 2e-3));
    EXPECT_TRUE(Near(deckout.tl_defl, 3.8525, 2e-3));
    EXPECT_FLOAT_EQ(deckout.sl_allow, 10.0f);
    EXPECT_FLOAT_EQ(deckout.tl_allow, 14.0f);
    EXPECT_EQ(last_run(kLastRunPunching), (ConfigPair{1.0f, 130.0f}));
    EXPECT_EQ(last_run(kLastRunTotalLoadDeflection), (ConfigPair{1.0f, 130.0f}));
}

} // namespace
