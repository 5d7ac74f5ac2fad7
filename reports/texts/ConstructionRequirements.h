#pragma once
// The "Composite Slab Construction Requirements" page that ends every composite slab report:
// fixed guidance on bearing lengths and the reinforcement the slab needs beyond the design
// checks, with the areas the last design worked out.

#include <string>
#include <vector>

#include "engine/DesignResults.h"

namespace reports {

// One write of the page's text at the current position; a bold one is a heading.
struct TextWrite {
    std::string text;
    bool bold = false;
};

// The paragraphs of the page that depend on the design, for the current design and its
// results; a paragraph the design does not need is empty. companyNameLong names the firm in the
// steel-fibre variant's referral.
struct ConstructionRequirementTexts {
    // A double span only.
    std::string supportHeading; // "Nominal Reinforcement At Intermediate Supports"
    std::string supportReinforcement;
    std::string proppedSupports; // propped during construction only
    std::string otherExposure;
    std::string transverse; // always
    // Partial loads only.
    std::string concentratedHeading; // "Reinforcement Under Concentrated Loads"
    std::string concentratedReinforcement;
    std::string fibreAlternative; // steel fibres only
    // A VX146 deck only: the heading and the three paragraphs of the notes on its bars.
    std::string barHeading;
    std::vector<std::string> barNotes;
};
ConstructionRequirementTexts
CurrentConstructionRequirementTexts(const results::DesignResults &results,
                                    const std::string &companyNameLong);

// The page's text after its header, as the writes that print it, for the current design and
// its results.
std::vector<TextWrite> ConstructionRequirementsText(const results::DesignResults &results,
                                                    const std::string &companyNameLong);

// An area in mm²/m as the page prints it: a whole number ("###0"), 392.6 gives "393".
std::string RequirementArea(float area_mm2_m);

} // namespace reports
