#pragma once
// The construction stage: the profiled deck alone carries the wet concrete, its own weight and
// the construction load between the supports and any temporary props. Checks the deck's load
// capacity and its deflection under the wet concrete (adding the concrete that ponds in the
// deflected deck), gives the construction-stage span capacities, and in an analysis-and-design
// run steps the deck to heavier gauges while it fails. A VX146 deck on one unpropped span
// longer than 3 m has its own check (ConstructionStageVX146.h).
//
// A value the checks would divide by that is zero (an effective span of 0, a zero inertia,
// capacity or deflection limit) makes the gauge fail with a trace line; no infinity or NaN
// reaches the results.

#include <cstdint>
#include <string>

namespace basVxDsn {

// Sets deckout.ConStageEffSpan and deckout.beam_ld and runs the check for the current
// configuration.
void ConstructionStage();

// Effective span at the construction stage, m: the span, or the clear distance between the
// supports plus the profile depth when that is smaller, divided by one more than the number of
// props (0 for any count other than 0, 1 or 2).
float ConstructionEffectiveSpan(float SupportWidth, float InputSpan, int16_t NoProps,
                                float ProfileDepth);

// The standard check. flag "Y": one span without props; "N": continuous over props or two
// spans.
void ConstructionStageCheck(const std::string &flag);

// Ultimate load capacity Wu and hogging serviceability load capacity Wser of the deck over the
// construction-stage effective span, kN/m2. False, with both 0, when that span is 0.
bool ConstructionLoadCapacity(const std::string &flag, float &Wu, float &Wser);

// Weight, kN/m2, of the wet concrete that ponds in the deck deflected by d mm over the
// construction-stage effective span.
float PondingLoad(float d);

// Mid-span deflection, mm, of a uniform load p (kN/m2): stage "cnst" on the deck over the
// construction-stage effective span, stage "comp" on the composite section over the span.
// Returns false, leaving deflection as passed, when it cannot be computed: another stage, a
// span arrangement the construction stage does not know, or an inertia that is not positive.
bool UdlDeflection(float p, const std::string &stage, float &deflection);

namespace construction_detail {

// The smaller or larger of two values by the common library's rule: the first when it is
// strictly smaller (larger), else the second.
inline float Smaller(float a, float b) {
    return a < b ? a : b;
}
inline float Larger(float a, float b) {
    return a > b ? a : b;
}

// Whether the fire bars per trough add their weight at the construction stage: any number of
// bars above 0; "M" (the design chooses) adds nothing.
bool FireBarsAddWeight();

// The deflection coefficient of the construction stage as a fraction F / m:
// deflection = m p L^4 10^9 / (F I).
struct DeflectionCoefficient {
    double F = 0;
    double m = 0;
};

// What a gauge's construction check found, for its limits.
struct ConstructionFindings {
    float span_m = 0;         // the construction-stage effective span
    float deckLoad_kN_m2 = 0; // deck and wet concrete (Twtw)
    float spanOver = 0;       // the entered span/n deflection limit
    bool limitUndefined = false;
    // The rounded allowable deflection and moment span capacity must be non-zero (the VX146
    // check) rather than positive (the other decks) for the two to be compared.
    bool nonZeroCapacities = false;
    DeflectionCoefficient coefficient; // F = 0: no span capacity from deflection
};

// The spans at which the deck-weight deflection reaches the absolute limit and the span/n
// limit.
struct DeflectionSpans {
    float byLimit_m = 0;
    float byRatio_m = 0;
};

// The construction stage's limits, once a gauge has been checked: rounds deckout.allow_d,
// Lmom and d, chooses whether the construction ratio is judged by deflection ("Y") or by span
// ("N") and gives the deflection span capacity Ldef and the span capacity Llim (rounded last by
// the caller). undefined is set where a divisor was zero.
DeflectionSpans ConstructionLimits(const ConstructionFindings &found, bool &undefined);

// A gauge whose check divided by zero has no span capacity: judged by span against 0.
void NoSpanCapacity();

} // namespace construction_detail

} // namespace basVxDsn
