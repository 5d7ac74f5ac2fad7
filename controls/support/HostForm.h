#pragma once
// The form a control serves and the window that stands for it. A form shown in the main
// window's multiple-document area is framed by a sub-window: its size, place and window state
// are those of the frame. Any other form is a window of its own.

#include <QRect>
#include <QSize>

class QWidget;

namespace controls {

// The nearest ancestor of the control that is a window of its own or the form of a document
// sub-window; nullptr without a parent.
QWidget *hostFormOf(const QWidget *control);

// The sub-window frame of a form in a multiple-document area, else the form itself.
QWidget *formWindow(QWidget *form);

// The outer rectangle of a form in pixels, frame included: a framed form's sub-window in the
// area's coordinates, a window's frame on the screen.
QRect formOuterRect(QWidget *form);

// What a window's frame adds to its client size; nothing for a sub-window, which is sized as
// a whole. A window not yet shown may not know its frame yet.
QSize windowFrameExtra(const QWidget *window);

// The form's window state as the forms number it: 0 normal, 1 minimised, 2 maximised. A
// minimised window that will come back maximised counts as minimised.
int formWindowState(const QWidget *form);

// A main window whose central widget is a multiple-document area.
bool isMultipleDocumentMainWindow(const QWidget *form);

} // namespace controls
