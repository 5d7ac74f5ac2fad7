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

// Where the form may lie, in the coordinates of outerRect: the working area of its screen (the
// screen less task bars and docks) for a window, the document area's client for a framed form.
// Empty while that is not known (a document area not laid out yet).
QRect workingArea(QWidget *form);

// The smallest outer size a restored form is given, so that a damaged or foreign settings file
// cannot leave it as a few pixels nobody can find or grab.
inline constexpr QSize kMinimumOuterSize{160, 120};

// A stored outer length in twips brought to what fits: at least the minimum (or the whole area
// where that is smaller), at most the area. Without an area only the minimum and the largest
// window size apply.
double fitLength(double twips, int minimumPixels, int areaPixels);

// The top-left corner that keeps an outer rectangle of this size inside the area, moving it no
// further than needed; the area's top-left when the rectangle is larger than the area.
QPoint fitPlace(const QRect &outer, const QRect &area);

} // namespace formgeometry
