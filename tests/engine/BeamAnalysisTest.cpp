// The 100-station beam analysis against closed-form results for a simply supported beam.
// E = 210 kN/mm2; span 4 m = 4000 mm; I = 1e8 mm4; q = 0.01 kN/mm (10 kN/m).

#include <cmath>

#include "engine/BeamAnalysis.h"
#include "tests/engine/CompositeFixture.h"

namespace {

using namespace basVxDsn;
using compositetest::CompositeTest;

constexpr double kL = 4000.0, kE = 210.0, kI = 1.0e8, kQ = 0.01;

class Beam : public CompositeTest {
protected:
    void SetUp() override {
        CompositeTest::SetUp();
        wload = {};
        wlen = {};
        wstart = {};
    }
    static void Slot(int j, float q, float from, float len) {
        wload(j) = q;
        wstart(j) = from;
        wlen(j) = len;
    }
};

TEST_F(Beam, FullSpanLoadMatchesTheClosedFormDeflectionAndMoment) {
    Slot(1, float(kQ), 0.0f, float(kL));
    const BeamAnalysisResult r = AnalyseBeam(1, float(kI));
    // 5 q L^4 / (384 E I) = 1.5873 mm; q L^2 / 8 = 20000 kNmm.
    const double exact = 5.0 * kQ * std::pow(kL, 4) / (384.0 * kE * kI);
    EXPECT_NEAR(r.defl_mm, exact, exact * 0.0005);
    EXPECT_TRUE(r.defl_station == 50 || r.defl_station == 51) << r.defl_station;
    EXPECT_NEAR(r.max_moment_kNmm, kQ * kL * kL / 8.0, kQ * kL * kL / 8.0 * 0.0005);
    // End shears are the reactions q L / 2 = 20 kN, one each way.
    EXPECT_NEAR(r.max_pos_shear_kN, 20.0f, 1e-3f);
    EXPECT_EQ(r.max_pos_shear_station, 1);
    EXPECT_NEAR(r.max_neg_shear_kN, -20.0f, 1e-3f);
    EXPECT_EQ(r.max_neg_shear_station, 100);

    float defl = 0;
    int16_t n = 1;
    float inertia = float(kI);
    BeamAnalysis(n, defl, inertia);
    EXPECT_EQ(defl, r.defl_mm);
}

TEST_F(Beam, CentralPatchLoadMatchesTheClosedFormMidSpanDeflection) {
    // Patch of length c = 2000 mm centred on the span: w c (8 L^3 - 4 L c^2 + c^3) / (384 E I)
    // = 1.13095 mm. Its edges fall between stations, so allow 0.5 %.
    const double c = 2000.0;
    Slot(1, float(kQ), 1000.0f, float(c));
    const BeamAnalysisResult r = AnalyseBeam(1, float(kI));
    const double exact =
        kQ * c * (8 * std::pow(kL, 3) - 4 * kL * c * c + std::pow(c, 3)) / (384.0 * kE * kI);
    EXPECT_NEAR(r.defl_mm, exact, exact * 0.005);
}

TEST_F(Beam, SlotsAddUp) {
    // Two half-span slots give the full-span load's result.
    Slot(1, float(kQ), 0.0f, float(kL));
    const float whole = AnalyseBeam(1, float(kI)).defl_mm;
    Slot(1, float(kQ), 0.0f, float(kL / 2));
    Slot(2, float(kQ), float(kL / 2), float(kL / 2));
    EXPECT_NEAR(AnalyseBeam(2, float(kI)).defl_mm, whole, whole * 1e-4);
}

TEST_F(Beam, NoLoadNoSpanAndNoStiffness) {
    EXPECT_EQ(AnalyseBeam(1, float(kI)).defl_mm, 0.0f); // empty slot: nothing bends
    Slot(1, float(kQ), 0.0f, float(kL));
    // A loaded section without stiffness deflects beyond any limit, as a finite number.
    EXPECT_EQ(AnalyseBeam(1, 0.0f).defl_mm, kUnstiffenedDeflection_mm);
    deck::qs_inp_span(0.0f);
    EXPECT_EQ(AnalyseBeam(1, float(kI)).defl_mm, 0.0f);
}

} // namespace
