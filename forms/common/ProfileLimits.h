#pragma once
// The limits of the slab depths and of the construction load that depend on the deck profile:
// the Select command and the wizard check them, and the help lines of the boxes state them for
// the profile the form shows, so that no help line offers a depth or load the checks refuse.
// Also the least mesh and the checks of the slab, the end anchors and the fire bars against the
// deck, which the Select command and the wizard ask alike.

#include <optional>
#include <string>

#include "enginedata/DeckProfileRecord.h"

namespace forms {

// The least slab depth (mm) over a profile of nominal depth dp_mm: 215 mm for VX146, else 50 mm
// more than the profile's depth.
float MinimumSlabDepth(const std::string &profile, float dp_mm);

// The least construction load (kN/m²) over a profile: a VX146 deck is never designed without
// one, so 1.5 for VX146, else 0.
float MinimumConstructionLoad(const std::string &profile);

// The help texts of the slab depth, maximum slab depth and construction load boxes for the
// profile as the profile lists hold it (all nine characters). The least depth is the least
// whole millimetre the check accepts over the profile's depth in the profile data; a profile
// the data do not hold, which no design can use, is given 0.
std::string SlabDepthHelp(const std::string &profile);
std::string MaxSlabDepthHelp(const std::string &profile);
std::string ConstructionLoadHelp(const std::string &profile);

// The least mesh area (mm²/m) the design's slab over the profile record needs: on one span 0.1 %
// of the concrete over the deck, on two 0.1 % of the whole section, troughs included; on any
// other number of spans none. As a Single, as the design run holds it: worked in double, a
// 192 mm slab over a 50 mm deck needs 142.00000000000003, and a mesh of 142 the run designs
// with would be refused.
float MinimumMeshArea(const DeckProfileRecord &record);

// Whether the design's mesh gives less than that area. Only a mesh named by its area ("A142":
// characters 2 to 4) is judged; "Min" takes whatever the slab needs.
bool MeshTooLight(const DeckProfileRecord &record);

// The checks that tie the stored slab, end anchors and fire bars to the deck (the profile
// record) and to each other beyond the input rules: the expert form's chain and the wizard's
// pages ask them with their own step and focus, the design gate does not. Each answers the
// message that refuses the design, none when it passes; a depth against a depth is compared at
// the finest step a box holds (TypedQuantities.h).

// The slab depth at least 50 mm over the profile's nominal depth.
std::optional<std::string> SlabOverDeckRefusal(const DeckProfileRecord &record);

// With end anchors, their height at least 35 mm over the profile's nominal depth.
std::optional<std::string> AnchorsOverDeckRefusal(const DeckProfileRecord &record);

// With end anchors, the slab depth at least 15 mm over their height.
std::optional<std::string> SlabOverAnchorsRefusal();

// With fire bars in the troughs at a height, that height within the deck's overall depth.
std::optional<std::string> BarsWithinDeckRefusal(const DeckProfileRecord &record);

} // namespace forms
