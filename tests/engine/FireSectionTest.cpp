#include <cmath>
#include <gtest/gtest.h>

#include "engine/FireSection.h"
#include "enginedata/EngineData.h"
#include "tests/engine/FireFixture.h"

using namespace firetest;
using basVxDsn::deckout;

namespace {

class FireSection : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputs();
        StraightTroughDeck();
        deckout.Ds_curr = 130;
        Mesh("A142", 142, 6);
        // 250 deg C everywhere: every retention factor is 1 (1.57 - 0.475 for steel, 1.175 for
        // normal-weight concrete, both above 1).
        FlatTemperatures(250);
    }
    static float Factor(float y, const char *kind) { return basVxDsn::FireStrengthFactor(y, kind); }
};

TEST_F(FireSection, TemperaturesInterpolateExtrapolateAndHold) {
    Temperatures({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
    EXPECT_FLOAT_EQ(basVxDsn::FireTemperature(25.0f), 250.0f);   // 200 + 100 x 5/10
    EXPECT_FLOAT_EQ(basVxDsn::FireTemperature(5.0f), 50.0f);     // 10-20 mm segment extended
    EXPECT_FLOAT_EQ(basVxDsn::FireTemperature(150.0f), 1000.0f); // above 100 mm: T at 100
    EXPECT_FLOAT_EQ(basVxDsn::FireTemperature(100.0f), 1000.0f);
}

TEST_F(FireSection, RetentionFactorsAreClippedToZeroToOne) {
    Temperatures({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
    EXPECT_FLOAT_EQ(Factor(40, "R"), 0.81f); // 1.57 - 0.0019 x 400
    EXPECT_FLOAT_EQ(Factor(20, "R"), 1.0f);  // 1.19 at 200 deg C
    EXPECT_FLOAT_EQ(Factor(90, "R"), 0.0f);  // -0.14 at 900 deg C
    EXPECT_FLOAT_EQ(Factor(50, "C"), 0.73f); // 1.62 - 0.00178 x 500
    EXPECT_FLOAT_EQ(Factor(50, "X"), 0.0f);
    deck::ConcreteType(1);
    EXPECT_FLOAT_EQ(Factor(50, "C"), 1.0f); // 2.0 - 0.002 x 500
    EXPECT_FLOAT_EQ(Factor(70, "C"), 0.6f); // 2.0 - 0.002 x 700
}

TEST_F(FireSection, SingleSpanMeshOnly) {
    // Not the continuous case: cover min(25, 130-60-12, 130-12) = 25, dm = 28; mesh at
    // 460 N/mm2, all of it (factors 1): Ftm = 142 x 460 = 65320 N; no deck force.
    // fc = 30 / 1.3 x 0.67; x = Ftm / (fc 1000); Ms = (dm - x/2) Ftm / 10^6.
    float Ms = 0, dmh = 0;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    const double fc = 30.0 / 1.3 * 0.67;
    const double x = 65320.0 / (fc * 1000.0);
    EXPECT_NEAR(Ms, (28.0 - x / 2.0) * 65320.0 / 1e6, 2e-6);
    EXPECT_FLOAT_EQ(dmh, 28.0f);
    EXPECT_FLOAT_EQ(basVxDsn::Ftm, 65320.0f);
    EXPECT_FLOAT_EQ(basVxDsn::Ftm_hog, 65320.0f);
}

TEST_F(FireSection, ContinuousSlabCountsTheDeckAndTheStrongerMesh) {
    // Double span, 1 h within the deck's 1.5 h, no bars, no props: dss = 140, cover
    // min(45, 140-60-12) = 45, dm = 48, dmh = 3 + min(35, 130-60-12) = 38. Deck force
    // 1000 x 300 x 0.12 = 36000, mesh 142 x 600 = 85200, fc = 40 x 0.67 = 26.8.
    deck::NumberOfSpans(2);
    Temperatures({250, 250, 250, 250, 250, 250, 250, 250, 250, 250});
    float Ms = 0, dmh = 0;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    double x = 121200.0 / 26800.0;
    EXPECT_NEAR(Ms, ((140 - 30 - x / 2) * 36000.0 + (48 - x / 2) * 85200.0) / 1e6, 5e-6);
    EXPECT_FLOAT_EQ(dmh, 38.0f);
    EXPECT_FLOAT_EQ(basVxDsn::Ftm_hog, 85200.0f);

    // Propped: the slab is taken at its own depth, cover min(35, 58) = 35, dm = dmh = 38.
    deck::NumberOfProps(1);
    basVxDsn::FireSaggingMoment(Ms, dmh);
    EXPECT_NEAR(Ms, ((130 - 30 - x / 2) * 36000.0 + (38 - x / 2) * 85200.0) / 1e6, 5e-6);
    EXPECT_FLOAT_EQ(dmh, 38.0f);

    // Above the deck's rating limit the single-span rules apply again.
    deck::qs_fire_rate(2.0f);
    Temperatures({250, 250, 250, 250, 250, 250, 250, 250, 250, 250});
    basVxDsn::FireSaggingMoment(Ms, dmh);
    x = 65320.0 / (30.0 / 1.3 * 0.67 * 1000.0);
    EXPECT_NEAR(Ms, (28.0 - x / 2.0) * 65320.0 / 1e6, 2e-6);
}

struct DeckForceCase {
    float rate;
    const char *shape;
    double fraction;
};

TEST_F(FireSection, DeckForceByRatingAndShape) {
    // Steel fibres: no mesh force, so FT is the deck force 1000 x 300 x f alone and
    // Ms = (140 - 30 - x/2) x Ftd / 10^6 with x = Ftd / 26800.
    deck::NumberOfSpans(2);
    fire::ReinforcementType(1);
    basVxDsn::deckran.fire_rating_limit = 3.0f;
    for (const DeckForceCase c : {DeckForceCase{1.0f, "T", 0.12}, DeckForceCase{1.0f, "R", 0.13},
                                  DeckForceCase{1.5f, "T", 0.07}, DeckForceCase{1.5f, "R", 0.08},
                                  DeckForceCase{2.0f, "T", 0.03}, DeckForceCase{2.0f, "R", 0.035},
                                  DeckForceCase{2.5f, "T", 0.0}}) {
        deck::qs_fire_rate(c.rate);
        deck::ProfileType(c.shape);
        FlatTemperatures(250);
        float Ms = 0, dmh = 0;
        basVxDsn::FireSaggingMoment(Ms, dmh);
        const double Ftd = 300000.0 * c.fraction;
        const double x = Ftd / 26800.0;
        EXPECT_NEAR(Ms, (110.0 - x / 2.0) * Ftd / 1e6, 5e-6) << c.rate << c.shape;
        EXPECT_EQ(basVxDsn::Ftm, 0.0f);
        EXPECT_EQ(basVxDsn::Ftm_hog, 0.0f);
    }
}

TEST_F(FireSection, BlockDeeperThanTheToppingScalesTheTensions) {
    // Ds 80, one 16 mm bar per trough 30 mm up: cover min(25, 8, 80-30-8-12) = 8, dm = 11.
    // Straight troughs: the bar is 50 mm from the web, so u = min(50, 30) = 30 (factor 1);
    // Ftb = 16^2 x 5 x 3.1416 x 460 / 4. FT / fc exceeds the 20 mm topping: x = 20,
    // Fc = 20 fc 1000, and each tension is scaled by Fc / FT.
    deckout.Ds_curr = 80;
    deckout.nbars_curr = 1;
    deckout.bar_dia_curr = 16;
    fire::BarHeight(30);
    fire::BarYield(460);
    float Ms = 0, dmh = 0;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    const double Ftb = 256.0 * 5 * 3.1416 * 460 / 4;
    const double Ftm = 65320.0;
    const double fc = 30.0 / 1.3 * 0.67;
    const double Fc = 20 * fc * 1000;
    const double expected = ((80 - 30 - 10) * Ftb + (11 - 10) * Ftm) * Fc / (Ftb + Ftm) / 1e6;
    EXPECT_NEAR(Ms, expected, expected * 2e-6);
}

TEST_F(FireSection, MeshInsideTheBlockIsSetAsideOnce) {
    // Two 25 mm bars at 50 mm centres, 40 mm up: x = 100 - 50, a = 25, u = 25 (factor 1);
    // Ftb = 625 x 2 x 5 x 3.1416 x 460 / 4 = 2258025 N. The block fills the 70 mm topping
    // (x/2 = 35 >= dm = 28), so the mesh is set aside: FT = Ftb, Fc = 70 fc 1000 and
    // Ms = (130 - 40 - 35) x Fc / 10^6.
    deckout.nbars_curr = 2;
    deckout.bar_dia_curr = 25;
    fire::BarHeight(40);
    fire::BarCentres(50);
    float Ms = 0, dmh = 0;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    const double Fc = 70 * (30.0 / 1.3 * 0.67) * 1000;
    EXPECT_NEAR(Ms, 55.0 * Fc / 1e6, 2e-5);
    EXPECT_EQ(basVxDsn::Ftm, 0.0f);
    EXPECT_FLOAT_EQ(basVxDsn::Ftm_hog, 65320.0f); // hogging keeps the mesh force
}

TEST_F(FireSection, HoggingStripsBalanceTheMesh) {
    // Continuous, unpropped: T = Ftm_hog = 85200 N, dmh = 38. A straight trough 100 mm wide
    // less 9.5 mm each side: 81 mm in 20 segments of 4.05 mm, each 40 x 0.67 x 4.05 = 108.54,
    // so a strip carries 2170.8 N/mm, 10854 N per metre for 5 troughs. Seven whole strips at
    // levers 82 ... 76 (strip j at 92 - (j + 9)), then 9222 N of strip 8 over e = 9222/10854
    // mm from its bottom at lever 76 - e/2 - 0.5.
    deck::NumberOfSpans(2);
    FlatTemperatures(250);
    float Ms = 0, dmh = 0, Mh = 0;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    int one = 1;
    EXPECT_NEAR(basVxDsn::FireHoggingStrips(one), 2170.8f, 1e-3);
    basVxDsn::FireHoggingMoment(Mh, dmh);
    const double e = 9222.0 / 10854.0;
    const double expected =
        (10854.0 * (82 + 81 + 80 + 79 + 78 + 77 + 76) + (76 - e / 2 - 0.5) * 9222.0) / 1e6;
    EXPECT_NEAR(Mh, expected, 1e-5);
}

// Troughs 140 mm wide at the top and 100 mm at the bottom over the 60 mm depth: web offset
// o = 20 mm, web angle atan(20/60), cos = 3 / sqrt(10) = 0.948683.
static void SlopedWebs() {
    basVxDsn::deckran.min_trough_top = 140;
    basVxDsn::deckran.min_trough_bot = 100;
}

TEST_F(FireSection, BarAxisDistanceIsMeasuredSquareToTheSlopedWeb) {
    // Two 12 mm bars at 80 mm centres, 30 mm up, steel fibres (no mesh force), single span (no
    // deck force). x = 100 - 80 = 20, a = 30 x 20/60 + 20/2 = 20, a cos = 18.9737 < 30, so
    // u = 18.9737; T = 800 - 100 x 8.9737/10 = 710.263 deg C, factor 1.57 - 0.0019 T = 0.2205.
    // Ftb = 12^2 x 2 x 5 x 3.1416 x 460 x 0.2205 / 4 = 114714.7 N; the block (x = 7.419 mm)
    // stays at 50 and 237 deg C, factor 1; Ms = (130 - 30 - x/2) x Ftb / 10^6 = 11.0459.
    SlopedWebs();
    fire::ReinforcementType(1);
    deckout.nbars_curr = 2;
    deckout.bar_dia_curr = 12;
    fire::BarHeight(30);
    fire::BarCentres(80);
    fire::BarYield(460);
    Temperatures({800, 700, 600, 500, 400, 300, 200, 100, 50, 50});
    float Ms = 0, dmh = 0;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    EXPECT_NEAR(Ms, 11.0459, 2e-4);
}

TEST_F(FireSection, HoggingStripNarrowsWithTheSlopedWebAndCoolsAwayFromIt) {
    // Strip 31 (40 mm up), continuous mesh case (40 N/mm2, gamma 1.0); temperatures 10 x height.
    // off = 20 x 40/60 = 13.333; width less 9.5/cos each side: (13.333 - 10.0139) x 2 + 100 =
    // 106.639, sw = 5.33195. Segment distances t = (sw/2 + 10.0139 + sw (i-1)) x cos: 12.03,
    // 17.09, 22.15, 27.20, 32.26, 37.32, then above 40 (u = 40). Concrete factors 1.62 -
    // 0.0178 u: 1 for the first five, 0.95569 at 37.32, 0.908 at 40.
    // Force = 2 x 26.8 x sw x (5 + 0.95569 + 4 x 0.908) = 2740.09 N/mm.
    SlopedWebs();
    deck::NumberOfSpans(2);
    Temperatures({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
    int n = 31;
    EXPECT_NEAR(basVxDsn::FireHoggingStrips(n), 2740.09, 0.02);
}

TEST_F(FireSection, NoMeshForceGivesNoHoggingCapacity) {
    deck::NumberOfSpans(2);
    basVxDsn::Ftm_hog = 0;
    float Mh = 1.0f, dmh = 38;
    basVxDsn::FireHoggingMoment(Mh, dmh);
    EXPECT_EQ(Mh, 0.0f);
}

TEST_F(FireSection, TroughConcreteRunsOutAtTheTopOfTheTroughs) {
    // nmax = 60 - 9 = 51 strips; a tension far beyond them yields the moment of all strips.
    deck::NumberOfSpans(2);
    basVxDsn::Ftm_hog = 1e9f;
    float Mh = 0, dmh = 38;
    basVxDsn::FireHoggingMoment(Mh, dmh);
    double expected = 0;
    for (int j = 1; j <= 51; ++j)
        expected += 10854.0 * (92 - (j + 9));
    EXPECT_NEAR(Mh, expected / 1e6, 5e-4);
}

TEST_F(FireSection, NoTemperatureProfileForTheRatingMeansNoCapacity) {
    deck::NumberOfSpans(2);
    basVxDsn::mindepth_rec_matched = false; // the lookup found nothing for this rating
    float Ms = 1, dmh = 0, Mh = 1;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    basVxDsn::FireHoggingMoment(Mh, dmh);
    EXPECT_EQ(Ms, 0.0f);
    EXPECT_EQ(Mh, 0.0f);

    // A record of another rating is not borrowed either.
    FlatTemperatures(250);
    deck::qs_fire_rate(1.5f);
    basVxDsn::FireSaggingMoment(Ms, dmh);
    EXPECT_EQ(Ms, 0.0f);
}

TEST_F(FireSection, ConcreteTooHotToCarryStressGivesZeroNotNaN) {
    // 1000 deg C: steel and concrete factors 0; the deck force remains but the block has no
    // strength.
    deck::NumberOfSpans(2);
    FlatTemperatures(1000);
    float Ms = 1, dmh = 0, Mh = 1;
    basVxDsn::FireSaggingMoment(Ms, dmh);
    EXPECT_EQ(Ms, 0.0f);
    basVxDsn::FireHoggingMoment(Mh, dmh);
    EXPECT_TRUE(std::isfinite(Mh));
    EXPECT_EQ(Mh, 0.0f);
}

} // namespace
