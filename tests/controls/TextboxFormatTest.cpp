#include <QSignalSpy>
#include <gtest/gtest.h>

#include "controls/QS3_TextBox/QSTextBox.h"

using Kind = vx::Variant::Kind;

namespace {

// A box as the design forms set up their numeric fields.
struct NumericBox {
    NumericBox() {
        box.Format("0.000");
        QObject::connect(&box, &QSTextBox::Change, [this] { ++changes; });
    }
    QSTextBox box;
    int changes = 0;
};

} // namespace

TEST(TextBoxFormat, NumericValueZeroEmptiesTheFieldWithoutChange) {
    NumericBox b;
    b.box.NumericValue(vx::Variant(1.25f));
    b.changes = 0;
    b.box.NumericValue(vx::Variant(0.0f));
    EXPECT_EQ(b.box.Text(), "");
    EXPECT_EQ(b.changes, 0);
    // An empty field reads as the Integer 0.
    const vx::Variant v = b.box.NumericValue();
    ASSERT_EQ(v.kind(), Kind::Integer);
    EXPECT_EQ(v.asInteger(), 0);
}

TEST(TextBoxFormat, NumericValueShowsTheDisplayFormAndRaisesChange) {
    NumericBox b;
    b.box.NumericValue(vx::Variant(1.25f));
    EXPECT_EQ(b.box.Text(), "1.250");
    EXPECT_EQ(b.changes, 1);
    // The value comes back as its text; hosts convert it.
    const vx::Variant v = b.box.NumericValue();
    ASSERT_EQ(v.kind(), Kind::String);
    EXPECT_EQ(v.asString(), "1.250");
    // Setting what is shown already raises nothing.
    b.box.NumericValue(vx::Variant(1.25));
    EXPECT_EQ(b.changes, 1);
}

TEST(TextBoxFormat, WithoutZeroAsBlankZeroIsShown) {
    NumericBox b;
    b.box.FormatZeroAsBlank(false);
    b.box.NumericValue(vx::Variant(0.0f));
    EXPECT_EQ(b.box.Text(), "0.000");
}

TEST(TextBoxFormat, TheZeroRuleBlanksAZeroButNoTextWithoutANumber) {
    NumericBox b;
    b.box.Text("0");
    EXPECT_EQ(b.box.Text(), "");
    // No number is no zero: the text stays, for the form's check to refuse.
    b.box.Text("abc");
    EXPECT_EQ(b.box.Text(), "abc");
    b.box.FormatZeroAsBlank(false);
    b.box.Text("abc");
    EXPECT_EQ(b.box.Text(), "abc");
}

TEST(TextBoxFormat, SwitchingZeroAsBlankOnEmptiesAShownZeroAtOnce) {
    NumericBox b;
    b.box.FormatZeroAsBlank(false);
    b.box.Text("0");
    EXPECT_EQ(b.box.Text(), "0.000");
    b.box.FormatZeroAsBlank(true);
    EXPECT_EQ(b.box.Text(), "");
    b.box.FormatZeroAsBlank(false); // nothing shown changes
    EXPECT_EQ(b.box.Text(), "");
}

TEST(TextBoxFormat, ANewFormatFormatsTheShownTextAgain) {
    NumericBox b;
    b.box.Text("1.26");
    EXPECT_EQ(b.box.Text(), "1.260");
    b.box.Format("0.0");
    EXPECT_EQ(b.box.Text(), "1.3"); // 1.26 to one decimal
}

TEST(TextBoxFormat, OldNumericValueSetsOnlyTheOldText) {
    NumericBox b;
    b.box.Text("5");
    b.changes = 0;
    b.box.OldNumericValue(vx::Variant(int16_t{2}));
    EXPECT_EQ(b.box.OldText(), "2.000");
    EXPECT_EQ(b.box.Text(), "5.000");
    EXPECT_EQ(b.changes, 0);
    EXPECT_EQ(b.box.OldNumericValue().asString(), "2.000");
}

TEST(TextBoxFormat, NumericValueReadsTheNumberAtTheTextsEnds) {
    QSTextBox box; // no format: the text stays as written
    struct Case {
        QString text;
        std::string value;
    };
    const Case cases[] = {
        {"1.250 m", "1.250"},
        {"-.5", ".5"}, // "-." reads as no number, so the sign goes
        {"  42 ", "42"},
    };
    for (const Case &c : cases) {
        box.Text(c.text);
        const vx::Variant v = box.NumericValue();
        ASSERT_EQ(v.kind(), Kind::String) << c.text.toStdString();
        EXPECT_EQ(v.asString(), c.value);
    }
    box.Text("1a2"); // only the ends are stripped
    EXPECT_EQ(box.NumericValue().kind(), Kind::Integer);
}

TEST(TextBoxFormat, NumericFormatAsksTheBoxesFormatWhenLeftOut) {
    QSTextBox box;
    EXPECT_FALSE(box.NumericFormat());
    box.Format("0.000 m");
    EXPECT_TRUE(box.NumericFormat());
    EXPECT_FALSE(box.NumericFormat("Long Date"));
    EXPECT_TRUE(box.NumericFormat("#"));
}

TEST(TextBoxFormat, UnitSuffixesAreDisplayedAndSurviveFormattingAgain) {
    QSTextBox box;
    box.Format("0.000 m");
    box.NumericValue(vx::Variant(1.25));
    EXPECT_EQ(box.Text(), "1.250 m");
    box.Text(box.Text()); // a formatted text is not changed by formatting it again
    EXPECT_EQ(box.Text(), "1.250 m");
}
