#pragma once
// Texts of the design's inputs that every report shows alike, printed or written into a
// word-processor document: each code of the data model turned into its caption once here.

#include <string>

namespace reports {

// "Analysis & Design" for deck.AnalysisAndDesign "Y", else "Analysis Only".
std::string AnalysisText();
// A double span: "UNEQUAL SPANS" ("Y"), "EQUAL SPANS" ("N"), else empty. A propped single span
// counts as equal spans, since the props divide it; an unpropped one has none.
std::string SpanEqualityText();
// "TRAPEZOIDAL" ("T"), "RE-ENTRANT" ("R"), else empty.
std::string ProfileTypeText();
// "NORMAL WEIGHT" (0), "LIGHTWEIGHT" (1), else empty.
std::string ConcreteTypeText();

} // namespace reports
