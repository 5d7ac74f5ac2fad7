#pragma once
// Small arithmetic rules shared by the composite strength checks and the partial-load
// distribution. Expressions are evaluated in double and every named quantity is stored as a
// float, as the engine holds its values; comparisons against a tolerance or a sign are made
// on the stored float.

#include <cstdint>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"

namespace basVxDsn::composite {

// What the checks over the partial-load strips read of the design before they start: the span,
// the load factors, the uniform loads and the number of partial loads.
struct StripCheckInput {
    float L;           // span, m
    double gd, gs;     // dead and super load factors
    double gf;         // fire load factor
    double gk, qk;     // uniform dead and super loads, kN/m²
    int16_t loadCount; // partial loads in use
};

inline StripCheckInput ReadStripCheckInput() {
    return {deck::qs_inp_span(),     loads::DeadLoadFactor(), loads::SuperLoadFactor(),
            loads::FireLoadFactor(), loads::DeadLoad(),       loads::SuperLoad(),
            PaIn::NumLoads()};
}

// The value as the engine stores it: rounded to single precision.
inline float Single(double value) {
    return static_cast<float>(value);
}

// The smaller of two values, the first only when it is strictly smaller (equal values give the
// second), as the engine's smaller-of-two rule answers.
inline double Smaller(double a, double b) {
    return a < b ? a : b;
}

// Load of a partial load of total `load` spread evenly over [start, start + length] that lies
// left of x. A load of no length acts as a point load at its start: all of it lies left of
// any x beyond its start. Never divides by zero.
inline double LoadLeftOf(double load, float start, float length, float x) {
    if (!(start < x))
        return 0.0;
    if (length <= 0.0f)
        return load;
    const double end = double(start) + length;
    const double loaded = Smaller(end, x) - start;
    return load / length * loaded;
}

// Fills the beam's load slots (pload, start, load_len, counted by nload) with the partial loads
// that act in `strip`, each factored: gd x its dead share + gs x its super share from the two
// tables of the check. `onSlot(lcl)` runs after each slot is filled (for the trace).
template <class OnSlot>
void GatherStripLoads(StripOf strip, const PaTable &dead, const PaTable &super, double gd,
                      double gs, int16_t loadCount, OnSlot onSlot) {
    nload = 0;
    for (int16_t lcl = 1; lcl <= loadCount; ++lcl) {
        const LoadOf load{lcl};
        const float d = dead(strip, load);
        const float s = super(strip, load);
        if (!(d > 0.0f || s > 0.0f))
            continue;
        ++nload;
        float p = 0.0f;
        if (d > 0.0f)
            p = Single(p + gd * d);
        if (s > 0.0f)
            p = Single(p + gs * s);
        pload(nload) = p;
        start(nload) = PaIn::XStart(lcl);
        load_len(nload) = PaIn::DimAlongSpan(lcl);
        onSlot(lcl);
    }
}

} // namespace basVxDsn::composite
