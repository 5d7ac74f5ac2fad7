#pragma once
// A host form's GotFocus and LostFocus of a control it hosts. The focus of a control may sit
// on one of its inner widgets (its focus proxy, the edit box of a text box); moving between
// those is no leaving. Focus that goes only because another window became active (a message
// box, a popup, another program) is no leaving either, and its return no entry: the handlers
// run once per real entry and once per real leaving.

#include <cstdint>
#include <functional>

class QWidget;

namespace common_ui {

// The background of a focused field in the shell's dialogs and the preview (light yellow), and
// the window-background system colour it goes back to.
inline constexpr uint32_t kFocusBackColor = 0x80FFFFu;
inline constexpr uint32_t kUnfocusedBackColor = 0x80000005u;

// Calls gotFocus when the focus enters the control and lostFocus when it leaves it. The
// control and every widget inside it at the time of the call are watched; the watch ends
// with the control. An exception of a handler is logged, never passed on.
void WatchHostedFocus(QWidget *control, std::function<void()> gotFocus,
                      std::function<void()> lostFocus);

} // namespace common_ui

namespace common_ui {

// Gives a hosted control with a BackColor property (text box, combo box) the light-yellow
// background while it has the focus and the window background otherwise.
template <class Control> void ShowFocusColour(Control *control) {
    WatchHostedFocus(
        control, [control] { control->BackColor(kFocusBackColor); },
        [control] { control->BackColor(kUnfocusedBackColor); });
}

} // namespace common_ui
