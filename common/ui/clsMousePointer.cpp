/*
 * Saves the screen pointer on construction and restores it on destruction; PointerType sets it and
 * records the code.
 */
#include "common/ui/clsMousePointer.h"

#include "platform/ui/ScreenPointer.h"

clsMousePointer::clsMousePointer() : saved_(vx::ui::ScreenPointer()) {}

clsMousePointer::~clsMousePointer() {
    vx::ui::SetScreenPointer(saved_);
}

void clsMousePointer::PointerType(int16_t NewValue) {
    vx::ui::SetScreenPointer(NewValue);
    pointerType_ = NewValue;
}
