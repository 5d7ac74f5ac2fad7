/*
 * Tests the parsing of lengths into twips. A number with a cm unit, in any case and with blanks
 * around it, converts at 567 twips a centimetre, and a bare number is taken as twips. Any other
 * text raises PrintViewError.
 */
#include "platform/printview/Lengths.h"
#include "platform/printview/PrintViewError.h"

#include <gtest/gtest.h>

using namespace vx::printview;

// 567 twips to the centimetre.
TEST(Lengths, TextsWithUnitAndTwips) {
    const struct {
        const char *text;
        double twips;
    } cases[] = {
        {"1.5cm", 850.5}, {"1.5 cm", 850.5}, {"19.5cm", 11056.5}, {".3cm", 170.1},
        {"0cm", 0.0},     {"425", 425.0},    {" 2CM ", 1134.0},   {"-0.5cm", -283.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ParseLength(c.text), c.twips) << c.text;
    EXPECT_DOUBLE_EQ(Length(720).Twips(), 720.0);
}

TEST(Lengths, UnreadableTextsRaiseATypedError) {
    // Empty text, a lone unit, another unit, trailing text, a second dot, a decimal comma and a
    // lone dot are all rejected.
    for (const char *text : {"", "cm", "abc", "1.5in", "1.5cmx", "1..5cm", "1,5cm", "."})
        EXPECT_THROW(ParseLength(text), PrintViewError) << text;
}

TEST(Lengths, PictureExtentsMayBeAPercentageOfTheNaturalSize) {
    // A fifth of an 800-pixel picture (15 twips per pixel).
    EXPECT_DOUBLE_EQ(Length("20%").PictureTwips(800 * 15.0), 2400.0);
    EXPECT_DOUBLE_EQ(Length("2cm").PictureTwips(800 * 15.0), 1134.0);
    EXPECT_THROW(Length("x%").PictureTwips(100.0), PrintViewError);
    // A percentage has no size of its own, so asking for plain twips raises.
    EXPECT_THROW(Length("20%").Twips(), PrintViewError);
}
