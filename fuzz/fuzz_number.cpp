// Number texts and numbers from outside: Val, the box reading EnteredNumber, IsNumeric and
// Format with any pattern must not read outside their input or end the program; what CStr
// writes, Val reads back; a number that is not finite is never shown as one.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Variant.h"
#include "platform/VbText.h"

namespace {

bool ShownAsNonFinite(const std::string &s) {
    return s == "NaN" || s == "Infinity" || s == "-Infinity";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    // Val of any text: a finite number, or Overflow for a number beyond the range of doubles.
    try {
        const double v = vx::Val(text);
        if (!std::isfinite(v))
            __builtin_trap();
    } catch (const vx::VbError &e) {
        if (e.code() != vx::VbErrorCode::Overflow)
            __builtin_trap();
    }
    // A box's number: never a failure; no number, an infinity, or Val's own reading, which
    // ends within the text.
    const double entered = vx::EnteredNumber(text);
    if (vx::ValLength(text) > text.size())
        __builtin_trap();
    if (std::isfinite(entered) && entered != vx::Val(text))
        __builtin_trap();
    try {
        if (vx::IsNumeric(text))
            (void)vx::ParseNumeric(text);
    } catch (const vx::VbError &e) {
        if (e.code() != vx::VbErrorCode::Overflow)
            __builtin_trap();
    }

    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const std::string_view pattern = text.substr(sizeof(double));

    // Any pattern formats any number; a non-finite one shows by name.
    const std::string formatted = vx::Format(value, pattern);
    const std::string formattedSingle = vx::Format(static_cast<float>(value), pattern);
    if (!std::isfinite(value) && !ShownAsNonFinite(formatted))
        __builtin_trap();
    if (!std::isfinite(static_cast<float>(value)) && !ShownAsNonFinite(formattedSingle))
        __builtin_trap();
    try {
        (void)vx::Format(vx::Variant(std::string(pattern)), "0.000");
    } catch (const vx::VbError &e) {
        // A numeric text beyond the range of doubles ("1e400") is an overflow.
        if (e.code() != vx::VbErrorCode::Overflow)
            __builtin_trap();
    }

    // CStr and Val: the text of a finite number reads back as the number to its 15 digits.
    const std::string written = vx::CStr(value);
    if (std::isfinite(value)) {
        const double back = vx::Val(written);
        if (vx::CStr(back) != written)
            __builtin_trap();
        const float single = static_cast<float>(value);
        if (std::isfinite(single) &&
            vx::CStr(static_cast<float>(vx::Val(vx::CStr(single)))) != vx::CStr(single))
            __builtin_trap();
    } else if (!ShownAsNonFinite(written)) {
        __builtin_trap();
    }
    return 0;
}
