#pragma once
// Whether a control on a form can take the focus, asked of the control as the user meets it.
// The entry controls keep their own window enabled when they are disabled and disable the box
// inside it that takes the keys (their focus proxy), so the outer window alone does not say.

#include <Qt>

class QWidget;

namespace common_ui {

// True when the control and the widget it hands its focus to are enabled and shown.
bool TakesFocus(const QWidget *control);

// Gives the control the focus when it can take it; a closed field gets none and the focus stays
// where it was. True when the focus was given.
bool FocusIfOpen(QWidget *control, Qt::FocusReason reason = Qt::OtherFocusReason);

} // namespace common_ui
