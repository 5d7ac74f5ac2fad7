#pragma once
#include <cstdint>

// Form layouts are written in twips (1/1440 inch). On screen one logical pixel is 15 twips,
// whatever the monitor, so a layout keeps its proportions when Qt scales for high DPI.
namespace vx::ui {

inline constexpr int kTwipsPerPixel = 15;

// Whole twips of a pixel length.
constexpr int32_t PixelsToTwips(int pixels) {
    return static_cast<int32_t>(pixels) * kTwipsPerPixel;
}
double PixelsToTwips(double pixels);

// Pixels of a twip length, to the nearest pixel with halves to the even neighbour
// (7.5 px -> 8, 8.5 px -> 8), as integer assignment rounds everywhere in this program.
// Lengths beyond the range of int stop at its ends; NaN gives 0.
int TwipsToPixels(double twips);

// Twips measured on a device of the given resolution (printers, images): 1440 per inch.
double DeviceUnitsToTwips(double units, double dotsPerInch);

} // namespace vx::ui
