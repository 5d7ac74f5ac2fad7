#pragma once
// Moving the focus between the controls of a form by their place in its tab order.
//
// The controls of a form are the widgets that can take the focus themselves, in the form's
// tab order (QWidget::setTabOrder); a composite widget that hands its focus to an inner widget
// (a focus proxy, as the text box does with its edit box) counts once, as itself. A control's
// tab index is its place in that list, from 0. The form is the nearest window or MDI sub-window
// that holds the control.

#include <QList>

class QWidget;

namespace controls {

struct FormControl {
    QWidget *control = nullptr;     // the widget the form holds (the text box, a button ...)
    QWidget *focusWidget = nullptr; // the widget that actually takes the focus
};

QWidget *formOf(QWidget *widget);
QList<FormControl> formControls(QWidget *form);

// Place of control in its form's tab order; -1 when it is not one of the form's controls.
int tabIndexOf(QWidget *control);

// The focus search of the text entry controls: starting at tab index start, the first control
// that is enabled, visible, a tab stop, can take the focus and whose "FocusBy" property (3
// when it has none) is 3 receives the focus; the search goes on to higher indexes (wrapping to
// 0) or lower ones (wrapping to the last) and ends when every control has been tried, leaving
// the focus where it was. Answers whether a control received the focus.
bool focusNextFrom(QWidget *anyControlOfForm, int start);
bool focusPreviousFrom(QWidget *anyControlOfForm, int start);

// Delivers a Tab (or Shift+Tab) keystroke to the focused widget and returns once it has been
// handled, so that the form's normal tab navigation, and any control that intercepts Tab, act
// on it exactly as on a Tab typed by the user.
void sendTabKeystroke(bool backwards);

} // namespace controls
