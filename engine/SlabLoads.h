#pragma once
// The loads the checks work with, for the 1 m wide strip: the weight of the concrete (wet at
// the construction stage, dry in the composite slab), the slab self weight with deck, mesh and
// bars and its end reactions for each kind of check, the end reactions of the uniform loads,
// and the modular ratio weighted by how much of the load is permanent.

#include <cstdint>
#include <string>

namespace basVxDsn {

// Concrete weight, kN/m2: the concrete above the profile's nominal depth plus the concrete in
// the troughs, at the wet density for "W" and the dry density for "D"; 0 for any other code.
float ConcreteWeight(const std::string &wetdry);

// Self weight of the slab for one kind of check (mode 1 moment, 2 vertical shear and shear
// bond, 3 super-load deflection, 4 total-load deflection, 5 fire limit state). Leaves it in
// slab_self (factored for modes 1 and 2), the unfactored value in deckout.comp_self_wt and, by
// mode, its end reaction in react.
void SelfWeights(int16_t mode);

// End reactions of the factored uniform loads (react.UDL_tot) and of the fire limit state
// uniform loads (react.UDL_fire), kN per metre width.
void UdlReactions();

// Effective modular ratio for the uniform load alone (lc 0 or less) or for the strip of
// partial load lc: the short-term ratio plus the permanent share of the load times the
// difference to the long-term ratio.
float LoadTotals(int16_t lc);

// Weight, kN/m2, of concrete of the given density (kg/m3) that fills a deck deflected by
// deflection_mm into a circular arc over the chord chord_m. 0 when there is no chord or no sag.
double PondedConcreteWeight(float chord_m, float deflection_mm, float density_kg_m3);

} // namespace basVxDsn

namespace basStrovane {

// Self weight of the mesh, kN/m2: 0.03, or 0 when the design uses steel fibres.
double ExtraFactor();

} // namespace basStrovane
