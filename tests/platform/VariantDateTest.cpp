/*
 * Tests of the classic Variant conversions, comparisons and dates. Values turn into numbers, texts
 * and booleans, and bad input raises the classic error codes. Dates are serial day counts from 30
 * December 1899, printed and parsed as day/month/year. Serials outside years 100 to 9999 overflow.
 * A fixed clock, installed for one scope, drives Now and Timer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/Variant.h"
#include "platform/VbDate.h"

using vx::Variant;

TEST(VariantConversions, NumbersTextsAndBooleans) {
    EXPECT_DOUBLE_EQ(vx::ToDouble(Variant()), 0.0);
    // True converts to -1, the classic Boolean with every bit set.
    EXPECT_DOUBLE_EQ(vx::ToDouble(Variant(true)), -1.0);
    EXPECT_DOUBLE_EQ(vx::ToDouble(Variant(" 2.5 ")), 2.5);
    // The text "2.5" becomes the integer 2, so a half does not round up here.
    EXPECT_EQ(vx::ToInteger(Variant("2.5")), 2);
    EXPECT_TRUE(vx::ToBoolean(Variant(" true ")));
    EXPECT_FALSE(vx::ToBoolean(Variant("0")));
    EXPECT_TRUE(vx::ToBoolean(Variant(5)));
    EXPECT_EQ(vx::ToString(Variant(true)), "True");
    EXPECT_EQ(vx::ToString(Variant(2.5f)), "2.5");
    EXPECT_EQ(vx::ToString(Variant(int16_t{-7})), "-7");
    EXPECT_EQ(vx::ToString(Variant()), "");
}

TEST(VariantConversions, RaiseTheClassicErrors) {
    // Answers the code of the VbError that f throws. If f throws nothing it answers
    // InvalidProcedureCall, which no check below expects, so a missing throw fails the comparison.
    auto code = [](auto f) {
        try {
            f();
        } catch (const vx::VbError &e) {
            return e.code();
        }
        return vx::VbErrorCode::InvalidProcedureCall;
    };
    EXPECT_EQ(code([] { vx::ToDouble(Variant("abc")); }), vx::VbErrorCode::TypeMismatch);
    EXPECT_EQ(code([] { vx::ToBoolean(Variant("maybe")); }), vx::VbErrorCode::TypeMismatch);
    EXPECT_EQ(code([] { vx::ToString(Variant::Null()); }), vx::VbErrorCode::InvalidUseOfNull);
    // 40000 is past 32767, the largest 16-bit integer, so the conversion overflows.
    EXPECT_EQ(code([] { vx::ToInteger(Variant(40000)); }), vx::VbErrorCode::Overflow);
    EXPECT_EQ(code([] { vx::ToString(Variant(vx::VariantArray{})); }),
              vx::VbErrorCode::TypeMismatch);
}

TEST(VariantCompare, NumbersTextsNullAndEmpty) {
    // Compare answers -1, 0 or 1, and no value at all when either side is Null.
    EXPECT_EQ(vx::Compare(Variant(3), Variant(2.5)), 1);
    EXPECT_EQ(vx::Compare(Variant(2.0f), Variant(int16_t{2})), 0);
    EXPECT_EQ(vx::Compare(Variant("B"), Variant("a")), -1); // by character code
    EXPECT_EQ(vx::Compare(Variant(100), Variant("3")), -1); // a number is below any text
    // Empty acts as zero against a number and as the empty text against a text, hence 1 against -1
    // and 0 against "".
    EXPECT_EQ(vx::Compare(Variant(), Variant(-1)), 1);
    EXPECT_EQ(vx::Compare(Variant(), Variant("")), 0);
    EXPECT_FALSE(vx::Compare(Variant::Null(), Variant(5)).has_value());
}

TEST(VariantTests, IsNumericAndIsDate) {
    // Empty and Boolean values count as numeric; Null and the empty text do not.
    EXPECT_TRUE(vx::IsNumeric(Variant()));
    EXPECT_TRUE(vx::IsNumeric(Variant(true)));
    EXPECT_FALSE(vx::IsNumeric(Variant::Null()));
    EXPECT_FALSE(vx::IsNumeric(Variant("")));
    EXPECT_TRUE(vx::IsDate(Variant("25/12/2023")));
    // A number is never a date to IsDate, only a text that parses, and 31 February is no date.
    EXPECT_FALSE(vx::IsDate(Variant(45000.0)));
    EXPECT_FALSE(vx::IsDate(Variant("31/02/2023")));
}

TEST(Dates, NamedFormats) {
    // The 250 milliseconds appear in none of the formats below.
    const vx::LocalDateTime t{2024, 3, 5, 9, 7, 3, 250};
    EXPECT_EQ(vx::ShortDate(t), "05/03/2024");
    EXPECT_EQ(vx::LongDate(t), "5 March 2024");
    EXPECT_EQ(vx::LongTime(t), "09:07:03");
    EXPECT_EQ(vx::FormatNamedDate(t, "long time"), "09:07:03");
    // Format names match whatever their case, and a name not known gives the empty text.
    EXPECT_EQ(vx::FormatNamedDate(t, "Medium Date"), "");
}

TEST(Dates, SerialNumbersCountDaysFrom30December1899) {
    // 1 January 1900 is day 2; 1 January 2000 is day 36526 (100 years of 365 days plus 24 leap
    // days, plus the two days of the epoch).
    EXPECT_DOUBLE_EQ(vx::Date::FromLocal({1900, 1, 1}).serial, 2.0);
    // 18:00 is three quarters of a day, so the serial is 36526 + 0.75.
    EXPECT_DOUBLE_EQ(vx::Date::FromLocal({2000, 1, 1, 18, 0, 0, 0}).serial, 36526.75);
    const vx::LocalDateTime back = vx::Date{36526.75}.ToLocal();
    EXPECT_EQ(back, (vx::LocalDateTime{2000, 1, 1, 18, 0, 0, 0}));
    EXPECT_EQ(vx::GeneralDate(vx::Date{36526.75}), "01/01/2000 18:00:00");
    EXPECT_EQ(vx::GeneralDate(vx::Date{36526.0}), "01/01/2000");
    // A serial with no fraction prints only its date, and one below 1 prints only its time.
    EXPECT_EQ(vx::GeneralDate(vx::Date{0.5}), "12:00:00");
}

TEST(Dates, ParsesTheAcceptedForms) {
    auto serial = [](const char *text) {
        const auto d = vx::ParseDate(text);
        return d ? d->serial : -1.0;
    };
    const double newYear2000 = 36526.0;
    EXPECT_DOUBLE_EQ(serial("01/01/2000"), newYear2000);
    // Blanks around the text are dropped, dashes separate like slashes, and the year 00 reads as
    // 2000.
    EXPECT_DOUBLE_EQ(serial(" 1-1-00 "), newYear2000);
    EXPECT_DOUBLE_EQ(serial("2000-01-01"), newYear2000);
    EXPECT_DOUBLE_EQ(serial("1 January 2000"), newYear2000);
    EXPECT_DOUBLE_EQ(serial("1 Jan 2000 18:00"), newYear2000 + 0.75);
    // A time alone is only a fraction of a day: 6 PM is 0.75 and midnight is 0.
    EXPECT_DOUBLE_EQ(serial("6:00 PM"), 0.75);
    EXPECT_DOUBLE_EQ(serial("12:00:00 AM"), 0.0);
    // A bare number such as "1.5" or "12" is not a date, and neither is day 32 or month 13.
    for (const char *bad : {"", "abc", "32/01/2000", "1/13/2000", "25:00", "1.5", "12"})
        EXPECT_FALSE(vx::ParseDate(bad).has_value()) << bad;
}

// Hostile texts are simply not dates: nothing reads outside the text, no conversion escapes.
TEST(Dates, TextsThatAreNotDates) {
    for (const char *bad : {":5", ":", "::", ":5:7", " :30 PM", "-:5", "99999999999/1/2024",
                            "1/99999999999/2024", "1/1/99999999999999999999", "5 March 99999999999",
                            "99999999999:00", "2024-99999999999-1", "05/03/20245"}) {
        // Each text must fail in all three entry points: parse, IsDate and ToDate.
        EXPECT_FALSE(vx::ParseDate(bad).has_value()) << bad;
        EXPECT_FALSE(vx::IsDate(Variant(std::string(bad)))) << bad;
        EXPECT_THROW(vx::ToDate(Variant(std::string(bad))), vx::VbError) << bad;
    }
}

// A date the program writes, it reads back, whatever the number of digits of its year.
TEST(Dates, ShortDatesOfEveryYearReadBack) {
    struct Case {
        const char *text;
        vx::LocalDateTime date;
    };
    // Years of three digits are read as written, never widened into a century.
    for (const Case &c : {Case{"5 March 202", {202, 3, 5}}, Case{"05/03/202", {202, 3, 5}},
                          Case{"01/01/100", {100, 1, 1}}, Case{"31/12/9999", {9999, 12, 31}},
                          Case{"05/03/2024", {2024, 3, 5}}}) {
        const auto d = vx::ParseDate(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->ToLocal(), c.date) << c.text;
        // Writing the date with ShortDate and parsing it again must give the very same serial.
        EXPECT_EQ(vx::ParseDate(vx::ShortDate(d->ToLocal()))->serial, d->serial) << c.text;
    }
}

// Serials of no date (not a number, infinite, before 1 January 100 or after 31 December 9999)
// are an overflow, as the classic run time raises it, wherever they are turned into a date.
TEST(Dates, SerialsOutsideTheRangeOfDatesOverflow) {
    // These two serials bound every date; one day beyond either overflows below.
    const double first = vx::Date::FromLocal({100, 1, 1}).serial;
    const double last = vx::Date::FromLocal({9999, 12, 31}).serial;
    EXPECT_EQ(vx::Date{first}.ToLocal(), (vx::LocalDateTime{100, 1, 1}));
    EXPECT_EQ(vx::Date{last + 0.5}.ToLocal(), (vx::LocalDateTime{9999, 12, 31, 12, 0, 0, 0}));
    // Its last instant is still that day; to the second it must not round into the next.
    EXPECT_EQ(vx::Date{last + 0.999999999}.ToLocal(),
              (vx::LocalDateTime{9999, 12, 31, 23, 59, 59, 0}));
    // 1e300 and -1e300 are finite but far past any day count.
    for (double serial :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), first - 1.0, last + 1.0, 1e300, -1e300}) {
        try {
            (void)vx::Date{serial}.ToLocal();
            // Reached only when ToLocal returned instead of throwing.
            ADD_FAILURE() << serial << " gave a date";
        } catch (const vx::VbError &e) {
            EXPECT_EQ(e.code(), vx::VbErrorCode::Overflow) << serial;
        }
        EXPECT_THROW(vx::GeneralDate(vx::Date{serial}), vx::VbError) << serial;
        EXPECT_THROW(vx::ToDate(Variant(serial)), vx::VbError) << serial;
    }
}

TEST(Clock, InjectedClockDrivesNowAndTimer) {
    // At 23:59:59.5, Timer is 86399.5 seconds since midnight.
    auto clock = std::make_shared<vx::FixedClock>(vx::LocalDateTime{2024, 2, 28, 23, 59, 59, 500});
    vx::ScopedClock scope(clock);
    EXPECT_FLOAT_EQ(vx::Timer(), 86399.5f);
    // One more second crosses midnight, and 2024 is a leap year, so 28 February is followed by the
    // 29th.
    clock->AdvanceMilliseconds(1000);
    // Past midnight into the leap day; the timer starts again from 0.
    EXPECT_EQ(vx::Now(), (vx::LocalDateTime{2024, 2, 29, 0, 0, 0, 500}));
    EXPECT_FLOAT_EQ(vx::Timer(), 0.5f);
}
