#include "data/generator/DeckSection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace refdata {
namespace {

constexpr double SteelDensity_kg_m3 = 7850.0;
constexpr double ZincDensity_kg_m3 = 7140.0;
constexpr double Gravity_m_s2 = 9.81;

// A straight piece of the centre line: its length, the height of its middle above the soffit
// and its vertical extent (0 for a flat, the centre-line depth for a web).
struct Piece {
    double length_mm;
    double y_mm;
    double rise_mm;
};

struct PitchSection {
    double length_mm = 0; // sum of the piece lengths
    double centroid_mm = 0;
    double inertiaPerThickness_mm3 = 0; // second moment divided by the thickness
};

// Thin-walled sums over the pieces: A = t sum(L); y = sum(L y) / sum(L);
// I = t sum(L (y - ybar)^2 + L r^2 / 12). A piece's own bending about its axis (t^3 L / 12 for
// a flat) is of order t^2 against the depth squared and is left out.
PitchSection Sum(const std::vector<Piece> &pieces) {
    PitchSection s;
    double moment = 0;
    for (const Piece &p : pieces) {
        s.length_mm += p.length_mm;
        moment += p.length_mm * p.y_mm;
    }
    s.centroid_mm = moment / s.length_mm;
    for (const Piece &p : pieces) {
        const double d = p.y_mm - s.centroid_mm;
        s.inertiaPerThickness_mm3 += p.length_mm * (d * d + p.rise_mm * p.rise_mm / 12.0);
    }
    return s;
}

struct Layout {
    double t = 0;      // core thickness
    double panY = 0;   // centre line of the pan
    double crestY = 0; // centre line of the crest
    double webLength = 0;
    double webRise = 0;
    double panFlat = 0;
    double crestFlat = 0;
    double panStiffener = 0;   // fold length lumped at the pan
    double crestStiffener = 0; // fold length lumped at the crest
};

Layout MakeLayout(const ProfileGeometry &g, double t) {
    if (g.pitch_mm <= 0 || g.overallDepth_mm <= 0 || g.nominalDepth_mm <= 0)
        throw std::invalid_argument(g.name + ": pitch and depths must be positive");
    if (g.troughTop_mm <= 0 || g.troughBottom_mm <= 0 || g.troughTop_mm >= g.pitch_mm ||
        g.troughBottom_mm >= g.pitch_mm)
        throw std::invalid_argument(g.name + ": trough widths must lie between 0 and the pitch");
    if (g.crestStiffeners < 0 || g.panStiffeners < 0)
        throw std::invalid_argument(g.name + ": stiffener counts cannot be negative");
    if (t <= 0 || t >= g.overallDepth_mm / 2)
        throw std::invalid_argument(g.name + ": core thickness out of range");

    Layout l;
    l.t = t;
    l.panY = t / 2;
    l.crestY = g.overallDepth_mm - t / 2;
    l.webRise = l.crestY - l.panY;
    const double run = std::fabs(g.troughTop_mm - g.troughBottom_mm) / 2;
    l.webLength = std::hypot(l.webRise, run);
    l.panFlat = g.troughBottom_mm;
    l.crestFlat = g.pitch_mm - g.troughTop_mm;

    const double folds = StiffenerLength_mm(g, t);
    // Half a millimetre covers the rounding of a drawn developed length.
    if (folds < -0.5)
        throw std::invalid_argument(g.name + ": developed length shorter than the flats and webs");
    const double extra = std::max(folds, 0.0);
    const int stiffeners = g.crestStiffeners + g.panStiffeners;
    if (stiffeners == 0) {
        if (extra > 0.5)
            throw std::invalid_argument(g.name +
                                        ": developed length has folds but no stiffener is drawn");
        l.panStiffener = l.crestStiffener = extra / 2;
    } else {
        l.panStiffener = extra * g.panStiffeners / stiffeners;
        l.crestStiffener = extra * g.crestStiffeners / stiffeners;
    }
    return l;
}

// Pieces of one pitch with the compressed flat reduced to its effective width; the stiffener
// folds and the webs count in full.
std::vector<Piece> Pieces(const Layout &l, double panShare, double crestShare) {
    return {
        {l.panFlat * panShare + l.panStiffener, l.panY, 0.0},
        {l.crestFlat * crestShare + l.crestStiffener, l.crestY, 0.0},
        {2 * l.webLength, (l.panY + l.crestY) / 2, l.webRise},
    };
}

// First yield at the outer fibre farther from the neutral axis: M = fy I / z_max.
double ElasticMoment_kNm_per_m(const PitchSection &s, double t, double depth, double fy,
                               double pitch) {
    const double zMax = std::max(s.centroid_mm, depth - s.centroid_mm);
    return fy * s.inertiaPerThickness_mm3 * t / zMax * (1000.0 / pitch) / 1e6;
}

} // namespace

double EffectiveWidthFactor(double flatWidth_mm, double thickness_mm, double strength_Nmm2) {
    const double eps = std::sqrt(235.0 / strength_Nmm2);
    const double slenderness = (flatWidth_mm / thickness_mm) / (28.4 * eps * 2.0);
    if (slenderness <= 0.673)
        return 1.0;
    return std::min(1.0, (slenderness - 0.22) / (slenderness * slenderness));
}

double StiffenerLength_mm(const ProfileGeometry &g, double t) {
    const double rise = g.overallDepth_mm - t;
    const double run = std::fabs(g.troughTop_mm - g.troughBottom_mm) / 2;
    const double flats = g.troughBottom_mm + (g.pitch_mm - g.troughTop_mm);
    return g.developedLength_mm - flats - 2 * std::hypot(rise, run);
}

DeckSectionProperties ComputeDeckSection(const ProfileGeometry &g, const DeckSteel &steel) {
    if (steel.strength_Nmm2 <= 0)
        throw std::invalid_argument(g.name + ": design strength must be positive");
    if (steel.zinc_mm < 0 || steel.gauge_mm <= steel.zinc_mm)
        throw std::invalid_argument(g.name + ": gauge must exceed the zinc coat");
    const double t = steel.gauge_mm - steel.zinc_mm;
    const Layout l = MakeLayout(g, t);
    const double perMetre = 1000.0 / g.pitch_mm;

    DeckSectionProperties p;
    p.coreThickness_mm = t;
    p.troughsPerMetre = perMetre;
    p.troughTopPerMetre_mm = g.troughTop_mm * perMetre;
    p.troughBottomPerMetre_mm = g.troughBottom_mm * perMetre;
    // Trapezium of concrete between the webs up to the nominal depth, per square metre.
    p.concreteInTroughs_m3_per_m2 =
        (g.troughTop_mm + g.troughBottom_mm) / 2 * g.nominalDepth_mm * perMetre * 1e-6;

    const PitchSection gross = Sum(Pieces(l, 1.0, 1.0));
    p.area_mm2_per_m = t * gross.length_mm * perMetre;
    p.neutralAxis_mm = gross.centroid_mm;
    p.inertiaGross_mm4_per_m = t * gross.inertiaPerThickness_mm3 * perMetre;

    // In a fire the pan under the troughs heats first and soonest loses its strength; the
    // webs and the crest, backed by the concrete, are what the deck keeps.
    p.fireArea_mm2_per_m = t * (2 * l.webLength + l.crestFlat + l.crestStiffener) * perMetre;

    const double steelMass = p.area_mm2_per_m * 1e-6 * SteelDensity_kg_m3;
    const double zincMass =
        steel.zinc_mm * 1e-3 * (g.developedLength_mm / g.pitch_mm) * ZincDensity_kg_m3;
    p.weight_kN_per_m2 = (steelMass + zincMass) * Gravity_m_s2 / 1000.0;

    const double crestShare =
        EffectiveWidthFactor(l.crestFlat / (g.crestStiffeners + 1), t, steel.strength_Nmm2);
    const double panShare =
        EffectiveWidthFactor(l.panFlat / (g.panStiffeners + 1), t, steel.strength_Nmm2);
    const PitchSection sag = Sum(Pieces(l, 1.0, crestShare));
    const PitchSection hog = Sum(Pieces(l, panShare, 1.0));
    p.inertiaSagging_mm4_per_m = t * sag.inertiaPerThickness_mm3 * perMetre;
    p.inertiaHogging_mm4_per_m = t * hog.inertiaPerThickness_mm3 * perMetre;
    p.momentSagging_kNm_per_m =
        ElasticMoment_kNm_per_m(sag, t, g.overallDepth_mm, steel.strength_Nmm2, g.pitch_mm);
    p.momentHogging_kNm_per_m =
        ElasticMoment_kNm_per_m(hog, t, g.overallDepth_mm, steel.strength_Nmm2, g.pitch_mm);
    return p;
}

} // namespace refdata
