#pragma once
// The longitudinal shear check of the composite slab at the supports. The bond between deck
// and concrete resists by the profile's empirical parameters mr and kr over the shear span;
// end anchors may add up to half of that. The design shear is the larger end reaction of the
// critical strip. A short resistance moves the design to the next configuration (a heavier
// gauge, never beyond 1.1 mm on VX60, else a deeper slab).

namespace basVxDsn {

// The check loop that the design procedure runs.
void ShearBondLoop();

// Design shear, shear span and resistance for the current configuration, uniform load alone
// or strip by strip over the partial loads' shear-bond strips.
void ShearBondCapacity();

// The resistance of a width b (m) of slab over a shear span Lv (m), kN.
struct ShearBondResistance {
    float Vs = 0;     // bond resistance from mr and kr
    float Va = 0;     // full end-anchor shear
    float Ve = 0;     // anchor contribution, at most half of Vs
    float Vs_tot = 0; // Vs + Ve
};

// Deck area A' (mm2/m) and concrete strength f' (N/mm2) that the bond resistance may use: the
// current deck and grade, but no more than 1.1 times the values of the profile's tests.
void ShearBondTestLimits(float &areaUsed, float &strengthUsed);

// Sets deckout.dp_eff. A shear span of nothing gives the bond no share from mr (and the
// anchors none): the resistance then rests on kr alone.
ShearBondResistance ShearBondResistanceOf(float Lv, float b, float areaUsed, float strengthUsed);

} // namespace basVxDsn
