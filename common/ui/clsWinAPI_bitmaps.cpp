// Drawing bitmaps into drawing surfaces. Handles come from vx::ui::DeviceContext and
// vx::ui::BitmapObject; a handle that names nothing draws nothing.

#include "common/clsWinAPI.h"

#include "common/ui/CommonCopiesUi.h"
#include "platform/ui/BitmapDrawing.h"
#include "platform/ui/DrawingHandles.h"
#include "platform/ui/VbColor.h"

namespace {

// Both handles are resolved before drawing. If either names nothing, draw is skipped without an
// error. The lambdas capture by reference, which holds because draw runs before this returns.
template <typename Draw> void WithHandles(DeviceContextHandle dc, BitmapHandle bitmap, Draw draw) {
    QPainter *painter = vx::ui::PainterOf(dc);
    const QImage *image = vx::ui::BitmapOf(bitmap);
    if (painter && image)
        draw(*painter, *image);
}

} // namespace

void clsWinAPI::API_BitBlt(DeviceContextHandle DestDC, BitmapHandle SourceBitmap, int32_t DestLeft,
                           int32_t DestTop, int32_t DestWidth, int32_t DestHeight,
                           int32_t SourceLeft, int32_t SourceTop) const {
    WithHandles(DestDC, SourceBitmap, [&](QPainter &p, const QImage &image) {
        // Only the destination gets a size here; the source position is given without one.
        vx::ui::CopyBitmap(p, image, DestLeft, DestTop, DestWidth, DestHeight, SourceLeft,
                           SourceTop);
    });
}

void clsWinAPI::API_StretchBlt(DeviceContextHandle DestDC, BitmapHandle SourceBitmap,
                               int32_t DestLeft, int32_t DestTop, int32_t DestWidth,
                               int32_t DestHeight, int32_t SourceLeft, int32_t SourceTop,
                               int32_t SourceWidth, int32_t SourceHeight) const {
    // Unlike API_BitBlt, both rectangles get their own size, so the source can be scaled to the
    // destination.
    WithHandles(DestDC, SourceBitmap, [&](QPainter &p, const QImage &image) {
        vx::ui::StretchBitmap(p, image, DestLeft, DestTop, DestWidth, DestHeight, SourceLeft,
                              SourceTop, SourceWidth, SourceHeight);
    });
}

void clsWinAPI::API_TransBlt(DeviceContextHandle DestDC, BitmapHandle SourceBitmap,
                             int32_t DestLeft, int32_t DestTop, int32_t DestWidth,
                             int32_t DestHeight, int32_t SourceLeft, int32_t SourceTop,
                             int32_t TransparentColor) const {
    WithHandles(DestDC, SourceBitmap, [&](QPainter &p, const QImage &image) {
        // The colour is reinterpreted as unsigned bits before conversion, so a negative value
        // keeps its high bit, as in 0x80000005.
        vx::ui::TransparentBitmap(p, image, DestLeft, DestTop, DestWidth, DestHeight, SourceLeft,
                                  SourceTop,
                                  vx::ui::ColorFromVb(static_cast<uint32_t>(TransparentColor)));
    });
}

int32_t clsWinAPI::API_BmpHeight(BitmapHandle SourceBitmap) const {
    const QImage *image = vx::ui::BitmapOf(SourceBitmap);
    // 0 stands for both an unknown handle and an empty image.
    return image ? image->height() : 0;
}

int32_t clsWinAPI::API_BmpWidth(BitmapHandle SourceBitmap) const {
    const QImage *image = vx::ui::BitmapOf(SourceBitmap);
    // Like API_BmpHeight, an unknown handle gives 0.
    return image ? image->width() : 0;
}

void common_copies::API_TransBltLabels(DeviceContextHandle DestDC, BitmapHandle SourceBitmap,
                                       int32_t DestLeft, int32_t DestTop, int32_t DestWidth,
                                       int32_t DestHeight, int32_t SourceLeft, int32_t SourceTop,
                                       int32_t TransparentColor) {
    // Draws like API_TransBlt but calls TransparentBitmapUnscaled. It is a free function in
    // common_copies, not a clsWinAPI member.
    WithHandles(DestDC, SourceBitmap, [&](QPainter &p, const QImage &image) {
        vx::ui::TransparentBitmapUnscaled(
            p, image, DestLeft, DestTop, DestWidth, DestHeight, SourceLeft, SourceTop,
            vx::ui::ColorFromVb(static_cast<uint32_t>(TransparentColor)));
    });
}
