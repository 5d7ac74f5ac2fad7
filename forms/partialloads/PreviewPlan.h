#pragma once
// What the partial-load plan preview works out without a window: the window and picture sizes
// that keep the slab's plan proportion inside the main window, the plan table of the five
// loads (with the open guide's unsaved load in place of its row), the rectangles drawn and
// their clipping at the slab's edges, the mapping of plan metres to picture pixels, and where
// the window opens beside the form that opened it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace basPALoads {

// Sizes outside 0 to 491512 twips are pulled back to those bounds.
int32_t LimitTwips(int32_t twips);

// The twips the window keeps around its picture, and its smallest size.
inline constexpr int32_t kPreviewFrameHeight_tw = 895;
inline constexpr int32_t kPreviewFrameWidth_tw = 1075;
inline constexpr int32_t kPreviewMinHeight_tw = 2595;
inline constexpr int32_t kPreviewMinWidth_tw = 2775;
inline constexpr int32_t kPreviewMinPicture_tw = 1700;

struct PreviewSizes {
    int32_t WindowWidth_tw = 0, WindowHeight_tw = 0;
    int32_t PictureWidth_tw = 0, PictureHeight_tw = 0;
};

// One layout of the preview. Width_m and Span_m are the slab width and span shown (their
// absolute values are used); Current holds the window and picture sizes before the layout,
// InnerWidth_tw/InnerHeight_tw the main window's document area. With a span or width of 0 the
// picture keeps its size and only the window's minimum applies. A document area smaller than
// the window's frame gives a picture of 0, never a negative size.
PreviewSizes LayOutPreview(float Width_m, float Span_m, const PreviewSizes &Current,
                           double InnerWidth_tw, double InnerHeight_tw);

// One row of the plan: where load n lies (m) and its colour (&H00BBGGRR).
struct PlanRow {
    float XStart = 0, DimAlong = 0, YStart = 0, DimAcross = 0;
    uint32_t Colour = 0;
};
using PlanTable = std::array<PlanRow, 5>;

// The open guide's boxes as typed: they replace row LoadNumber, each read as the number at the
// start of its text.
struct GuideLoad {
    int16_t LoadNumber = 0;
    std::string XStart, DimAlong, YStart, DimAcross;
    uint32_t Colour = 0;
};
void OverrideWithGuide(PlanTable &table, const GuideLoad &guide);

// The picture's plan scale: x from 0 at the left edge to the span one pixel before the right
// edge, y from 0 one pixel above the bottom edge to the slab width at the top edge.
struct PlanScale {
    float Span_m = 0, Width_m = 0;
    int WidthPx = 0, HeightPx = 0;
    // False when nothing can be drawn: a span or width of 0, or a picture under two pixels.
    bool Usable() const;
    double PixelX(double x_m) const;
    double PixelY(double y_m) const;
    // The plan extent the whole picture covers, a pixel more than the span and the width.
    double ScaleWidth() const;
    double ScaleHeight() const;
};

// A rectangle to fill, in plan metres, corner to corner.
struct PlanRect {
    double X1, Y1, X2, Y2;
    uint32_t Colour;
};
// The loads to draw, in load order (a later load covers an earlier one): a load with a zero
// extent, or starting beyond the span or the width, is left out; one running past an edge is
// carried a tenth of the scale beyond it, so the picture's border cuts it off.
std::vector<PlanRect> PlanRectangles(const PlanTable &table, const PlanScale &scale);

// A window's outer rectangle in the main window's document area, in pixels.
struct AreaRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // The pixels this rectangle and the other have in common (0 when they do not meet).
    long long Overlap(const AreaRect &other) const;
};

// Whether a rectangle lies over any of the others.
bool CoversAny(const AreaRect &rect, const std::vector<AreaRect> &others);

// Where the preview opens beside its host (the form whose "Preview areas" box opened it): the
// first corner of the document area, top left (its standard place), top right, bottom left,
// bottom right, that covers the least of the host's controls, none at best, and of those the
// least of the host, none at best. A preview larger than the area keeps its title bar at the
// area's top left edge.
struct PreviewPlace {
    int Left = 0, Top = 0;
    bool ClearOfHost = false;
};
PreviewPlace PlacePreviewBeside(int AreaWidth, int AreaHeight, const AreaRect &Host,
                                int PreviewWidth, int PreviewHeight,
                                const std::vector<AreaRect> &HostControls = {});

// The host takes the focus back once the preview is open, so the preview is kept in front of
// it where they meet; but only while it lies over none of the host's controls, which the user
// must be able to bring up by clicking the host.
bool KeepPreviewInFront(const AreaRect &Preview, const AreaRect &Host,
                        const std::vector<AreaRect> &HostControls);

} // namespace basPALoads
