#pragma once
// The bar yields a design takes: the Select command and the wizard refuse any other, and the
// help lines of the yield boxes state the range.

#include <string_view>

#include "platform/VbText.h"

namespace forms {

inline constexpr double kLeastBarYield_Nmm2 = 100;
inline constexpr double kMostBarYield_Nmm2 = 999;
inline constexpr const char *kBarYieldRangeMessage = "Bar Yield Must be Between 100 and 999 N/mm²!";

// The number a yield box's text stores. "Other", the entry that asks for a yield to be typed, is
// no yield yet and stores 0, which the yield's check refuses with its own message.
inline double YieldOfBox(std::string_view text) {
    return vx::Trim(text) == "Other" ? 0.0 : vx::EnteredNumber(text);
}

} // namespace forms
