#include "common/ui/FocusTarget.h"

#include <QWidget>

namespace common_ui {

bool TakesFocus(const QWidget *control) {
    if (!control)
        return false;
    const QWidget *window = control->window();
    // The chain ends at the widget that takes the keys; a proxy that names itself ends it too.
    for (const QWidget *w = control; w; w = w->focusProxy() == w ? nullptr : w->focusProxy())
        if (!w->isEnabled() || !w->isVisibleTo(window))
            return false;
    return true;
}

bool FocusIfOpen(QWidget *control, Qt::FocusReason reason) {
    if (!TakesFocus(control))
        return false;
    control->setFocus(reason);
    return true;
}

} // namespace common_ui
