/*
 * Tests the conversion, comparison, rounding and formatting helpers of one shared clsCommon
 * against vx::Variant values of many kinds, Null and Empty among them. Results are compared
 * directly; where a call must raise, ErrorOf turns the thrown vx::VbError into its code so the
 * error case reads as a plain equality check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/clsCommon.h"

using vx::Variant;

namespace {
// Every call below goes through this const object, so the helpers it tests must be const member
// functions.
const clsCommon common;
// A non-numeric text, so a case expecting it can only mean the fallback was returned unconverted.
const Variant kFallback("fallback");

// Runs f and returns the code of the vx::VbError it throws; if f returns normally the test fails
// and InvalidProcedureCall is returned only so the caller has something to compare. Other
// exception types are not caught.
vx::VbErrorCode ErrorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const vx::VbError &e) {
        return e.code();
    }
    ADD_FAILURE() << "no error raised";
    return vx::VbErrorCode::InvalidProcedureCall;
}
} // namespace

// Non-numeric characters are cut from both ends, so "12.5 kN" gives "12.5" and "mm-5" keeps its
// sign as "-5"; a stray letter inside, as in "1a2", gives the fallback. Numbers come back as text.
TEST(MakeNumeric, StripsTheEndsOfTextThatIsNotNumeric) {
    struct Case {
        Variant value;
        Variant expected;
    } cases[] = {
        {Variant("12.5 kN"), Variant("12.5")},
        {Variant("mm-5"), Variant("-5")},
        {Variant("  42  "), Variant("42")},
        {Variant("1a2"), kFallback},
        {Variant("0"), Variant("0")},
        {Variant(12), Variant("12")},
        {Variant(2.5f), Variant("2.5")},
        {Variant("£1,000.50 each"), Variant("1,000.50")},
        {Variant("abc"), kFallback},
        {Variant(""), kFallback},
        {Variant(), kFallback},
        {Variant::Null(), kFallback},
        {Variant(0.0), kFallback}, // the number 0 compares equal to Empty
        {Variant(int16_t{0}), kFallback},
    };
    // Describe names the input in a failure, since several cases share the same expected result.
    for (const auto &c : cases)
        EXPECT_EQ(common.MakeNumeric(c.value, kFallback), c.expected) << vx::Describe(c.value);
}

// Recognised text is trimmed and its case ignored, so " y" and "TRUE" count like "Y" and "true".
TEST(MakeBoolean, TheBooleanRuleOfTheWholeProgram) {
    const Variant f(false);
    for (const char *t : {" yes ", "TRUE", "true", "Y", "1", "-1", " y"})
        EXPECT_TRUE(common.MakeBoolean(Variant(t), f)) << t;
    for (const char *t : {"FALSE", "no", "N", "0", " false "})
        EXPECT_FALSE(common.MakeBoolean(Variant(t), Variant(true))) << t;
    // Unrecognised text gives the default: the fallback converted to a Boolean.
    EXPECT_FALSE(common.MakeBoolean(Variant("Yes please"), f));
    EXPECT_TRUE(common.MakeBoolean(Variant("Yes please"), Variant(true)));
    // A fallback of 5 or of the text "True" converts to True.
    EXPECT_TRUE(common.MakeBoolean(Variant("abc"), Variant(5)));
    EXPECT_TRUE(common.MakeBoolean(Variant("maybe"), Variant("True")));
    // Numbers round to the nearest 16-bit integer first, halves to even.
    EXPECT_TRUE(common.MakeBoolean(Variant(0.6), f));
    EXPECT_FALSE(common.MakeBoolean(Variant(0.5), Variant(true)));
    EXPECT_TRUE(common.MakeBoolean(Variant(-1.4f), f));
    // 2 is not recognised and follows the default: False here, True on the next line.
    EXPECT_FALSE(common.MakeBoolean(Variant(2), f));
    EXPECT_TRUE(common.MakeBoolean(Variant(2), Variant(true)));
    EXPECT_TRUE(common.MakeBoolean(Variant(true), f));
    // Other kinds give the default.
    EXPECT_TRUE(common.MakeBoolean(Variant(vx::Date{45000.0}), Variant(true)));
    // Null and Empty also give the default.
    EXPECT_FALSE(common.MakeBoolean(Variant::Null(), f));
    EXPECT_FALSE(common.MakeBoolean(Variant(), f));
}

// A fallback that cannot become a Boolean raises even when the value itself is recognised; 40000
// is beyond the 16-bit range the number is rounded into.
TEST(MakeBoolean, RaisesForAnUnconvertibleDefaultOrAnOutOfRangeNumber) {
    EXPECT_EQ(ErrorOf([] { common.MakeBoolean(Variant(true), Variant("abc")); }),
              vx::VbErrorCode::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { common.MakeBoolean(Variant(40000), Variant(false)); }),
              vx::VbErrorCode::Overflow);
}

// Null takes the fallback as text but Empty gives an empty string; an array cannot become text and
// raises.
TEST(MakeStringAndMakeDate, FallBackOnNullOrUnreadableDates) {
    EXPECT_EQ(common.MakeString(Variant::Null(), Variant(5)), "5");
    EXPECT_EQ(common.MakeString(Variant(), Variant(5)), "");
    EXPECT_EQ(common.MakeString(Variant(1.5), Variant(5)), "1.5");
    EXPECT_EQ(common.MakeString(Variant(true), Variant(5)), "True");
    EXPECT_EQ(ErrorOf([] { common.MakeString(Variant(vx::VariantArray{}), Variant("")); }),
              vx::VbErrorCode::TypeMismatch);

    // Day/month/year text is read after trimming; unreadable text and Null give the fallback, a
    // Date value passes through, and a fallback that is not a date raises even for readable text.
    const vx::Date christmas = vx::Date::FromLocal({2023, 12, 25});
    const Variant fallback(vx::Date{1.0});
    EXPECT_EQ(common.MakeDate(Variant(" 25/12/2023 "), fallback), christmas);
    EXPECT_EQ(common.MakeDate(Variant("not a date"), fallback), vx::Date{1.0});
    EXPECT_EQ(common.MakeDate(Variant::Null(), fallback), vx::Date{1.0});
    EXPECT_EQ(common.MakeDate(Variant(christmas), fallback), christmas);
    EXPECT_EQ(ErrorOf([] { common.MakeDate(Variant("25/12/2023"), Variant("soon")); }),
              vx::VbErrorCode::TypeMismatch);
}

// Ties return the second argument, so 3 and 3.0 give the Double 3.0; Null in either place yields
// the second value, 5 for Min(Null, 5) and Null for Max(5, Null). Strings compare too.
TEST(MaxMin, TiesAndNullGiveTheSecondValue) {
    EXPECT_EQ(common.Max(Variant(3), Variant(3.0)), Variant(3.0));
    EXPECT_EQ(common.Max(Variant(2.5f), Variant(1.0)), Variant(2.5f));
    EXPECT_EQ(common.Min(Variant(2.5f), Variant(1.0)), Variant(1.0));
    EXPECT_EQ(common.Min(Variant::Null(), Variant(5)), Variant(5));
    EXPECT_TRUE(common.Max(Variant(5), Variant::Null()).isNull());
    EXPECT_EQ(common.Max(Variant("b"), Variant("a")), Variant("b"));
}

// The width is the pattern's character count, seven for "##0.000", and shorter results are padded
// on the left. For longer ones the third argument decides: 0 keeps all nine characters of
// 12345.600, 1 the last seven (345.600), 2 the first seven (12345.6).
TEST(FormatAlignRight, RightAlignsInTheWidthOfThePattern) {
    EXPECT_EQ(common.FormatAlignRight(Variant(0), "##0.000", 0), "  0.000");
    EXPECT_EQ(common.FormatAlignRight(Variant(1.2), "##0.000", 0), "  1.200");
    EXPECT_EQ(common.FormatAlignRight(Variant(2.5f), "##0.000", 0), "  2.500");
    // 12345.6 formats to the nine characters 12345.600.
    EXPECT_EQ(common.FormatAlignRight(Variant(12345.6), "##0.000", 0), "12345.600");
    EXPECT_EQ(common.FormatAlignRight(Variant(12345.6), "##0.000", 1), "345.600");
    EXPECT_EQ(common.FormatAlignRight(Variant(12345.6), "##0.000", 2), "12345.6");
    // The width counts characters: "0.0 m²" is six wide.
    EXPECT_EQ(common.FormatAlignRight(Variant(1.0), "0.0 m²", 0), "1.0 m²");
    EXPECT_EQ(common.FormatAlignRight(Variant(1.0), "#0.0 m²", 0), " 1.0 m²");
}

// 0.125 at two places gives 0.13; negative places round left of the point, 1250 at -2 giving 1300.
TEST(RoundArithmetically, HalvesGoUpTowardsPlusInfinity) {
    EXPECT_DOUBLE_EQ(common.RoundArithmetically(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(common.RoundArithmetically(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(common.RoundArithmetically(1.2345, 2), 1.23);
    EXPECT_DOUBLE_EQ(common.RoundArithmetically(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(common.RoundArithmetically(1250.0, -2), 1300.0);
}

TEST(CheckFixedDecimalPlace, ComparesAtTheGivenDecimals) {
    // 1.004 and 1.001 both become 100 at two decimals.
    EXPECT_TRUE(common.CheckFixedDecimalPlace(2, 0, Variant(1.004), Variant(1.001)));
    // At three places the values differ as 1004 and 1001: the second argument 0 reports false,
    // while 1, and 2 with the order swapped, report true.
    EXPECT_FALSE(common.CheckFixedDecimalPlace(3, 0, Variant(1.004), Variant(1.001)));
    EXPECT_TRUE(common.CheckFixedDecimalPlace(3, 1, Variant(1.004), Variant(1.001)));
    EXPECT_TRUE(common.CheckFixedDecimalPlace(3, 2, Variant(1.001), Variant(1.004)));
    EXPECT_TRUE(common.CheckFixedDecimalPlace(2, 3, Variant(1.004), Variant(1.001)));
    EXPECT_TRUE(common.CheckFixedDecimalPlace(2, 4, Variant(1.004), Variant(1.001)));
    EXPECT_FALSE(common.CheckFixedDecimalPlace(2, 7, Variant(1.0), Variant(1.0)));
    // 0.125 x 100 = 12.5 exactly, which goes to the even 12.
    EXPECT_TRUE(common.CheckFixedDecimalPlace(2, 0, Variant(0.125), Variant(0.12)));
    // Nine places scale 10.0 to 10,000,000,000, which raises Overflow.
    EXPECT_EQ(ErrorOf([] { common.CheckFixedDecimalPlace(9, 0, Variant(10.0), Variant(0.0)); }),
              vx::VbErrorCode::Overflow);
}
