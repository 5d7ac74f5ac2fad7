#pragma once
// Checks and conversions that every control's property setters share: a property held as a
// 16-bit integer, a value outside a property's list, a colour read back from a bag.

#include <cstdint>

class QVariant;

namespace controls {

// Properties held as 16-bit integers refuse anything outside that range (Overflow).
int16_t toInteger16(int value);

// A value that is not one of the property's allowed values.
[[noreturn]] void invalidPropertyValue();

// Colours may come back from a bag as signed or unsigned 32-bit numbers.
uint32_t toColour(const QVariant &v);

} // namespace controls
