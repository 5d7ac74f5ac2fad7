/*
 * Compares the copies of the conversion helpers in common_copies with clsCommon's own versions,
 * pinning each place where a copy departs from the program's rule. The Controls copies strip every
 * non-Null value and don't know yes and no; the ChoiceControls copies keep zero and Empty, raise
 * on Null and return a Boolean fallback unconverted; the Labels formatter keeps long results
 * whole.
 */
#include <gtest/gtest.h>

#include "common/CommonCopies.h"
#include "common/clsCommon.h"

using vx::Variant;
using namespace common_copies;

namespace {
const clsCommon common;
const Variant kFallback("fallback");
} // namespace

TEST(ControlCopies, MakeNumericStripsEveryValueThatIsNotNull) {
    EXPECT_EQ(MakeNumericControls(Variant("12.5 kN"), kFallback), Variant("12.5"));
    EXPECT_EQ(MakeNumericControls(Variant("1a2"), kFallback), kFallback);
    EXPECT_EQ(MakeNumericControls(Variant::Null(), kFallback), kFallback);
    EXPECT_EQ(MakeNumericControls(Variant(""), kFallback), kFallback);
    // The program's copy passes a numeric text through unstripped; this one strips it, so a
    // number with a trailing exponent letter loses it.
    EXPECT_EQ(MakeNumericControls(Variant("1e5x"), kFallback), Variant("1e5"));
    EXPECT_EQ(MakeNumericControls(Variant(0.0), kFallback), kFallback);
}

// Zero becomes "0" and Empty an empty string, where clsCommon gives the fallback for zero; Null
// raises instead of falling back.
TEST(ChoiceCopies, MakeNumericKeepsZeroAndEmpty) {
    EXPECT_EQ(MakeNumericChoiceControls(Variant(0.0), kFallback), Variant("0"));
    EXPECT_EQ(MakeNumericChoiceControls(Variant(), kFallback), Variant(""));
    EXPECT_EQ(MakeNumericChoiceControls(Variant(""), kFallback), kFallback);
    EXPECT_EQ(MakeNumericChoiceControls(Variant(" 7 mm"), kFallback), Variant("7"));
    EXPECT_EQ(common.MakeNumeric(Variant(0.0), kFallback), kFallback); // the program's copy
    EXPECT_THROW(MakeNumericChoiceControls(Variant::Null(), kFallback), vx::VbError);
}

// "yes" and "no" give the default; "-1x" is not a number and gives False, while the number -1 is
// True.
TEST(ControlCopies, MakeBooleanDoesNotKnowYesAndNo) {
    EXPECT_FALSE(MakeBooleanControls(Variant("yes"), Variant(false)));
    EXPECT_TRUE(MakeBooleanControls(Variant("no"), Variant(true)));
    EXPECT_TRUE(MakeBooleanControls(Variant(" true "), Variant(false)));
    EXPECT_FALSE(MakeBooleanControls(Variant("-1x"), Variant(false)));
    EXPECT_TRUE(MakeBooleanControls(Variant(-1), Variant(false)));
}

// The fallback comes back as given, 5 rather than True, and "Y" is not recognised.
TEST(ChoiceCopies, MakeBooleanReturnsTheFallbackUnconverted) {
    EXPECT_EQ(MakeBooleanChoiceControls(Variant("abc"), Variant(5)), Variant(5));
    EXPECT_TRUE(common.MakeBoolean(Variant("abc"), Variant(5))); // the program converts it
    EXPECT_EQ(MakeBooleanChoiceControls(Variant(true), Variant(5)), Variant(true));
    EXPECT_EQ(MakeBooleanChoiceControls(Variant("0"), Variant(5)), Variant(false));
    EXPECT_EQ(MakeBooleanChoiceControls(Variant(1.2), Variant(5)), Variant(true));
    EXPECT_EQ(MakeBooleanChoiceControls(Variant("Y"), Variant(5)), Variant(5));
}

// 12345.600 stays whole beyond the seven-character width.
TEST(LabelCopies, FormatAlignRightNeverCuts) {
    EXPECT_EQ(FormatAlignRightLabels(common, Variant(12345.6), "##0.000"), "12345.600");
    EXPECT_EQ(FormatAlignRightLabels(common, Variant(1.2), "##0.000"), "  1.200");
}
