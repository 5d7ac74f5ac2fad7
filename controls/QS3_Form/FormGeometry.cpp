/*
 * Converts between a form's outer rectangle in pixels and the twip values the form control stores,
 * and brings stored values back within reach. Reads go through controls::formOuterRect. Writes go
 * through setOuter, which places the form's window (the form itself, or the frame holding it) by
 * its top-left corner and sizes it by the outer size less the frame. Each side setter reads the
 * whole rectangle and changes only one side, so the other three stay as they were.
 */
#include "controls/QS3_Form/FormGeometry.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "common/clsWinAPI.h"
#include "controls/support/HostForm.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHandles.h"

namespace formgeometry {

namespace {

// A form counts as framed when the window that carries it is another widget, such as a
// multiple-document sub-window.
bool isFramed(QWidget *form) {
    return controls::formWindow(form) != form;
}

int toPixels(double twips) {
    return vx::ui::TwipsToPixels(twips);
}

// move places the frame's corner but resize sets the inner size, so the frame's extra is taken
// off: an outer 800x600 with a 16x39 frame gives resize(784, 561). With no window nothing happens.
void setOuter(QWidget *form, const QRect &outer) {
    QWidget *window = controls::formWindow(form);
    if (!window)
        return;
    const QSize extra = controls::windowFrameExtra(window);
    window->move(outer.topLeft());
    window->resize(std::max(0, outer.width() - extra.width()),
                   std::max(0, outer.height() - extra.height()));
}

} // namespace

QRect outerRect(QWidget *form) {
    return controls::formOuterRect(form);
}

double Left(QWidget *form) {
    return vx::ui::PixelsToTwips(outerRect(form).x());
}
// moveLeft keeps the width and setWidth keeps the left edge, so each setter changes one thing.
void Left(QWidget *form, double twips) {
    QRect r = outerRect(form);
    r.moveLeft(toPixels(twips));
    setOuter(form, r);
}
double Top(QWidget *form) {
    return vx::ui::PixelsToTwips(outerRect(form).y());
}
void Top(QWidget *form, double twips) {
    QRect r = outerRect(form);
    r.moveTop(toPixels(twips));
    setOuter(form, r);
}
double Width(QWidget *form) {
    return vx::ui::PixelsToTwips(outerRect(form).width());
}
void Width(QWidget *form, double twips) {
    QRect r = outerRect(form);
    r.setWidth(std::max(0, toPixels(twips)));
    setOuter(form, r);
}
double Height(QWidget *form) {
    return vx::ui::PixelsToTwips(outerRect(form).height());
}
void Height(QWidget *form, double twips) {
    QRect r = outerRect(form);
    r.setHeight(std::max(0, toPixels(twips)));
    setOuter(form, r);
}

int WindowState(QWidget *form) {
    return controls::formWindowState(form);
}

// The minimised, maximised and full-screen flags are cleared first, so any state but 1 or 2 gives
// a normal window; other flags are kept.
void WindowState(QWidget *form, int state) {
    QWidget *window = controls::formWindow(form);
    if (!window)
        return;
    Qt::WindowStates states =
        window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == 1)
        states |= Qt::WindowMinimized;
    else if (state == 2)
        states |= Qt::WindowMaximized;
    if (states != window->windowState())
        window->setWindowState(states);
}

QString Caption(QWidget *form) {
    QWidget *window = controls::formWindow(form);
    return window ? window->windowTitle() : QString();
}

void Caption(QWidget *form, const QString &caption) {
    // A frame copies its form's title; setting both keeps them alike whichever was set first.
    form->setWindowTitle(caption);
    if (QWidget *window = controls::formWindow(form); window && window != form)
        window->setWindowTitle(caption);
}

// A multiple-document area gives its viewport's size. With no parent widget the whole primary
// screen is used, task bars included, or an empty size when there is no screen.
QSize parentClientSize(QWidget *form) {
    const clsWinAPI winApi;
    const WindowHandle parent = winApi.API_Parent(vx::ui::HandleOf(form));
    if (QWidget *widget = vx::ui::WidgetOf(parent)) {
        if (auto *area = qobject_cast<QMdiArea *>(widget))
            return area->viewport()->size();
        return widget->size();
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// A framed form gets the viewport's own rectangle, with its corner at 0,0, or an empty one when
// its frame is no sub-window in an area.
QRect workingArea(QWidget *form) {
    QWidget *window = controls::formWindow(form);
    if (!window)
        return {};
    if (isFramed(form)) {
        auto *frame = qobject_cast<QMdiSubWindow *>(window);
        QMdiArea *area = frame ? frame->mdiArea() : nullptr;
        return area ? area->viewport()->rect() : QRect();
    }
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// At 15 twips per pixel, 1500 twips is 100 pixels, raised to a 160 minimum and returned as 2400.
// With a 100-pixel area the minimum drops to 100, which keeps the clamp bounds in order.
double fitLength(double twips, int minimumPixels, int areaPixels) {
    const int largest = areaPixels > 0 ? areaPixels : QWIDGETSIZE_MAX;
    const int smallest = std::min(minimumPixels, largest);
    const int pixels = std::clamp(vx::ui::TwipsToPixels(twips), smallest, largest);
    return vx::ui::PixelsToTwips(static_cast<double>(pixels));
}

// Per axis: a rectangle at x 900 and 300 wide, in an area starting at 0 and 1024 wide, is clamped
// to 724, so its right edge sits on the area's edge.
QPoint fitPlace(const QRect &outer, const QRect &area) {
    const auto fit = [](int place, int length, int start, int areaLength) {
        if (length >= areaLength)
            return start;
        return std::clamp(place, start, start + areaLength - length);
    };
    return {fit(outer.x(), outer.width(), area.x(), area.width()),
            fit(outer.y(), outer.height(), area.y(), area.height())};
}

// The title bar is the strip at the top of the outer rectangle. Its height is the frame's top
// edge, or the style's title bar height when that is unknown, and it is at least 1 by 1. A window
// is checked against each screen's full geometry.
bool titleBarReachable(QWidget *form, const QRect &outer) {
    QWidget *window = controls::formWindow(form);
    if (!window)
        return true;
    int titleHeight = window->isWindow() ? window->geometry().y() - window->frameGeometry().y() : 0;
    if (titleHeight <= 0)
        titleHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QRect titleBar(outer.x(), outer.y(), std::max(1, outer.width()),
                         std::max(1, titleHeight));

    if (isFramed(form)) {
        auto *frame = qobject_cast<QMdiSubWindow *>(window);
        QMdiArea *area = frame ? frame->mdiArea() : nullptr;
        if (!area || area->viewport()->size().isEmpty())
            return true;
        return titleBar.intersects(area->viewport()->rect());
    }
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen *s) { return titleBar.intersects(s->geometry()); });
}

} // namespace formgeometry
