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

bool TypedBelow(double quantity, double limit) {
    return InFinestSteps(quantity) < InFinestSteps(limit);
}

bool LoadEndsWithin(double start_m, double extent_m, double edge_m) {
    // Each part as its box shows it: a stored load off the boxes' step (a design file's 2.2004
    // over 1.1004 m, shown 2.200 and 1.100) is judged as the designer sees it, on every road.
    return InFinestSteps(start_m) + InFinestSteps(extent_m) <= InFinestSteps(edge_m);
}

} // namespace forms
