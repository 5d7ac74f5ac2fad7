#pragma once
// Small pieces of the key and mouse handling the text entry controls share.

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace controls {

// Tab and Shift+Tab (which Qt reports as Backtab).
bool isTabKey(const QKeyEvent &event);

// The shift state offered with an intercepted Tab: Shift 1 plus Ctrl 2; Alt is not reported.
int16_t tabShiftState(Qt::KeyboardModifiers modifiers);

// The button mask of mouse events: left 1, right 2, middle 4.
int16_t mouseButtonMask(Qt::MouseButtons buttons);

} // namespace controls
