#pragma once
// Temperatures in a concrete slab heated on its soffit by the standard fire, from a
// one-dimensional heat-transfer model (see the data README for the model and its sources).

#include <array>
#include <cstdint>
#include <vector>

namespace refdata {

// Temperatures of a flat normal-weight slab of the given thickness, exposed on its soffit:
// profiles[k][i] is the temperature (deg C) at i * GridStep_mm above the soffit after
// minutes[k] minutes of fire. minutes must be ascending.
struct SlabHeating {
    static constexpr double GridStep_mm = 2.0;
    std::vector<std::vector<double>> profiles;
    std::vector<double> unexposedRise_K; // rise of the unexposed face above ambient, per time
};
SlabHeating HeatFlatSlab(double thickness_mm, const std::vector<double> &minutes);

// Linear interpolation in one profile; heights beyond the slab take the unexposed face.
double TemperatureAt(const std::vector<double> &profile, double height_mm);

// The ten temperatures of one minimum-depth record, at 10, 20, ... 100 mm above the soffit,
// rounded to whole degrees. shape 'T' or 'R', lightweight true for LW concrete.
using RecordTemperatures = std::array<int16_t, 10>;
RecordTemperatures TemperaturesForRecord(const std::vector<double> &flatSlabProfile, char shape,
                                         bool lightweight);

// Heights in the flat normal-weight slab that stand for a height in a trough of the given
// shape and concrete: a trapezoidal rib is heated through its sloping webs as well as its
// soffit, and lightweight concrete insulates as a normal-weight slab 1/0.9 times as thick.
double EquivalentFlatHeight_mm(double height_mm, char shape, bool lightweight);

// Thickness of the flat normal-weight slab that keeps the same insulation as the given depth
// of lightweight (or normal-weight) concrete.
double EquivalentFlatThickness_mm(double depth_mm, bool lightweight);

// Slab thickness used for the record temperatures: thick enough that the unexposed face does
// not disturb the profile within 100 mm of the soffit.
inline constexpr double RecordSlabThickness_mm = 200.0;

} // namespace refdata
