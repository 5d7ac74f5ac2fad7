/*
 * Tests the engine's numeric rules: half-to-even rounding to a given number of decimals, pass
 * tests that compare rounded values, divisions that return a fallback instead of infinity or NaN,
 * and integer conversion that throws vx::VbError when out of range.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "engine/NumericRules.h"

namespace {

TEST(EngineNumericRules, RoundNGoesHalfToEven) {
    // 2.5 and 3.5 are exact binary halves: half-to-even gives 2 and 4.
    EXPECT_EQ(RoundN(2.5f, 0), 2.0f);
    EXPECT_EQ(RoundN(3.5f, 0), 4.0f);
    EXPECT_EQ(RoundN(-2.5f, 0), -2.0f);
    // 0.125 is exactly representable: x 100 = 12.5 -> 12 -> 0.12.
    EXPECT_EQ(RoundN(0.125f, 2), 0.12f);
    EXPECT_EQ(RoundN(0.375f, 2), 0.38f);
    // 1.0005 as a float lies just below 1.0005 (1.000499964...), so it rounds down.
    EXPECT_EQ(RoundN(1.0005f, 3), 1.0f);
    EXPECT_EQ(RoundN(12.3456f, 3), 12.346f);
}

TEST(EngineNumericRules, StrengthPassesWhenDesignDoesNotExceedCapacityAtThreeDecimals) {
    EXPECT_TRUE(StrengthPasses(10.0f, 10.0f));     // equal passes
    EXPECT_TRUE(StrengthPasses(10.0004f, 10.0f));  // 10.000 <= 10.000
    EXPECT_FALSE(StrengthPasses(10.0016f, 10.0f)); // 10.002 > 10.000
}

TEST(EngineNumericRules, DeflectionPassesOnlyBelowLimitAtTwoDecimals) {
    EXPECT_FALSE(DeflectionPasses(20.0f, 20.0f));   // equal fails
    EXPECT_FALSE(DeflectionPasses(19.996f, 20.0f)); // 20.00 is not below 20.00
    EXPECT_TRUE(DeflectionPasses(19.99f, 20.0f));
}

// The third argument is what comes back when the divisor is zero or the quotient would overflow;
// max / 1e-30 exceeds the float range, so 7 is returned.
TEST(EngineNumericRules, DivisionNeverYieldsInfinityOrNaN) {
    EXPECT_EQ(GuardedDivide(1.0f, 0.0f, -1.0f), -1.0f);
    EXPECT_EQ(GuardedDivide(6.0f, 3.0f, -1.0f), 2.0f);
    EXPECT_EQ(GuardedDivide(std::numeric_limits<float>::max(), 1e-30f, 7.0f), 7.0f);
    EXPECT_EQ(CheckRatio(5.0f, 0.0f), kNoCapacityRatio);
    EXPECT_EQ(CheckRatio(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(CheckRatio(3.0f, 4.0f), 0.75f);
}

TEST(EngineNumericRules, IntegerAssignmentRoundsHalfToEvenAndRefusesOverflow) {
    EXPECT_EQ(ToInteger(2.5), 2);
    EXPECT_EQ(ToInteger(3.5), 4);
    EXPECT_EQ(ToInteger(-0.5), 0);
    EXPECT_EQ(ToInteger(32767.4), 32767);
    EXPECT_THROW(ToInteger(32767.5), vx::VbError);
    EXPECT_THROW(ToInteger(std::nan("")), vx::VbError);
}

} // namespace
