#pragma once
#include <QImage>
#include <cstdint>

class QPainter;

// Handles of drawing surfaces and bitmaps for the members that take them. A handle is valid
// while its registering object lives; a handle that names nothing finds nullptr, so a stale or
// made-up handle draws nothing instead of crashing.
namespace vx::ui {

using DrawingHandle = std::intptr_t;

// A painter registered as a drawing surface.
class DeviceContext {
public:
    explicit DeviceContext(QPainter &painter);
    ~DeviceContext();
    DeviceContext(const DeviceContext &) = delete;
    DeviceContext &operator=(const DeviceContext &) = delete;
    DrawingHandle handle() const { return handle_; }

private:
    DrawingHandle handle_;
};

// A bitmap (an image, shared cheaply) registered for drawing from.
class BitmapObject {
public:
    explicit BitmapObject(QImage image);
    ~BitmapObject();
    BitmapObject(const BitmapObject &) = delete;
    BitmapObject &operator=(const BitmapObject &) = delete;
    DrawingHandle handle() const { return handle_; }
    const QImage &image() const { return image_; }

private:
    QImage image_;
    DrawingHandle handle_;
};

QPainter *PainterOf(DrawingHandle handle);
const QImage *BitmapOf(DrawingHandle handle);

} // namespace vx::ui
