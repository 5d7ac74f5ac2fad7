#pragma once
// Texts of the summary pages that the printed reports and the word-processor reports of both
// design variants show, worked out once from the design data so every report names the slab,
// the profile and the concrete alike.

#include <string>

#include "engine/DesignResults.h"

namespace reports {

// "Analysis & Design" for "Y", else "Analysis Only".
std::string AnalysisText();
// For a double span "UNEQUAL SPANS" ("Y") or "EQUAL SPANS" ("N"), any other value the empty
// text; a single span is "EQUAL SPANS" when props divide it, else the empty text.
std::string SpanEqualityText();
// "TRAPEZOIDAL" ("T") or "RE-ENTRANT" ("R"); any other code the empty text.
std::string ProfileTypeText();
// "NORMAL WEIGHT" (0) or "LIGHTWEIGHT" (1); any other code the empty text.
std::string ConcreteTypeText();

// Input page.
// For a double span "END" ("E") or "INTERNAL" ("I"); any other location, and any other number
// of spans, the empty text.
std::string SpanLocationText();
// The deepest slab the design may reach; an analysis only keeps the input depth, so 0.
int MaxSlabDepthShown_mm();
// Under the slab details when a screed is laid.
inline constexpr const char *kScreedNote =
    "(Screed assumed to be fire resistant and supports Partial area loads)";
// The fibre dosage, a whole number followed by " kg/m³".
std::string FibreDosageText();
// "Min" for "M" (the design chooses), else the number of bars per trough as entered.
std::string BarsPerTroughText();

// Loads page.
inline constexpr const char *kStrovaneReductionFactorHeading =
    "Strovane End Anchor Strength Adjustment Factor:";
inline constexpr const char *kBeamLoadCaption = "Support Beam deflection load allowance:";
inline constexpr const char *kSuperLoadMessage =
    "(The input super load is taken to be entirely permanent load.)";
// The construction load shown: on a VX146 deck the design carried part of it as support-beam
// load, which has a line of its own.
float ShownConstructionLoad_kN_m2(const results::DesignResults &results);
// Any make-up item other than 0 shows the dead load's make-up: a negative one is a real entry
// (a relief). Only a positive item shows the super load's.
bool HasDeadLoadMakeUp();
bool HasSuperLoadMakeUp();

} // namespace reports
