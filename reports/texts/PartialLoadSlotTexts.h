#pragma once
// A partial load slot as the reports show it: its type's name with its unit, and its three
// loads in that unit. The design data hold every load as an area load in kN/m²; a line load is
// shown in kN/m and a point load in kN.

#include <cstdint>
#include <string>

#include "model/PartialLoadValues.h"

namespace reports {

// The five slots every report shows, in use or not.
inline constexpr int16_t kPartialLoadSlots = 5;

// "Area kN/m²", "Line kN/m" or "Point kN"; any other type the empty text.
std::string PartialLoadTypeText(int16_t type);

// Slot n's dead, permanent and temporary loads in the unit of its type; a slot of no known type
// is shown as held.
basPALoads::RowLoads PartialLoadShownLoads(int16_t n);

} // namespace reports
