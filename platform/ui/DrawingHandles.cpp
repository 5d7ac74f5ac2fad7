/*
 * Keeps process-wide maps from integer handles to painters and bitmaps. DeviceContext and
 * BitmapObject add their entry on construction and erase it on destruction. PainterOf and BitmapOf
 * return nullptr for any handle not currently registered. Both kinds draw from one counter, so a
 * painter handle never equals a bitmap handle.
 */
#include "platform/ui/DrawingHandles.h"

#include <unordered_map>

namespace vx::ui {

namespace {

struct Registry {
    std::unordered_map<DrawingHandle, QPainter *> painters;
    std::unordered_map<DrawingHandle, const QImage *> bitmaps;
    DrawingHandle next = 0x40000;
};

Registry &Handles() {
    static Registry registry;
    return registry;
}

} // namespace

DeviceContext::DeviceContext(QPainter &painter) : handle_(Handles().next += 4) {
    Handles().painters.emplace(handle_, &painter);
}

DeviceContext::~DeviceContext() {
    Handles().painters.erase(handle_);
}

BitmapObject::BitmapObject(QImage image) : image_(std::move(image)), handle_(Handles().next += 4) {
    // The map stores the address of the member image_, which stays fixed because the object can be
    // neither copied nor moved.
    Handles().bitmaps.emplace(handle_, &image_);
}

BitmapObject::~BitmapObject() {
    Handles().bitmaps.erase(handle_);
}

QPainter *PainterOf(DrawingHandle handle) {
    const auto it = Handles().painters.find(handle);
    return it == Handles().painters.end() ? nullptr : it->second;
}

const QImage *BitmapOf(DrawingHandle handle) {
    const auto it = Handles().bitmaps.find(handle);
    return it == Handles().bitmaps.end() ? nullptr : it->second;
}

} // namespace vx::ui
