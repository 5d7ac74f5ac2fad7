// The plan preview's arithmetic without a window: the fit of the picture to the slab's
// proportion inside the main window, the plan table and what is drawn of it.

#include <gtest/gtest.h>

#include <cmath>

#include "forms/partialloads/PreviewPlan.h"

using namespace basPALoads;

namespace {

// The window at its smallest: 2775 wide, 2595 high, the 1700 x 1700 picture inside it.
constexpr PreviewSizes kMinimum{2775, 2595, 1700, 1700};

} // namespace

TEST(PreviewLimitTwips, PullsSizesIntoRange) {
    EXPECT_EQ(LimitTwips(-1), 0);
    EXPECT_EQ(LimitTwips(0), 0);
    EXPECT_EQ(LimitTwips(491512), 491512);
    EXPECT_EQ(LimitTwips(491513), 491512);
    EXPECT_EQ(LimitTwips(1234), 1234);
}

TEST(PreviewLayout, WideSlabFitsTheWidthOfTheMainWindow) {
    // Span 5, width 1: width-led from the minimum, the picture held at 1700 high, so 5 x 1700
    // wide when the main window has 8500 + 1075 twips of room.
    const PreviewSizes wide = LayOutPreview(1, 5, kMinimum, 9575, 12000);
    EXPECT_EQ(wide.PictureWidth_tw, 8500);
    EXPECT_EQ(wide.PictureHeight_tw, 1700);
    EXPECT_EQ(wide.WindowWidth_tw, 9575);
    EXPECT_EQ(wide.WindowHeight_tw, 2595);
    // Less room: the picture takes what there is, the height follows the proportion and the
    // window keeps its minimum height.
    const PreviewSizes narrow = LayOutPreview(1, 5, kMinimum, 6075, 12000);
    EXPECT_EQ(narrow.PictureWidth_tw, 5000);
    EXPECT_EQ(narrow.PictureHeight_tw, 1000);
    EXPECT_EQ(narrow.WindowWidth_tw, 6075);
    EXPECT_EQ(narrow.WindowHeight_tw, 2595);
}

TEST(PreviewLayout, DeepSlabFitsTheHeightOfTheMainWindow) {
    // Span 1, width 10: 1700 wide, 10 x 1700 high when 17000 + 895 twips are free.
    const PreviewSizes tall = LayOutPreview(10, 1, kMinimum, 12000, 17895);
    EXPECT_EQ(tall.PictureWidth_tw, 1700);
    EXPECT_EQ(tall.PictureHeight_tw, 17000);
    EXPECT_EQ(tall.WindowHeight_tw, 17895);
    const PreviewSizes shorter = LayOutPreview(10, 1, kMinimum, 12000, 10895);
    EXPECT_EQ(shorter.PictureHeight_tw, 10000);
    EXPECT_EQ(shorter.PictureWidth_tw, 1000); // follows the proportion, below 1700
    EXPECT_EQ(shorter.WindowWidth_tw, 2775);
}

TEST(PreviewLayout, NeverBelowTheMinimumWindow) {
    // No span: the picture is not fitted, the window still keeps its minimum.
    const PreviewSizes empty = LayOutPreview(1, 0, {1000, 800, 100, 100}, 9000, 9000);
    EXPECT_EQ(empty.WindowWidth_tw, 2775);
    EXPECT_EQ(empty.WindowHeight_tw, 2595);
    EXPECT_EQ(empty.PictureWidth_tw, 100);
    // A main window smaller than the frame gives a picture of nothing, never a negative size.
    const PreviewSizes tiny = LayOutPreview(1, 1, kMinimum, 500, 400);
    EXPECT_EQ(tiny.PictureWidth_tw, 0);
    EXPECT_EQ(tiny.PictureHeight_tw, 0);
    EXPECT_EQ(tiny.WindowWidth_tw, 2775);
    EXPECT_EQ(tiny.WindowHeight_tw, 2595);
}

TEST(PreviewLayout, BottomEdgeDragIsHeightLedRightEdgeDragWidthLed) {
    // A 2 x 1 slab laid out at 3400 x 1700; dragging the bottom edge 1000 twips down makes the
    // picture 2700 high and the width follows at twice that.
    const PreviewSizes settled = LayOutPreview(1, 2, kMinimum, 20000, 20000);
    ASSERT_EQ(settled.PictureWidth_tw, 3400);
    ASSERT_EQ(settled.PictureHeight_tw, 1700);
    PreviewSizes dragged = settled;
    dragged.WindowHeight_tw += 1000;
    const PreviewSizes down = LayOutPreview(1, 2, dragged, 20000, 20000);
    EXPECT_EQ(down.PictureHeight_tw, 2700);
    EXPECT_EQ(down.PictureWidth_tw, 5400);
    dragged = settled;
    dragged.WindowWidth_tw += 1000;
    const PreviewSizes right = LayOutPreview(1, 2, dragged, 20000, 20000);
    EXPECT_EQ(right.PictureWidth_tw, 4400);
    EXPECT_EQ(right.PictureHeight_tw, 2200);
}

TEST(PreviewPlanTable, OpenGuideReplacesItsRowAsTyped) {
    PlanTable table{};
    table[2] = {1, 1, 1, 1, 0x00FF00};
    OverrideWithGuide(table, {3, "2.500", "1.5 m", "", "abc", 0x00FF00});
    EXPECT_FLOAT_EQ(table[2].XStart, 2.5f);
    EXPECT_FLOAT_EQ(table[2].DimAlong, 1.5f);
    EXPECT_FLOAT_EQ(table[2].YStart, 0.0f);
    // A text that is no number reads as none, as the guide's own boxes read it; the plan draws
    // no rectangle for the row.
    EXPECT_TRUE(std::isnan(table[2].DimAcross));
    EXPECT_TRUE(PlanRectangles(table, {10.0f, 10.0f, 400, 400}).empty());
    // A load number outside 1 to 5 replaces nothing.
    PlanTable untouched{};
    OverrideWithGuide(untouched, {6, "1", "1", "1", "1", 1});
    for (const PlanRow &row : untouched)
        EXPECT_EQ(row.DimAlong, 0.0f);
}

TEST(PreviewPlanScale, SpanEndsOnePixelBeforeTheRightEdgeZeroOneAboveTheBottom) {
    const PlanScale scale{5, 1, 101, 21};
    EXPECT_DOUBLE_EQ(scale.PixelX(0), 0);
    EXPECT_DOUBLE_EQ(scale.PixelX(5), 100);
    EXPECT_DOUBLE_EQ(scale.PixelY(1), 0);
    EXPECT_DOUBLE_EQ(scale.PixelY(0), 20);
    EXPECT_FALSE((PlanScale{5, 1, 0, 0}).Usable());
    EXPECT_FALSE((PlanScale{0, 1, 100, 100}).Usable());
}

TEST(PreviewPlanRectangles, ClipRulesAndLoadOrder) {
    const PlanScale scale{5, 1, 101, 21};
    struct Case {
        PlanRow row;
        bool drawn;
        double x2, y2;
    };
    const Case cases[] = {
        {{1, 2, 0.2f, 0.5f, 1}, true, 3, 0.7},
        // Past the span: carried a tenth of the scale beyond the right edge.
        {{4, 2, 0, 0.5f, 1}, true, 5 + scale.ScaleWidth() / 10, 0.5},
        // Past the width likewise.
        {{0, 1, 0.5f, 1, 1}, true, 1, 1 + scale.ScaleHeight() / 10},
        {{6, 1, 0, 1, 1}, false, 0, 0},    // starts beyond the span
        {{0, 1, 1.5f, 1, 1}, false, 0, 0}, // starts beyond the width
        {{0, 1, 0, 0, 1}, false, 0, 0},    // no extent across
        {{0, 0, 0, 1, 1}, false, 0, 0},    // no extent along
        {{5, 1, 1, 1, 1}, true, 5 + scale.ScaleWidth() / 10, 1 + scale.ScaleHeight() / 10},
    };
    for (const Case &c : cases) {
        PlanTable table{};
        table[0] = c.row;
        const auto rects = PlanRectangles(table, scale);
        ASSERT_EQ(rects.size(), c.drawn ? 1u : 0u) << c.row.XStart << " " << c.row.YStart;
        if (c.drawn) {
            EXPECT_NEAR(rects[0].X2, c.x2, 1e-6);
            EXPECT_NEAR(rects[0].Y2, c.y2, 1e-6);
        }
    }
    PlanTable two{};
    two[0] = {1, 2, 0, 1, 0x0000FF};
    two[1] = {2, 2, 0, 1, 0x00FFFF};
    const auto rects = PlanRectangles(two, scale);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].Colour, 0x00FFFFu); // load 2 drawn last, over load 1
    EXPECT_TRUE(PlanRectangles(two, {5, 1, 0, 0}).empty());
}

// A load that ends exactly at the span's end or the slab's edge, in the decimals typed, is drawn
// up to the edge, as its checks accept it; 2.2 + 1.1 as Singles lies above the Single of 3.3.
TEST(PreviewPlanRectangles, ALoadEndingAtTheEdgeIsDrawnUpToIt) {
    const PlanScale scale{3.3f, 3.3f, 331, 331};
    PlanTable table{};
    table[0] = {2.2f, 1.1f, 1.1f, 2.2f, 1};
    const auto rects = PlanRectangles(table, scale);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].X2, 3.3, 1e-6);
    EXPECT_NEAR(rects[0].Y2, 3.3, 1e-6);
}

TEST(PreviewPlace, TheFirstCornerTheHostLeavesClearElseTheOneItCoversLeast) {
    // An 800 x 700 document area and a 270 x 200 preview.
    const struct {
        AreaRect host;
        PreviewPlace expected;
    } cases[] = {
        // Room left of a centred host: the standard place, top left.
        {{300, 100, 300, 400}, {0, 0, true}},
        // A host at the top left: the top right is free.
        {{0, 0, 400, 500}, {530, 0, true}},
        // A host across the top: the bottom left.
        {{0, 0, 800, 450}, {0, 500, true}},
        // A host over all but the bottom right corner.
        {{0, 0, 500, 700}, {530, 0, true}},
        {{0, 0, 600, 600}, {530, 500, false}},
        // No corner clear: a centred host covers each alike, and the standard place is taken.
        {{60, 120, 680, 460}, {0, 0, false}},
        // A host nearer the top: the bottom corners are covered least.
        {{60, 60, 680, 460}, {0, 500, false}},
    };
    for (const auto &c : cases) {
        const PreviewPlace place = PlacePreviewBeside(800, 700, c.host, 270, 200);
        EXPECT_EQ(place.Left, c.expected.Left) << c.host.Left << "," << c.host.Top;
        EXPECT_EQ(place.Top, c.expected.Top) << c.host.Left << "," << c.host.Top;
        EXPECT_EQ(place.ClearOfHost, c.expected.ClearOfHost) << c.host.Left << "," << c.host.Top;
    }
    // A preview larger than the area keeps its title bar at the area's top left edge.
    const PreviewPlace large = PlacePreviewBeside(200, 150, {0, 0, 100, 100}, 270, 200);
    EXPECT_EQ(large.Left, 0);
    EXPECT_EQ(large.Top, 0);
}

// The host's controls come first: a corner over none of them is taken before one that covers
// less of the host; and the preview is kept in front only over the host's bare parts.
TEST(PreviewPlace, TheHostsControlsAreLeftClearAndNeverHeldUnder) {
    const AreaRect host{60, 120, 680, 460};
    // The centred host covers each corner alike; its controls begin below its top left.
    const std::vector<AreaRect> controls = {{60, 160, 300, 200}, {400, 300, 300, 200}};
    const PreviewPlace place = PlacePreviewBeside(800, 700, host, 270, 200, controls);
    EXPECT_EQ(place.Left, 530);
    EXPECT_EQ(place.Top, 0);

    const struct {
        AreaRect preview;
        bool inFront;
    } cases[] = {
        {{530, 0, 270, 200}, true},   // over the host's top, clear of its controls
        {{0, 0, 270, 200}, false},    // over a control
        {{0, 0, 50, 100}, false},     // clear of the host: nothing to be in front of
        {{360, 160, 40, 140}, true},  // between two controls
        {{359, 160, 40, 140}, false}, // one pixel over the first
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeepPreviewInFront(c.preview, host, controls), c.inFront)
            << c.preview.Left << "," << c.preview.Top;
}
