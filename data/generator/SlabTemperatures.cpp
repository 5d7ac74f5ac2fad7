/*
 * Simulates one-dimensional heat flow through a flat concrete slab whose underside faces the
 * standard fire and whose top loses heat to ambient air. HeatFlatSlab advances an explicit
 * finite-difference grid through ascending times and keeps a snapshot at each. TemperatureAt
 * interpolates a snapshot at a height above the exposed face. TemperaturesForRecord samples ten
 * heights, each scaled first by EquivalentFlatHeight_mm.
 */
#include "data/generator/SlabTemperatures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace refdata {
namespace {

constexpr double Ambient_C = 20.0;
constexpr double StefanBoltzmann = 5.67e-8; // W/m2K4
constexpr double ExposedConvection = 25.0;  // W/m2K, standard fire curve
constexpr double ConcreteEmissivity = 0.7;
constexpr double UnexposedCoefficient = 9.0; // W/m2K, convection and radiation together
constexpr double TimeStep_s = 0.5;

// Scale factors on height (see EquivalentFlatHeight_mm).
constexpr double TrapezoidalRibFactor = 0.8;
constexpr double LightweightFactor = 0.9;

// Standard fire curve: gas temperature after t minutes.
double StandardFire_C(double minutes) {
    // At 60 minutes log10(481) is about 2.68, giving roughly 945 deg C.
    return 20.0 + 345.0 * std::log10(8.0 * minutes + 1.0);
}

// Siliceous normal-weight concrete: lower limit of thermal conductivity, specific heat with a
// moisture content of 1.5 % by weight (the peak between 100 and 115 deg C), and the density
// that falls as the water leaves. Reference density 2300 kg/m3.
double Conductivity(double t) {
    const double x = t / 100.0;
    return 1.36 - 0.136 * x + 0.0057 * x * x;
}

// Specific heat times density. Both are continuous except the moisture step in specific heat at
// 100 deg C.
double VolumetricHeat(double t) {
    double c;
    if (t <= 100)
        c = 900;
    else if (t <= 115)
        c = 1470;
    else if (t <= 200)
        c = 1470 - (t - 115) * (470.0 / 85.0);
    else if (t <= 400)
        c = 1000 + (t - 200) / 2;
    else
        c = 1100;
    double rho;
    if (t <= 115)
        rho = 2300;
    else if (t <= 200)
        rho = 2300 * (1 - 0.02 * (t - 115) / 85);
    else if (t <= 400)
        rho = 2300 * (0.98 - 0.03 * (t - 200) / 200);
    else
        rho = 2300 * (0.95 - 0.07 * (t - 400) / 800);
    return c * rho;
}

// Positive while the gas is hotter than the surface, so it heats node 0.
double Radiation(double gas, double surface) {
    const double g = gas + 273.0, s = surface + 273.0;
    return ConcreteEmissivity * StefanBoltzmann * (g * g * g * g - s * s * s * s);
}

} // namespace

SlabHeating HeatFlatSlab(double thickness_mm, const std::vector<double> &minutes) {
    if (thickness_mm < 4 * SlabHeating::GridStep_mm)
        throw std::invalid_argument("slab too thin for the heat model");
    if (!std::is_sorted(minutes.begin(), minutes.end()))
        throw std::invalid_argument("times must be ascending");

    const double dx = SlabHeating::GridStep_mm / 1000.0;
    const int nodes = static_cast<int>(std::lround(thickness_mm / SlabHeating::GridStep_mm)) + 1;
    std::vector<double> temp(nodes, Ambient_C), next(nodes), k(nodes), rc(nodes);

    SlabHeating out;
    // time_s carries over, so each later snapshot continues the same run rather than restarting at
    // ambient.
    double time_s = 0;
    for (double wanted : minutes) {
        const long steps = std::lround((wanted * 60.0 - time_s) / TimeStep_s);
        // Explicit finite differences: stable for these properties at 2 mm and 0.5 s (the
        // surface half-cell with radiation near 300 W/m2K is the tightest).
        for (long s = 0; s < steps; ++s) {
            time_s += TimeStep_s;
            const double gas = StandardFire_C(time_s / 60.0);
            // Properties come from the old temperatures, and next is built only from temp, so
            // every node updates from the same state.
            for (int i = 0; i < nodes; ++i) {
                k[i] = Conductivity(temp[i]);
                rc[i] = VolumetricHeat(temp[i]);
            }
            for (int i = 0; i < nodes; ++i) {
                // Interior nodes use the mean conductivity of the pair; node 0 takes convection
                // and radiation from the fire.
                const double below =
                    i > 0 ? 0.5 * (k[i - 1] + k[i]) * (temp[i - 1] - temp[i]) / dx
                          : ExposedConvection * (gas - temp[0]) + Radiation(gas, temp[0]);
                const double above = i < nodes - 1
                                         ? 0.5 * (k[i + 1] + k[i]) * (temp[i] - temp[i + 1]) / dx
                                         : UnexposedCoefficient * (temp[i] - Ambient_C);
                // Face nodes own half a cell and so half the heat capacity.
                const double cell = (i == 0 || i == nodes - 1) ? dx / 2 : dx;
                next[i] = temp[i] + TimeStep_s * (below - above) / (rc[i] * cell);
            }
            temp.swap(next);
        }
        out.profiles.push_back(temp);
        out.unexposedRise_K.push_back(temp.back() - Ambient_C);
    }
    return out;
}

double TemperatureAt(const std::vector<double> &profile, double height_mm) {
    // Negative heights clamp to the exposed face; heights past the last node return the top
    // temperature. Position 3.25 steps lies a quarter of the way from node 3 to node 4.
    const double pos = std::max(0.0, height_mm) / SlabHeating::GridStep_mm;
    const std::size_t i = static_cast<std::size_t>(pos);
    if (i + 1 >= profile.size())
        return profile.back();
    const double f = pos - static_cast<double>(i);
    return profile[i] + f * (profile[i + 1] - profile[i]);
}

double EquivalentFlatHeight_mm(double height_mm, char shape, bool lightweight) {
    double h = height_mm;
    // Only 'T' scales. A 50 mm height in a lightweight T rib maps to 50 x 0.8 / 0.9, about 44.4
    // mm.
    if (shape == 'T')
        h *= TrapezoidalRibFactor;
    if (lightweight)
        h /= LightweightFactor;
    return h;
}

double EquivalentFlatThickness_mm(double depth_mm, bool lightweight) {
    return lightweight ? depth_mm / LightweightFactor : depth_mm;
}

RecordTemperatures TemperaturesForRecord(const std::vector<double> &flatSlabProfile, char shape,
                                         bool lightweight) {
    RecordTemperatures out{};
    // Heights 10 to 100 mm, each rounded to a whole degree for 16-bit storage.
    for (int i = 0; i < 10; ++i) {
        const double t = TemperatureAt(flatSlabProfile,
                                       EquivalentFlatHeight_mm(10.0 * (i + 1), shape, lightweight));
        out[i] = static_cast<int16_t>(std::lround(t));
    }
    return out;
}

} // namespace refdata
