#include "forms/common/ProfileLimits.h"

#include <cmath>
#include <optional>

#include "forms/common/MessageNumbers.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"

namespace forms {

namespace {

std::string LeastSlabDepthText(const std::string &profile) {
    const std::optional<float> dp = ProfileNominalDepth(profile);
    if (!dp)
        return "0";
    // The boxes take whole millimetres: the least one the check lets through.
    return TwoDigits(std::ceil(MinimumSlabDepth(profile, *dp)));
}

} // namespace

float MinimumSlabDepth(const std::string &profile, float dp_mm) {
    return deck::IsVX146(profile) ? 215.0f : dp_mm + 50.0f;
}

float MinimumConstructionLoad(const std::string &profile) {
    return deck::IsVX146(profile) ? 1.5f : 0.0f;
}

std::string SlabDepthHelp(const std::string &profile) {
    return "Enter the Slab Depth (" + LeastSlabDepthText(profile) +
           " - 400 mm) - Minimum Slab Depth in Analysis and Design Mode";
}

std::string MaxSlabDepthHelp(const std::string &profile) {
    return "Enter the Maximum Slab Depth (" + LeastSlabDepthText(profile) +
           " - 400 mm) - Maximum Value to Which Program can Increase Slab Depth";
}

std::string ConstructionLoadHelp(const std::string &profile) {
    return "Enter the Construction Load (" + Plain(MinimumConstructionLoad(profile)) +
           " - 15 kN/m²) - Normally 1.5 kN/m², or 4.5/L kN/m² for Construction Spans < 3 metres";
}

} // namespace forms
