#include "KeyRouting.h"

#include <QKeyEvent>

#include "VbKeys.h"

namespace controls {

bool isTabKey(const QKeyEvent &event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

int16_t tabShiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<int16_t>(vx::ui::VbShiftState(modifiers) &
                                (vx::ui::vbShiftMask | vx::ui::vbCtrlMask));
}

int16_t mouseButtonMask(Qt::MouseButtons buttons) {
    int16_t mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

} // namespace controls
