#pragma once
// The fire limit state bending check: the design fire moment, the capacity from the fire
// section capacities combined by span situation, and the search for more reinforcement
// (heavier meshes, then bar arrangements in the troughs) when the capacity is short.

#include <cstdint>

namespace basVxDsn {

// Runs the fire moment check for the current configuration; never changes gauge or depth.
// Writes deckout.Mf, Mfc, fire_Ms, fire_Mh, mesh_curr and the bar arrangement reached.
void FireMomentCapacityLoop();

// The fire moment capacity (kNm/m) from the sagging and hogging capacities: Ms alone for steel
// fibres or a single span; for a double span Mh + Ms at an internal span ("I"), and at an end
// span 0.25 Mh + 0.5 Ms + 0.5 sqrt(Ms) sqrt(Mh + Ms), or with partial loads Mh r + Ms with
// r = x / L at most 0.45 (x the position of the design fire moment).
float CombinedFireCapacity(float Ms, float Mh);

// The design fire moment deckout.Mf (kNm/m), its position and critical load, from the
// unfactored dead and permanent loads and the reduced temporary load.
void FirePartialLoadMoments();

// The next bar arrangement in increasing steel area: code 0 when one was stored in
// deckout.nbars_curr and deckout.bar_dia_curr, 1 when there is none.
void NextFireBarConfiguration(int16_t &code);

} // namespace basVxDsn

namespace basWizard {

// Checks the bar input against the trough at the bar height and records the largest standard
// bars that fit (deckout.max_bar_dia1 and max_bar_dia2). 0 the bars fit, 1 two bars at the
// input centres do not fit the trough (the maxima are then left as they were), 2 the input
// diameter is larger than the largest bar that fits.
int16_t CheckBarsFitTrough();

} // namespace basWizard
