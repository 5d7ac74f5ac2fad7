// The loading page's make-up rules and its key-code test, without a window.

#include <gtest/gtest.h>

#include "forms/wizard/LoadingMakeUp.h"

namespace {

TEST(LoadingMakeUp, ComponentsAddUpInSinglePrecision) {
    // 1.000 + 0.500 + 0.250 kN/m²: exact in binary, so the total is 1.750 exactly.
    EXPECT_EQ(wizard::MakeUpTotal({1.0f, 0.5f, 0.25f}), 1.75f);
    // 2^24 is where a single stops holding every whole number: each step that adds 1 rounds
    // back to 2^24, where a double sum would reach 2^24 + 2.
    EXPECT_EQ(wizard::MakeUpTotal({16777216.0f, 1.0f, 1.0f}), 16777216.0f);
    EXPECT_EQ(wizard::MakeUpTotal({}), 0.0f);
}

TEST(LoadingMakeUp, TypedTotalBecomesTheFirstComponent) {
    const wizard::UdlMakeUp makeUp = wizard::MakeUpOfTypedTotal(2.5f);
    EXPECT_EQ(makeUp.first_kNm2, 2.5f);
    EXPECT_EQ(makeUp.second_kNm2, 0.0f);
    EXPECT_EQ(makeUp.third_kNm2, 0.0f);
    // Typing the total the make-up already adds up to still replaces the make-up.
    EXPECT_EQ(wizard::MakeUpOfTypedTotal(wizard::MakeUpTotal({1.0f, 0.5f, 0.25f})).first_kNm2,
              1.75f);
}

TEST(LoadingMakeUp, KeyCodesOfDigitsAndTheKeypadPoint) {
    // Main keyboard digits 48 to 57 and the keypad's decimal point 110; not the keypad digits
    // (96 to 105), the main keyboard's full stop (190) or the codes either side of the digits.
    struct Case {
        int16_t code;
        bool expected;
    };
    for (const Case c : {Case{48, true}, Case{57, true}, Case{110, true}, Case{47, false},
                         Case{58, false}, Case{96, false}, Case{105, false}, Case{190, false}})
        EXPECT_EQ(wizard::KeycodeIsNumericOrDecimal(c.code), c.expected) << c.code;
}

} // namespace
