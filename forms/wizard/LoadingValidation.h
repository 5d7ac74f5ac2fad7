#pragma once
// IsValid of the wizard's loading page as a function over the design data: the page calls it
// after storing itself, the results page's steel-fibre trial calls it silently with no page at
// all. Not silent, a failure is shown in a "Cannot Proceed" box and the two questions are asked
// through the program's message service; the page then applies what the failure names.

#include <optional>

#include "forms/wizard/LoadingChecks.h"

namespace wizard {

std::optional<LoadingFailure> ValidateLoading(bool Silent);

} // namespace wizard
