#pragma once
// A form's border as the forms run time gives it: which buttons its title bar carries and
// whether the user can resize it. A form declares its border once, where it lays itself out;
// whoever opens it in the main window's document area opens it in that border.
//
// The document area draws one title bar for every child window: the window's icon and its close
// button come together, and no child window has minimise or maximise buttons unless its border
// is Sizable.

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vx::ui {

// The run time's values.
enum class BorderStyle {
    FixedSingle = 1,      // a fixed frame, the title bar with icon and close button
    Sizable = 2,          // the default: resizable, minimise and maximise buttons
    FixedDialog = 3,      // a fixed dialog frame, the title bar with its close button
    SizableToolWindow = 5 // a resizable tool window, the title bar with its close button
};

void SetBorderStyle(QWidget *form, BorderStyle style);
// Sizable when the form declared none.
BorderStyle BorderStyleOf(const QWidget *form);

// Opens the form in the area in a frame of the border it declared; the frame goes when the form
// is closed (the form's own WA_DeleteOnClose decides whether the form goes with it).
QMdiSubWindow *AddChildWindow(QMdiArea *area, QWidget *form);

} // namespace vx::ui
