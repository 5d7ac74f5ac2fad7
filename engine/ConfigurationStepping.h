#pragma once
// Moving a failing design to its next configuration: a heavier gauge of the current profile or
// a slab 5 mm deeper. The step only changes the configuration; the caller loads the new
// gauge's profile record and reruns the construction stage.

#include <functional>
#include <string>

namespace basVxDsn {

// stage: "cnst" (construction stage: heavier gauge only), "comp" (composite check: heavier
// gauge when slabOnly is "N", else or when none is left a deeper slab), "cshb" (as "comp", but a
// VX60 deck is never stepped from 1.1 mm or above). Sets new_gauge and new_slab to "Y"/"N" and
// may change deckout.gauge_curr, profile_idx(2) and deckout.Ds_curr.
void NextConfiguration(const std::string &stage, const std::string &slabOnly);

// The gauge as the profile records name it: "0.00" form, e.g. 0.9 gives "0.90".
std::string GaugeText(float gauge_mm);

// Loads the profile record of deckout.gauge_curr (LoadProfileRecord with its "0.00" text), as
// every loop does after NextConfiguration has stepped the gauge.
void LoadCurrentGaugeRecord();

// The step a composite check takes after failing in design mode: NextConfiguration, its trace,
// the new gauge's profile record, then the construction stage rerun for the new configuration.
// slabDeepened tells whether the slab was made deeper, so that the check works out its strips
// again. Returns false, with the construction stage not rerun, when neither the gauge nor the
// slab could change: the check has nothing left to try.
bool StepAfterFailedCheck(const std::string &stage, const std::string &slabOnly,
                          bool &slabDeepened);

// One composite strength check run to a pass: each pass works out the strips where they are
// due, computes the capacity and the design value, rounds both to three decimals and compares
// them; a failure in design mode steps the configuration and tries again.
struct CheckLoop {
    const char *name; // "Moment", "Shear bond", ... as the trace names the loop
    int lastRun;      // the check's slot of last_run
    float *capacity;
    float *designValue;
    // The pass: strips (stripsDue tells whether they are due) and the computation.
    std::function<void(bool &stripsDue)> pass;
    // The trace of the verdict of one pass.
    std::function<void(bool passed)> traceVerdict;
    // The step after a failure in design mode; false when nothing is left to try.
    std::function<bool(bool &stripsDue)> step;
};
void RunCheckLoop(const CheckLoop &loop);

} // namespace basVxDsn
