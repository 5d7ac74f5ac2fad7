#pragma once
// Section properties of a profiled steel deck from its drawn geometry, by thin-walled
// (centre-line) formulas. Everything is worked out for one pitch of the profile and then
// scaled to one metre of width.

#include <string>

namespace refdata {

// One profile as drawn: a repeating pitch of one trough (the part the concrete fills) and one
// crest. Widths are centre-line widths of the flat parts; depths are out-to-out.
struct ProfileGeometry {
    std::string name;
    double pitch_mm = 0;
    double nominalDepth_mm = 0;
    double overallDepth_mm = 0;
    double troughTop_mm = 0;       // trough width at the level of the crest
    double troughBottom_mm = 0;    // trough width at the soffit (the pan between the webs)
    double developedLength_mm = 0; // centre-line length of one pitch, stiffener folds included
    int crestStiffeners = 0;
    int panStiffeners = 0;
};

// Steel of one gauge.
struct DeckSteel {
    double gauge_mm = 0;      // nominal thickness, zinc coat included
    double zinc_mm = 0;       // coat thickness, both faces together
    double strength_Nmm2 = 0; // design strength of the core steel
};

struct DeckSectionProperties {
    double coreThickness_mm = 0;
    double troughsPerMetre = 0;
    double troughTopPerMetre_mm = 0;
    double troughBottomPerMetre_mm = 0;
    double concreteInTroughs_m3_per_m2 = 0;
    double area_mm2_per_m = 0;
    double fireArea_mm2_per_m = 0;
    double weight_kN_per_m2 = 0;
    double neutralAxis_mm = 0; // gross section, above the soffit
    double inertiaGross_mm4_per_m = 0;
    double inertiaSagging_mm4_per_m = 0; // effective section, crest in compression
    double inertiaHogging_mm4_per_m = 0; // effective section, pan in compression
    double momentSagging_kNm_per_m = 0;
    double momentHogging_kNm_per_m = 0;
};

// Effective share of a flat plate supported on both edges and compressed to the design
// strength (Winter's formula with the buckling factor 4 of a plate on two edges):
// lambda = (b/t) / (28.4 eps sqrt(4)), eps = sqrt(235/fy); rho = 1 for lambda <= 0.673,
// else (lambda - 0.22) / lambda^2.
double EffectiveWidthFactor(double flatWidth_mm, double thickness_mm, double strength_Nmm2);

// Length of the stiffener folds in one pitch: the developed length less the flat pan, the
// flat crest and the two straight webs. Negative when the drawing does not close.
double StiffenerLength_mm(const ProfileGeometry &geometry, double coreThickness_mm);

// Throws std::invalid_argument when the geometry or steel cannot make a section.
DeckSectionProperties ComputeDeckSection(const ProfileGeometry &geometry, const DeckSteel &steel);

} // namespace refdata
