/*
 * Checks clsCommon's numeric and text helpers, most of which take and return vx::Variant values,
 * and, where common_copies keeps a separate copy of a helper, shows how that copy differs. One
 * const clsCommon serves every test, so each member called here works on a const object. Errors
 * surface as vx::VbError, and the Variant helpers tried with Null give Null back. The areas are
 * angle units and sectors, a remainder that keeps fractions, sign and cube root, straight-line
 * interpolation, array bounds, substring counts, delimited argument lists, letter series, XML
 * comparison words and out-of-range angles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/CommonCopies.h"
#include "common/clsCommon.h"

using vx::Variant;

namespace {
const clsCommon common;
}

TEST(Angles, PiAndUnitConversions) {
    EXPECT_DOUBLE_EQ(common.PI(), M_PI);
    EXPECT_DOUBLE_EQ(common.DegreesToRadians(180.0), M_PI);
    EXPECT_DOUBLE_EQ(common.RadiansToDegrees(M_PI / 2), 90.0);
}

TEST(FractionalMod, KeepsTheFraction) {
    EXPECT_DOUBLE_EQ(vx::ToDouble(common.FractionalMod(Variant(370.5), Variant(360))), 10.5);
    // The result keeps the dividend's sign, so -30 stays -30 instead of becoming 330.
    EXPECT_DOUBLE_EQ(vx::ToDouble(common.FractionalMod(Variant(-30), Variant(360))), -30.0);
    EXPECT_DOUBLE_EQ(vx::ToDouble(common.FractionalMod(Variant(720), Variant(360))), 0.0);
    // 10.5 rounds to the even 10 for the division: 10 \ 3 = 3, 10.5 - 9 = 1.5.
    EXPECT_DOUBLE_EQ(vx::ToDouble(common.FractionalMod(Variant(10.5), Variant(3))), 1.5);
    // By the rounding rule above the divisor 0.4 becomes 0, and the whole-number division by it
    // raises.
    EXPECT_THROW(common.FractionalMod(Variant(5), Variant(0.4)), vx::VbError);
    EXPECT_TRUE(common.FractionalMod(Variant::Null(), Variant(3)).isNull());
}

TEST(SignAndCubeRoot, Basics) {
    EXPECT_EQ(common.ReverseSign(Variant(2.5)), Variant(-2.5));
    EXPECT_EQ(common.ReverseSign(Variant(1.5f)), Variant(-1.5f));
    // Negating -32768 does not fit in 16 bits, so the result comes back as the 32-bit 32768.
    EXPECT_EQ(common.ReverseSign(Variant(int16_t{-32768})), Variant(int32_t{32768}));
    EXPECT_TRUE(common.ReverseSign(Variant::Null()).isNull());
    EXPECT_NEAR(vx::ToDouble(common.CubeRoot(Variant(27.0))), 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(vx::ToDouble(common.CubeRoot(Variant(0))), 0.0);
    // A negative input raises rather than giving -2.
    EXPECT_THROW(common.CubeRoot(Variant(-8)), vx::VbError);
}

TEST(Interpolation, StraightLineAndWrappedAngles) {
    // The line through (10, 100) and (20, 200) gives 150 at setting 15.
    EXPECT_FLOAT_EQ(common.ValueForIntermediateSetting(10, 20, 100, 200, 15), 150.0f);
    // Equal settings return the first value instead of dividing by zero.
    EXPECT_FLOAT_EQ(common.ValueForIntermediateSetting(10, 10, 100, 200, 15), 100.0f);
    // Settings outside the two points extrapolate: 30 is one step past 20, so the result is 300.
    EXPECT_FLOAT_EQ(common.ValueForIntermediateSetting(10, 20, 100, 200, 30), 300.0f);
    // The higher angle becomes 370 and the target 360: halfway from 350 to 370.
    EXPECT_FLOAT_EQ(common.ValueForIntermediateAngle(350, 10, 1, 3, 0), 2.0f);
    // No wrap is needed here, because 20 lies halfway between 10 and 30.
    EXPECT_FLOAT_EQ(common.ValueForIntermediateAngle(10, 30, 1, 3, 20), 2.0f);
    // Equal angles raise, since no line can be drawn through them.
    EXPECT_THROW(common.ValueForIntermediateAngle(10, 10, 1, 3, 10), vx::VbError);
    // The label control's copy does not wrap: the line from (350, 1) to (10, 3) at 0 gives
    // 1 + (1 - 3) / (350 - 10) x (0 - 350) = 1 + 700 / 340.
    EXPECT_FLOAT_EQ(common_copies::ValueForIntermediateAngleLabel(350, 10, 1, 3, 0),
                    1.0f + 700.0f / 340.0f);
}

TEST(Sectors, AngleToIndexAndBack) {
    EXPECT_FLOAT_EQ(common.AngleToPositive(30), 30.0f);
    EXPECT_FLOAT_EQ(common.AngleToPositive(-30), 330.0f);
    EXPECT_FLOAT_EQ(common.AngleToPositive(370), 10.0f);
    struct Case {
        float angle;
        int16_t index;
    } cases[] = {{15, 1}, {14.9f, 0}, {350, 0}, {44, 1}, {45, 2}, {-30, 11}, {0, 0}, {344.9f, 11}};
    for (const auto &c : cases)
        EXPECT_EQ(common.AngleToIndex(c.angle), c.index) << c.angle;
    // The controls copy skips AngleToPositive, and its remainder keeps the sign: -30 gives
    // floor(-15 / 30) = -1, and in the cases below -12 leaves remainder 0 while -11 stays -11.
    EXPECT_EQ(common_copies::AngleToIndexControls(-30), -1);
    EXPECT_EQ(common_copies::AngleToIndexControls(-340), -11); // floor(-325 / 30) = -11
    EXPECT_EQ(common_copies::AngleToIndexControls(-350), 0);   // floor(-335 / 30) = -12
    EXPECT_EQ(common_copies::AngleToIndexControls(44), 1);
    EXPECT_FLOAT_EQ(common.IndexToAngle(1), 30.0f);
    // Indexes wrap by 360: 13 x 30 = 390 gives 30, while -1 keeps its sign as -30.
    EXPECT_FLOAT_EQ(common.IndexToAngle(13), 30.0f);
    EXPECT_FLOAT_EQ(common.IndexToAngle(-1), -30.0f);
    EXPECT_FLOAT_EQ(common.IndexToAngle(1092), 0.0f); // 1092 x 30 = 32760 = 91 x 360
    // 1093 x 30 = 32790 passes the 16-bit limit of 32767, so the product overflows and raises.
    EXPECT_THROW(common.IndexToAngle(1093), vx::VbError);
}

TEST(Arrays, BoundsAreSafeToAsk) {
    vx::VariantArray one;
    one.items.push_back(Variant(1));
    EXPECT_TRUE(common.IsBounded(Variant(one)));
    // SafeUBound gives the upper bound, and the single item sits at index 0.
    EXPECT_EQ(common.SafeUBound(Variant(one)), 0);
    // This array's lower bound is 1, so its three items end at 3.
    vx::VariantArray fromOne{1, {Variant("a"), Variant("b"), Variant("c")}};
    EXPECT_EQ(common.SafeUBound(Variant(fromOne)), 3);
    // An empty array counts as unbounded, and a plain number is not an array; SafeUBound gives 0
    // for it rather than raising.
    EXPECT_FALSE(common.IsBounded(Variant(vx::VariantArray{})));
    EXPECT_FALSE(common.IsBounded(Variant(5)));
    EXPECT_EQ(common.SafeUBound(Variant(5)), 0);
}

TEST(Tally, CountsOverlappingOccurrences) {
    EXPECT_EQ(common.fintTally("", "a"), 0);
    // Matches may overlap: "aa" is found at 0 and again at 1.
    EXPECT_EQ(common.fintTally("aaa", "aa"), 2);
    EXPECT_EQ(common.fintTally("line1\r\nline2\r\nline3", "\r\n"), 2);
    EXPECT_EQ(common.fintTally("abc", "x"), 0);
}

TEST(Argument, ReadsAndWritesByPosition) {
    std::string list = "a,b,c";
    // Argument given a value writes it in place, and positions start at 1.
    common.Argument(list, 2, ",", "x");
    EXPECT_EQ(list, "a,x,c");
    EXPECT_EQ(common.Argument(list, 2, ","), "x");
    // The last argument has no delimiter after it: reading it pads the list with one.
    EXPECT_EQ(common.Argument(list, 3, ","), "c");
    EXPECT_EQ(list, "a,x,c,");

    list = "a";
    // Writing past the end pads with empty arguments and ends the list with a delimiter.
    common.Argument(list, 3, ",", "z");
    EXPECT_EQ(list, "a,,z,");
    EXPECT_EQ(common.Argument(list, 2, ","), "");
    EXPECT_EQ(common.Argument(list, 3, ","), "z");

    list = "";
    EXPECT_EQ(common.Argument(list, 1, ","), "");
    EXPECT_EQ(list, ","); // the reader pads the caller's list

    list = "first";
    EXPECT_EQ(common.Argument(list, 1, ","), "first");
    EXPECT_EQ(list, "first,");
    // Position 0 is outside the 1-based range and raises.
    EXPECT_THROW(common.Argument(list, 0, ","), vx::VbError);
}

TEST(NextLetters, SpreadsheetColumnSeries) {
    struct Case {
        const char *from, *to;
    } cases[] = {{"", "A"},    {"  ", "A"},  {"A", "B"},    {"Z", "AA"},    {"AY", "AZ"},
                 {"AZ", "BA"}, {"YZ", "ZA"}, {"ZZ", "AAA"}, {"AAZ", "ABA"}, {"ZZZ", "A"}};
    for (const auto &c : cases)
        EXPECT_EQ(common.NextLetters(c.from), c.to) << c.from;
}

TEST(ReplaceXMLTokens, LongerWordsFirstAnyCase) {
    // Words match in any case, joined or spaced; per the test's name, longer phrases are replaced
    // before their shorter beginnings, so no "or equal to" is left behind after a ">".
    EXPECT_EQ(common.ReplaceXMLTokens(Variant("a GreaterThanOrEqualTo b")), "a >= b");
    EXPECT_EQ(common.ReplaceXMLTokens(Variant("span greater than or equal to 3")), "span >= 3");
    EXPECT_EQ(common.ReplaceXMLTokens(Variant("x LESSTHAN y, p Less Than q")), "x < y, p < q");
    EXPECT_EQ(common.ReplaceXMLTokens(Variant("LessThanOrEqualTo NotEqualTo Not Equal To")),
              "<= <> <>");
    // A number is turned into its text.
    EXPECT_EQ(common.ReplaceXMLTokens(Variant(12)), "12");
}

TEST(Sectors, AnglesBeyondTheWholeNumberRangeOverflow) {
    // 1e12 is far outside the whole-number range used for the index, and NaN has no whole value,
    // so both raise.
    EXPECT_THROW(common.AngleToIndex(1e12f), vx::VbError);
    EXPECT_THROW(common_copies::AngleToIndexControls(std::nanf("")), vx::VbError);
}
