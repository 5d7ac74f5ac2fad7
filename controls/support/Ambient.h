#pragma once
// The container's ambient properties as a control sees them: the back colour, fore colour and
// font of the form (the parent widget) it is placed on. Colours are the 32-bit values of the
// form layouts (&H00BBGGRR); a control without a parent sees the system colours.

#include <QFont>
#include <cstdint>

class QWidget;

namespace controls {

uint32_t ambientBackColor(const QWidget *control);
uint32_t ambientForeColor(const QWidget *control);
QFont ambientFont(const QWidget *control);

} // namespace controls
