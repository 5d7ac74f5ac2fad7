#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/generator/SlabTemperatures.h"

using namespace refdata;

namespace {
constexpr double InsulationLimit_K = 140.0; // mean rise of the unexposed face
}

// The heat model against the insulation thicknesses that EN 1992-1-2 tabulates for plain
// normal-weight slabs (60, 80, 100, 120, 150 and 175 mm for 30 to 240 minutes): a slab of the
// tabulated thickness must keep its unexposed face within 140 K, and one a fifth thinner must
// not (the tabulated values are rounded up, so the model's own limit lies in between).
TEST(SlabTemperatures, InsulationMatchesTabulatedSlabThicknesses) {
    struct Case {
        double minutes, thickness_mm;
    };
    for (const Case c : {Case{30, 60}, Case{60, 80}, Case{90, 100}, Case{120, 120}, Case{180, 150},
                         Case{240, 175}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_LE(HeatFlatSlab(c.thickness_mm, {c.minutes}).unexposedRise_K[0], InsulationLimit_K);
        EXPECT_GT(HeatFlatSlab(0.8 * c.thickness_mm, {c.minutes}).unexposedRise_K[0],
                  InsulationLimit_K);
    }
}

TEST(SlabTemperatures, ProfileFallsInwardAndStaysBelowTheFire) {
    const SlabHeating h = HeatFlatSlab(200, {30, 60, 120});
    // Standard fire curve 20 + 345 log10(8t + 1): 842, 945 and 1049 deg C.
    const double gas[] = {841.8, 945.3, 1049.0};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto &p = h.profiles[k];
        EXPECT_LT(p.front(), gas[k]);
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_LE(p[i], p[i - 1]) << "at " << i * SlabHeating::GridStep_mm << " mm";
        EXPECT_GE(p.back(), 20.0);
    }
    // Heating goes on: every point is hotter at a later time.
    for (std::size_t i = 0; i < h.profiles[0].size(); ++i)
        EXPECT_GE(h.profiles[2][i], h.profiles[0][i]);
}

TEST(SlabTemperatures, InterpolatesBetweenGridPoints) {
    const std::vector<double> profile = {500, 400, 300};
    EXPECT_DOUBLE_EQ(TemperatureAt(profile, 1.0), 450); // half way from 0 to 2 mm
    EXPECT_DOUBLE_EQ(TemperatureAt(profile, 3.0), 350);
    EXPECT_DOUBLE_EQ(TemperatureAt(profile, 50.0), 300); // beyond the slab: unexposed face
}

TEST(SlabTemperatures, TroughShapeAndConcreteShiftTheProfile) {
    // A trapezoidal rib is hotter at a given height than a flat soffit, lightweight concrete
    // cooler than normal weight.
    const auto flat = HeatFlatSlab(RecordSlabThickness_mm, {60}).profiles[0];
    const auto rNW = TemperaturesForRecord(flat, 'R', false);
    const auto tNW = TemperaturesForRecord(flat, 'T', false);
    const auto rLW = TemperaturesForRecord(flat, 'R', true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(tNW[i], rNW[i]);
        EXPECT_LT(rLW[i], rNW[i]);
    }
    // The re-entrant normal-weight record is the flat slab itself at 10, 20, ... 100 mm.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rNW[i], std::lround(flat[5 * (i + 1)]));
}
