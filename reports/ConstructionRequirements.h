#pragma once
// The "Composite Slab Construction Requirements" page that ends every composite slab report:
// fixed guidance on bearing lengths and the reinforcement the slab needs beyond the design
// checks, with the areas the last design worked out.

#include <string>
#include <vector>

namespace reports {

// One write of the page's text at the current position; a bold one is a heading.
struct TextWrite {
    std::string text;
    bool bold = false;
};

// The page's text after its header, as the writes that print it, for the current design and
// its last results. companyNameLong names the firm in the steel-fibre variant's referral.
std::vector<TextWrite> ConstructionRequirementsText(const std::string &companyNameLong);

// An area in mm²/m as the page prints it: a whole number ("###0"), 392.6 gives "393".
std::string RequirementArea(float area_mm2_m);

} // namespace reports
