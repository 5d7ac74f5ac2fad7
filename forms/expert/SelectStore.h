#pragma once
// The storing phase of the Select command: every field of the expert form into the data model,
// whether or not it is valid, so the design holds what the user sees even when the checks then
// refuse it. Fields that only a composite design uses are left as they were for a
// permanent-shuttering design.

#include "forms/expert/SelectEntries.h"
#include "model/DesignDocumentData.h"

namespace expert_select {

// Writes the entries into deck, loads, UDL, fire and modVxw.FireInputComplete, in the form's
// order. A single span is stored as equal spans; the form selects its "Equal" option to match.
// A whole number beyond the Integer range is stored as the end of the range
// (forms::IntegerOfBox), so the checks refuse it with its box's message. The gauges the design
// steps along are the profile's own, which the design run takes from the profile data.
void StoreEntries(const ExpertEntries &entries);

// The data-model text of a gauge list entry ("1.1 mm" gives "1.10").
std::string GaugeText(const std::string &entry);

} // namespace expert_select
