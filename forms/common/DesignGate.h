#pragma once
// The gate every design run passes. The forms store before they check, so a value a form refused
// stays in the design when its page or dialog is left by Cancel; a design file may hold one; and
// each mode's checks judge only the boxes it shows. Before any run, the gate judges the design as
// stored by every rule of InputRules.h, and the partial loads by the partial-load form's checks:
// the first refusal names the field, its message (the one the box or dialog that edits the
// value gives) and, for a partial load, the load and its box. The expert form, the wizard's
// Next and the results page's switches ask it first, show the message and take the designer to
// where the value is changed; RunGatedDesign, the one way the forms run a design, asks it again
// and refuses to run a refused design at all.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/DesignResults.h"
#include "engine/DesignRun.h"
#include "forms/common/InputRules.h"

namespace forms {

struct GateRefusal {
    DesignField field = DesignField::None;
    std::string message;
    int16_t partialLoad = 0; // PartialLoads: the load, 1 to 5
    int partialLoadBox = -1; // PartialLoads: the row's box (basPALoads::RowField), -1 none
    int partialLoadStep = 0; // PartialLoads: the step of the load's checks that refused it
};

// The steps of a load's checks that find it running past the span's end and the slab's edge.
inline constexpr int kLoadPastTheSpanStep = 2;
inline constexpr int kLoadPastTheSlabWidthStep = 3;

// The partial-load form's checks over the stored loads: the first load it refuses. The
// partial-load module provides it (basPALoads::PartialLoadRefusal), and the program's
// composition root (app/) gives it to the gate at start-up, as it gives the main window the
// partial-load form: the expert form judges partial loads without including their module.
using PartialLoadCheck = std::function<std::optional<GateRefusal>()>;
void UsePartialLoadCheck(PartialLoadCheck check);

// The partial-load check alone, as the gate asks it: the first of the five loads it refuses.
// The expert form's chain asks it at its own place in the order, so that the chain and the gate
// judge the same loads by the same checks. Raises std::logic_error as CheckStoredDesign does.
std::optional<GateRefusal> CheckPartialLoads();

// The first refusal of the design as stored; none when every rule passes. A design that holds
// partial loads while the gate was given no check of them raises std::logic_error: the loads
// cannot be judged, and a fault of the program must not let them run unjudged.
std::optional<GateRefusal> CheckStoredDesign();

// The design run of the forms: refuses a design the gate refuses (vxerr::ApplicationError with
// the refusal's message), so no road leads a refused value to the engine.
results::DesignResults RunGatedDesign(design_run::FrontEnd frontEnd);

// The message the profile data give for an entered profile and gauge they hold no record of.
inline constexpr const char *kNoProfileDataMessage =
    "There is No Data for the Input Profile and Gauge!";

} // namespace forms
