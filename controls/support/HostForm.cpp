/*
 * Finds the form a control serves, the window that stands for it, and that window's outer
 * rectangle, frame extra and state. A form counts as framed only when it is the content widget of
 * a QMdiSubWindow parent. frameOf decides this, and every other function goes through it or
 * through formWindow, so a framed form is measured and queried by its frame and any other form by
 * itself.
 */
#include "controls/support/HostForm.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace controls {

namespace {

QMdiSubWindow *frameOf(const QWidget *form) {
    // A sub-window parent whose content is some other widget does not frame this one; a null form
    // yields null.
    auto *frame = qobject_cast<QMdiSubWindow *>(form ? form->parentWidget() : nullptr);
    return frame && frame->widget() == form ? frame : nullptr;
}

} // namespace

QWidget *hostFormOf(const QWidget *control) {
    // The search starts at the parent, so the control itself is never answered, even when it is a
    // window.
    QWidget *w = control ? control->parentWidget() : nullptr;
    while (w && !w->isWindow() && !frameOf(w))
        w = w->parentWidget();
    return w;
}

QWidget *formWindow(QWidget *form) {
    if (QMdiSubWindow *frame = frameOf(form))
        return frame;
    return form;
}

QRect formOuterRect(QWidget *form) {
    QWidget *window = formWindow(form);
    if (!window)
        return {};
    // A sub-window frame is a child widget of the area, so its geometry is already in the area's
    // coordinates.
    if (!window->isWindow())
        return window->geometry();
    // A window's position includes its frame even before the frame is known, when the frame
    // geometry still reports the client's position.
    return {window->pos(), window->frameGeometry().size()};
}

QSize windowFrameExtra(const QWidget *window) {
    if (!window || !window->isWindow())
        return {0, 0};
    return window->frameGeometry().size() - window->size();
}

int formWindowState(const QWidget *form) {
    const QWidget *window = formWindow(const_cast<QWidget *>(form));
    if (!window)
        return 0;
    const Qt::WindowStates state = window->windowState();
    // Minimised is tested first, so a window both minimised and maximised answers 1.
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

bool isMultipleDocumentMainWindow(const QWidget *form) {
    const auto *main = qobject_cast<const QMainWindow *>(form);
    return main && qobject_cast<QMdiArea *>(main->centralWidget());
}

} // namespace controls
