#include "model/NumberText.h"

#include <cstdio>
#include <cstdlib>

std::string ShortestSingleText(float value) {
    // snprintf follows LC_NUMERIC; the "C" decimal point is restored below if the host locale
    // uses another character.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string s(buf);
    for (char &c : s)
        if (c == ',')
            c = '.';
    // Exponent in the form E+07 / E-05, as the general number format writes it.
    const auto e = s.find('E');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        const int exponent = std::atoi(s.c_str() + e + 1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        s = mantissa + ebuf;
    }
    return s;
}
