#pragma once
// The numeric rules every engine check shares. Engine values are held as float; rounding to n
// decimals goes through RoundN only, so every check rounds the same way.

#include <cmath>
#include <cstdint>

#include "enginedata/VbErrors.h"
#include "platform/VbText.h"

// value rounded to n decimals: times 10^n, to the nearest whole number (halfway to even),
// divided by 10^n. The product is formed in double, where it is exact for a float and the
// small n the engine uses, so a float that is exactly halfway is recognised as such.
inline float RoundN(float value, int n) {
    if (!std::isfinite(value))
        return value;
    return static_cast<float>(vx::RoundHalfEven(static_cast<double>(value), n));
}

// A strength check passes when the design value, at three decimals, does not exceed the
// capacity at three decimals.
inline bool StrengthPasses(float design, float capacity) {
    return RoundN(design, 3) <= RoundN(capacity, 3);
}

// A deflection check passes only when the deflection, at two decimals, is below its limit at
// two decimals; equal fails.
inline bool DeflectionPasses(float deflection, float limit) {
    return RoundN(deflection, 2) < RoundN(limit, 2);
}

// numerator / denominator, or whenUndefined when the denominator is zero or the quotient is not
// a finite number. No check may carry an infinity or NaN into a result or a report.
inline float GuardedDivide(float numerator, float denominator, float whenUndefined) {
    if (denominator == 0.0f)
        return whenUndefined;
    const float q = numerator / denominator;
    return std::isfinite(q) ? q : whenUndefined;
}

// The ratio reported for a check whose capacity is zero or negative while its design value is
// positive: far above the failure threshold, so the check plainly fails, but finite so that it
// prints. A check with nothing to carry and no capacity has ratio 0.
inline constexpr float kNoCapacityRatio = 999.999f;

// Design value over capacity, as the verdict and the reports compare it.
inline float CheckRatio(float design, float capacity) {
    if (capacity > 0.0f)
        return GuardedDivide(design, capacity, kNoCapacityRatio);
    return design > 0.0f ? kNoCapacityRatio : 0.0f;
}

// Assignment of a real to a 16-bit Integer: nearest whole number, halfway to even; a value
// outside the Integer range raises the platform's overflow error.
inline int16_t ToInteger(double value) {
    return vx::CIntHalfEven(value);
}
