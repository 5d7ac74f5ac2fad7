#pragma once
// IsValid of the wizard's general-input page as a function over the design data, so that the
// results page's steel-fibre trial checks the input without creating the page. Not silent, a
// failure is shown in a "Cannot Proceed" box and the fire-rating question is asked through the
// program's message service; the page then moves the focus to the control the failure names.

#include <optional>
#include <string>

#include "forms/wizard/GeneralInputChecks.h"

namespace wizard {

// yieldText: the text of the page's yield box; not given (as for a silent call) the yield is
// not judged.
std::optional<CheckFailure> ValidateGeneralInput(bool Silent,
                                                 std::optional<std::string> yieldText = {});

} // namespace wizard
