#include "platform/ui/Twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx::ui {

double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}

int TwipsToPixels(double twips) {
    // A length from a file can be anything: beyond the range of int it stops at the end of the
    // range (converting it would be undefined), and what is no number at all is 0.
    if (std::isnan(twips))
        return 0;
    const double pixels =
        std::clamp(twips / kTwipsPerPixel, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    const double floor = std::floor(pixels);
    const double diff = pixels - floor;
    double result;
    if (diff > 0.5)
        result = floor + 1.0;
    else if (diff < 0.5)
        result = floor;
    else
        result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    return static_cast<int>(result);
}

double DeviceUnitsToTwips(double units, double dotsPerInch) {
    return dotsPerInch > 0.0 ? units * 1440.0 / dotsPerInch : 0.0;
}

} // namespace vx::ui
