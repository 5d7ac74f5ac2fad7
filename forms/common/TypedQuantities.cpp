#include "forms/common/TypedQuantities.h"

#include <cmath>

namespace forms {

double InFinestSteps(double value) {
    // Division by the step would carry its own binary error; multiplying by its inverse, a whole
    // number, keeps every typed decimal within a millionth of a step of its whole number.
    return std::round(value * (1.0 / kFinestTypedStep));
}

bool TypedAtMost(double quantity, double limit) {
    return InFinestSteps(quantity) <= InFinestSteps(limit);
}

bool TypedAtLeast(double quantity, double limit) {
    return InFinestSteps(quantity) >= InFinestSteps(limit);
}

bool TypedAbove(double quantity, double limit) {
    return InFinestSteps(quantity) > InFinestSteps(limit);
}

bool LoadEndsWithin(double start_m, double extent_m, double edge_m) {
    return TypedAtMost(start_m + extent_m, edge_m);
}

} // namespace forms
