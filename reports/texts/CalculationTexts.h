#pragma once
// Texts of the detailed calculation pages that the printed report and the word-processor report
// both show, worked out once from the design data and a design's results so the two reports
// always agree.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DesignResults.h"
#include "reports/texts/CriticalLoad.h"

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

// numerator / denominator, or nothing when the denominator is 0 (or the quotient is not a
// finite number).
std::optional<float> Quotient(float numerator, float denominator);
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
ConstructionStageLimits CurrentConstructionStageLimits(const results::DesignResults &results);

// "Allowable Deflection is Lesser of Span/180 = 3500/180".
std::string ConstructionStageLimitSentence(const results::DesignResults &results);

// The support a shear check's governing shear is at: "LEFT HAND SUPPORT" for the code "L",
// "RIGHT HAND SUPPORT" for "R" (case matters); any other code names no support of its own and
// keeps the previous text.
std::string SupportText(std::string_view sideCode, const std::string &previous);
// The support of the shear bond check ("" for an unknown code).
std::string ShearBondSupportText(const results::DesignResults &results);
// The support of the vertical shear check; an unknown code repeats the shear bond's, which the
// report printed just before it.
std::string VerticalShearSupportText(const results::DesignResults &results);
// "Maximum shear at: " followed by the support.
std::string MaximumShearSentence(const std::string &support);

// "Maximum moment location from left hand support:", and the sentence with the distance in m:
// "Maximum moment location from left hand support: 2.250 m".
inline constexpr const char *kMaxMomentLocationCaption =
    "Maximum moment location from left hand support:";
std::string MaxMomentLocationText(float m); // "2.250 m"
std::string MaxMomentLocationSentence(float m);

// End anchors that also connect the slab to composite beams take shear twice over: the reminder
// printed under the shear bond check of a slab with end anchors, one line each.
inline constexpr std::array<const char *, 3> kEndAnchorNote = {
    "Note: Where end anchors are included in the slab longitudinal shear capacity and also "
    "provide the shear",
    "connection to composite beams, the resultant shear connection should be checked for "
    "compliance with",
    "with BS5950: Part 4: 1994 Cl 6.10",
};

// The punching shear check of the critical concentrated load: "Critical load: Load 2" (the
// lower-case "load" is the check's own), the perimeter's captions and the two notes.
std::string PunchingCriticalLoadText(const results::DesignResults &results);
inline constexpr const char *kCriticalPerimeterCaption = "Critical perimeter:";
inline constexpr const char *kLeftLengthCaption = "Left len:";
inline constexpr const char *kBottomLengthCaption = "Bottom len:";
inline constexpr const char *kRightLengthCaption = "Right len:";
inline constexpr const char *kTopLengthCaption = "Top len:";
inline constexpr const char *kManualPunchingShearNote =
    "Note: Manual punching shear calculations will be required if critical perimeters of partial "
    "area loads overlap with other partial area load critical perimeters or holes.";
inline constexpr const char *kPunchingShearCalcNote =
    "Punching Shear calculations are only considered for concentrated partial area loads.";

// The concentrated partial loads that had no critical perimeter, in slot order, joined by ", "
// ("2, 4"); every slot is looked at. Empty when every load had one.
std::string ZeroPerimeterLoadList(const results::DesignResults &results);
// "Partial area load(s) 2, 4, input as concentrated, could not be treated as ..."
std::string ZeroPerimeterNote(const std::string &loadList);

// The load case a deflection check governed by: "UDL" or "Load 3". The engine's 6 (the uniform
// load alone), 0 (no case chosen) and any index that is not a partial load in use are the
// uniform load.
std::string DeflectionCriticalLoadText(const results::DesignResults &results,
                                       CriticalLoadCheck check);

// A service deflection limit of the form span/n on the span as entered: the quotient is missing
// when n is 0.
struct SpanOverLimit {
    float span_mm = 0;               // deck.qs_inp_span in mm
    float ratio = 0;                 // n, unrounded
    std::optional<float> byRatio_mm; // span_mm / ratio
};
SpanOverLimit CurrentSuperLoadSpanOverLimit();
SpanOverLimit CurrentTotalLoadSpanOverLimit();

// The captions of the deflection checks' results.
inline constexpr const char *kMaximumSuperLoadDeflectionCaption = "Maximum Super Load Deflection:";
inline constexpr const char *kAllowableSuperLoadDeflectionCaption =
    "Allowable Super Load Deflection:";
inline constexpr const char *kMaximumTotalLoadDeflectionCaption = "Maximum Total Load Deflection:";
inline constexpr const char *kAllowableTotalLoadDeflectionCaption =
    "Allowable Total Load Deflection:";
inline constexpr const char *kActualSpanDepthRatioCaption = "Actual span/depth ratio:";
inline constexpr const char *kAllowableSpanDepthRatioCaption = "Allowable span/depth ratio:";

// The super-load limits, which the reports print one under the other without saying which is
// the lesser: "Allowable deflection is lesser of span/350 =", "3600/350 = 10.286 mm" ("3600/0 =
// n/a" for a ratio of 0) and "or limit = 20.000 mm".
std::string SuperLoadLimitCaption();
std::string SuperLoadRatioLimitText();
std::string SuperLoadAbsoluteLimitText();
// The caption and the ratio limit as one sentence: "Allowable deflection is lesser of span/350 =
// 4500/350 = 12.857 mm".
std::string SuperLoadLimitSentence();

// "Allowable deflection is given as span/250 = 4000/250 = 16.000 mm" ("... = 4000/0 = n/a" for a
// ratio of 0).
std::string TotalLoadLimitSentence();

// Which fire sections a design shows: the engine checks fire resistance only above half an
// hour, from a fire table when one decided it (the span capacity) and by the fire moment
// otherwise; any rating above 0 has an insulation depth.
bool FireSpanCapacityShown(const results::DesignResults &results);
bool FireMomentShown(const results::DesignResults &results);
bool FireInsulationShown();

// The fire inputs as the fire-table sections restate them.
// (The concrete and profile type texts are SummaryTexts' ConcreteTypeText/ProfileTypeText.)
// The profile name trimmed, " x ", the gauge the design reached: "VX60 x 0.90 mm".
std::string ProfileAndGaugeText(const results::DesignResults &results);
// For a double span "END SPAN" ("E") or "INTERNAL SPAN" ("I"); a single span, or any other
// location, the empty text.
std::string FireSpanLocationText();
// "0", "1" or "2" props per span; any other number the empty text.
std::string PropsText();
// The mesh the design uses, all four characters as held: "A98 " keeps its blank.
std::string MeshText(const results::DesignResults &results);
// The fibre product that the steel-fibre fire table names for the design's profile and rating
// (the rating in its shortest form, "1.5" or "2"); empty when the table has no row for them or
// could not be read.
std::string FibreReferenceText();

} // namespace reports
