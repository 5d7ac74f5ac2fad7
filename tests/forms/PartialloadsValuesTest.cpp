// Units and conversions of partial loads: what a load box shows against the area load in
// kN/m² that the design data hold. Expected values are the load's total kept over its
// rectangle: a line load is the area load times the strip it is spread over, a point load the
// area load times the rectangle's area.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/PaIn.h"
#include "model/PartialLoadValues.h"

using namespace basPALoads;

TEST(PartialLoadUnits, StripUnitKeepsTheTextBeforeTheUnit) {
    EXPECT_EQ(StripUnit("12.500 kN/m²"), "12.500");
    EXPECT_EQ(StripUnit("3.000 kN"), "3.000");
    EXPECT_EQ(StripUnit("12.5"), "12.5");
    // A unit at the very start is no unit after a number.
    EXPECT_EQ(StripUnit(" kN/m"), " kN/m");
    // The unit symbols are lower case; another letter is no unit.
    EXPECT_EQ(StripUnit("4 KN"), "4 KN");
    EXPECT_EQ(StripUnit(""), "");
}

struct ConversionCase {
    const char *text;
    float along, across;
    int16_t transverse;
    double area_kN_m2;
};

class ConvertAreaLoadTable : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertAreaLoadTable, GivesTheAreaLoad) {
    const ConversionCase &c = GetParam();
    EXPECT_DOUBLE_EQ(ConvertAreaLoad(c.text, c.along, c.across, c.transverse), c.area_kN_m2)
        << c.text << " on " << c.along << " x " << c.across << " transverse " << c.transverse;
}

INSTANTIATE_TEST_SUITE_P(
    PartialLoadUnits, ConvertAreaLoadTable,
    ::testing::Values(
        // Nothing shown is no load, whatever the rectangle.
        ConversionCase{"", 2, 3, -1, 0}, ConversionCase{"", 0, 0, 0, 0},
        ConversionCase{"12.500 kN/m²", 2, 3, 0, 12.5},
        // An area load needs no dimension.
        ConversionCase{"12.500 kN/m²", 0, 0, 0, 12.5},
        // 6 kN/m spread over 2 m (transverse: over the dimension along) or 3 m (across).
        ConversionCase{"6.000 kN/m", 2, 3, -1, 3}, ConversionCase{"6.000 kN/m", 2, 3, 0, 2},
        ConversionCase{"6.000 kN/m", 0, 3, -1, 0}, ConversionCase{"6.000 kN/m", 2, 0, 0, 0},
        // 6 kN over 2 x 3 m; no area, no load.
        ConversionCase{"6.000 kN", 2, 3, 0, 1}, ConversionCase{"6.000 kN", 0, 3, 0, 0},
        ConversionCase{"6.000 kN", 2, 0, 0, 0},
        // A unit other than the three is taken as kN/m².
        ConversionCase{"5.000 kNm", 2, 3, 0, 5},
        // A text that starts at its decimal point still reads as its number.
        ConversionCase{".5 kN/m²", 1, 1, 0, 0.5},
        // Texts that are no number read 0 instead of failing.
        ConversionCase{"-5 kN/m²", 2, 3, 0, 0}));

// A text that is no number, dropped or put in by an input method, is never a load of 0: it stays
// no number, which the load's checks refuse.
TEST(PartialLoadUnits, ATextThatIsNoNumberIsNoLoad) {
    for (const char *text : {"abc kN/m", "0x10", "NaN", "inf", "\u0661\u0662\u0663", "12abc kN"})
        EXPECT_TRUE(std::isnan(ConvertAreaLoad(text, 2, 3, 0))) << text;
    EXPECT_EQ(ConvertAreaLoad("1e400", 2, 3, 0), std::numeric_limits<double>::infinity());
}

TEST(PartialLoadUnits, StoredLoadAsLineAndPointLoadForTheReports) {
    // 1.5 kN/m² on 2 m along by 4 m across, line along the span: spread over 4 m -> 6 kN/m;
    // over the rectangle of 8 m² -> 12 kN.
    EXPECT_DOUBLE_EQ(ConvertLineLoad("1.5", 2, 4, 0), 6.0);
    EXPECT_DOUBLE_EQ(ConvertPointLoad("1.5", 2, 4, 0), 12.0);
    EXPECT_DOUBLE_EQ(ConvertLineLoad(1.5, 2, 4, 0), 6.0);
    EXPECT_DOUBLE_EQ(ConvertPointLoad(1.5, 2, 4, 0), 12.0);
    // Across the span the same load is spread over the 2 m along it.
    EXPECT_DOUBLE_EQ(ConvertLineLoad(1.5, 2, 4, -1), 3.0);
    // A text in the unit asked for comes back as it is.
    EXPECT_NEAR(ConvertLineLoad("4.000 kN/m", 2, 0.3f, 0), 4.0, 1e-12);
    EXPECT_NEAR(ConvertPointLoad("12.000 kN", 0.4f, 0.3f, 0), 12.0, 1e-12);
    // A line load as a point load is the line load times the line's length.
    EXPECT_DOUBLE_EQ(ConvertPointLoad("5.000 kN/m", 2, 0.5f, 0), 10.0);
    // Any conversion that needs a dimension of 0 gives 0.
    EXPECT_DOUBLE_EQ(ConvertPointLoad(1.5, 0, 4, 0), 0.0);
}

TEST(PartialLoadTypeChange, KeepsTheTotalOnTheRectangle) {
    // 10 kN/m² on 2 m along by 0.5 m across: 10 kN in all.
    struct Case {
        int16_t type;
        int16_t transverse;
        double shown;
    };
    const Case cases[] = {
        {kLineLoad, -1, 20.0}, // across the span, spread over the 2 m along
        {kLineLoad, 0, 5.0},   // along the span, spread over the 0.5 m across
        {kPointLoad, 0, 10.0},
        {kAreaLoad, 0, 10.0},
    };
    for (const Case &c : cases) {
        const auto v = ConvertForType(c.type, "10.000 kN/m²", 2, 0.5f, c.transverse);
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.shown) << "type " << c.type << " transverse " << c.transverse;
    }
    // Back from a line load to an area load.
    EXPECT_DOUBLE_EQ(*ConvertForType(kAreaLoad, "5.000 kN/m", 2, 0.5f, 0), 10.0);
    // No type selected: nothing to convert.
    EXPECT_FALSE(ConvertForType(-1, "10.000 kN/m²", 2, 0.5f, 0).has_value());
}

TEST(PartialLoadTypeChange, LineRunsAcrossOnlyWhenTheRectangleIsWiderThanLong) {
    EXPECT_EQ(LineDirectionOfRectangle(2, 3), -1);
    EXPECT_EQ(LineDirectionOfRectangle(3, 2), 0);
    EXPECT_EQ(LineDirectionOfRectangle(2, 2), 0);
    EXPECT_EQ(LineDirectionOfRectangle(2, 0.5f), 0);
    EXPECT_EQ(LineDirectionOfRectangle(0, 0), 0);
}

TEST(PartialLoadRowSettings, ByType) {
    ASSERT_NE(SettingsForType(kLineLoad), nullptr);
    EXPECT_STREQ(SettingsForType(kAreaLoad)->Format, "0.000 kN/m²");
    EXPECT_STREQ(SettingsForType(kLineLoad)->Format, "0.000 kN/m");
    EXPECT_STREQ(SettingsForType(kPointLoad)->Format, "0.000 kN");
    EXPECT_STREQ(SettingsForType(kAreaLoad)->InputMask, "####0.000");
    EXPECT_STREQ(SettingsForType(kPointLoad)->HelpPerm,
                 "Enter the permanent super load as a point load (0 - 999.999 kN)");
    EXPECT_EQ(SettingsForType(-1), nullptr);
    EXPECT_EQ(SettingsForType(3), nullptr);
}

TEST(PartialLoadRowSettings, ShownSlotLoadsInTheRowsUnit) {
    PaIn::Reset();
    PaIn::DeadLoad(2, 2.0);
    PaIn::SuperLoadPerm(2, 1.0);
    PaIn::LineLoadTransverse(2, -1);
    PaIn::DimAlongSpan(2, 3.0f);
    PaIn::DimAcrossSpan(2, 1.0f);
    // Across the span: spread over the 3 m along -> 6 kN/m; 2 kN/m² on 3 m² -> 6 kN.
    const auto line = ShownSlotLoads(2, kLineLoad);
    ASSERT_TRUE(line.has_value());
    EXPECT_DOUBLE_EQ(line->Dead, 6.0);
    EXPECT_DOUBLE_EQ(line->Perm, 3.0);
    EXPECT_DOUBLE_EQ(line->Temp, 0.0);
    EXPECT_DOUBLE_EQ(ShownSlotLoads(2, kPointLoad)->Dead, 6.0);
    EXPECT_DOUBLE_EQ(ShownSlotLoads(2, kAreaLoad)->Dead, 2.0);
    EXPECT_FALSE(ShownSlotLoads(2, -1).has_value());
}

TEST(PartialLoadLimits, GuideLoadBoxBelowItsLimit) {
    EXPECT_FALSE(LoadLimitMessage("999.999 kN/m", "Dead Load", "kN/m", 1000).has_value());
    EXPECT_EQ(LoadLimitMessage("1000.000 kN/m", "Dead Load", "kN/m", 1000),
              "Dead Load Must be Less Than 1000 kN/m!");
    EXPECT_EQ(LoadLimitMessage("100000.000 kN/m²", "Temporary Super Load", "kN/m²", 100000),
              "Temporary Super Load Must be Less Than 100000 kN/m²!");
    EXPECT_FALSE(LoadLimitMessage("", "Dead Load", "kN", 1000).has_value());
}
