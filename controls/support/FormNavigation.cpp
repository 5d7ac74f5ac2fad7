#include "controls/support/FormNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

namespace controls {

namespace {

constexpr int FocusByBoth = 3;

// Whether focusing candidate lands on target through its chain of focus proxies.
bool handsFocusTo(const QWidget *candidate, const QWidget *target) {
    for (const QWidget *w = candidate->focusProxy(); w; w = w->focusProxy())
        if (w == target)
            return true;
    return false;
}

bool qualifies(const FormControl &entry, const QWidget *form) {
    const QWidget *control = entry.control;
    const QVariant focusBy = control->property("FocusBy");
    const int focusByValue = focusBy.isValid() ? focusBy.toInt() : FocusByBoth;
    return focusByValue == FocusByBoth && control->isEnabled() && entry.focusWidget->isEnabled() &&
           control->isVisibleTo(form) &&
           (entry.focusWidget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool focusSearch(QWidget *anyControlOfForm, int start, bool forward) {
    QWidget *form = formOf(anyControlOfForm);
    if (!form)
        return false;
    const QList<FormControl> controls = formControls(form);
    const int n = static_cast<int>(controls.size());
    if (n == 0)
        return false;
    int index = start;
    // An out-of-range start matches nothing and the walk goes on from the end it wraps to, so
    // at most n + 1 places are looked at.
    for (int tried = 0; tried <= n; ++tried) {
        if (index >= 0 && index < n && qualifies(controls[index], form)) {
            controls[index].control->setFocus(forward ? Qt::TabFocusReason
                                                      : Qt::BacktabFocusReason);
            return true;
        }
        index = forward ? (index + 1) % n : (index <= 0 ? n - 1 : index - 1);
        if (index == start)
            break;
    }
    return false;
}

} // namespace

QWidget *formOf(QWidget *widget) {
    QWidget *w = widget;
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow *>(w))
        w = w->parentWidget();
    return w;
}

QList<FormControl> formControls(QWidget *form) {
    QList<FormControl> result;
    if (!form)
        return result;
    for (QWidget *w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        if (w->focusProxy() || !form->isAncestorOf(w) || formOf(w) != form)
            continue;
        // The outermost widget that hands its focus to w is the control; an inner widget of a
        // composite control counts even while the control has it refuse the focus (locked).
        QWidget *control = w;
        for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
            if (handsFocusTo(p, w))
                control = p;
        if (control == w && w->focusPolicy() == Qt::NoFocus)
            continue;
        result.append(FormControl{control, w});
    }
    return result;
}

int tabIndexOf(QWidget *control) {
    const QList<FormControl> controls = formControls(formOf(control));
    for (int i = 0; i < controls.size(); ++i)
        if (controls[i].control == control || controls[i].focusWidget == control)
            return i;
    return -1;
}

bool focusNextFrom(QWidget *anyControlOfForm, int start) {
    return focusSearch(anyControlOfForm, start, true);
}

bool focusPreviousFrom(QWidget *anyControlOfForm, int start) {
    return focusSearch(anyControlOfForm, start, false);
}

void sendTabKeystroke(bool backwards) {
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    const Qt::Key key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    // The key comes up wherever the focus went, as it does for a typed Tab.
    if (QWidget *after = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(after, &release);
    }
}

} // namespace controls
