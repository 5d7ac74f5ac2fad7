#pragma once
// The calculation rows of the detailed pages' checks, each a caption, a value with its number
// pattern and a unit, worked out once from a design's results so the printed pages and the
// word-processor pages show the same values with the same patterns.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/DesignResults.h"

namespace reports {

// A plain row of a calculation: a caption, the value with its number pattern, its unit.
struct CalculationRow {
    const char *caption;
    float value;
    const char *pattern; // the number pattern of the value
    const char *unit;    // "" for a value without a unit
};

// Design strength, stress block depth, effective depth, lever arm, deck/concrete force, then
// the applied moment and the moment capacity.
std::array<CalculationRow, 7> UltimateMomentRows(const results::DesignResults &results);
// Shear span, effective depth, mr, kr, end anchor and shear bond capacities, then the design
// shear and the total longitudinal shear capacity.
std::array<CalculationRow, 8> ShearBondRows(const results::DesignResults &results);
// Trough width, effective depth, deck percentage, concrete shear stress, then the design shear
// and the vertical shear capacity.
std::array<CalculationRow, 6> VerticalShearRows(const results::DesignResults &results);
// The critical perimeter and what its shear stress follows from.
std::array<CalculationRow, 5> PunchingPerimeterRows(const results::DesignResults &results);
// The design punching shear against the capacity.
std::array<CalculationRow, 2> PunchingShearRows(const results::DesignResults &results);
// The sagging and hogging capacities in fire, then the design fire moment and its capacity.
std::array<CalculationRow, 4> FireMomentRows(const results::DesignResults &results);
inline constexpr const char *kFireMomentHeading = "Fire Moment";

// A line of the fire sections, as text: "Fire rating:", "1.0", "hrs". The unit is empty for a
// line without one.
struct CaptionedText {
    std::string caption;
    std::string value;
    std::string unit;
};

// The fire span capacity of a design whose fire resistance a fire table decided.
struct FireSpanCapacityTexts {
    std::string heading; // "Fire Span Capacity"
    CaptionedText rating, concreteType, profile, spanLocation, props, slabDepth;
    // Steel fibres: their dosage with the fibre reference as unit; mesh: the mesh reached.
    CaptionedText reinforcement;
    std::optional<CaptionedText> fireLoad; // steel fibres only
    CaptionedText fireSpan;                // "Fire Effective Span:" with fibres, else "Fire Span:"
    CaptionedText loadTableCapacity;
};
FireSpanCapacityTexts CurrentFireSpanCapacityTexts(const results::DesignResults &results);

// The insulation depth required against the depth provided, with the inputs that decide it.
struct FireInsulationTexts {
    std::string heading; // "Fire Insulation"
    CaptionedText rating, slabDepth, profileType, screedDepth, concreteType, profileDepth;
    CaptionedText required, provided;
};
FireInsulationTexts CurrentFireInsulationTexts(const results::DesignResults &results);

} // namespace reports
