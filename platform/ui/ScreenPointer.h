#pragma once
#include <cstdint>

class QCursor;

// The application-wide mouse pointer ("the screen's pointer"): one code at a time, shown over
// every window of the program through Qt's override cursor. 0 is the default pointer (each
// widget shows its own cursor again), 11 the hourglass.
namespace vx::ui {

enum VbPointer : int16_t {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbIconPointer = 4,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
    vbCustom = 99,
};

// The code last set (0 at start).
int16_t ScreenPointer();
// Shows the pointer of this code over the whole application at once.
void SetScreenPointer(int16_t code);

// The cursor shape of a code; unknown codes show the arrow.
QCursor CursorForPointer(int16_t code);

} // namespace vx::ui
