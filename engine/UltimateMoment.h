#pragma once
// The ultimate limit-state bending check of the composite slab: the deck is the tension
// reinforcement and a rectangular stress block in the concrete above it takes the compression.
// The sagging capacity deckout.Mc is compared with the design moment deckout.Mu of the factored
// uniform load, slab self weight and partial loads; a short capacity moves the design to the
// next configuration (heavier gauge, or at once a deeper slab when the stress block is already
// at its limit).

#include <cstdint>

namespace basVxDsn {

// The check loop that the design procedure runs.
void MomentLoop();

// Design moment deckout.Mu (kNm/m), its position deckout.mom_x and critical load
// deckout.mom_crit_load: the uniform-load moment, or the largest strip moment per metre of the
// partial loads' moment strips. cond_flag is not used.
void PartialLoadMoments(int16_t &cond_flag);

// Capacity of the current configuration: sets deckout.dp_eff, Dconc, lever, Fc and Mc (not yet
// rounded). Returns the largest stress-block depth D_max (mm); Ft receives the deck's tensile
// force (N per m).
float MomentCapacity(float &Ft);

} // namespace basVxDsn
