/*
 * Tests the text rules behind masked boxes as plain functions on strings. These cover filtering by
 * a character set, reducing a displayed text to what the box holds while entered, deciding when
 * zero shows as blank, and accepting typed or pasted input. For typed and pasted input, a
 * KeystrokeRules and a TypingState of text and selection decide whether the input goes in and in
 * which case. Most tests are tables labelled per row, so a failure names its row.
 */
#include <gtest/gtest.h>

#include "controls/support/DisplayFormat.h"
#include "controls/support/TextRules.h"
#include "controls/support/basCommon.h"

using controls::filterKeystroke;
using controls::KeystrokeRules;
using controls::TypingState;

// "1,2.5 kN" kept against the set gives "12.5", because the comma, space, k and N are dropped;
// dropped against the set gives the complement ", kN". An empty set keeps nothing or drops
// nothing.
TEST(FilterChars, KeepsOrDropsTheCharactersOfTheSet) {
    const QString digitsAndPoint = QStringLiteral("0123456789.");
    EXPECT_EQ(basCommon::FilterChars("1,2.5 kN", digitsAndPoint, true), "12.5");
    EXPECT_EQ(basCommon::FilterChars("1,2.5 kN", digitsAndPoint, false), ", kN");
    EXPECT_EQ(basCommon::FilterChars("abc", "", true), "");
    EXPECT_EQ(basCommon::FilterChars("abc", "", false), "abc");
    EXPECT_EQ(basCommon::FilterChars("aAbB", "ab", true), "ab"); // case counts
}

// Blank unless some nonzero digit appears: "0.010" survives on its 1, while "0.000 m" empties
// despite its unit.
TEST(TextRules, ZeroAsBlankEmptiesTextsWithoutASignificantDigit) {
    EXPECT_EQ(controls::zeroAsBlank("0.000"), "");
    EXPECT_EQ(controls::zeroAsBlank("0.000 m"), "");
    EXPECT_EQ(controls::zeroAsBlank("abc"), ""); // no digit at all
    EXPECT_EQ(controls::zeroAsBlank(""), "");
    EXPECT_EQ(controls::zeroAsBlank("0.010"), "0.010");
    EXPECT_EQ(controls::zeroAsBlank("1.250 m"), "1.250 m");
}

// The decimal point and thousands separator are passed in; the sign and both separators stay,
// while a trailing unit such as "kN/m²" goes.
TEST(TextRules, EditFormKeepsDigitsSignAndSeparators) {
    EXPECT_EQ(controls::editForm("1.250 m", u'.', u','), "1.250");
    EXPECT_EQ(controls::editForm("-1,250.5 kN/m²", u'.', u','), "-1,250.5");
}

// Only text that reads as a number followed by the pattern's own unit loses that unit. Any other
// text, including hex, exponent forms and a lone minus, comes back unchanged. Only a true zero or
// blanks count as zero.
TEST(DisplayFormat, OnlyTheNumberAFieldShowsIsBaredOrBlanked) {
    struct Case {
        const char *text;
        const char *pattern;
        const char *bare; // the text while the field is entered
        bool zero;        // shown as an empty field under the zero rule
    };
    const Case cases[] = {
        {"1.250 m", "0.000 m", "1.250", false}, // the pattern's unit goes
        {"-1,250.5 m", "0.000 m", "-1,250.5", false},
        {"0.000 m", "0.000 m", "0.000", true},
        {" 12.5", "0.000", " 12.5", false}, // a number as it stands
        {"1e5", "0.000", "1e5", false},     // its digits alone would be 15
        {"1e400", "0", "1e400", false},     // no number: as it stands
        {"0x10", "0.000", "0x10", false},
        {"0x0", "0.000", "0x0", false},
        {"12 kg", "0.000 m", "12 kg", false}, // not the pattern's unit
        {"abc12", "0.000", "abc12", false},
        {"NaN", "0.000", "NaN", false},
        {"-", "0", "-", false},
        {"  ", "0", "  ", true}, // blanks show nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(controls::editFormOf(c.text, c.pattern), QString::fromUtf8(c.bare));
        EXPECT_EQ(controls::showsZero(c.text, c.pattern), c.zero);
    }
}

// "0.000 m" and "##" count as numeric, ">" and the empty pattern do not.
TEST(TextRules, NumericPatternsHoldADigitPlaceholder) {
    EXPECT_TRUE(controls::isNumericPattern("0.000 m"));
    EXPECT_TRUE(controls::isNumericPattern("##"));
    EXPECT_FALSE(controls::isNumericPattern(">"));
    EXPECT_FALSE(controls::isNumericPattern(""));
}

namespace {

// The selection given by selStart and selLength is what the typed character replaces; a nonzero
// expected value is the character that goes in, after any case change.
struct KeyCase {
    const char *what;
    QString mask;
    QString disabled;
    QString text;
    int selStart;
    int selLength;
    char16_t typed;
    char16_t expected; // 0: refused
};

} // namespace

// With "#0.000", typing 3 at position 2 of "12.5" would make 123.5, three whole digits, so it is
// refused. At position 4 it makes 12.53 and passes. A fourth decimal is refused unless the
// selection covers the old text. A minus must land first with no other minus left, and a thousands
// separator is refused. Disabled keys are refused under any mask. Case masks change case and
// refuse 128 and control characters, which an empty mask lets through.
TEST(TextRules, KeystrokeFilter) {
    const KeyCase cases[] = {
        // "#0.000" allows two whole digits and three decimals.
        {"digit within the mask", "#0.000", "", "12.5", 4, 0, u'3', u'3'},
        {"third whole digit", "#0.000", "", "12.5", 2, 0, u'3', 0},
        {"fourth decimal", "#0.000", "", "1.234", 5, 0, u'5', 0},
        {"digit replacing the whole text", "#0.000", "", "1.234", 0, 5, u'5', u'5'},
        {"minus that would not stand first", "#0.000", "", "12.5", 4, 0, u'-', 0},
        {"minus in front", "#0.000", "", "12.5", 0, 0, u'-', u'-'},
        {"second minus", "#0.000", "", "-12", 0, 0, u'-', 0},
        {"minus replacing a selected minus", "#0.000", "", "-12", 0, 1, u'-', u'-'},
        {"separator into a whole-number mask", "#0", "", "12", 2, 0, u'.', u'.'},
        {"decimal under a whole-number mask", "#0", "", "12.", 3, 0, u'5', 0},
        {"second separator", "#0.000", "", "1.2", 3, 0, u'.', 0},
        {"separator replacing a selected one", "#0.000", "", "1.2", 1, 1, u'.', u'.'},
        {"thousands separator", "####0.000", "", "1234", 1, 0, u',', 0},
        {"letter under a numeric mask", "#0.000", "", "1", 1, 0, u'a', 0},
        {"disabled key under any mask", "", "-", "", 0, 0, u'-', 0},
        {"disabled key before the mask", "#0.000", "-", "12", 0, 0, u'-', 0},
        {"upper-case mask", ">", "", "", 0, 0, u'a', u'A'},
        {"lower-case mask", "<", "", "", 0, 0, u'A', u'a'},
        {"character 128 under a text mask", ">", "", "", 0, 0, 128, 0},
        {"control character under a text mask", ">", "", "", 0, 0, 2, 0},
        {"empty mask takes control characters", "", "", "", 0, 0, 2, 2},
        {"empty mask takes anything else", "", "", "abc", 3, 0, u'é', u'é'},
    };
    for (const KeyCase &c : cases) {
        // A fresh KeystrokeRules per row, so maxLength and other fields keep their defaults.
        KeystrokeRules rules;
        rules.inputMask = c.mask;
        rules.disabledKeys = c.disabled;
        const TypingState state{c.text, c.selStart, c.selLength};
        EXPECT_EQ(filterKeystroke(c.typed, state, rules), c.expected) << c.what;
    }
}

// With maxLength 3 under ">", a fourth character at the end is refused, but one replacing a single
// selected character keeps the length at 3 and passes. Under the empty mask the same keystroke
// passes.
TEST(TextRules, MaxLengthLimitsOnlyTextMasks) {
    KeystrokeRules rules;
    rules.maxLength = 3;
    rules.inputMask = ">";
    EXPECT_EQ(filterKeystroke(u'd', {"ABC", 3, 0}, rules), 0);
    EXPECT_EQ(filterKeystroke(u'd', {"ABC", 0, 1}, rules), u'D'); // replaces a selected one
    rules.inputMask = "";
    EXPECT_EQ(filterKeystroke(u'd', {"abc", 3, 0}, rules), u'd');
}

// filterPaste returns the pasted part as it goes in, case changed, or nullopt for the whole paste.
// For example, "CD" after "ab" under "<" gives "cd" with limit 4, since "ab" plus "cd" fills it,
// but is refused with limit 3. With no mask, "anything\n" passes unchanged despite limit 3.
TEST(TextRules, APasteUnderAMaskIsTypedCharacterByCharacterOrRefusedWhole) {
    struct Case {
        const char *mask;
        const char *text;
        int selStart, selLength, lengthLimit;
        const char *pasted;
        const char *expected; // nullptr: refused
    } cases[] = {
        {"#0.000", "", 0, 0, 0, "1.250", "1.250"},
        {"#0.000", "", 0, 0, 0, "12abc", nullptr},
        {"#0.000", "1.234", 0, 5, 0, "9.5", "9.5"}, // over the whole selection
        {"#0.000", "1.234", 5, 0, 0, "5", nullptr}, // a fourth decimal
        {"#0.000", "12", 2, 0, 0, ",5", nullptr},   // never the thousands separator
        {"<", "ab", 2, 0, 4, "CD", "cd"},
        {"<", "ab", 2, 0, 3, "CD", nullptr},             // beyond the length limit
        {"", "ab", 2, 0, 3, "anything\n", "anything\n"}, // no mask: as it is
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.pasted);
        KeystrokeRules rules;
        rules.inputMask = c.mask;
        const TypingState state{c.text, c.selStart, c.selLength};
        const std::optional<QString> accepted =
            controls::filterPaste(c.pasted, state, rules, c.lengthLimit);
        // A null expected text marks a row whose whole paste must be refused.
        if (c.expected)
            EXPECT_EQ(accepted, QString(c.expected));
        else
            EXPECT_FALSE(accepted.has_value());
    }
}
