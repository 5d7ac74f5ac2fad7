#pragma once
// Display formatting shared by the text entry controls: a field's text put through its format
// pattern by the program's one number formatter.

#include <QString>

namespace controls {

// The text as the pattern shows it: a text that reads as a number is written by the pattern
// ("1.25" with "0.000 m" gives "1.250 m"), any other text comes back unchanged, so formatting
// a formatted text again changes nothing; an empty text stays empty.
QString formatText(const QString &text, const QString &pattern);

} // namespace controls
