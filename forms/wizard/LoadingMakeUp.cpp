#include "forms/wizard/LoadingMakeUp.h"

namespace wizard {

float MakeUpTotal(const UdlMakeUp &makeUp) {
    // Each step is rounded to a single so the total equals what the boxes would add to.
    const auto firstTwo = static_cast<float>(makeUp.first_kNm2 + makeUp.second_kNm2);
    return static_cast<float>(firstTwo + makeUp.third_kNm2);
}

UdlMakeUp MakeUpOfTypedTotal(float total_kNm2) {
    return {total_kNm2, 0.0f, 0.0f};
}

bool KeycodeIsNumericOrDecimal(int16_t KeyCode) {
    constexpr int16_t kDigit0 = 48, kDigit9 = 57, kKeypadDecimal = 110;
    return (KeyCode >= kDigit0 && KeyCode <= kDigit9) || KeyCode == kKeypadDecimal;
}

} // namespace wizard
