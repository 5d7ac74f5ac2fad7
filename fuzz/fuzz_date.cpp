// Date texts and date serials from outside (design files, settings, typed input): no text may
// read outside itself or end the program, a date that is read writes and reads back the same,
// and a serial of no date is an Overflow error, never a made-up date.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Variant.h"
#include "platform/VbDate.h"

namespace {

void ReadsBackWhatItWrites(const vx::Date &d) {
    const vx::LocalDateTime t = d.ToLocal();
    if (t.year < 100 || t.year > 9999)
        __builtin_trap();
    // The short date and long time of a date read back as that date to the second.
    const auto back = vx::ParseDate(vx::ShortDate(t) + " " + vx::LongTime(t));
    if (!back || !(back->ToLocal() == t))
        __builtin_trap();
    const auto longBack = vx::ParseDate(vx::LongDate(t));
    if (!longBack || longBack->ToLocal().day != t.day || longBack->ToLocal().year != t.year)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    if (const auto d = vx::ParseDate(text)) {
        if (!vx::IsDateSerialInRange(d->serial))
            __builtin_trap();
        ReadsBackWhatItWrites(*d);
    }
    const vx::Variant v{std::string(text)};
    const bool isDate = vx::IsDate(v);
    try {
        const vx::Date d = vx::ToDate(v);
        if (!isDate)
            __builtin_trap();
        (void)vx::GeneralDate(d);
    } catch (const vx::VbError &) {
        if (isDate)
            __builtin_trap();
    }

    // Any serial: a date in range, or Overflow.
    if (size >= sizeof(double)) {
        double serial = 0;
        std::memcpy(&serial, data, sizeof serial);
        try {
            (void)vx::Date{serial}.ToLocal();
            (void)vx::GeneralDate(vx::Date{serial});
            if (!vx::IsDateSerialInRange(serial))
                __builtin_trap();
        } catch (const vx::VbError &e) {
            if (e.code() != vx::VbErrorCode::Overflow || vx::IsDateSerialInRange(serial))
                __builtin_trap();
        }
    }
    return 0;
}
