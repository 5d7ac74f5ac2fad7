#pragma once
// The limits of the slab depths and of the construction load that depend on the deck profile:
// the Select command and the wizard check them, and the help lines of the boxes state them for
// the profile the form shows, so that no help line offers a depth or load the checks refuse.

#include <string>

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

} // namespace forms
