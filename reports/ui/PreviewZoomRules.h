#pragma once
// The zoom arithmetic of the print preview, apart from its window: the presets, snapping a
// zoom to the nearest one, the step of Zoom In and Zoom Out and which zoom buttons are
// available. A zoom is a percentage (100 = actual size); 0 means no known percentage.

#include <array>
#include <string>

namespace reports_ui {

inline constexpr std::array<int, 6> kZoomPresets = {25, 50, 100, 150, 200, 400};

// Walks up from 25 while the next preset is strictly closer: a zoom half-way between two
// presets gives the smaller one.
int NearestZoomPreset(double zoom);

// The zoom formatted "0" with "%" ("63%" for 63.4); "" for 0.
std::string ZoomText(double zoom);

struct ZoomButtons {
    bool zoomIn;
    bool zoomOut;
};
// Zoom In below 400, Zoom Out above 25; both with no known zoom.
ZoomButtons ZoomButtonsFor(double zoom);

// Where Zoom In and Zoom Out start: the zoom as a whole number (halves to even), 99 for none.
int ZoomCommandBase(double zoom);
// After a zoom command snapped its base to a preset: whether it goes on one preset further.
// A snap that already moved in the command's direction was the step.
bool ZoomInStepsOn(int base, int snapped);
bool ZoomOutStepsOn(int base, int snapped);

} // namespace reports_ui
