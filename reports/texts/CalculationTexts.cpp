/*
 * Turns the current design inputs and one design's results into the sentences, captions and limits
 * that both reports print on the detailed pages. Divisions by a user-entered ratio go through
 * Quotient, so a zero ratio yields an empty optional and "n/a" text rather than infinity.
 * Deflection limits are built in one SpanOverLimit shape and then phrased by several sentence
 * helpers. The fire predicates choose which fire sections appear; the remaining helpers restate
 * fire inputs for those sections.
 */
#include "reports/texts/CalculationTexts.h"

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

#include <cmath>

namespace reports {

std::string SpanTypeText() {
    // Any span count other than 2, including 0 or 3, is printed as "Single Span".
    std::string text = deck::NumberOfSpans() == 2 ? "Double Span" : "Single Span";
    switch (deck::NumberOfProps()) {
    case 1:
        text += " - 1 Prop";
        break;
    case 2:
        text += " - 2 Props";
        break;
    default:
        break;
    }
    return text;
}

std::string SpanDimensionText() {
    // Only double spans have a dimension text; the Y/N flag is ignored otherwise.
    if (deck::NumberOfSpans() != 2)
        return "";
    const std::string unequal = deck::UnequalSpans();
    if (unequal == "Y")
        return "UNEQUAL WITHIN 20%";
    if (unequal == "N")
        return "EQUAL";
    return "";
}

std::optional<float> Quotient(float numerator, float denominator) {
    // The zero test comes first so no division happens; the finite test then rejects NaN or
    // overflow, for example a NaN numerator.
    if (denominator == 0.0f)
        return std::nullopt;
    const float quotient = numerator / denominator;
    if (!std::isfinite(quotient))
        return std::nullopt;
    return quotient;
}

std::optional<float> SpanOverRatio(float span_mm, float ratio) {
    return Quotient(span_mm, ratio);
}

std::string FormatOrNotApplicable(std::optional<float> value, std::string_view pattern) {
    return value ? vx::Format(*value, pattern) : std::string(kNotApplicable);
}

ConstructionStageLimits CurrentConstructionStageLimits(const results::DesignResults &results) {
    ConstructionStageLimits limits;
    // The engine's effective span is in metres: 3.5 m becomes 3500 mm; with a ratio of 180 that
    // gives 19.444 mm, and an absolute limit of 20 mm leaves 19.444 as allowable.
    limits.span_mm = results.out.ConStageEffSpan * 1000.0f;
    limits.byRatio_mm = SpanOverRatio(limits.span_mm, deck::ConstructionStageSpanOver());
    if (limits.byRatio_mm) {
        const float absolute_mm = deck::ConstructionStageMaxDeflection();
        // The strict comparison keeps the ratio value on a tie; with no quotient the allowable
        // deflection stays empty too.
        limits.allowableDeflection_mm =
            absolute_mm < *limits.byRatio_mm ? absolute_mm : *limits.byRatio_mm;
    }
    return limits;
}

std::string ConstructionStageLimitSentence(const results::DesignResults &results) {
    const std::string ratio = vx::Format(deck::ConstructionStageSpanOver(), "##0");
    // Only span and ratio appear, never the quotient, so a ratio of 0 still prints "Span/0 =
    // 3500/0".
    return "Allowable Deflection is Lesser of Span/" + ratio + " = " +
           vx::Format(CurrentConstructionStageLimits(results).span_mm, "###0") + "/" + ratio;
}

std::string SupportText(std::string_view sideCode, const std::string &previous) {
    if (sideCode == "L")
        return "LEFT HAND SUPPORT";
    if (sideCode == "R")
        return "RIGHT HAND SUPPORT";
    return previous;
}

std::string ShearBondSupportText(const results::DesignResults &results) {
    // With no earlier text to fall back on, an unknown code gives the empty text.
    return SupportText(results.out.sb_crit_side.view(), "");
}

std::string VerticalShearSupportText(const results::DesignResults &results) {
    // Computes the shear bond text first so an unknown vertical shear code repeats it.
    return SupportText(results.out.vs_crit_side.view(), ShearBondSupportText(results));
}

std::string MaximumShearSentence(const std::string &support) {
    return "Maximum shear at: " + support;
}

std::string MaxMomentLocationText(float m) {
    return vx::Format(m, "#0.000") + " m";
}

std::string MaxMomentLocationSentence(float m) {
    return std::string(kMaxMomentLocationCaption) + " " + MaxMomentLocationText(m);
}

std::string PunchingCriticalLoadText(const results::DesignResults &results) {
    return "Critical load: Load " + vx::Format(results.out.punch_crit_load, "#");
}

std::string ZeroPerimeterLoadList(const results::DesignResults &results) {
    std::string list;
    using Slots = decltype(results.pa_zero_perimeter);
    // Walks the array's declared bounds, so every slot is visited whatever the lower bound is.
    for (int n = Slots::Lower; n <= Slots::Upper; ++n) {
        const int load = results.pa_zero_perimeter(n);
        // Slots of zero or below hold no load and are skipped, so they add no separator.
        if (load <= 0)
            continue;
        if (!list.empty())
            list += ", ";
        list += vx::Format(load, "#");
    }
    return list;
}

std::string ZeroPerimeterNote(const std::string &loadList) {
    return "Partial area load(s) " + loadList +
           ", input as concentrated, could not be treated as concentrated load(s) due to zero "
           "critical perimeter";
}

std::string DeflectionCriticalLoadText(const results::DesignResults &results,
                                       CriticalLoadCheck check) {
    const CriticalLoad critical = CriticalLoadOf(results, check);
    // CriticalLoadOf decides whether the case is the uniform load; only a partial load gets its
    // number.
    return critical.uniform ? std::string("UDL") : LoadNumberText(critical.load);
}

namespace {

// Ratios print as whole numbers, though the quotient is by the ratio as entered.
constexpr const char *kRatioPattern = "##0";
constexpr const char *kSpanPattern = "###0";
constexpr const char *kDeflectionPattern = "#0.000";

SpanOverLimit SpanOverLimitOf(float ratio) {
    SpanOverLimit limit;
    // The entered span is in metres: 3.6 m becomes 3600 mm, and a ratio of 350 gives 10.286 mm.
    limit.span_mm = deck::qs_inp_span() * 1000.0f;
    limit.ratio = ratio;
    limit.byRatio_mm = SpanOverRatio(limit.span_mm, ratio);
    return limit;
}

// "3600/350 = 10.286 mm", or "3600/0 = n/a": a missing quotient has no unit.
std::string QuotientText(const SpanOverLimit &limit) {
    std::string text = vx::Format(limit.span_mm, kSpanPattern) + "/" +
                       vx::Format(limit.ratio, kRatioPattern) + " = " +
                       FormatOrNotApplicable(limit.byRatio_mm, kDeflectionPattern);
    // The unit follows only a real quotient, keeping "n/a" bare.
    if (limit.byRatio_mm)
        text += " mm";
    return text;
}

} // namespace

SpanOverLimit CurrentSuperLoadSpanOverLimit() {
    return SpanOverLimitOf(deck::SuperLoadSpanOver());
}

SpanOverLimit CurrentTotalLoadSpanOverLimit() {
    return SpanOverLimitOf(deck::TotalLoadSpanOver());
}

std::string SuperLoadLimitCaption() {
    return "Allowable deflection is lesser of span/" +
           vx::Format(deck::SuperLoadSpanOver(), kRatioPattern) + " =";
}

std::string SuperLoadRatioLimitText() {
    return QuotientText(CurrentSuperLoadSpanOverLimit());
}

std::string SuperLoadAbsoluteLimitText() {
    // The absolute limit prints as entered, with no comparison against the ratio value.
    return "or limit = " + vx::Format(deck::SuperLoadMaxDeflection(), kDeflectionPattern) + " mm";
}

std::string SuperLoadLimitSentence() {
    return SuperLoadLimitCaption() + " " + SuperLoadRatioLimitText();
}

std::string TotalLoadLimitSentence() {
    const SpanOverLimit limit = CurrentTotalLoadSpanOverLimit();
    return "Allowable deflection is given as span/" + vx::Format(limit.ratio, kRatioPattern) +
           " = " + QuotientText(limit);
}

namespace {

// Ratings must exceed this strictly: a rating of exactly 0.5 h shows neither fire moment nor span
// capacity, though it still shows insulation.
constexpr float kFireCheckRating_h = 0.5f;

// Whether the design took its fire span capacity from one of the fire tables.
bool FireTableUsed(const results::DesignResults &results) {
    return results.meshFireTableUsed || results.fibreFireTableUsed;
}

bool FireChecked() {
    return deck::qs_fire_rate() > kFireCheckRating_h;
}

} // namespace

// With FireMomentShown this splits fire-checked designs into two exclusive cases by whether either
// table was used.
bool FireSpanCapacityShown(const results::DesignResults &results) {
    return FireChecked() && FireTableUsed(results);
}

bool FireMomentShown(const results::DesignResults &results) {
    return FireChecked() && !FireTableUsed(results);
}

bool FireInsulationShown() {
    return deck::qs_fire_rate() > 0.0f;
}

std::string ProfileAndGaugeText(const results::DesignResults &results) {
    return vx::Trim(deck::qs_profile()) + " x " + vx::Format(results.out.gauge_curr, "##0.00") +
           " mm";
}

std::string FireSpanLocationText() {
    if (deck::NumberOfSpans() != 2)
        return "";
    const std::string location = fire::SpanLocation();
    if (location == "E")
        return "END SPAN";
    if (location == "I")
        return "INTERNAL SPAN";
    return "";
}

std::string PropsText() {
    const int props = deck::NumberOfProps();
    // Negative counts and counts above 2 print as empty text rather than a number.
    return props >= 0 && props <= 2 ? std::to_string(props) : std::string();
}

std::string MeshText(const results::DesignResults &results) {
    return results.out.mesh_curr.str();
}

std::string FibreReferenceText() {
    // Without a loaded fibre table there is no reference to look up.
    if (!g_objStrovaneFireTable)
        return "";
    return g_objStrovaneFireTable->FibreReference(vx::Trim(deck::qs_profile()),
                                                  vx::CStr(deck::qs_fire_rate()));
}

} // namespace reports
