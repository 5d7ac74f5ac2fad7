#pragma once
// Steel-fibre fire design: the effective fire load of the design and the fire check of a slab
// reinforced with steel fibres alone, against the steel-fibre fire table. The effective load
// itself, basStrovane::FireLoad (kN/m2), is kept with the engine's data.

namespace basStrovane {

// The uniform load that gives the design fire moment, less the slab's own weight, for the
// input configuration, without concrete ponded at the construction stage (the load is this
// design's alone, whatever ran before). Resets the engine's results, the construction-stage
// deflection included, and overwrites the current configuration, so a design run has to follow
// before results are read. Always returns 0.
int ComputeFireLoad();

// ComputeFireLoad answered as a value: the effective fire load (kN/m2) of the design as
// entered, for the checks that judge it before a run.
float EffectiveFireLoad();

// deckout.Mf = the effective span, deckout.Mfc = the steel-fibre fire table's span capacity
// for the current configuration and basStrovane::FireLoad.
void CheckFibreFire();

} // namespace basStrovane
