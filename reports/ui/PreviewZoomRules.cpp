/*
 * Implements the preview's zoom rules as pure functions over a percentage and the preset list,
 * with 0 treated as no known zoom.
 */
#include "reports/ui/PreviewZoomRules.h"

#include <cmath>

#include "platform/VbText.h"

namespace reports_ui {

int NearestZoomPreset(double zoom) {
    std::size_t at = 0;
    // Stops at the first preset that is no farther away than the next: 75 ties 50 and 100 and
    // gives 50, while 130 gives 150.
    while (at + 1 < kZoomPresets.size() &&
           std::abs(zoom - kZoomPresets[at]) > std::abs(zoom - kZoomPresets[at + 1]))
        ++at;
    return kZoomPresets[at];
}

std::string ZoomText(double zoom) {
    if (zoom == 0.0)
        return {};
    return vx::Format(zoom, "0") + "%";
}

ZoomButtons ZoomButtonsFor(double zoom) {
    if (zoom == 0.0)
        return {true, true};
    if (zoom <= kZoomPresets.front())
        return {true, false};
    if (zoom >= kZoomPresets.back())
        return {false, true};
    return {true, true};
}

int ZoomCommandBase(double zoom) {
    const int base = static_cast<int>(vx::RoundHalfEven(zoom, 0));
    // Any zoom that rounds to 0, such as 0 or 0.4, starts from 99.
    return base == 0 ? 99 : base;
}

bool ZoomInStepsOn(int base, int snapped) {
    return snapped <= base;
}

bool ZoomOutStepsOn(int base, int snapped) {
    return snapped >= base;
}

} // namespace reports_ui
