#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <clocale>
#include <locale>
#include <string>

#include "platform/Variant.h"
#include "platform/VbText.h"

using vx::Format;

TEST(Val, ReadsTheLeadingNumberOnly) {
    struct Case {
        const char *text;
        double expected;
    } cases[] = {
        {"", 0.0},          {"abc", 0.0},    {"12.5 kN", 12.5}, {"  -3.25", -3.25},
        {"1 000", 1000.0},  {"1,5", 1.0},    {".5", 0.5},       {"-.5", -0.5},
        {"2.5e2mm", 250.0}, {"1D3", 1000.0}, {"7e", 7.0},       {"1.2.3", 1.2},
        {"+4", 4.0},        {"\t\n 9", 9.0}, {"-", 0.0},        {"12abc34", 12.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(vx::Val(c.text), c.expected) << c.text;
}

// What a box holds is read as Val reads it, but a text the keystroke masks would never let
// through is no number at all, never 0, and a number beyond a Double is an infinity, never a
// failure of the command.
TEST(EnteredNumber, ReadsABoxAsTheFormsDoAndNeverTakesOtherTextAsZero) {
    struct Case {
        const char *text;
        double expected;
    } numbers[] = {
        {"", 0.0},         {"   ", 0.0},     {"0", 0.0},       {"12.5", 12.5},
        {"150 mm", 150.0}, {" 0.000 ", 0.0}, {".5", 0.5},      {"12.", 12.0},
        {"1 2", 12.0},     {"-3", -3.0},     {"2.5e2", 250.0}, {"12.500 kN/m²", 12.5},
    };
    for (const auto &c : numbers)
        EXPECT_DOUBLE_EQ(vx::EnteredNumber(c.text), c.expected) << c.text;
    for (const char *text : {"0x10", "NaN", "nan", "inf", "-inf", "abc", "12abc", "1,5", "1e", ".",
                             "-", "\u0661\u0662\u0663", "\uFF11\uFF12"})
        EXPECT_TRUE(std::isnan(vx::EnteredNumber(text))) << text;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(vx::EnteredNumber("1e400"), infinity);
    EXPECT_EQ(vx::EnteredNumber(" -1e400"), -infinity);
    const std::string digits300(300, '9');
    EXPECT_EQ(vx::EnteredNumber(digits300), vx::Val(digits300));
    EXPECT_TRUE(std::isinf(static_cast<float>(vx::EnteredNumber(digits300))));
}

TEST(Val, TellsWhereItsNumberEnds) {
    EXPECT_EQ(vx::ValLength(""), 0u);
    EXPECT_EQ(vx::ValLength("abc"), 0u);
    EXPECT_EQ(vx::ValLength("12 mm"), 2u);
    EXPECT_EQ(vx::ValLength("0x10"), 1u);
    EXPECT_EQ(vx::ValLength("2.5e2mm"), 5u);
    EXPECT_EQ(vx::ValLength("7e"), 1u);
    EXPECT_EQ(vx::ValLength(" 1 2 "), 4u);
}

namespace {
// A locale whose numbers use a decimal comma and a point for thousands, as in much of Europe.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

void ExpectPointDecimals() {
    EXPECT_DOUBLE_EQ(vx::Val("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(vx::Val("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(vx::ParseNumeric("2.25"), 2.25);
    EXPECT_EQ(Format(1.5, "0.00"), "1.50");
    EXPECT_EQ(Format(1234.5, "#,##0.0"), "1,234.5");
    EXPECT_EQ(vx::CStr(0.25), "0.25");
    EXPECT_EQ(vx::CStr(1.5e20), "1.5E+20");
}
} // namespace

TEST(Val, IgnoresTheUserLocale) {
    // The program always writes and reads "." whatever the user's locale says, so that what is
    // shown is what is read back.
    const std::locale savedGlobal =
        std::locale::global(std::locale(std::locale(), new CommaDecimal));
    ExpectPointDecimals();
    std::locale::global(savedGlobal);

    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            ExpectPointDecimals();
            break;
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(IsNumeric, AcceptsPlainNumbersOnly) {
    for (const char *yes :
         {"0", "12.5", " 42 ", "-5", "+5", "1.", ".5", "1e5", "1E-3", "1,000", "12.5 "})
        EXPECT_TRUE(vx::IsNumeric(yes)) << yes;
    for (const char *no :
         {"", " ", ".", "-", "abc", "1a2", "12.5 kN", "mm", "1e", "1.2.3", "--1", ",5"})
        EXPECT_FALSE(vx::IsNumeric(no)) << no;
    EXPECT_DOUBLE_EQ(vx::ParseNumeric("1,000.5"), 1000.5);
}

TEST(IsNumeric, ATextBeyondTheRangeOfADoubleIsNoNumber) {
    // The largest Double is about 1.7977E+308; anything larger cannot be read, while a value too
    // small to hold reads as zero and stays a number.
    using std::string;
    const string nines309(309, '9');
    const string no[] = {"1e400",          "-1E400",
                         "1.8e308",        "1e99999999999999999999",
                         nines309,         "-" + nines309,
                         nines309 + ".5",  "0.0002e312",
                         nines309 + "e-0", "2" + string(312, '0') + "e-4"};
    for (const string &text : no)
        EXPECT_FALSE(vx::IsNumeric(text)) << text;
    // CStr's text of the largest Double is that value, as Val reads it.
    EXPECT_TRUE(vx::IsNumeric(vx::CStr(std::numeric_limits<double>::max())));
    EXPECT_EQ(vx::ParseNumeric(vx::CStr(-std::numeric_limits<double>::max())),
              -std::numeric_limits<double>::max());
    const string yes[] = {"1.7e308",
                          "1e-400",
                          "-1e-99999999999999999999",
                          "1" + string(307, '0'),
                          "0." + nines309,
                          nines309 + "e-2",
                          "0e99999"};
    for (const string &text : yes)
        EXPECT_TRUE(vx::IsNumeric(text)) << text;
}

TEST(Format, AnOutOfRangeTextComesBackUnchanged) {
    const std::string texts[] = {"1e400", "-1e400", std::string(400, '9')};
    for (const std::string &text : texts)
        EXPECT_EQ(Format(vx::Variant(text), "0.000"), text);
    EXPECT_EQ(Format(vx::Variant("1e-400"), "0.000"), "0.000");
}

TEST(Format, DigitPlaceholdersAndLiterals) {
    struct Case {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {1.2, "##0.000", "1.200"},
        {0.0, "##0.000", "0.000"},
        {0.0, "#", ""},
        {0.0, "0", "0"},
        {5.0, "#", "5"},
        {1.25, "0.000 m", "1.250 m"},
        {1.25, "0", "1"},
        {1.5, "#0.000#", "1.500"},
        {1.23456, "#0.000#", "1.2346"},
        {12345.6, "##0.000", "12345.600"},
        {5.0, "#00", "05"},
        {1000.0, "#,#", "1,000"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.0, ".", "."},
        {0.5, "#.00", ".50"},
        {2.4, "0.000 kN/m²", "2.400 kN/m²"},
        {1800.0, "0 kg/m³", "1800 kg/m³"},
        {-1.5, "0.000", "-1.500"},
        {-1.5, "0.0;(0.0)", "(1.5)"},
        {0.0, "0.0;-0.0;\"zero\"", "zero"},
        {0.256, "0%", "26%"},
        {3.0, "\\#0", "#3"},
        {12.0, "#######0 mm4/m  ", "12 mm4/m  "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Format, HalvesRoundAwayFromZeroOnTheSignificantDigits) {
    // 2.675 is held as 2.67499999999999982236431605997495353221893310546875; on its 15
    // significant digits it is 2.67500000000000, a half, which goes up.
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
    EXPECT_EQ(Format(-2.675, "0.00"), "-2.68");
    EXPECT_EQ(Format(0.5, "0"), "1");
    EXPECT_EQ(Format(1.5, "0"), "2");
    EXPECT_EQ(Format(2.5, "0"), "3");
    EXPECT_EQ(Format(-0.5, "0"), "-1");
    EXPECT_EQ(Format(9.9995, "0.000"), "10.000");
    // 1.0005f is 1.00049996376037597656; its 7 significant digits are 1.000500, a half.
    EXPECT_EQ(Format(1.0005f, "0.000"), "1.001");
    // As a double the same number keeps its digits below the half and rounds down.
    EXPECT_EQ(Format(static_cast<double>(1.0005f), "0.000"), "1.000");
}

TEST(Format, ValueRoundingToZeroHasNoSign) {
    EXPECT_EQ(Format(-0.0001, "0.00"), "0.00");
    EXPECT_EQ(Format(-0.0, "0.0"), "0.0");
}

TEST(Format, VariantsFormatNumbersAndLeaveOtherTextAlone) {
    EXPECT_EQ(Format(vx::Variant("1.5"), "0.000"), "1.500");
    EXPECT_EQ(Format(vx::Variant("abc"), "0.000"), "abc");
    EXPECT_EQ(Format(vx::Variant("1.250 m"), "0.000 m"), "1.250 m");
    EXPECT_EQ(Format(vx::Variant(""), "0.000"), "");
    EXPECT_EQ(Format(vx::Variant(2.5f), "##0.000"), "2.500");
    EXPECT_EQ(Format(vx::Variant(int16_t{7}), "0.0"), "7.0");
    EXPECT_EQ(Format(vx::Variant(0.1), ""), "0.1");
}

TEST(CStr, GeneralNumberText) {
    EXPECT_EQ(vx::CStr(0.0), "0");
    EXPECT_EQ(vx::CStr(1.5), "1.5");
    EXPECT_EQ(vx::CStr(-0.5), "-0.5");
    EXPECT_EQ(vx::CStr(0.1), "0.1");
    EXPECT_EQ(vx::CStr(100.0), "100");
    EXPECT_EQ(vx::CStr(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(vx::CStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(vx::CStr(1e15), "1E+15");
    EXPECT_EQ(vx::CStr(0.0001), "0.0001");
    EXPECT_EQ(vx::CStr(0.00001), "1E-05");
    EXPECT_EQ(vx::CStr(1.25e-7), "1.25E-07");
    // Singles show 7 significant digits: 0.9f is 0.89999997615814208984375.
    EXPECT_EQ(vx::CStr(0.9f), "0.9");
    EXPECT_EQ(vx::CStr(1234567.0f), "1234567");
    EXPECT_EQ(vx::CStr(12345678.0f), "1.234568E+07");
}

// A broken result shows as what it is, never as a number; through every pattern kind and CStr.
TEST(NonFiniteNumbers, ShowByName) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        const char *expected;
    };
    for (const Case &c : {Case{nan, "NaN"}, Case{inf, "Infinity"}, Case{-inf, "-Infinity"}}) {
        for (const char *pattern : {"#0.000", "0.000 kN/m\xC2\xB2", "##0", "#", "0;(0);zero", ""}) {
            EXPECT_EQ(Format(c.value, pattern), c.expected) << pattern;
            EXPECT_EQ(Format(static_cast<float>(c.value), pattern), c.expected) << pattern;
        }
        EXPECT_EQ(Format(vx::Variant(c.value), "0.000"), c.expected);
        EXPECT_EQ(vx::CStr(c.value), c.expected);
        EXPECT_EQ(vx::CStr(static_cast<float>(c.value)), c.expected);
    }
}

// What CStr writes, Val reads back, up to the largest numbers of each kind.
TEST(CStr, TextsReadBackByVal) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(vx::CStr(largest), "1.79769313486232E+308");
    EXPECT_EQ(vx::Val(vx::CStr(largest)), largest);
    EXPECT_EQ(vx::Val(vx::CStr(-largest)), -largest);
    EXPECT_DOUBLE_EQ(vx::Val(vx::CStr(std::numeric_limits<float>::max())),
                     3.402823e38); // seven digits of the largest Single
    for (double v : {1.5, -0.001, 1e15, 1.25e-7, 123456789012345.0, 2.2250738585072014e-308})
        EXPECT_EQ(vx::CStr(vx::Val(vx::CStr(v))), vx::CStr(v)) << v;
    // Beyond the largest number as written, overflow stays an error.
    EXPECT_THROW(vx::Val("1.79769313486233E+308"), vx::VbError);
    EXPECT_THROW(vx::Val("1E+309"), vx::VbError);
}

// Out of range one way or the other: the digits and the exponent together decide, not the sign
// of the exponent alone.
TEST(Val, TooLargeIsOverflowTooSmallIsZero) {
    const std::string huge = "2" + std::string(312, '0'); // 2E+312
    EXPECT_THROW(vx::Val(huge + "e-4"), vx::VbError);     // still 2E+308
    EXPECT_THROW(vx::Val(huge), vx::VbError);
    EXPECT_EQ(vx::Val("1e-400"), 0.0);
    EXPECT_EQ(vx::Val("0." + std::string(330, '0') + "1e+5"), 0.0); // 1E-326
    EXPECT_THROW(vx::Val("0.001e+312"), vx::VbError);               // 1E+309
}

TEST(Rounding, HalfToEvenAtDecimals) {
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(3.5, 0), 4.0);
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(-2.5, 0), -2.0);
    // 0.125 and 0.375 are exact in binary: true halves at two decimals.
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(1.23456, 3), 1.235);
    EXPECT_DOUBLE_EQ(vx::RoundHalfEven(1250.0, -2), 1200.0);
}

TEST(Rounding, IntegerAssignmentHalvesToEvenAndOverflows) {
    EXPECT_EQ(vx::CIntHalfEven(0.5), 0);
    EXPECT_EQ(vx::CIntHalfEven(1.5), 2);
    EXPECT_EQ(vx::CIntHalfEven(-1.5), -2);
    EXPECT_EQ(vx::CIntHalfEven(32767.4), 32767);
    EXPECT_EQ(vx::CLngHalfEven(100.5), 100);
    try {
        vx::CIntHalfEven(32767.5);
        FAIL();
    } catch (const vx::VbError &e) {
        EXPECT_EQ(e.code(), vx::VbErrorCode::Overflow);
    }
    EXPECT_THROW(vx::CLngHalfEven(3e9), vx::VbError);
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(vx::Utf8Length("kN/m²"), 5u);
    EXPECT_EQ(vx::Utf8Left("m²x", 2), "m²");
    EXPECT_EQ(vx::Utf8Right("am²", 1), "²");
    EXPECT_EQ(vx::Trim("  a b  "), "a b");
    EXPECT_EQ(vx::UCase("Abc.dat"), "ABC.DAT");
}
