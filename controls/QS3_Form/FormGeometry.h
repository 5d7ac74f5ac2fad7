#pragma once
// A form's outer geometry as the form persistence control reads and writes it: Left, Top,
// Width and Height in twips (15 per pixel), outer meaning frame included. A form in the main
// window's multiple-document area is measured by its sub-window frame, placed relative to the
// area (the main window's client area); any other form by its window frame on the screen.

#include <QRect>
#include <QSize>

class QWidget;

namespace formgeometry {

// The outer rectangle in pixels.
QRect outerRect(QWidget *form);

// Each setter moves or sizes one side of the outer rectangle, keeping the others. Twips are
// turned into whole pixels with halves to even; a negative size becomes 0.
double Left(QWidget *form);
void Left(QWidget *form, double twips);
double Top(QWidget *form);
void Top(QWidget *form, double twips);
double Width(QWidget *form);
void Width(QWidget *form, double twips);
double Height(QWidget *form);
void Height(QWidget *form, double twips);

// Window state 0 normal, 1 minimised, 2 maximised; any other value counts as normal.
int WindowState(QWidget *form);
void WindowState(QWidget *form, int state);

// The caption as the user sees it (a framed form shows its frame's title); setting it keeps
// the form and its frame alike.
QString Caption(QWidget *form);
void Caption(QWidget *form, const QString &caption);

// The client size of the window that a form's default position refers to: the
// multiple-document area for a framed form, the owner for a window that has one, else the
// primary screen. Found through the parent-window query of the common library.
QSize parentClientSize(QWidget *form);

// Whether a form at this outer rectangle would show some of its title bar where the user can
// reach it: on a screen for a window, inside the area's client for a framed form. Where that
// client is not laid out yet, any place counts as reachable.
bool titleBarReachable(QWidget *form, const QRect &outer);

} // namespace formgeometry
