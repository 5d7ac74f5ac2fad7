/*
 * Reports when the focus enters and leaves a control as a whole, counting the widgets inside it. A
 * FocusWatch, owned by the control, filters the focus events of the control and of the children it
 * has at watching time. It turns them into one got-focus call on entry and one lost-focus call
 * when the focus really leaves. Exceptions from either handler are logged and never passed on.
 */
#include "common/ui/HostedControlFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "platform/FailureLog.h"

namespace common_ui {

namespace {

// Losing the focus because another window became active or a popup opened does not count as
// leaving, so no got-focus repeats when the window returns.
bool IsWindowDeactivation(const QFocusEvent &event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

class FocusWatch : public QObject {
public:
    // With the control as its parent, the watch is deleted with the control; controlClass_ records
    // the control's most derived class for the destruction check.
    FocusWatch(QWidget *control, std::function<void()> gotFocus, std::function<void()> lostFocus)
        : QObject(control), control_(control), gotFocus_(std::move(gotFocus)),
          lostFocus_(std::move(lostFocus)), controlClass_(control->metaObject()) {
        control->installEventFilter(this);
        for (QWidget *inner : control->findChildren<QWidget *>())
            inner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // A control that is being destroyed gives up the focus from its base class's
        // destructor; its own part is gone by then and must not be called.
        if (!control_ || control_->metaObject() != controlClass_)
            return false;
        if (event->type() == QEvent::FocusIn) {
            if (!inside_) {
                // Setting inside_ keeps a move between the control's own parts from raising a
                // second got-focus.
                inside_ = true;
                run(gotFocus_);
            }
        } else if (event->type() == QEvent::FocusOut) {
            const auto &focus = static_cast<const QFocusEvent &>(*event);
            // The focus counts as leaving only when it has not just moved to another part of the
            // same control, such as from the outer control to its inner edit box.
            if (inside_ && !IsWindowDeactivation(focus) && !holdsFocus()) {
                inside_ = false;
                run(lostFocus_);
            }
        }
        // The filter never consumes an event, so every focus event still reaches its widget.
        return false;
    }

private:
    // The focus has already moved on when the focus-out arrives.
    bool holdsFocus() const {
        QWidget *focus = QApplication::focusWidget();
        return focus && control_ && (focus == control_ || control_->isAncestorOf(focus));
    }

    static void run(const std::function<void()> &handler) {
        if (!handler)
            return;
        try {
            handler();
        } catch (const std::exception &e) {
            vx::LogPlatformFailure(std::string("focus handler failed: ") + e.what());
        } catch (...) {
            vx::LogPlatformFailure("focus handler failed");
        }
    }

    QPointer<QWidget> control_;
    std::function<void()> gotFocus_;
    std::function<void()> lostFocus_;
    const QMetaObject *controlClass_;
    bool inside_ = false;
};

} // namespace

void WatchHostedFocus(QWidget *control, std::function<void()> gotFocus,
                      std::function<void()> lostFocus) {
    // A null control is ignored. Each call adds another watch, so watching one control twice runs
    // its handlers twice.
    if (control)
        new FocusWatch(control, std::move(gotFocus), std::move(lostFocus));
}

} // namespace common_ui
