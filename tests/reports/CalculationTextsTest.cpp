// The texts the printed and the word-processor detailed reports share: the span arrangement,
// the quotients that print "n/a" for a divisor of 0, and the number patterns the pages use.
#include "reports/texts/CalculationTexts.h"
#include "platform/VbText.h"
#include "tests/reports/ReportFixture.h"

using namespace reporttest;

TEST_F(ReportTest, TheSpanTextsFollowSpansPropsAndTheExactUnequalFlag) {
    struct Case {
        int16_t spans, props;
        const char *unequal;
        const char *type, *dimensions;
    };
    const Case cases[] = {
        {1, 0, "N", "Single Span", ""},
        {1, 2, "Y", "Single Span - 2 Props", ""}, // a single span has no second span to compare
        {2, 1, "Y", "Double Span - 1 Prop", "UNEQUAL WITHIN 20%"},
        {2, 2, "N", "Double Span - 2 Props", "EQUAL"},
        {2, 3, "y", "Double Span", ""}, // neither props suffix nor a lower-case flag
        {3, 0, "Y", "Single Span", ""}, // anything but 2 is a single span
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.spans << " spans, " << c.props << " props, " << c.unequal);
        deck::NumberOfSpans(c.spans);
        deck::NumberOfProps(c.props);
        deck::UnequalSpans(c.unequal);
        EXPECT_EQ(reports::SpanTypeText(), c.type);
        EXPECT_EQ(reports::SpanDimensionText(), c.dimensions);
    }
}

TEST(CalculationTexts, AQuotientByZeroIsNotApplicableAndTheRestFormatsByItsPattern) {
    EXPECT_FALSE(reports::SpanOverRatio(3500.0f, 0.0f).has_value());
    EXPECT_EQ(reports::FormatOrNotApplicable(reports::SpanOverRatio(3500.0f, 0.0f), "#0.00"),
              "n/a");
    // 3500 / 180 = 19.444...
    EXPECT_EQ(reports::FormatOrNotApplicable(reports::SpanOverRatio(3500.0f, 180.0f), "#0.00"),
              "19.44");

    struct Case {
        float value;
        const char *pattern, *text;
    };
    const Case cases[] = {
        {0.0f, "#", ""},
        {7.0f, "#", "7"},
        {0.0f, "#0.000", "0.000"},
        {12.5f, "##0", "13"}, // a half goes away from zero
        {12.5f, "#0.000        ", "12.500        "},
        {12.5f, "#0.000                     ", "12.500                     "},
        {1234.5678f, "##0.000", "1234.568"}, // integer digits beyond the pattern all show
    };
    for (const Case &c : cases)
        EXPECT_EQ(vx::Format(c.value, c.pattern), c.text)
            << c.value << " with \"" << c.pattern << "\"";
}
