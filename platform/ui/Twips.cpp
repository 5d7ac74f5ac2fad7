#include "Twips.h"

#include <cmath>

namespace vx::ui {

double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}

int TwipsToPixels(double twips) {
    const double pixels = twips / kTwipsPerPixel;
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
