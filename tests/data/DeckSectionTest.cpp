#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "data/generator/DeckSection.h"

using namespace refdata;

namespace {

// A symmetric trapezoidal profile whose flats are stocky enough to be fully effective:
// pitch 100, depth 50, trough 70 wide at the top and 30 at the bottom, so pan and crest are
// both 30 mm flats. With a 1.04 gauge and a 0.04 coat the core is 1.00 mm; the centre line
// rises 49 mm and each web runs 20 mm across, so a web is sqrt(49^2 + 20^2) = 52.924 mm long.
ProfileGeometry Stocky() {
    ProfileGeometry g;
    g.name = "TEST";
    g.pitch_mm = 100;
    g.nominalDepth_mm = 50;
    g.overallDepth_mm = 50;
    g.troughTop_mm = 70;
    g.troughBottom_mm = 30;
    g.developedLength_mm = 30 + 30 + 2 * std::hypot(49.0, 20.0);
    return g;
}

} // namespace

TEST(DeckSection, WinterFactorAtItsLimitsAndBeyond) {
    // fy = 235 gives eps = 1: the plate is fully effective up to b/t = 0.673 x 56.8 = 38.2;
    // at b/t = 113.6 the slenderness is 2 and rho = (2 - 0.22) / 4 = 0.445.
    EXPECT_DOUBLE_EQ(EffectiveWidthFactor(38.0, 1.0, 235), 1.0);
    EXPECT_NEAR(EffectiveWidthFactor(113.6, 1.0, 235), 0.445, 1e-9);
    // A stronger steel buckles sooner: eps = sqrt(235/350) = 0.8194, slenderness 2.441,
    // rho = (2.441 - 0.22) / 2.441^2 = 0.3727.
    EXPECT_NEAR(EffectiveWidthFactor(113.6, 1.0, 350), 0.3727, 1e-4);
}

TEST(DeckSection, StockySectionMatchesHandCalculation) {
    const auto p = ComputeDeckSection(Stocky(), {1.04, 0.04, 235});
    EXPECT_NEAR(p.coreThickness_mm, 1.00, 1e-12);
    EXPECT_NEAR(p.troughsPerMetre, 10.0, 1e-12);
    // A = t (30 + 30 + 2 x 52.924) x 10 = 1658.5 mm2/m
    EXPECT_NEAR(p.area_mm2_per_m, 1658.5, 0.1);
    // Webs and crest: (105.848 + 30) x 10 = 1358.5 mm2/m
    EXPECT_NEAR(p.fireArea_mm2_per_m, 1358.5, 0.1);
    // Equal flats at 0.5 and 49.5 mm: the centroid is at mid-depth.
    EXPECT_NEAR(p.neutralAxis_mm, 25.0, 1e-9);
    // I = t [2 x 30 x 24.5^2 + 2 x 52.9245 x 49^2 / 12] x 10 = (36015 + 21178.6) x 10
    EXPECT_NEAR(p.inertiaGross_mm4_per_m, 571936, 1);
    EXPECT_NEAR(p.inertiaSagging_mm4_per_m, p.inertiaGross_mm4_per_m, 1e-6);
    // M = fy I / z_max = 235 x 571936 / 25 / 1e6 = 5.376 kNm/m, the same both ways.
    EXPECT_NEAR(p.momentSagging_kNm_per_m, 5.376, 0.001);
    EXPECT_NEAR(p.momentHogging_kNm_per_m, 5.376, 0.001);
    // Concrete (70 + 30) / 2 x 50 x 10 / 1e6 = 0.025 m3/m2; widths per metre 700 and 300.
    EXPECT_NEAR(p.concreteInTroughs_m3_per_m2, 0.025, 1e-12);
    EXPECT_NEAR(p.troughTopPerMetre_mm, 700, 1e-9);
    EXPECT_NEAR(p.troughBottomPerMetre_mm, 300, 1e-9);
    // Steel 1658.5e-6 x 7850 x 9.81e-3 = 0.12772; zinc 0.04e-3 x 1.65848 x 7140 x 9.81e-3 =
    // 0.00465 kN/m2.
    EXPECT_NEAR(p.weight_kN_per_m2, 0.13236, 1e-4);
}

TEST(DeckSection, SlenderCompressedFlangeLowersTheMomentOnItsOwnSide) {
    // Crest 80 mm wide (b/t 80, rho = 0.51 at 350 N/mm2) over a stocky 30 mm pan: sagging puts
    // the wide crest in compression and loses part of it; hogging keeps it all in tension.
    ProfileGeometry g = Stocky();
    g.pitch_mm = 150;
    g.developedLength_mm = 30 + 80 + 2 * std::hypot(49.0, 20.0);
    const auto p = ComputeDeckSection(g, {1.04, 0.04, 350});
    EXPECT_LT(p.inertiaSagging_mm4_per_m, p.inertiaGross_mm4_per_m);
    EXPECT_NEAR(p.inertiaHogging_mm4_per_m, p.inertiaGross_mm4_per_m, 1e-6);
    EXPECT_LT(p.momentSagging_kNm_per_m, p.momentHogging_kNm_per_m);

    // Two stiffeners split the crest into three 26.7 mm panels that are fully effective again;
    // their folds lengthen the section.
    g.crestStiffeners = 2;
    g.developedLength_mm += 12;
    const auto stiffened = ComputeDeckSection(g, {1.04, 0.04, 350});
    EXPECT_NEAR(stiffened.inertiaSagging_mm4_per_m, stiffened.inertiaGross_mm4_per_m, 1e-6);
    EXPECT_GT(stiffened.momentSagging_kNm_per_m, p.momentSagging_kNm_per_m);
}

TEST(DeckSection, ReEntrantProfileHasNarrowerTroughTop) {
    // Dovetail: 115 mm between the rib tops, 135 mm of pan. Webs lean 10 mm over 49.04 mm.
    ProfileGeometry g;
    g.name = "RE";
    g.pitch_mm = 150;
    g.nominalDepth_mm = g.overallDepth_mm = 50;
    g.troughTop_mm = 115;
    g.troughBottom_mm = 135;
    g.panStiffeners = 1;
    g.developedLength_mm = 135 + 35 + 2 * std::hypot(49.04, 10.0) + 4;
    EXPECT_NEAR(StiffenerLength_mm(g, 0.96), 4.0, 1e-9);
    const auto p = ComputeDeckSection(g, {1.00, 0.04, 350});
    EXPECT_LT(p.troughTopPerMetre_mm, p.troughBottomPerMetre_mm);
    // The wide pan holds the centroid low.
    EXPECT_LT(p.neutralAxis_mm, 25.0);
    EXPECT_NEAR(p.area_mm2_per_m, 0.96 * g.developedLength_mm * 1000 / 150, 1e-6);
}

TEST(DeckSection, RefusesGeometryThatCannotBeASection) {
    ProfileGeometry shortSheet = Stocky();
    shortSheet.developedLength_mm -= 5; // shorter than its flats and webs
    EXPECT_THROW(ComputeDeckSection(shortSheet, {1.04, 0.04, 235}), std::invalid_argument);

    ProfileGeometry foldsNowhere = Stocky();
    foldsNowhere.developedLength_mm += 10; // folds but no stiffener drawn
    EXPECT_THROW(ComputeDeckSection(foldsNowhere, {1.04, 0.04, 235}), std::invalid_argument);

    ProfileGeometry wideTrough = Stocky();
    wideTrough.troughTop_mm = 100; // no crest left
    EXPECT_THROW(ComputeDeckSection(wideTrough, {1.04, 0.04, 235}), std::invalid_argument);

    EXPECT_THROW(ComputeDeckSection(Stocky(), {0.04, 0.04, 235}), std::invalid_argument);
    EXPECT_THROW(ComputeDeckSection(Stocky(), {1.04, 0.04, 0}), std::invalid_argument);
}
