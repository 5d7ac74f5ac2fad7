#pragma once
// The silent checks the steel-fibre trial of the results page runs, in their order: the
// general input, the loading, and the design defaults with the steel-fibre fire load worked out
// for them. Each works on the design data alone and creates no page.

#include <vector>

#include "forms/wizard/FibreAlternative.h"

namespace wizard {

std::vector<TrialCheck> WizardTrialChecks();

} // namespace wizard
