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

void Block(std::initializer_list<BlockItem> items) {
    if (!Diagnostics())
        return;
    TraceLine(std::string(kBlockOpen));
    for (const BlockItem &item : items)
        TraceLine("    " + std::string(item.label) + " = [" + item.value + "]");
    TraceLine(std::string(kBlockClose));
}

} // namespace design_trace
