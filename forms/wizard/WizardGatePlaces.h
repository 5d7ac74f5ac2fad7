#pragma once
// Where the wizard changes a field the design gate refused (forms/common/DesignGate.h): the page
// that holds it and its box, found from the pages' field tables, so a new row is found with them.

#include <optional>
#include <string>

#include "forms/common/DesignGate.h"

namespace wizard {

struct WizardPlace {
    int page = 0;    // 1 to 3
    std::string box; // the object name of the page's control; empty: none to focus
};

// Nothing for a field no page holds.
std::optional<WizardPlace> PlaceOf(const forms::GateRefusal &refusal);

} // namespace wizard
