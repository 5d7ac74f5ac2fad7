#pragma once
// Deflection of the composite slab at the serviceability limit state, under the super load
// (case 3) and under the total load (case 4). The stiffness is the average of the cracked and
// the uncracked inertia of the composite section, transformed by the modular ratio. Without
// partial loads the slab is a one-metre strip under its uniform load; with partial loads
// every load's effective strip is analysed as a beam under its share of the uniform load and
// of every partial load, and the strip that deflects most is critical. A deflection that
// fails its limit may still pass by the span/depth ratio while the limits are the defaults;
// otherwise the design takes a heavier gauge or a deeper slab and tries again.

#include <cstdint>

namespace basVxDsn {

inline constexpr int16_t kSuperLoadDeflection = 3;
inline constexpr int16_t kTotalLoadDeflection = 4;

// Cracked and uncracked inertia (mm4 per m, steel units) of the composite section for the
// uniform load alone (lc 0) or the strip of partial load lc, with the modular ratio used
// (the input ratio, or the one weighted by the strip's permanent load when the input is 0).
// Sets comp_I_avg to their average.
void CompositeSectionProperties(int16_t &lc, float &I_cracked, float &I_uncracked,
                                float &mod_ratio);

// Largest deflection (mm) of the slab for a deflection case (3 super load, 4 total load).
// Writes the section values of the critical strip into the case's deckout fields and, with
// partial loads, the case's critical load (1 to 5, or 6 for the uniform load).
void CompositeDeflection(int16_t &defl_case, float &max_defl);

// The span/depth ratio that accepts a slab whose deflection fails: by span arrangement, span
// location and concrete type; 0 (never accepts) for a combination the rules do not list.
float AllowableSpanDepthRatio();

// The two check loops of the composite design pass.
void SuperLoadDeflectionLoop();
void TotalLoadDeflectionLoop();

} // namespace basVxDsn
