#pragma once
// The one way every results display shows a design check's ratio: the ratio to three
// decimals, a trailing "*" on the governing check, and the ratio, critical value and capacity
// in one colour (red above the failure threshold, else green for the governing check, else
// blue). The results form and the wizard's results page call it for each check row after
// writing the row's value and capacity.
//
// Any label type with a Caption (text) and a ForeColor (a colour with red in the low byte)
// serves; a caption of Qt's string type is given the text through its fromStdString.

#include <cstdint>
#include <string>

#include "engine/DesignVerdict.h"
#include "platform/VbText.h"

namespace basMain {

inline constexpr uint32_t kFailingColour = 0x0000FF;   // red
inline constexpr uint32_t kGoverningColour = 0x00C000; // green
inline constexpr uint32_t kCheckColour = 0xFF0000;     // blue

namespace detail {
template <class Label> void SetCaption(Label &label, const std::string &text) {
    if constexpr (requires { label.Caption(text); })
        label.Caption(text);
    else
        label.Caption(decltype(label.Caption())::fromStdString(text));
}
} // namespace detail

// check and governingCheck number the checks as the design results' crit_check does (1
// construction stage ... 8 fire; 0 none).
template <class RatioLabel, class ValueLabel, class CapacityLabel>
void ShowCheckRatio(int16_t governingCheck, int16_t check, float ratio, RatioLabel &ratioLabel,
                    ValueLabel &valueLabel, CapacityLabel &capacityLabel) {
    const bool governing = check == governingCheck;
    detail::SetCaption(ratioLabel, vx::Format(ratio, "##0.000") + (governing ? "*" : ""));
    uint32_t colour = kCheckColour;
    if (ratio > Module3::kFailureRatio)
        colour = kFailingColour;
    else if (governing)
        colour = kGoverningColour;
    ratioLabel.ForeColor(colour);
    // The value and capacity take the colour the ratio label shows.
    valueLabel.ForeColor(ratioLabel.ForeColor());
    capacityLabel.ForeColor(ratioLabel.ForeColor());
}

} // namespace basMain
