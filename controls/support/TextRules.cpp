/*
 * Implements the keystroke and paste filters of the text fields and a few helpers for number text.
 * filterKeystroke checks disabled keys first and then acts on the mask. An empty mask lets the key
 * through. A numeric mask goes to numericRuleAccepts, which builds the text as it would be after
 * the key and compares its digit counts with the mask's. Any other mask takes printable ASCII
 * only, applies maxLength and folds case. filterPaste replays filterKeystroke one character at a
 * time on a copy of the typing state. The separators come from vx::Format each time
 * keystrokeRulesFor builds the rules.
 */
#include "controls/support/TextRules.h"

#include "controls/support/basCommon.h"
#include "platform/VbText.h"

namespace controls {

namespace {

// Whole digits and decimals of a run of digits and separators, counted at the first separator.
struct DigitCounts {
    int whole = 0;
    int decimals = 0;
};

// Every character after the first separator counts as a decimal, a second separator included. For
// "12.345" with '.', at is 2, decimals is 6-3=3 and whole is 6-1-3=2. With no separator, the whole
// length is whole digits.
DigitCounts countDigits(const QString &digitsAndSeparators, QChar separator) {
    const int length = static_cast<int>(digitsAndSeparators.size());
    const int at = static_cast<int>(digitsAndSeparators.indexOf(separator));
    if (at < 0)
        return {length, 0};
    const int decimals = length - (at + 1);
    return {length - 1 - decimals, decimals};
}

bool holds(const QString &text, QChar c) {
    return text.contains(c);
}

bool numericRuleAccepts(char16_t c, const TypingState &state, const KeystrokeRules &rules) {
    const QChar s = rules.decimalSeparator;
    // Only the placeholders and the decimal separator are kept, so "#,##0.00" becomes "###0.00"
    // and allows 4 whole digits and 2 decimals.
    const QString mask = basCommon::FilterChars(rules.inputMask, QStringLiteral("0#") + s, true);
    const DigitCounts allowed = countDigits(mask, s);

    const QString &text = state.text;
    const QString selected = text.mid(state.selStart, state.selLength);
    // This is the text after the key, with c replacing the selection, or inserted at the caret
    // when nothing is selected.
    const QString wouldBe =
        text.left(state.selStart) + QChar(c) + text.mid(state.selStart + state.selLength);

    if (c == u'-') {
        // A minus that lies inside the selection is about to be replaced, so it does not count as
        // a second one.
        if (holds(text, u'-') && !holds(selected, u'-'))
            return false; // a second minus
        // With text "12", a minus typed at the caret 0 gives "-12" and is accepted; at caret 2 it
        // gives "12-" and is refused.
        return wouldBe.trimmed().startsWith(u'-');
    }
    if (QChar(c) == s)
        return !(holds(text, s) && !holds(selected, s));
    if (QChar(c) == rules.thousandsSeparator)
        return false;
    // Anything else that is not a digit is refused here, control characters included.
    if (c < u'0' || c > u'9')
        return false;
    // Minus signs and thousands separators are dropped before counting. Under "#0.000", typing '3'
    // after "12" gives "123", which has 3 whole digits, more than 2, so it is refused.
    const DigitCounts typed =
        countDigits(basCommon::FilterChars(wouldBe, QStringLiteral("0123456789") + s, true), s);
    return typed.decimals <= allowed.decimals && typed.whole <= allowed.whole;
}

} // namespace

QChar decimalSeparator() {
    const QString zero = QString::fromStdString(vx::Format(0.0, "."));
    // The first character of 0 formatted with the pattern "." is taken; '.' is used if the
    // formatter returns nothing.
    return zero.isEmpty() ? QChar(u'.') : zero.at(0);
}

QChar thousandsSeparator() {
    const QString thousand = QString::fromStdString(vx::Format(1000.0, "#,#"));
    // ',' is used when the formatted text is too short to have a second character.
    return thousand.size() < 2 ? QChar(u',') : thousand.at(1);
}

bool isNumericPattern(const QString &pattern) {
    return pattern.contains(u'#') || pattern.contains(u'0');
}

QString zeroAsBlank(const QString &text) {
    // Only the digits decide, so "-0.00" and "abc" both become empty.
    const QString digits = basCommon::FilterChars(text, QStringLiteral("0123456789"), true);
    for (QChar d : digits)
        if (d != u'0')
            return text;
    return QString();
}

QString editForm(const QString &text, QChar decimalSeparator, QChar thousandsSeparator) {
    return basCommon::FilterChars(
        text, QStringLiteral("0123456789-") + decimalSeparator + thousandsSeparator, true);
}

KeystrokeRules keystrokeRulesFor(const QString &disabledKeys, const QString &inputMask,
                                 int maxLength) {
    KeystrokeRules rules;
    rules.disabledKeys = disabledKeys;
    rules.inputMask = inputMask;
    rules.decimalSeparator = decimalSeparator();
    rules.thousandsSeparator = thousandsSeparator();
    rules.maxLength = maxLength;
    return rules;
}

char16_t filterKeystroke(char16_t c, const TypingState &state, const KeystrokeRules &rules) {
    // Disabled keys are refused before the mask is looked at, so they are refused even when the
    // mask is empty.
    if (rules.disabledKeys.contains(QChar(c)))
        return 0;
    const QString &mask = rules.inputMask;
    if (mask.isEmpty())
        return c;
    if (isNumericPattern(mask))
        return numericRuleAccepts(c, state, rules) ? c : 0;
    if (c < 32 || c > 126)
        return 0;
    if (rules.maxLength != 0) {
        // The selection is replaced by one character. With 5 characters, 2 of them selected, and
        // maxLength 4, the result is 5-2+1=4, which is allowed.
        const qsizetype wouldBeLength = state.text.size() - state.selLength + 1;
        if (wouldBeLength > rules.maxLength)
            return 0;
    }
    // '>' is tested first, so a mask holding both '>' and '<' gives upper case.
    if (mask.contains(u'>'))
        return QChar(c).toUpper().unicode();
    if (mask.contains(u'<'))
        return QChar(c).toLower().unicode();
    return c;
}

std::optional<QString> filterPaste(const QString &pasted, const TypingState &state,
                                   const KeystrokeRules &rules, int lengthLimit) {
    if (rules.inputMask.isEmpty())
        return pasted;
    // A copy is used, so the caller's state stays as it was while the characters are replayed.
    TypingState typing = state;
    QString accepted;
    for (QChar c : pasted) {
        const char16_t in = filterKeystroke(c.unicode(), typing, rules);
        // One refused character refuses the whole paste.
        if (in == 0)
            return std::nullopt;
        accepted += QChar(in);
        // Only the first character replaces the selection; after it the selection is cleared and
        // the caret moves on, so later characters are inserted one after another.
        typing.text = typing.text.left(typing.selStart) + QChar(in) +
                      typing.text.mid(typing.selStart + typing.selLength);
        ++typing.selStart;
        typing.selLength = 0;
    }
    // The limit is checked on the final text. An empty paste returns an empty string unless the
    // existing text is already over the limit.
    if (lengthLimit != 0 && typing.text.size() > lengthLimit)
        return std::nullopt;
    return accepted;
}

} // namespace controls
