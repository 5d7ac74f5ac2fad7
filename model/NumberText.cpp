/*
 * Hands the value to vx::CStr and returns its text unchanged.
 */
#include "model/NumberText.h"

#include "platform/VbText.h"

std::string ShortestSingleText(float value) {
    return vx::CStr(value);
}
