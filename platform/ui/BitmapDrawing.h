#pragma once
#include <QImage>
#include <cstdint>

class QPainter;

// Copying a bitmap into a drawing surface: a block copy, a stretched copy, and a copy that
// leaves one colour transparent. Stretching takes the nearest source pixel (no smoothing), so
// colours stay exact, and the transparent colour is matched exactly after stretching.
namespace vx::ui {

// Copies destWidth x destHeight pixels from (sourceLeft, sourceTop) of the bitmap to
// (destLeft, destTop). Pixels outside the bitmap are not drawn.
void CopyBitmap(QPainter &dest, const QImage &source, int destLeft, int destTop, int destWidth,
                int destHeight, int sourceLeft, int sourceTop);

// Stretches the source rectangle onto the destination rectangle. Leaves smoothing switched
// off on the painter, as later copies through it expect.
void StretchBitmap(QPainter &dest, const QImage &source, int destLeft, int destTop, int destWidth,
                   int destHeight, int sourceLeft, int sourceTop, int sourceWidth,
                   int sourceHeight);

// Draws the bitmap with every pixel of `transparent` left out, so the destination shows
// through. The region taken is the bitmap's full size from (sourceLeft, sourceTop) (what lies
// beyond the bitmap is black), stretched onto destWidth x destHeight.
void TransparentBitmap(QPainter &dest, const QImage &source, int destLeft, int destTop,
                       int destWidth, int destHeight, int sourceLeft, int sourceTop,
                       const QColor &transparent);

// As TransparentBitmap without scaling: destWidth x destHeight pixels from
// (sourceLeft, sourceTop) at their own size.
void TransparentBitmapUnscaled(QPainter &dest, const QImage &source, int destLeft, int destTop,
                               int destWidth, int destHeight, int sourceLeft, int sourceTop,
                               const QColor &transparent);

} // namespace vx::ui
