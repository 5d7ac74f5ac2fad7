// What the label does with the mouse and its access key: mouse-over highlighting ended by
// polling the pointer, the link a click opens, the focus a click hands on, the mouse events
// passed to the host and the mouse pointer.
#include "controls/QS2Label/QS2Label.h"

#include <QCursor>
#include <QHash>
#include <QMouseEvent>
#include <QTimer>

#include "controls/QS2Label/CaptionLabel.h"
#include "controls/support/FormNavigation.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/KeyRouting.h"
#include "controls/support/MousePointerValues.h"
#include "controls/support/PropertyValues.h"
#include "controls/support/basCommon.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

// --- Stored settings ------------------------------------------------------------------------

void QS2Label::MouseOverUnderline(bool value) {
    mouseOverUnderline_ = value;
    notify("MouseOverUnderline");
}

void QS2Label::AllowMouseOver(bool value) {
    allowMouseOver_ = value;
    notify("AllowMouseOver");
}

void QS2Label::MouseOverColor(uint32_t value) {
    mouseOverColor_ = value;
    notify("MouseOverColor");
}

void QS2Label::HyperLink(const QString &value) {
    // The tooltip follows a new link only when ToolTipFromHyperLink is set again.
    hyperLink_ = value;
    notify("HyperLink");
}

void QS2Label::ToolTipFromHyperLink(bool value) {
    toolTipFromHyperLink_ = value;
    notify("ToolTipFromHyperLink");
    if (value && !hyperLink_.trimmed().isEmpty())
        setToolTip(hyperLink_);
}

void QS2Label::MousePointer(int value) {
    const int16_t pointer = controls::toInteger16(value);
    mousePointer_ = pointer;
    notify("MousePointer");
    if (!controls::isKnownMousePointer(pointer))
        controls::invalidPropertyValue();
    basCommon::SetMousePointer(standard_, pointer, mouseIcon_);
}

// --- Mouse-over -----------------------------------------------------------------------------

bool QS2Label::MouseOver() const {
    // The control's own rectangle on the screen, whatever its container and the form's border.
    const QRect onScreen(mapToGlobal(QPoint(0, 0)), size());
    return onScreen.contains(QCursor::pos());
}

void QS2Label::beginMouseOver() {
    inside_ = true;
    timer_->start();
    standard_->setTextColour(colourOf(mouseOverColor_));
    QFont font = standard_->font();
    savedUnderline_ = font.underline();
    if (mouseOverUnderline_) {
        // The underline may not move or resize the caption.
        const int left = standard_->x();
        const int width = standard_->width();
        font.setUnderline(true);
        standard_->setFont(font);
        standard_->setGeometry(left, standard_->y(), width, standard_->height());
    }
    emit MouseEnter();
}

void QS2Label::endMouseOver() {
    inside_ = false;
    timer_->stop();
    standard_->setTextColour(colourOf(foreColor_));
    QFont font = standard_->font();
    font.setUnderline(savedUnderline_);
    standard_->setFont(font);
    emit MouseLeave();
}

void QS2Label::onTimerTick() {
    // With AllowMouseOver off the mouse-over is frozen until it is switched on again.
    controls::runGuarded("MouseLeave", [this] {
        if (allowMouseOver_ && !MouseOver())
            endMouseOver();
    });
}

// --- Mouse and access key on the caption ----------------------------------------------------

bool QS2Label::eventFilter(QObject *watched, QEvent *event) {
    if (watched != standard_)
        return QWidget::eventFilter(watched, event);
    bool consumed = false;
    controls::runGuarded("QS2Label", [&] { consumed = onCaptionEvent(event); });
    return consumed;
}

bool QS2Label::onCaptionEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::Shortcut:
        // The caption's access key, as a click without link.
        moveFocusOn(Qt::ShortcutFocusReason);
        return true;
    case QEvent::MouseMove:
        onMouseMove(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(mouse->modifiers()));
        const int16_t button = controls::mouseButtonMask(mouse->button());
        const QPointF at = standard_->mapTo(this, mouse->position());
        const float x = static_cast<float>(vx::ui::PixelsToTwips(at.x()));
        const float y = static_cast<float>(vx::ui::PixelsToTwips(at.y()));
        if (event->type() == QEvent::MouseButtonPress) {
            emit MouseDown(button, shift, x, y);
        } else {
            emit MouseUp(button, shift, x, y);
            if (mouse->button() == Qt::LeftButton &&
                standard_->rect().contains(mouse->position().toPoint()))
                onClick();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        return false;
    default:
        return false;
    }
}

void QS2Label::onMouseMove(QMouseEvent *event) {
    if (allowMouseOver_ && !inside_)
        beginMouseOver();
    const int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    const QPointF at = standard_->mapTo(this, event->position());
    emit MouseMove(controls::mouseButtonMask(event->buttons()), shift,
                   static_cast<float>(vx::ui::PixelsToTwips(at.x())),
                   static_cast<float>(vx::ui::PixelsToTwips(at.y())));
    // The host's tooltip for the control shows over the caption.
    standard_->setToolTip(toolTip());
}

void QS2Label::onClick() {
    emit Click();
    if (hyperLink_.trimmed().isEmpty()) {
        moveFocusOn(Qt::OtherFocusReason);
        return;
    }
    bool cancel = false;
    emit HyperLink(cancel);
    // Only existing documents and web or mail addresses are opened; a refusal is logged
    // by the opener and has no visible effect.
    if (!cancel)
        vx::ui::OpenDocument(hyperLink_.toStdString());
}

void QS2Label::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void QS2Label::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
}

// --- Focus ----------------------------------------------------------------------------------

// The label takes no focus itself; the control after it in the form's tab order is the first
// one that follows it in the focus chain.
void QS2Label::moveFocusOn(Qt::FocusReason reason) {
    const QList<controls::FormControl> entries = controls::formControls(controls::formOf(this));
    if (entries.isEmpty())
        return;
    QHash<const QWidget *, int> indexOf;
    for (int i = 0; i < entries.size(); ++i) {
        indexOf.insert(entries[i].control, i);
        indexOf.insert(entries[i].focusWidget, i);
    }
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        const auto it = indexOf.constFind(w);
        if (it != indexOf.constEnd()) {
            focusFromTabIndex(static_cast<int16_t>(*it), reason);
            return;
        }
    }
}

void QS2Label::CurrentTabIndex(int16_t value) {
    controls::runGuarded("CurrentTabIndex",
                         [this, value] { focusFromTabIndex(value, Qt::OtherFocusReason); });
}

void QS2Label::focusFromTabIndex(int16_t start, Qt::FocusReason reason) {
    QWidget *form = controls::formOf(this);
    const QList<controls::FormControl> entries = controls::formControls(form);
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return;
    int t = start;
    for (int step = 0; step < count; ++step) {
        if (t >= 0 && t < count) {
            const controls::FormControl &c = entries[t];
            const bool qualifies = c.control->isEnabled() && c.focusWidget->isEnabled() &&
                                   c.control->isVisibleTo(form) &&
                                   (c.focusWidget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
            if (qualifies) {
                c.control->setFocus(reason);
                return;
            }
        }
        t = (t + 1) % count;
        if (t == start)
            return;
    }
}
