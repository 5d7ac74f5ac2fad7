#pragma once
// The program's own pictures, embedded in it (resources/) and decoded once per process: its icon
// and the firm's logo. They sit below the windows and the reports that show them, so that
// neither needs the other for a picture.

#include <QIcon>
#include <QImage>

namespace pictures {

// The program's icon in the sizes title bars, the task bar and the desktop ask for
// (resources/icon, drawn by draw_icon.py): the main window, every window in its document area and
// every dialog over it show it in their title bars.
const QIcon &ProgramIcon();

// The firm's logo "BasicLogo" (resources/BasicLogo.png, 800 x 400 pixels), carried by the page
// header of every report and by the wizard's pages. A null image when the embedded picture cannot
// be read.
const QImage &BasicLogo();

} // namespace pictures
