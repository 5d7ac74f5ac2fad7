#pragma once
// The numbers in the design forms' check messages, written as the messages write them.

#include <string>

namespace forms {

std::string TwoDigits(float value); // "#00": 110, 215
std::string Plain(float value);     // shortest general form: 0, 1.5, 59, 2.666667
std::string BlankLed(float value);  // the plain form after a blank unless negative

} // namespace forms
