#pragma once
// Partial loads are not carried by the whole slab width. Every composite check looks at one
// strip at a time: the effective width of one partial load lc, dispersed through the topping
// and widened with the load's distance from the nearer support. Every partial load lcl adds
// the part of its load that falls inside that strip. These procedures fill Pa, pa_widths and
// the ten distribution tables of the engine data for one kind of check.

#include <cstdint>

namespace basVxDsn {

// Check codes (cond_flag) as the loops pass them to the widths, the reactions and SelfWeights.
inline constexpr int16_t kCondMoment = 1;
inline constexpr int16_t kCondVerticalShear = 2;
inline constexpr int16_t kCondShearBond = 3; // also: super-load deflection reactions
inline constexpr int16_t kCondTotalLoadDeflection = 4;
inline constexpr int16_t kCondFire = 5;

// Effective widths and intensities of partial loads 1 to PaIn.NumLoads for code 1 (moment),
// 2 (vertical shear) or 3 (shear bond), then the distribution rows of every strip. A code of
// 3 comes back as 2: the shear reactions that follow a shear-bond call use code 2.
void PartialLoadSupportWidths(int16_t &cond_flag);

// Row lc of the distribution tables for the code: the unfactored load of every partial load
// that lies inside the strip of load lc.
void PartialLoadDistribution(int16_t &cond_flag, int16_t &lc);

// End reactions of the partial loads on every strip, by code (1 moment, 2 shear, 3 super-load
// deflection, 4 total-load deflection, 5 fire), from the tables as they stand.
void PartialLoadReactions(int16_t &cond_flag);

} // namespace basVxDsn
