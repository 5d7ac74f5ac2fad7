#pragma once
// The texts of the construction-stage calculation of the deck as permanent formwork, worked out
// once for the printed table and the word-processor page, so both show the same numbers under
// the same conditions.

#include <optional>
#include <string>

#include "engine/DesignResults.h"

namespace reports {

inline constexpr const char *kDeflectionSpanCapacityCaption = "Deflection Span Capacity:";
inline constexpr const char *kMomentSpanCapacityCaption = "Moment Span Capacity:";
inline constexpr const char *kConstructionEffectiveSpanCaption = "Construction Effective Span:";
inline constexpr const char *kConstructionStageCapacityCaption = "Construction Stage Capacity:";

struct ConstructionStageTexts {
    std::string spanType;         // "Double Span - 1 Prop"
    std::string spanDimensions;   // "UNEQUAL WITHIN 20%", "EQUAL" or empty
    std::string inertia_cm4_m;    // "##0.00"
    std::string modulus_kN_mm2;   // "210.00"
    std::string limitRatio;       // deck.ConstructionStageSpanOver, "##0"
    std::string span_mm;          // the effective span in mm, "###0"
    std::string limitSentence;    // "Allowable Deflection is Lesser of Span/180 = 5000/180"
    std::string byRatio_mm;       // span over ratio, "#0.00"; "n/a" for a ratio of 0
    std::string maxDeflection_mm; // the absolute limit, "#0"
    std::string deflection_mm;    // the construction-stage deflection, "#0.00"
    std::string allowable_mm;     // the lesser of the two limits, "#0.00"; "n/a" for a ratio of 0
    // The span capacities, each only when its switch shows it: the deflection span, the
    // effective span and the stage capacity with deflection mode 0, the moment span with the
    // ratio basis "N".
    std::optional<std::string> deflectionSpanCapacity_m;
    std::optional<std::string> momentSpanCapacity_m;
    std::optional<std::string> effectiveSpan_m;
    std::optional<std::string> stageCapacity_m;
};

ConstructionStageTexts CurrentConstructionStageTexts(const results::DesignResults &results);

} // namespace reports
