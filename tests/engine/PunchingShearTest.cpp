// Punching shear under concentrated partial loads. Unless a test says otherwise: VX60 1.00
// (dp 60, neutral axis 30 mm, As 1500 mm2/m, galvanising 0.04 mm), slab 130 mm, span 3.5 m,
// slab 10 m wide, grade 30 normal-weight concrete, load factors 1.4 dead and 1.6 super.
// The perimeter lies dx = (130 - 30)/1000 = 0.10 m from the load along the span and
// dy = (130 - 60)/1000 = 0.07 m across it.

#include "engine/PunchingShear.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ServiceabilityFixture.h"

namespace {

using namespace basVxDsn;
using serviceabilitytest::Near;

class PunchingTest : public serviceabilitytest::EngineTest {
protected:
    // A 0.2 x 0.2 m concentrated load at (x0, y0): dead 100 and temporary super 250 kN/m2,
    // so P = (1.4 * 100 + 1.6 * 250) * 0.04 = 21.6 kN.
    void Concentrated(int16_t n, float x0, float y0, double dead = 100.0, double temp = 250.0) {
        AreaLoad(n, x0, 0.2f, y0, 0.2f, dead, 0.0, temp, "Y");
    }

    int16_t Perimeter() {
        int16_t treated = -1;
        PunchingPerimeter(treated);
        return treated;
    }

    void ExpectSides(double t, double b, double l, double r) {
        EXPECT_TRUE(Near(deckout.t_len, t)) << "t_len";
        EXPECT_TRUE(Near(deckout.b_len, b)) << "b_len";
        EXPECT_TRUE(Near(deckout.l_len, l)) << "l_len";
        EXPECT_TRUE(Near(deckout.r_len, r)) << "r_len";
        EXPECT_TRUE(Near(deckout.punch_perimeter, t + b + l + r)) << "perimeter";
    }
};

TEST_F(PunchingTest, LoadInTheMiddleOfTheSlabHasAWholeRectangle) {
    // Along the span 0.2 + 2 * 0.10 = 0.40 m, across it 0.2 + 2 * 0.07 = 0.34 m: u = 1.48 m.
    PaIn::NumLoads(1);
    Concentrated(1, 1.5f, 4.9f);
    TraceOn();
    EXPECT_EQ(Perimeter(), 1);
    EXPECT_EQ(deckout.punch_crit_load, 1);
    EXPECT_TRUE(Near(deckout.punch_design, 21.6));
    ExpectSides(0.4, 0.4, 0.34, 0.34);
    EXPECT_EQ(pa_zero_perimeter(1), 0);
    EXPECT_TRUE(HasLine("   lc = 1  t_len = 0.4  b_len = 0.4"));
    EXPECT_TRUE(HasLine("             l_len = 0.34  r_len = 0.34"));
}

TEST_F(PunchingTest, LoadAgainstTheLeftSupport) {
    // XStart 0: no offset on the left (al = 0), the left side lies on the support line and
    // still counts. Sides along the span 0.1 + 0.2 = 0.3 m.
    PaIn::NumLoads(1);
    Concentrated(1, 0.0f, 4.9f);
    Perimeter();
    ExpectSides(0.3, 0.3, 0.34, 0.34);
}

TEST_F(PunchingTest, LoadWithinTheOffsetOfTheSlabEdgeIsOpenToIt) {
    // Far edge at 9.95 m, 0.05 m from the edge Y = 10 (< dy): no top side; the sides across
    // the span reach the edge: 0.07 + 0.05 + 0.2 = 0.32 m. u = 0 + 0.4 + 0.32 + 0.32 = 1.04.
    PaIn::NumLoads(1);
    Concentrated(1, 1.5f, 9.75f);
    Perimeter();
    ExpectSides(0.0, 0.4, 0.32, 0.32);
}

TEST_F(PunchingTest, PerimeterTurnsToTheEdgeWhereThatIsShorter) {
    // Load 0.2 x 0.2 at x 3.28 (far end 3.48, 0.02 m from the right support) and y 9.58 (far
    // edge 9.78, 0.22 m from the edge Y = 10). Top side offset 0.07, so it lies 0.15 m from the
    // edge. Left half 0.1 + 0.1 = 0.2 > 0.15: it runs straight to the edge, adding 0.15 to the
    // left side; right half 0.1 + 0.02 = 0.12 <= 0.15 stays. The bottom side is far from Y = 0.
    //   t = 0.12, b = 0.2 + 0.12 = 0.32, l = 0.15 + 0.34 = 0.49, r = 0.34; u = 1.27.
    PaIn::NumLoads(1);
    Concentrated(1, 3.28f, 9.58f);
    Perimeter();
    ExpectSides(0.12, 0.32, 0.49, 0.34);
}

TEST_F(PunchingTest, LargestLoadPerMetreOfPerimeterIsCriticalAndATieGoesToTheLowerNumber) {
    // Loads 1 and 2 alike in the open slab (21.6 / 1.48 each); load 3 not concentrated and
    // far heavier; load 4 alike but open to the edge Y = 10 (21.6 / 1.04), the largest.
    PaIn::NumLoads(4);
    Concentrated(1, 1.5f, 2.0f);
    Concentrated(2, 1.5f, 6.0f);
    AreaLoad(3, 1.5f, 0.2f, 4.0f, 0.2f, 1000.0, 0.0, 0.0, "N");
    Concentrated(4, 1.5f, 9.75f);
    EXPECT_EQ(Perimeter(), 3);
    EXPECT_EQ(deckout.punch_crit_load, 4);
    EXPECT_TRUE(Near(deckout.punch_perimeter, 1.04));

    PaIn::NumLoads(2);
    Perimeter();
    EXPECT_EQ(deckout.punch_crit_load, 1);
}

TEST_F(PunchingTest, LoadsWithoutLoadStillGiveACriticalLoadOfThisEvaluation) {
    // Every concentrated load carries nothing, so no load per metre exceeds 0. The critical
    // load is the first treated one (2), never the 5 an earlier design left.
    deckout.punch_crit_load = 5;
    deckout.punch_perimeter = 9.0f;
    PaIn::NumLoads(3);
    AreaLoad(1, 1.5f, 0.2f, 2.0f, 0.2f, 50.0, 0.0, 0.0, "N");
    Concentrated(2, 0.0f, 4.9f, 0.0, 0.0);
    Concentrated(3, 1.5f, 6.0f, 0.0, 0.0);
    EXPECT_EQ(Perimeter(), 2);
    EXPECT_EQ(deckout.punch_crit_load, 2);
    EXPECT_EQ(deckout.punch_design, 0.0f);
    ExpectSides(0.3, 0.3, 0.34, 0.34); // load 2 at the left support
}

TEST_F(PunchingTest, LoadWithoutPerimeterIsMarkedNotTreated) {
    // A 0 x 0 load at the edge of a slab of no width has nothing around it.
    deck::SlabWidth(0.0f);
    deckout.punch_crit_load = 3;
    PaIn::NumLoads(2);
    AreaLoad(1, 1.5f, 0.0f, 0.0f, 0.0f, 10.0, 0.0, 0.0, "N");
    AreaLoad(2, 1.5f, 0.0f, 0.0f, 0.0f, 10.0, 0.0, 0.0, "Y");
    EXPECT_EQ(Perimeter(), 0);
    EXPECT_EQ(pa_zero_perimeter(1), 0); // not concentrated: not looked at
    EXPECT_EQ(pa_zero_perimeter(2), 2);
    EXPECT_EQ(deckout.punch_crit_load, 3); // nothing treated: the results keep their values
}

TEST_F(PunchingTest, CapacityOfTheCriticalPerimeter) {
    // d = 130 - 60 = 70 mm; steel crossing: (0.4 + 0.4) * 0.96 * 1000 + (0.34 + 0.34) * 1500
    //   = 768 + 1020 = 1788 mm2; pct = 178800 / (1.48 * 70 * 1000) = 1.72587 %
    // vc = 1.72587^0.33333 * 0.79 * (400/70)^0.25 * (30/25)^0.33333 / 1.25 = 1.245526 N/mm2
    // vmax = min(0.8 * sqrt(30), 5) = 4.38178; face: 70 * 4.38178 * 2 * 0.4 = 245.380 kN;
    // perimeter: 1.245526 * 70 * 1.48 = 129.037 kN, the capacity.
    PaIn::NumLoads(1);
    Concentrated(1, 1.5f, 4.9f);
    int16_t treated = Perimeter();
    PunchingShearCapacity(treated);
    EXPECT_EQ(deckout.punch_d, 70.0f);
    EXPECT_TRUE(Near(deckout.punch_steel_area, 1788.0));
    EXPECT_TRUE(Near(deckout.punch_deck_pct, 1.7258687));
    EXPECT_TRUE(Near(deckout.punch_vc, 1.2455261));
    EXPECT_TRUE(Near(deckout.punch_capacity, 129.03651));
}

TEST_F(PunchingTest, CapacityLimitsOfDepthSteelAndGrade) {
    PaIn::NumLoads(1);
    AreaLoad(1, 1.5f, 0.02f, 4.9f, 0.02f, 0.0, 0.0, 0.0, "Y");
    deckout.punch_crit_load = 1;
    deckout.punch_perimeter = 1.48f;
    deckout.t_len = deckout.b_len = 0.4f;
    deckout.l_len = deckout.r_len = 0.34f;
    int16_t treated = 1;

    // Shallow: d = 5 mm, pct 178800 / (1.48 * 5000) = 24.2 -> 3; 400/5 = 80:
    // vc = 3^0.33333 * 0.79 * 80^0.25 * 1.2^0.33333 / 1.25 = 2.896823.
    deckout.Ds_curr = 65;
    PunchingShearCapacity(treated);
    EXPECT_EQ(deckout.punch_deck_pct, 3.0f);
    EXPECT_TRUE(Near(deckout.punch_vc, 2.8968225));

    // Deep, grade 50: d = 440 mm, 400/440 < 1 -> 1; pct 178800 / (1.48 * 440000) = 0.27457;
    // vc with grade 40: 0.27457^0.33333 * 0.79 * 1.6^0.33333 / 1.25 = 0.480444; perimeter
    // capacity 0.480444 * 440 * 1.48 = 312.87 kN. Face with the full grade 50:
    //   normal weight: min(0.8 * 7.0711, 5) = 5 -> 440 * 5 * 2 * 0.04 = 176 kN;
    //   lightweight:   min(0.63 * 7.0711, 4) = 4 -> 440 * 4 * 0.08 = 140.8 kN.
    deckout.Ds_curr = 500;
    deck::ConcreteGrade(50.0f);
    PunchingShearCapacity(treated);
    EXPECT_TRUE(Near(deckout.punch_vc, 0.48044385));
    EXPECT_TRUE(Near(deckout.punch_capacity, 176.0));
    deck::ConcreteType(1);
    PunchingShearCapacity(treated);
    EXPECT_TRUE(Near(deckout.punch_capacity, 140.8));
}

TEST_F(PunchingTest, NoTreatedLoadLeavesTheCapacityZeroAndPasses) {
    PaIn::NumLoads(1);
    AreaLoad(1, 1.5f, 0.2f, 4.9f, 0.2f, 100.0); // not concentrated
    PunchingShearLoop();
    EXPECT_EQ(deckout.punch_capacity, 0.0f);
    EXPECT_EQ(deckout.punch_design, 0.0f);
    EXPECT_EQ(deckout.check_failed.str(), "N");
    EXPECT_EQ(last_run(kLastRunPunching), (ConfigPair{1.0f, 130.0f}));
}

TEST_F(PunchingTest, FailingCheckDeepensTheSlabOnly) {
    // 140 kN (2187.5 kN/m2 temporary on 0.2 x 0.2). Capacities from the formulas above at
    // 130, 135 and 140 mm: 129.037, 136.411, 143.838 kN. Passes at 140 mm, gauge unchanged.
    deck::AnalysisAndDesign("Y");
    PaIn::NumLoads(1);
    Concentrated(1, 1.5f, 4.9f, 0.0, 2187.5);
    TraceOn();
    PunchingShearLoop();
    EXPECT_EQ(deckout.Ds_curr, 140);
    EXPECT_FLOAT_EQ(deckout.gauge_curr, 1.0f);
    EXPECT_FLOAT_EQ(deckout.punch_design, 140.0f);
    EXPECT_FLOAT_EQ(deckout.punch_capacity, 143.838f);
    EXPECT_EQ(runrpt, 1);
    EXPECT_EQ(deckout.check_failed.str(), "N");
    EXPECT_EQ(last_run(kLastRunPunching), (ConfigPair{1.0f, 140.0f}));
    EXPECT_TRUE(HasLine("    Punching shear capacity Pass/Fail = F"));
    EXPECT_TRUE(HasLine("      modify slab only? Y"));
    EXPECT_TRUE(HasLine("    Punching shear capacity Pass/Fail = P"));
}

TEST_F(PunchingTest, FailingAtTheMaximumDepthEndsFailedWithoutAHeavierGauge) {
    // 200 kN exceeds even the 158.865 kN of 150 mm.
    deck::AnalysisAndDesign("Y");
    PaIn::NumLoads(1);
    Concentrated(1, 1.5f, 4.9f, 0.0, 3125.0);
    PunchingShearLoop();
    EXPECT_EQ(deckout.Ds_curr, 150);
    EXPECT_FLOAT_EQ(deckout.gauge_curr, 1.0f);
    EXPECT_FLOAT_EQ(deckout.punch_capacity, 158.865f);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
    EXPECT_EQ(last_run(kLastRunPunching), (ConfigPair{1.0f, 150.0f}));

    // Analysis only: one evaluation at the entered depth.
    deck::AnalysisAndDesign("N");
    deckout.Ds_curr = 130;
    PunchingShearLoop();
    EXPECT_EQ(deckout.Ds_curr, 130);
    EXPECT_FLOAT_EQ(deckout.punch_capacity, 129.037f);
}

} // namespace
