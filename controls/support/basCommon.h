#pragma once
// Small routines every control deliverable carries.

#include <QCursor>
#include <QString>
#include <cstdint>

class QWidget;

namespace basCommon {

// The characters of text, in their order, that occur in set (keep true) or that do not (keep
// false); exact, case-sensitive comparison. An empty set keeps nothing or everything.
QString FilterChars(const QString &text, const QString &set, bool keep);

// Gives widget the pointer of a mouse-pointer value: the standard pointers 0 to 15, 99 for
// customIcon, 100 for the hand, 200 to 208 for the system icons (application, asterisk,
// error, exclamation, hand, information, question, warning, logo) and 209 to 299 for an
// empty icon, which shows the normal pointer.
void SetMousePointer(QWidget *widget, int16_t value, const QCursor &customIcon = QCursor());

// The picture of an extended pointer value (100 and 200 to 299); an empty cursor for others.
QCursor LoadMousePicture(int16_t value);

} // namespace basCommon
