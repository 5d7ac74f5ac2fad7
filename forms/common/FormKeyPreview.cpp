#include "forms/common/FormKeyPreview.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "forms/common/DesignFormConventions.h"
#include "platform/ui/VbKeys.h"

namespace forms {

namespace {

// The access key a caption marks with "&", as the key sequence Alt+letter; empty when none.
QKeySequence AccessKeyOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->buddy() ? QKeySequence::mnemonic(label->text()) : QKeySequence();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QKeySequence::mnemonic(button->text());
    return {};
}

// Alt with a letter or digit, and nothing else held: the only keys that can be access keys.
QKeySequence AsAccessKey(const QKeyEvent &key) {
    const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::AltModifier)
        return {};
    const int code = key.key();
    if ((code < Qt::Key_A || code > Qt::Key_Z) && (code < Qt::Key_0 || code > Qt::Key_9))
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(code)));
}

} // namespace

FormKeyPreview::FormKeyPreview(QWidget *form, Takes takes, KeyDown keyDown, const char *what)
    : QObject(form), form_(form), takes_(std::move(takes)), keyDown_(std::move(keyDown)),
      what_(what) {
    watch(form);
}

void FormKeyPreview::watch(QWidget *widget) {
    // Installed again, a filter moves to the front: the preview stays ahead of the controls'
    // own key handling.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watch(child);
}

QWidget *FormKeyPreview::AccessKeyOwner(QWidget *form, const QKeyEvent &key) {
    const QKeySequence wanted = AsAccessKey(key);
    if (wanted.isEmpty())
        return nullptr;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || AccessKeyOf(w) != wanted)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            if (!label->buddy()->isEnabled())
                continue;
        return w;
    }
    return nullptr;
}

void FormKeyPreview::UseAccessKey(QWidget *owner) {
    if (auto *label = qobject_cast<QLabel *>(owner)) {
        // The caption's own handling first (the caption control moves the focus on to the field
        // after it); a plain label hands the focus to its field.
        QShortcutEvent shortcut(QKeySequence::mnemonic(label->text()), 0);
        if (!QCoreApplication::sendEvent(label, &shortcut) && label->buddy())
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    auto *button = qobject_cast<QAbstractButton *>(owner);
    if (!button)
        return;
    if (button->isCheckable() && button->focusPolicy() != Qt::NoFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

bool FormKeyPreview::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type kind = event->type();
    if (kind == QEvent::ChildAdded) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watch(child);
        return false;
    }
    if (kind == QEvent::KeyRelease)
        offered_ = nullptr;
    if (kind != QEvent::KeyPress && kind != QEvent::ShortcutOverride)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != form_ && !form_->isAncestorOf(widget)))
        return false;
    if (kind == QEvent::KeyPress) {
        // A key the control it was sent to leaves goes on to that control's parents, which are
        // watched too: the form sees it once, where it was first delivered.
        if (event == offered_ && offeredTo_ && widget->isAncestorOf(offeredTo_))
            return false;
        offered_ = event;
        offeredTo_ = widget;
    } else {
        // Every key press comes after its own shortcut question: a new key.
        offered_ = nullptr;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    auto keyCode = static_cast<int16_t>(vx::ui::VbKeyCode(*key));
    const auto shift = static_cast<int16_t>(vx::ui::VbShiftState(key->modifiers()));
    if (kind == QEvent::ShortcutOverride) {
        // A key the form takes is no shortcut of the window around it: it comes back as a key
        // press to the focused control, where this filter sees it first.
        if ((keyCode != 0 && takes_ && takes_(keyCode, shift)) || AccessKeyOwner(form_, *key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (keyCode != 0 && keyDown_) {
        DesignFormConventions::Guarded(what_, [&] { keyDown_(keyCode, shift); });
        if (keyCode == 0)
            return true;
    }
    if (QWidget *owner = AccessKeyOwner(form_, *key)) {
        DesignFormConventions::Guarded(what_, [owner] { UseAccessKey(owner); });
        return true;
    }
    return false;
}

} // namespace forms
