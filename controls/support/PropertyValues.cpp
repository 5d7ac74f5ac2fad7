/*
 * Shared conversions for property setters; the two checks throw on bad values.
 */
#include "controls/support/PropertyValues.h"

#include <QVariant>
#include <limits>
#include <stdexcept>

#include "platform/Variant.h"

namespace controls {

int16_t toInteger16(int value) {
    // Example: 32767 and -32768 pass, while 32768 raises Overflow.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw vx::VbError(vx::VbErrorCode::Overflow);
    return static_cast<int16_t>(value);
}

void invalidPropertyValue() {
    throw std::invalid_argument("Invalid property value");
}

uint32_t toColour(const QVariant &v) {
    // Truncating to 32 bits makes a signed -1 read as 0xFFFFFFFF, as 4294967295 does.
    return static_cast<uint32_t>(v.toLongLong());
}

} // namespace controls
