#pragma once
// The form a control serves and the window that stands for it. A form shown in the main
// window's multiple-document area is framed by a sub-window: its size, place and window state
// are those of the frame. Any other form is a window of its own.

class QWidget;

namespace controls {

// The nearest ancestor of the control that is a window of its own or the form of a document
// sub-window; nullptr without a parent.
QWidget *hostFormOf(const QWidget *control);

// The sub-window frame of a form in a multiple-document area, else the form itself.
QWidget *formWindow(QWidget *form);

// The form's window state as the forms number it: 0 normal, 1 minimised, 2 maximised. A
// minimised window that will come back maximised counts as minimised.
int formWindowState(const QWidget *form);

// A main window whose central widget is a multiple-document area.
bool isMultipleDocumentMainWindow(const QWidget *form);

} // namespace controls
