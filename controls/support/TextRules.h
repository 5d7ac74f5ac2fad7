#pragma once
// The text rules the text entry controls share: the keystroke filter of DisabledKeys and
// InputMask, the zero-as-blank rule and the bare edit form of a formatted number.

#include <QChar>
#include <QString>
#include <optional>

namespace controls {

// The separators the one number formatter writes (and the reader reads): the text of 0 in the
// pattern "." and the second character of 1000 in "#,#".
QChar decimalSeparator();
QChar thousandsSeparator();

// A format or mask is numeric when it holds a digit placeholder "#" or "0".
bool isNumericPattern(const QString &pattern);

// The zero-as-blank rule: a text whose digits are all "0", or that holds no digit at all,
// becomes empty; any other text stays as it is.
QString zeroAsBlank(const QString &text);

// The edit form of a displayed number: its digits, minus signs and separators, in order.
QString editForm(const QString &text, QChar decimalSeparator, QChar thousandsSeparator);

struct TypingState {
    QString text;      // the field's text before the key
    int selStart = 0;  // caret, or start of the selection
    int selLength = 0; // length of the selection the character replaces
};

struct KeystrokeRules {
    QString disabledKeys;
    QString inputMask;
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
    // With a mask that is neither empty nor numeric, a character that would make the text
    // longer than this is refused; 0 limits nothing.
    int maxLength = 0;
};

// The rules of a field with these settings and the separators of the one number formatter.
KeystrokeRules keystrokeRulesFor(const QString &disabledKeys, const QString &inputMask,
                                 int maxLength);

// Decides one typed character (not 0 and not Backspace): the character to go into the field
// (upper or lower case under the ">" and "<" masks) or 0 when it is refused.
//  - A character of disabledKeys is refused; any other is accepted when the mask is empty.
//  - A numeric mask ("#0.000": two whole digits, three decimals) takes digits while the
//    text as it would be stays within the mask's whole digits and decimals, one minus sign
//    that ends up first, one decimal separator, and never the thousands separator.
//  - Any other mask takes the characters " " to "~" only.
char16_t filterKeystroke(char16_t c, const TypingState &state, const KeystrokeRules &rules);

// Decides a paste into a field. A mask limits what can be typed, so under a mask a paste is
// taken only whole: every character must pass filterKeystroke as if typed one after the other
// at the caret (the answer holds them as the filter turned them, upper case under ">"), and the
// text must not grow beyond lengthLimit (0: no limit); otherwise nothing goes in. Without a
// mask the pasted text is taken as it is.
std::optional<QString> filterPaste(const QString &pasted, const TypingState &state,
                                   const KeystrokeRules &rules, int lengthLimit);

} // namespace controls
