#pragma once
// The pointer codes a control's constituent takes: the standard pointers 0 to 15, the custom
// pointer 99, and the hand (100) and icon pointers (200 to 299) that SetMousePointer turns into
// custom pointers with their own picture.

#include <cstdint>

namespace controls {

constexpr bool isKnownMousePointer(int32_t value) {
    return (value >= 0 && value <= 15) || value == 99 || value == 100 ||
           (value >= 200 && value <= 299);
}

} // namespace controls
