#pragma once
// The point of zero shear on a strip: where the strip's left reaction has been used up by the
// uniform load and the strip loads (start, pload, load_len of the engine data) left of it. The
// largest sagging moment of a simply supported strip lies there. Used by the ultimate moment,
// shear-bond and fire moment checks.

#include <cstdint>

namespace basVxDsn {

// Sets the search state for a fresh search over the span L (m): the whole span as interval,
// trial point at mid-span, no load yet.
void StartZeroShearSearch(float L_m);

// Bisection on the trial point to 0.001 kN of shear or 0.001 m of interval, from the search
// state that the caller set (StartZeroShearSearch). RL: left end reaction of the strip (kN);
// n: strip loads in use; Wudl: uniform load on the strip over the whole span (kN). x0 receives
// the point (m from the left support).
void ZeroShearPoint(float RL, int16_t n, float &x0, float Wudl);

} // namespace basVxDsn
