#pragma once
// Sums and differences of typed values, judged against their limits.
//
// A box holds a decimal of at most three places (0.001 at the finest) and the data model keeps
// it as a Single. Added or subtracted in binary arithmetic, such values land a hair off the
// decimal the designer worked out: as Singles 2.2 + 1.1 is 3.3000002 while the span 3.3 is held
// as 3.2999999, and 64.3 + 35.699 is 99.9990082 against a limit of 99.9990005. Compared as they
// come, a load that ends flush with the span's end, or a make-up that sums to its limit, would be
// refused by the rule that says it passes, and by one road and not another (a dialog adds the
// typed numbers in double, the design gate the stored Singles).
//
// So every check that adds or subtracts typed inputs and compares the result with a limit asks
// here: both sides are taken to the finest step a box holds first. An end or a sum equal to its
// limit in the decimals typed meets it, one that passes it by the least step a box can hold
// (0.001 m, 0.001 kN/m²) does not, whichever precision the parts were added in; the rounding of
// a Single (below 0.00001 for the values the boxes accept) never reaches half a step.

namespace forms {

// The finest step a box holds.
inline constexpr double kFinestTypedStep = 0.001;

// The value as a whole number of finest steps. A value that is no number stays one, and an
// infinity stays infinite, so neither meets a limit it should not.
double InFinestSteps(double value);

// The comparisons at the finest step; each is false when either side is no number.
bool TypedAtMost(double quantity, double limit);  // quantity <= limit
bool TypedAtLeast(double quantity, double limit); // quantity >= limit
bool TypedAbove(double quantity, double limit);   // quantity > limit
bool TypedBelow(double quantity, double limit);   // quantity < limit

// Whether a partial load from its start over its extent (m) ends within an edge of the slab (the
// span, the slab width): a load that ends exactly at the edge does. The start and the extent are
// each taken to the finest step first, as their boxes show them, then added.
bool LoadEndsWithin(double start_m, double extent_m, double edge_m);

} // namespace forms
