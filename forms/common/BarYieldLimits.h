#pragma once
// The bar yields a design takes: the Select command and the wizard refuse any other, and the
// help lines of the yield boxes state the range.

namespace forms {

inline constexpr double kLeastBarYield_Nmm2 = 100;
inline constexpr double kMostBarYield_Nmm2 = 999;
inline constexpr const char *kBarYieldRangeMessage = "Bar Yield Must be Between 100 and 999 N/mm²!";

} // namespace forms
