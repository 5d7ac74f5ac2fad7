#pragma once
// Display formatting shared by the text entry controls: a field's text put through its format
// pattern by the program's one number formatter, the bare edit form of the number it shows and
// the zero-as-blank rule.

#include <QString>

namespace controls {

// The text as the pattern shows it: a text that reads as a number is written by the pattern
// ("1.25" with "0.000 m" gives "1.250 m"), any other text comes back unchanged, so formatting
// a formatted text again changes nothing; an empty text stays empty.
QString formatText(const QString &text, const QString &pattern);

// The bare number a field shows, for editing: its digits, minus sign and separators ("1.250" of
// "1.250 m"), when they stand together and what stands around them is what the pattern writes
// around a number. Any other text stays as it stands, as its digits alone would make another
// number ("1e400" is not 1400, nor "0x10" 10).
QString editFormOf(const QString &text, const QString &pattern);

// Whether a field's text shows a number under its pattern: it reads as one, or its bare form
// does ("1.250 m" under "0.000 m"). A text that reached the field some other way ("1e400",
// "0x10", "NaN", a lone "-") shows none.
bool showsNumber(const QString &text, const QString &pattern);

// The zero-as-blank rule of a numeric field: a text that shows the number zero, or nothing but
// blanks, is shown as an empty field. A text that shows no number is no zero: it stays as it
// stands, for the form's check to refuse, rather than read as a value of 0.
bool showsZero(const QString &text, const QString &pattern);

} // namespace controls
