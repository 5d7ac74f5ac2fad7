// The zoom arithmetic of the preview, without a window.
#include <gtest/gtest.h>

#include "reports/ui/PreviewZoomRules.h"

namespace {

using namespace reports_ui;

// Where Zoom In and Zoom Out lead from a zoom, through the rules as the window applies them.
int AfterZoomIn(double zoom) {
    const int base = ZoomCommandBase(zoom);
    const int snapped = NearestZoomPreset(base);
    if (!ZoomInStepsOn(base, snapped))
        return snapped;
    for (std::size_t i = 0; i + 1 < kZoomPresets.size(); ++i)
        if (kZoomPresets[i] == snapped)
            return kZoomPresets[i + 1];
    return snapped;
}

int AfterZoomOut(double zoom) {
    const int base = ZoomCommandBase(zoom);
    const int snapped = NearestZoomPreset(base);
    if (!ZoomOutStepsOn(base, snapped))
        return snapped;
    for (std::size_t i = 1; i < kZoomPresets.size(); ++i)
        if (kZoomPresets[i] == snapped)
            return kZoomPresets[i - 1];
    return snapped;
}

TEST(PreviewZoomRules, NearestPresetTakesTheSmallerOneHalfWay) {
    const struct {
        double zoom;
        int preset;
    } cases[] = {{37.5, 25},  {75, 50}, {125, 100}, {175, 150}, {300, 200}, {0, 25},
                 {1000, 400}, {63, 50}, {76, 100},  {120, 100}, {180, 200}, {350, 400}};
    for (const auto &c : cases)
        EXPECT_EQ(NearestZoomPreset(c.zoom), c.preset) << c.zoom;
}

TEST(PreviewZoomRules, ZoomButtonsStopAtTheEndPresets) {
    const struct {
        double zoom;
        bool in, out;
    } cases[] = {{0, true, true},   {20, true, false},   {25, true, false},  {25.5, true, true},
                 {100, true, true}, {399.9, true, true}, {400, false, true}, {1000, false, true}};
    for (const auto &c : cases) {
        const ZoomButtons buttons = ZoomButtonsFor(c.zoom);
        EXPECT_EQ(buttons.zoomIn, c.in) << c.zoom;
        EXPECT_EQ(buttons.zoomOut, c.out) << c.zoom;
    }
}

TEST(PreviewZoomRules, ZoomInAndOutSnapOrStepOnePreset) {
    const struct {
        double zoom;
        int in, out;
    } cases[] = {
        {100, 150, 50},                              // on a preset: one preset either way
        {120, 150, 100},                             // snapping down to 100 is Zoom Out's step
        {180, 200, 150},                             // snapping up to 200 is Zoom In's step
        {0, 100, 50},                                // no known zoom starts from 99
        {400, 400, 200}, {25, 50, 25}, {20, 25, 25}, // at the ends no further preset
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AfterZoomIn(c.zoom), c.in) << c.zoom;
        EXPECT_EQ(AfterZoomOut(c.zoom), c.out) << c.zoom;
    }
}

TEST(PreviewZoomRules, ZoomTextIsTheWholePercentageOrEmpty) {
    EXPECT_EQ(ZoomText(0), "");
    EXPECT_EQ(ZoomText(63.4), "63%");
    EXPECT_EQ(ZoomText(62.5), "63%"); // the display format rounds halves away from zero
    EXPECT_EQ(ZoomText(100), "100%");
    EXPECT_EQ(ZoomCommandBase(62.5), 62); // the command's rounding takes halves to even
}

} // namespace
