#pragma once
// The numeric rules every engine check shares. Engine values are held as float; rounding to n
// decimals goes through RoundN only, so every check rounds the same way.

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/VbErrors.h"

namespace numeric_rules_detail {

// Nearest whole number, a value exactly halfway going to the even neighbour.
inline double RoundHalfEvenWhole(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

inline double PowerOfTen(int n) {
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return p;
}

} // namespace numeric_rules_detail

// value rounded to n decimals: times 10^n, to the nearest whole number (halfway to even),
// divided by 10^n. The product is formed in double, where it is exact for a float and the
// small n the engine uses, so a float that is exactly halfway is recognised as such.
inline float RoundN(float value, int n) {
    if (!std::isfinite(value))
        return value;
    const double scale = numeric_rules_detail::PowerOfTen(n);
    const double whole = numeric_rules_detail::RoundHalfEvenWhole(double(value) * scale);
    return static_cast<float>(whole / scale);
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
// outside the Integer range raises the overflow error.
inline int16_t ToInteger(double value) {
    if (!std::isfinite(value))
        throw vxerr::Overflow();
    const double whole = numeric_rules_detail::RoundHalfEvenWhole(value);
    if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
        throw vxerr::Overflow();
    return static_cast<int16_t>(whole);
}
