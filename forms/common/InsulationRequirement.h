#pragma once
// The fire insulation a composite slab must give, as both design modes judge it before a run.

#include <optional>
#include <string>

#include "model/EnteredProfile.h"

namespace forms {

// Slab depth plus screed (mm) the fire rating needs for insulation on the entered profile, 0
// when no requirement applies; m is the minimum-depth file's value for the profile's shape,
// the concrete and the rating. A re-entrant profile other than VX50 asks for no more than the
// slab as entered.
float RequiredInsulationDepth(float rating, float m, const EnteredProfile &profile);

// The stored design's check against that requirement, as both modes ask it of a composite
// design with a fire rating: the slab depth plus screed at least the required depth, compared
// at the finest step a box holds (TypedQuantities.h); the message that refuses the design, none
// when it passes. Looks up the minimum depth for fire (basWizard::MinimumDepthForFire), which
// keeps the record it matched.
std::optional<std::string> InsulationRefusal(const EnteredProfile &profile);

} // namespace forms
