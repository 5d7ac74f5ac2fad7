#pragma once
// IsValid of the wizard's design-defaults page as a function over the design data and the
// steel-fibre fire load of the stored design: the page calls it after storing itself and
// having the fire load worked out, the results page's steel-fibre trial calls it silently with
// no page at all. Not silent, a failure is shown in a "Cannot
// Proceed" box and the anchors question is asked through the program's message service; the
// page then ticks its modify box, puts in what the failure offers and moves the focus.

#include <optional>

#include "forms/wizard/DesignDefaultsChecks.h"

namespace wizard {

std::optional<DesignDefaultsFailure> ValidateDesignDefaults(bool Silent, float fibreFireLoad_kN_m2);

} // namespace wizard
