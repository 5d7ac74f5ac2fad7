/*
 * Sorts the reason a widget got the focus into a FocusArrival: its kind, whether it came backwards
 * and whether Alt was held; isWindowDeactivation marks a focus change caused by switching windows
 * or by a popup.
 */
#include "controls/support/FocusArrival.h"

#include <QFocusEvent>
#include <QGuiApplication>

namespace controls {

FocusArrival focusArrival(const QFocusEvent &event) {
    FocusArrival arrival;
    arrival.altDown = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    switch (event.reason()) {
    case Qt::TabFocusReason:
        arrival.kind = FocusArrivalKind::Navigation;
        break;
    case Qt::BacktabFocusReason:
        arrival.kind = FocusArrivalKind::Navigation;
        arrival.backwards = true;
        break;
    case Qt::ShortcutFocusReason:
        arrival.kind = FocusArrivalKind::AccessKey;
        // An access-key shortcut counts as Alt held even when the modifier state read above does
        // not show it.
        arrival.altDown = true;
        break;
    case Qt::MouseFocusReason:
        arrival.kind = FocusArrivalKind::Mouse;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        arrival.kind = FocusArrivalKind::WindowActivation;
        break;
    default:
        arrival.kind = FocusArrivalKind::Code;
        break;
    }
    return arrival;
}

bool isWindowDeactivation(const QFocusEvent &event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

} // namespace controls
