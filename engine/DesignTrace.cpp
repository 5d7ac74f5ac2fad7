#include "engine/DesignTrace.h"

#include <cstdio>
#include <cstdlib>

namespace design_trace {

namespace {

// The general number text: at most `digits` significant digits, no trailing zeros, exponent
// form E+nn / E-nn outside the plain range; "." whatever the locale.
std::string GeneralText(double value, int digits) {
    if (value == 0.0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    std::string s(buf);
    for (char &c : s)
        if (c == ',')
            c = '.';
    const auto e = s.find('E');
    if (e != std::string::npos) {
        const int exponent = std::atoi(s.c_str() + e + 1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        s = s.substr(0, e) + ebuf;
    }
    return s;
}

} // namespace

std::string ValueText(float value) {
    return GeneralText(static_cast<double>(value), 7);
}
std::string ValueText(double value) {
    return GeneralText(value, 15);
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
