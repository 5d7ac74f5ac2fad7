#pragma once
// Texts of the summary pages that the printed reports and the word-processor reports of both
// design variants show, worked out once from the design data so every report names the slab,
// the profile and the concrete alike.

#include <string>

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

} // namespace reports
