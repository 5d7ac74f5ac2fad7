/*
 * Checks the bitmap-copy helpers by painting a small known bitmap onto a plain green canvas
 * through a QPainter and reading single pixels back. Each expectation names the source pixel, or
 * the background, that must show at one destination point. Sample's magenta corners serve as the
 * key colour for the transparent calls. Each painter lives in its own block, so it is destroyed
 * and painting ends before the canvas is read. The last test checks that BitmapOf and PainterOf
 * resolve a handle only while its object lives, and only to the object's own kind.
 */
#include "platform/ui/BitmapDrawing.h"
#include "platform/ui/DrawingHandles.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace vx::ui;

namespace {

// Magenta is the key colour passed to the transparent calls, blue fills the sample and green the
// canvas, so every pixel read shows whether it came from the sample, from a key area or from the
// untouched background.
const QColor kMagenta(255, 0, 255);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

// A 4 x 2 bitmap: the four corner pixels magenta, the rest blue, pixel (1,0) red.
QImage Sample() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(kBlue);
    for (QPoint p : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 1), QPoint(3, 1)})
        image.setPixelColor(p, kMagenta);
    image.setPixelColor(1, 0, Qt::red);
    return image;
}

QImage Canvas(int w, int h) {
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(kGreen);
    return canvas;
}

} // namespace

TEST(BitmapDrawing, CopyTakesTheSourceRegionAtItsSize) {
    QImage canvas = Canvas(6, 4);
    {
        QPainter p(&canvas);
        // Destination (2, 1) with a 2 x 1 size and source origin (1, 0) means only source pixels
        // (1,0) red and (2,0) blue land, at (2,1) and (3,1); (4,1) and row 2 stay green, so
        // nothing beyond the given size is copied.
        CopyBitmap(p, Sample(), 2, 1, 2, 1, 1, 0); // the red and one blue pixel
    }
    EXPECT_EQ(canvas.pixelColor(2, 1), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(3, 1), kBlue);
    EXPECT_EQ(canvas.pixelColor(4, 1), kGreen);
    EXPECT_EQ(canvas.pixelColor(2, 2), kGreen);
}

TEST(BitmapDrawing, StretchDoublesWithoutSmoothing) {
    QImage canvas = Canvas(8, 4);
    {
        QPainter p(&canvas);
        // Smoothing is switched on first so the test shows StretchBitmap turns it off itself; left
        // on, the doubled pixel edges would blend neighbouring colours and the exact colour checks
        // below could not hold.
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // An 8 x 4 destination from the whole 4 x 2 source doubles every pixel in both directions.
        StretchBitmap(p, Sample(), 0, 0, 8, 4, 0, 0, 4, 2);
        EXPECT_FALSE(p.testRenderHint(QPainter::SmoothPixmapTransform));
    }
    // Source pixel (x, y) covers destination (2x..2x+1, 2y..2y+1), colours exact.
    EXPECT_EQ(canvas.pixelColor(2, 0), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(3, 1), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(7, 3), kMagenta);
    EXPECT_EQ(canvas.pixelColor(4, 2), kBlue);
}

TEST(BitmapDrawing, TransparentCornersShowTheBackground) {
    QImage canvas = Canvas(6, 4);
    {
        QPainter p(&canvas);
        // At the same size the sample sits at (1, 1), so source corners (0,0), (3,0), (0,1) and
        // (3,1) land at (1,1), (4,1), (1,2) and (4,2); all are key colour and leave the green
        // showing.
        TransparentBitmap(p, Sample(), 1, 1, 4, 2, 0, 0, kMagenta);
    }
    EXPECT_EQ(canvas.pixelColor(1, 1), kGreen); // corners
    EXPECT_EQ(canvas.pixelColor(4, 1), kGreen);
    EXPECT_EQ(canvas.pixelColor(1, 2), kGreen);
    EXPECT_EQ(canvas.pixelColor(4, 2), kGreen);
    EXPECT_EQ(canvas.pixelColor(2, 1), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(3, 2), kBlue);
    EXPECT_EQ(canvas.pixelColor(0, 0), kGreen); // outside untouched
}

TEST(BitmapDrawing, TransparentOntoTwiceTheSizeDrawsDoubled) {
    QImage canvas = Canvas(8, 4);
    {
        QPainter p(&canvas);
        // At twice the size each magenta corner becomes a 2 x 2 block of background; source (3,1)
        // covers (6..7, 2..3), so (6, 3) stays green.
        TransparentBitmap(p, Sample(), 0, 0, 8, 4, 0, 0, kMagenta);
    }
    EXPECT_EQ(canvas.pixelColor(1, 1), kGreen); // the corner, doubled
    EXPECT_EQ(canvas.pixelColor(2, 0), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(3, 1), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(4, 3), kBlue);
    EXPECT_EQ(canvas.pixelColor(6, 3), kGreen);
}

TEST(BitmapDrawing, UnscaledTransparentCopyKeepsTheBitmapSize) {
    QImage canvas = Canvas(8, 4);
    {
        QPainter p(&canvas);
        // The region is 8 x 4, but the bitmap is drawn at its own 4 x 2 size from (0,0), so red
        // stays at (1,0) instead of spreading to (2,0).
        TransparentBitmapUnscaled(p, Sample(), 0, 0, 8, 4, 0, 0, kMagenta);
    }
    EXPECT_EQ(canvas.pixelColor(1, 0), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(2, 1), kBlue);
    EXPECT_EQ(canvas.pixelColor(0, 0), kGreen);
    // Beyond the bitmap the region is black, not transparent.
    EXPECT_EQ(canvas.pixelColor(5, 0), QColor(Qt::black));
}

// Handles are read inside the block and looked up again after the BitmapObject and DeviceContext
// are destroyed, when both give null; a bitmap handle never gives a painter, a device handle never
// gives a bitmap, and handle 0 gives no bitmap.
TEST(DrawingHandles, HandlesLiveWithTheirObjects) {
    DrawingHandle bitmapHandle = 0, dcHandle = 0;
    QImage canvas = Canvas(2, 2);
    {
        BitmapObject bitmap(Sample());
        QPainter painter(&canvas);
        DeviceContext dc(painter);
        bitmapHandle = bitmap.handle();
        dcHandle = dc.handle();
        ASSERT_NE(BitmapOf(bitmapHandle), nullptr);
        EXPECT_EQ(BitmapOf(bitmapHandle)->width(), 4);
        EXPECT_EQ(PainterOf(dcHandle), &painter);
        EXPECT_EQ(BitmapOf(dcHandle), nullptr);
        EXPECT_EQ(PainterOf(bitmapHandle), nullptr);
    }
    EXPECT_EQ(BitmapOf(bitmapHandle), nullptr);
    EXPECT_EQ(PainterOf(dcHandle), nullptr);
    EXPECT_EQ(BitmapOf(0), nullptr);
}
