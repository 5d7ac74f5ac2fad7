/*
 * Works out the plan preview's geometry as plain numbers, with no state kept between calls.
 * LayOutPreview turns the current window and picture sizes and the main window's document area
 * into new sizes whose picture keeps the slab's width-to-span proportion. OverrideWithGuide puts
 * the open guide's typed values into a plan table, and PlanRectangles turns that table into
 * rectangles through a PlanScale. AreaRect overlaps decide where PlacePreviewBeside opens the
 * preview and whether KeepPreviewInFront holds it over its host.
 */
#include "forms/partialloads/PreviewPlan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "forms/common/TypedQuantities.h"
#include "platform/VbText.h"

namespace basPALoads {

namespace {

int32_t Rounded(double v) {
    // Halves to the even number, as every size of the layout is rounded.
    const double r = std::nearbyint(v);
    // Clamped before the cast, because converting a double outside int32_t's range is undefined.
    if (r > 2147483647.0)
        return 2147483647;
    if (r < -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(r);
}

} // namespace

int32_t LimitTwips(int32_t twips) {
    constexpr int32_t kMax = 491512;
    return twips > kMax ? kMax : (twips < 0 ? 0 : twips);
}

PreviewSizes LayOutPreview(float Width_m, float Span_m, const PreviewSizes &Current,
                           double InnerWidth_tw, double InnerHeight_tw) {
    const float W = std::fabs(Width_m);
    const float S = std::fabs(Span_m);
    PreviewSizes out = Current;
    if (W != 0 && S != 0) {
        const int32_t Hc = Rounded(InnerHeight_tw);
        const int32_t Wc = Rounded(InnerWidth_tw);
        // The room the main window leaves; a document area smaller than the frame leaves none.
        const int32_t roomH = LimitTwips(Hc - kPreviewFrameHeight_tw);
        const int32_t roomW = LimitTwips(Wc - kPreviewFrameWidth_tw);
        // The picture room the current window gives; e.g. a 5000 by 4000 twip window gives wA 3925
        // and hA 3105.
        const int32_t hA = Rounded(Current.WindowHeight_tw - kPreviewFrameHeight_tw);
        const int32_t wA = Rounded(Current.WindowWidth_tw - kPreviewFrameWidth_tw);
        const float rHW = W / S;
        const float rWH = S / W;
        // With a 5 m width, a 10 m span and the room above, fitH is 1962 (1962.5 to even) and fitW
        // is 6210.
        int32_t fitH = Rounded(double(rHW) * wA);
        int32_t fitW = Rounded(double(rWH) * hA);
        const int64_t dH = std::llabs(int64_t(fitH) - hA);
        const int64_t dW = std::llabs(int64_t(fitW) - wA);
        int32_t &pw = out.PictureWidth_tw;
        int32_t &ph = out.PictureHeight_tw;
        // Height leads when the picture height no longer matches the window's room, and either the
        // width still does or keeping the height moves the width less than keeping the width would
        // move the height.
        const bool heightLed =
            Current.PictureHeight_tw != hA && (Current.PictureWidth_tw == wA || dH > dW);

        // The raise steps lift a side below the minimum picture and rescale the other side. The
        // fit steps then shrink a side that would overrun the document area, and because they run
        // last the document area wins over the minimum.
        auto raiseHeight = [&] {
            if (ph < kPreviewMinPicture_tw) {
                ph = kPreviewMinPicture_tw;
                fitW = Rounded(double(kPreviewMinPicture_tw) * rWH);
                pw = LimitTwips(fitW);
            }
        };
        auto raiseWidth = [&] {
            if (pw < kPreviewMinPicture_tw) {
                fitH = Rounded(double(kPreviewMinPicture_tw) * rHW);
                ph = LimitTwips(fitH);
                pw = kPreviewMinPicture_tw;
            }
        };
        auto fitHeight = [&] {
            if (int64_t(fitH) + kPreviewFrameHeight_tw > Hc) {
                ph = roomH;
                fitW = Rounded(double(ph) * rWH);
                pw = LimitTwips(fitW);
            }
        };
        auto fitWidth = [&] {
            if (int64_t(fitW) + kPreviewFrameWidth_tw > Wc) {
                pw = roomW;
                fitH = Rounded(double(pw) * rHW);
                ph = LimitTwips(fitH);
            }
        };
        // E.g. with the numbers above, a picture 3925 wide and a 7000 by 5000 document area: ph is
        // 3105 and pw 6210, but 6210 + 1075 exceeds 7000, so fitWidth sets pw to 5925 and ph to
        // 2962.
        if (heightLed) {
            ph = LimitTwips(hA);
            pw = LimitTwips(fitW);
            raiseHeight();
            raiseWidth();
            fitHeight();
            fitWidth();
        } else {
            ph = LimitTwips(fitH);
            pw = LimitTwips(wA);
            raiseWidth();
            raiseHeight();
            fitWidth();
            fitHeight();
        }
    }
    // The window wraps the picture in its frame and never drops below its minimum size.
    const int32_t h = Rounded(double(out.PictureHeight_tw) + kPreviewFrameHeight_tw);
    const int32_t w = Rounded(double(out.PictureWidth_tw) + kPreviewFrameWidth_tw);
    out.WindowHeight_tw = h >= kPreviewMinHeight_tw ? LimitTwips(h) : kPreviewMinHeight_tw;
    out.WindowWidth_tw = w >= kPreviewMinWidth_tw ? LimitTwips(w) : kPreviewMinWidth_tw;
    return out;
}

// A load number outside 1 to 5 leaves the table as it was; load n replaces row n - 1.
void OverrideWithGuide(PlanTable &table, const GuideLoad &guide) {
    if (guide.LoadNumber < 1 || guide.LoadNumber > 5)
        return;
    PlanRow &row = table[guide.LoadNumber - 1];
    // Read as the guide's boxes are read, so the plan shows what the guide's OK will judge.
    row.XStart = static_cast<float>(vx::EnteredNumber(guide.XStart));
    row.DimAlong = static_cast<float>(vx::EnteredNumber(guide.DimAlong));
    row.YStart = static_cast<float>(vx::EnteredNumber(guide.YStart));
    row.DimAcross = static_cast<float>(vx::EnteredNumber(guide.DimAcross));
    row.Colour = guide.Colour;
}

bool PlanScale::Usable() const {
    return Span_m != 0 && Width_m != 0 && WidthPx >= 2 && HeightPx >= 2;
}

// E.g. a 10 m span across 201 pixels puts 5 m at pixel 100.
double PlanScale::PixelX(double x_m) const {
    return x_m * (WidthPx - 1) / Span_m;
}

double PlanScale::PixelY(double y_m) const {
    return (Width_m - y_m) * (HeightPx - 1) / Width_m;
}

// With 201 pixels and a 10 m span this gives 10.05 m; the two-pixel minimum in Usable keeps every
// divisor above 0.
double PlanScale::ScaleWidth() const {
    return double(Span_m) * WidthPx / (WidthPx - 1);
}

double PlanScale::ScaleHeight() const {
    return double(Width_m) * HeightPx / (HeightPx - 1);
}

std::vector<PlanRect> PlanRectangles(const PlanTable &table, const PlanScale &scale) {
    std::vector<PlanRect> rects;
    if (!scale.Usable())
        return rects;
    const float S = std::fabs(scale.Span_m);
    const float W = std::fabs(scale.Width_m);
    for (const PlanRow &row : table) {
        double a = row.DimAlong;
        double c = row.DimAcross;
        const double x = row.XStart;
        const double y = row.YStart;
        // A box that holds no number has no place on the plan.
        if (a == 0 || c == 0 || x > S || y > W || !std::isfinite(a + c + x + y))
            continue;
        // A load that runs past the span or the slab's edge is drawn on beyond it; one that
        // ends at the edge, in the decimals typed, is drawn up to it, as its checks accept it.
        if (!forms::LoadEndsWithin(x, a, S))
            a = (S - x) + scale.ScaleWidth() / 10;
        // E.g. a slab 4 m wide with ScaleHeight 4.02 and a load at y 3, 2 m across: if the load
        // does not end within the width, c becomes 0.402 + 1, so the rectangle ends at 4.402.
        if (!forms::LoadEndsWithin(y, c, W))
            c = std::fabs(scale.ScaleHeight()) / 10 + (W - y);
        rects.push_back({x, y, x + a, y + c, row.Colour});
    }
    return rects;
}

// Width times height of the intersection, in long long so the edge sums cannot overflow int; e.g.
// {0,0,10,10} and {5,5,10,10} share 25, while rectangles that only touch share 0.
long long AreaRect::Overlap(const AreaRect &other) const {
    const long long w = std::min<long long>(Left + Width, other.Left + other.Width) -
                        std::max<long long>(Left, other.Left);
    const long long h = std::min<long long>(Top + Height, other.Top + other.Height) -
                        std::max<long long>(Top, other.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

bool CoversAny(const AreaRect &rect, const std::vector<AreaRect> &others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const AreaRect &other) { return rect.Overlap(other) > 0; });
}

PreviewPlace PlacePreviewBeside(int AreaWidth, int AreaHeight, const AreaRect &Host,
                                int PreviewWidth, int PreviewHeight,
                                const std::vector<AreaRect> &HostControls) {
    // E.g. an area of 1000 by 800 and a preview of 300 by 200 give corners at x 0 or 700 and y 0
    // or 600.
    const int right = std::max(0, AreaWidth - PreviewWidth);
    const int bottom = std::max(0, AreaHeight - PreviewHeight);
    const std::array<std::array<int, 2>, 4> corners = {
        {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}};
    PreviewPlace best;
    std::optional<std::pair<long long, long long>> least;
    for (const auto &[left, top] : corners) {
        const AreaRect preview{left, top, PreviewWidth, PreviewHeight};
        long long controls = 0;
        for (const AreaRect &control : HostControls)
            controls += preview.Overlap(control);
        // The pairs compare the controls covered first and the host covered second; the strict
        // less-than keeps the earlier corner on a tie.
        const std::pair<long long, long long> covered{controls, preview.Overlap(Host)};
        if (!least || covered < *least) {
            least = covered;
            best = {left, top, covered.second == 0};
        }
    }
    return best;
}

bool KeepPreviewInFront(const AreaRect &Preview, const AreaRect &Host,
                        const std::vector<AreaRect> &HostControls) {
    return Preview.Overlap(Host) > 0 && !CoversAny(Preview, HostControls);
}

} // namespace basPALoads
