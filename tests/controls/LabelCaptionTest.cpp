#include "tests/controls/LabelFixture.h"

#include "platform/Variant.h"

using LabelCaption = LabelForm;
using vx::Variant;

TEST_F(LabelCaption, NumericValueIsShownThroughThePattern) {
    label->Format("0.00");
    label->NumericValue(Variant(2.5));
    EXPECT_EQ(label->Caption(), "2.50");
    EXPECT_EQ(label->NumericValue(), Variant("2.50"));

    label->Format("");
    label->NumericValue(Variant(2.5));
    EXPECT_EQ(label->Caption(), "2.5"); // no pattern: the value's plain text
}

TEST_F(LabelCaption, NumericValueReadsTheNumberInTheCaption) {
    struct Case {
        const char *caption;
        Variant value;
    };
    const Case cases[] = {
        {"2.50 kN", Variant("2.50")},  // the unit is stripped
        {"(5)", Variant("5")},         // so are brackets
        {"", Variant(int16_t{0})},     // nothing: the Integer 0
        {"kN/m", Variant(int16_t{0})}, // no digits at all
    };
    for (const Case &c : cases) {
        label->Caption(c.caption);
        EXPECT_EQ(label->NumericValue(), c.value) << c.caption;
    }
}

TEST_F(LabelCaption, APatternFormatsTheCaptionOnceWhenItIsSet) {
    label->Caption("2.5");
    label->Format("0.000 m");
    EXPECT_EQ(label->Caption(), "2.500 m");
    label->Caption("3"); // shown as given
    EXPECT_EQ(label->Caption(), "3");
    label->Format("   "); // a blank pattern leaves the caption alone
    EXPECT_EQ(label->Caption(), "3");
}

TEST_F(LabelCaption, ChangeComesOncePerChangeBeforeTheHostHearsOfTheCaption) {
    events.clear();
    label->Caption("Span");
    EXPECT_EQ(events, QStringList({"Change", "PropertyChanged Caption"}));
    events.clear();
    label->Caption("Span"); // the same caption: no change to announce
    EXPECT_EQ(events, QStringList({"PropertyChanged Caption"}));
}

TEST_F(LabelCaption, TheCaptionFollowsTheHostsNameUntilItIsChanged) {
    EXPECT_EQ(label->Caption(), "lblSpan"); // a new label shows its name
    label->setObjectName("lblLength");
    EXPECT_EQ(label->Caption(), "lblLength");
    label->Caption(" lblLength "); // blanks around the name still count as the name
    label->setObjectName("lblWidth");
    EXPECT_EQ(label->Caption(), "lblWidth");
    label->Caption("Width (m)");
    label->setObjectName("lblBreadth");
    EXPECT_EQ(label->Caption(), "Width (m)");
}

TEST_F(LabelCaption, RefusedValuesChangeNothing) {
    label->Alignment(QS2Label::AlignCenter);
    EXPECT_THROW(label->Alignment(3), std::invalid_argument);
    EXPECT_THROW(label->Alignment(70000), vx::VbError); // not a 16-bit value
    EXPECT_EQ(label->Alignment(), QS2Label::AlignCenter);
    EXPECT_THROW(label->BackStyle(2), std::invalid_argument);
    EXPECT_EQ(label->BackStyle(), QS2Label::BackOpaque);
    EXPECT_THROW(label->BorderStyle(-1), std::invalid_argument);
    EXPECT_EQ(label->BorderStyle(), QS2Label::BorderNone);
    EXPECT_EQ(label->ContainerScaleMode(), 1); // twips
}
