/*
 * Writes the numbers the check messages show: at least two whole digits, the shortest general
 * form, or that form after a blank unless negative.
 */
#include "forms/common/MessageNumbers.h"

#include "platform/VbText.h"

namespace forms {

std::string TwoDigits(float value) {
    return vx::Format(value, "#00");
}

std::string Plain(float value) {
    return vx::CStr(value);
}

std::string BlankLed(float value) {
    return (value < 0.0f ? "" : " ") + Plain(value);
}

} // namespace forms
