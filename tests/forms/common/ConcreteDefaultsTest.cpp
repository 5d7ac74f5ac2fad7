// The concrete defaults both design modes put into their fields.
#include <gtest/gtest.h>

#include <utility>

#include "forms/common/ConcreteDefaults.h"

namespace {

TEST(ConcreteDefaults, GradeStrengthsOfNineteenMillimetreStuds) {
    const std::pair<double, float> cases[] = {{25, 95},  {30, 100}, {35, 104}, {37, 104},
                                              {40, 109}, {42, 109}, {45, 109}, {50, 109}};
    for (auto [grade, strength] : cases)
        EXPECT_EQ(forms::GradeDefaultStrength(grade), strength) << grade;
}

} // namespace
