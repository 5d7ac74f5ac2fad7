#pragma once
// The fire insulation a composite slab must give, as both design modes judge it before a run.

#include "model/EnteredProfile.h"

namespace forms {

// Slab depth plus screed (mm) the fire rating needs for insulation on the entered profile, 0
// when no requirement applies; m is the minimum-depth file's value for the profile's shape,
// the concrete and the rating. A re-entrant profile other than VX50 asks for no more than the
// slab as entered.
float RequiredInsulationDepth(float rating, float m, const EnteredProfile &profile);

} // namespace forms
