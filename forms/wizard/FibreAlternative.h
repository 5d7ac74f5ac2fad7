#pragma once
// The steel-fibre alternative of the wizard's results page, over the design data and the
// engine: the trial that decides whether a passing mesh design is offered steel fibres, and the
// two switches between the reinforcements. Nothing here needs a window; the page shows the
// buttons and the message the answer calls for.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DesignResults.h"

namespace wizard {

// One silent check of the trial, over the design data as the trial has set it: a wizard page's
// check that shows no message and creates no page, or a step that must run between two of
// them. False stops the trial without an offer.
using TrialCheck = std::function<bool()>;

// The design run of the wizard's pages on the inputs as they stand, and its results; a design the
// design gate refuses does not run (forms::RunGatedDesign).
results::DesignResults RunWizardDesign();

// The trial for a composite mesh design on display. Tries the same design with steel fibres
// (their densities for the concrete type) when the profile is neither the deep deck nor one
// the steel-fibre fire table has rows for, after every check has passed; offers it when its
// verdict is exactly "Passed Design". The five input modules are then put back as they were
// and the mesh design is run again, so the engine's tables and profile record, which the pages'
// checks read, belong to the design on display. A failure inside the trial counts as no offer and
// is logged; a failure of the last mesh run reaches the caller.
bool TryFibreAlternative(const std::vector<TrialCheck> &checks);

// The switches: the reinforcement type and the densities for the concrete type, then the
// design run, whose results they answer. A failing run, a design the gate refuses among them,
// reaches the caller with the inputs already switched.
results::DesignResults SwitchToFibres();
results::DesignResults SwitchToMesh();

// What the page offers after a design is shown.
enum class FibreChoice {
    None,   // no button and no message
    Offer,  // the steel-fibre button and the offer
    WayBack // the Mesh button and the way back
};

// The reinforcement rules for a composite design on display. typeAtLoad: the reinforcement
// type when the page loaded. A mesh design runs the trial.
FibreChoice ReinforcementRules(int32_t typeAtLoad, const std::vector<TrialCheck> &checks);

} // namespace wizard
