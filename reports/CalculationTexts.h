#pragma once
// Texts of the detailed calculation pages that the printed report and the word-processor report
// both show, worked out once from the design data and the last design's results so the two
// reports always agree.

#include <optional>
#include <string>
#include <string_view>

namespace reports {

// The text a quotient prints when its divisor is 0: the value does not exist, and a page that
// shows the rest of the design is more use to the engineer than no page at all.
inline constexpr const char *kNotApplicable = "n/a";

// "Double Span" or "Single Span", followed by " - 1 Prop" or " - 2 Props" for 1 or 2 props per
// span (nothing for any other number).
std::string SpanTypeText();
// For a double span "UNEQUAL WITHIN 20%" ("Y") or "EQUAL" ("N"); any other value, and any
// single span, the empty text.
std::string SpanDimensionText();

// span_mm / ratio, or nothing when the ratio is 0 (or the quotient is not a finite number).
std::optional<float> SpanOverRatio(float span_mm, float ratio);
// The value with the pattern, or "n/a" for a value that does not exist.
std::string FormatOrNotApplicable(std::optional<float> value, std::string_view pattern);

// The construction-stage deflection limits: the allowable deflection is the lesser of the span
// over the ratio and the absolute limit (the ratio value stands on a tie). Both depend on the
// quotient, so both are missing when the ratio is 0.
struct ConstructionStageLimits {
    float span_mm = 0;               // the construction-stage effective span
    std::optional<float> byRatio_mm; // span_mm / deck.ConstructionStageSpanOver
    std::optional<float> allowableDeflection_mm;
};
ConstructionStageLimits CurrentConstructionStageLimits();

// "Allowable Deflection is Lesser of Span/180 = 3500/180".
std::string ConstructionStageLimitSentence();

} // namespace reports
