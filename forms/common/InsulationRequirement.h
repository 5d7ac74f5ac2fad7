#pragma once
// The fire insulation a composite slab must give, as both design modes judge it before a run.

namespace forms {

// Slab depth plus screed (mm) the fire rating needs for insulation, 0 when no requirement
// applies; m is the minimum-depth file's value for the design's shape (deck.ProfileType),
// concrete and rating. A re-entrant profile other than VX50 asks for no more than the slab as
// entered.
float RequiredInsulationDepth(float rating, float m);

} // namespace forms
