#pragma once
// How the keyboard focus came to a widget. The controls decide from it whether they keep the
// focus (a box that only an access key may enter passes on focus that arrived by Tab), and
// whether the focus-in is a real entry into the field at all: focus that comes back when a
// message box or popup closes is not, just as the focus-out that opened it was no leaving.

class QFocusEvent;

namespace controls {

enum class FocusArrivalKind {
    Navigation,       // Tab, Shift+Tab, or a control moving the focus on by key (Return, arrows)
    AccessKey,        // a label's access key or another shortcut
    Mouse,            // a click
    WindowActivation, // the window became active again (message box or popup closed)
    Code,             // the program set the focus
};

struct FocusArrival {
    FocusArrivalKind kind = FocusArrivalKind::Code;
    bool backwards = false; // navigation towards the previous control (Shift+Tab)
    bool altDown = false;   // Alt was held: the focus came by an access key
};

FocusArrival focusArrival(const QFocusEvent &event);

// Focus that leaves only because another window (message box, popup, another form) became
// active: the field is not left, so no leaving logic may run.
bool isWindowDeactivation(const QFocusEvent &event);

} // namespace controls
