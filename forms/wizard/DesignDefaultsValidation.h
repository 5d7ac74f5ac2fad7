#pragma once
// IsValid of the wizard's design-defaults page as a function over the design data: the page
// calls it after storing itself and computing the fire load, the results page's steel-fibre
// trial calls it silently with no page at all. Not silent, a failure is shown in a "Cannot
// Proceed" box and the anchors question is asked through the program's message service; the
// page then ticks its modify box, puts in what the failure offers and moves the focus.

#include <optional>

#include "forms/wizard/DesignDefaultsChecks.h"

namespace wizard {

std::optional<DesignDefaultsFailure> ValidateDesignDefaults(bool Silent);

} // namespace wizard
