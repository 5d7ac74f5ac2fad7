/*
 * Writes values as trace text: floats and doubles through vx::CStr, integers through
 * std::to_string; block lines are indented and bracketed.
 */
#include "engine/DesignTrace.h"

#include "platform/VbText.h"

namespace design_trace {

std::string ValueText(float value) {
    return vx::CStr(value);
}
std::string ValueText(double value) {
    return vx::CStr(value);
}
std::string ValueText(long long value) {
    return std::to_string(value);
}

void BlockLine(std::string_view label, const std::string &value) {
    TraceLine("    " + std::string(label) + " = [" + value + "]");
}

} // namespace design_trace
