/*
 * Raster copies of images onto a QPainter: a straight copy, a stretched copy and copies that drop
 * one key colour. Each cuts a source region, black beyond the image, and the stretched ones scale
 * it nearest-neighbour. The plain copy replaces destination pixels, while the keyed copies blend,
 * so the removed colour lets the destination show. The painter's composition mode is restored
 * after each draw, but the smooth-pixmap hint is left switched off.
 */
#include "platform/ui/BitmapDrawing.h"

#include <QPainter>

namespace vx::ui {

namespace {

// The image with every pixel of the key colour made fully transparent.
QImage WithoutColour(const QImage &image, const QColor &key) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so a pixel matches by colour whatever its alpha; matches
    // become 0, fully transparent.
    const QRgb keyRgb = key.rgb() & 0x00FFFFFFu;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == keyRgb)
                line[x] = 0;
    }
    return result;
}

// A region of the bitmap at its own size; what lies beyond the bitmap is black.
QImage Region(const QImage &source, int left, int top, int width, int height) {
    QImage region(width, height, QImage::Format_RGB32);
    region.fill(Qt::black);
    QPainter p(&region);
    // Source mode writes the image's pixels as they are instead of blending them over the fill;
    // only the area the source does not cover stays black.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), source, QRect(left, top, width, height));
    return region;
}

} // namespace

void CopyBitmap(QPainter &dest, const QImage &source, int destLeft, int destTop, int destWidth,
                int destHeight, int sourceLeft, int sourceTop) {
    if (source.isNull() || destWidth <= 0 || destHeight <= 0)
        return;
    const QPainter::CompositionMode mode = dest.compositionMode();
    // Source mode replaces destination pixels, alpha included, rather than blending.
    dest.setCompositionMode(QPainter::CompositionMode_Source);
    dest.drawImage(QPoint(destLeft, destTop), source,
                   QRect(sourceLeft, sourceTop, destWidth, destHeight));
    dest.setCompositionMode(mode);
}

void StretchBitmap(QPainter &dest, const QImage &source, int destLeft, int destTop, int destWidth,
                   int destHeight, int sourceLeft, int sourceTop, int sourceWidth,
                   int sourceHeight) {
    // Turned off even on the early return and left off afterwards, so later drawing on this
    // painter is unsmoothed too.
    dest.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (source.isNull() || destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 ||
        sourceHeight <= 0)
        return;
    const QImage region = Region(source, sourceLeft, sourceTop, sourceWidth, sourceHeight);
    const QImage scaled =
        region.scaled(destWidth, destHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    CopyBitmap(dest, scaled, destLeft, destTop, destWidth, destHeight, 0, 0);
}

void TransparentBitmap(QPainter &dest, const QImage &source, int destLeft, int destTop,
                       int destWidth, int destHeight, int sourceLeft, int sourceTop,
                       const QColor &transparent) {
    dest.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (source.isNull() || destWidth <= 0 || destHeight <= 0)
        return;
    // The region has the whole bitmap's size, taken from the source offset, and is then stretched
    // to the destination.
    const QImage region = Region(source, sourceLeft, sourceTop, source.width(), source.height());
    // Nearest-neighbour scaling makes no mixed colours, so key-colour pixels still match exactly
    // after scaling.
    const QImage scaled =
        region.scaled(destWidth, destHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPainter::CompositionMode mode = dest.compositionMode();
    dest.setCompositionMode(QPainter::CompositionMode_SourceOver);
    dest.drawImage(QPoint(destLeft, destTop), WithoutColour(scaled, transparent));
    dest.setCompositionMode(mode);
}

void TransparentBitmapUnscaled(QPainter &dest, const QImage &source, int destLeft, int destTop,
                               int destWidth, int destHeight, int sourceLeft, int sourceTop,
                               const QColor &transparent) {
    if (source.isNull() || destWidth <= 0 || destHeight <= 0)
        return;
    // No scaling: the region is cut at the destination's size and drawn one to one.
    const QImage region = Region(source, sourceLeft, sourceTop, destWidth, destHeight);
    const QPainter::CompositionMode mode = dest.compositionMode();
    dest.setCompositionMode(QPainter::CompositionMode_SourceOver);
    dest.drawImage(QPoint(destLeft, destTop), WithoutColour(region, transparent));
    dest.setCompositionMode(mode);
}

} // namespace vx::ui
