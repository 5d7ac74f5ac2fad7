#pragma once
// Small arithmetic rules shared by the composite strength checks and the partial-load
// distribution. Expressions are evaluated in double and every named quantity is stored as a
// float, as the engine holds its values; comparisons against a tolerance or a sign are made
// on the stored float.

#include <cstdint>

namespace basVxDsn::composite {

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

} // namespace basVxDsn::composite
