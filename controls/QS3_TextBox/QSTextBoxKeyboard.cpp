// Keyboard, mouse and focus arrival of the control: the keystroke filter, the keys the control
// acts on itself (Ctrl+A, F2, Return, arrows), Tab offered to the host, and how the focus may
// arrive (FocusBy).
#include "controls/QS3_TextBox/QSTextBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "controls/support/EditClipboard.h"
#include "controls/support/FocusArrival.h"
#include "controls/support/FormNavigation.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/KeyRouting.h"
#include "controls/support/PasteRule.h"
#include "controls/support/TextRules.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

using controls::isTabKey;
using controls::tabShiftState;

namespace {

constexpr int KeyF2 = 113;

} // namespace

bool QSTextBox::eventFilter(QObject *watched, QEvent *event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    // Text whose handling failed is dropped rather than let through unchecked; any other event
    // goes on to the edit box.
    const bool dropOnFailure = controls::bringsText(*event);
    return controls::runGuarded("QSTextBox event handler", dropOnFailure,
                                [&] { return filterEditEvent(event); });
}

bool QSTextBox::filterEditEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return onEditKeyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return onEditKeyRelease(static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        inputMethod_.reset();
        onEditLostFocus(*static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::Drop:
        // A drop is a paste at the drop point.
        return controls::dropUnderRules(edit_, *static_cast<QDropEvent *>(event), keystrokeRules(),
                                        maxLength_);
    case QEvent::InputMethod:
        inputMethod_.judge(edit_, *static_cast<QInputMethodEvent *>(event), keystrokeRules(),
                           maxLength_);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        onEditMouse(mouse);
        return controlWindowEnabled_ &&
               controls::pasteSelectionOnMiddleClick(edit_, *mouse, keystrokeRules(), maxLength_);
    }
    case QEvent::ContextMenu:
        // The edit box's own menu, with its Paste under the mask.
        controls::showEditContextMenu(edit_, static_cast<QContextMenuEvent *>(event)->globalPos(),
                                      [this] { pasteFromClipboard(); });
        return true;
    default:
        return false;
    }
}

// --- Keys -----------------------------------------------------------------------------------

bool QSTextBox::onEditKeyPress(QKeyEvent *event) {
    if (!controlWindowEnabled_)
        return true; // locked: no input
    controls::KeyTranslation t;
    t.interceptTabs = interceptTabs_;
    t.keyDown = [this](int16_t &keyCode, int16_t &shift) { runKeyDown(keyCode, shift); };
    t.keyPress = [this](int16_t &keyAscii) { runKeyPress(keyAscii); };
    t.clipboardKey = [this](controls::ClipboardKey key, int16_t keyCode,
                            int16_t keyAscii) -> std::optional<bool> {
        return onClipboardKey(key, keyCode, keyAscii);
    };
    t.insertCharacter = [this](char16_t character) { edit_->insert(QString(QChar(character))); };
    return controls::translateKeyPress(*event, t);
}

// Copy, cut and undo never pass the keystroke filter: their control characters are no typing.
// A paste goes through the paste rule of the mask. The host still sees the keys and may stop
// them by clearing the character (or, for keys without one, the key code).
bool QSTextBox::onClipboardKey(controls::ClipboardKey key, int16_t keyCode, int16_t keyAscii) {
    if (!controls::offerClipboardKey(keyCode, keyAscii, [this](int16_t &a) { emit KeyPress(a); }))
        return true;
    if (key != controls::ClipboardKey::Paste)
        return false; // the edit box's own copy, cut or undo
    pasteFromClipboard();
    return true;
}

controls::KeystrokeRules QSTextBox::keystrokeRules() const {
    // MaxLength is the edit box's own limit here, for typing under every mask.
    return controls::keystrokeRulesFor(disabledKeys_, inputMask_, 0);
}

void QSTextBox::pasteFromClipboard() {
    if (!controlWindowEnabled_)
        return; // locked: no input
    // The edit box holds no more than MaxLength characters; under a mask a paste that would
    // be cut short is refused whole.
    controls::pasteUnderRules(edit_, keystrokeRules(), maxLength_);
}

bool QSTextBox::onEditKeyRelease(QKeyEvent *event) {
    if (!controlWindowEnabled_)
        return true;
    if (isTabKey(*event)) {
        if (!interceptTabs_)
            return false;
        int16_t keyCode = vx::ui::vbKeyTab;
        int16_t shift = tabShiftState(event->modifiers());
        runKeyUp(keyCode, shift);
        return keyCode != vx::ui::vbKeyTab;
    }
    int16_t keyCode = static_cast<int16_t>(vx::ui::VbKeyCode(*event));
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    runKeyUp(keyCode, shift);
    return false;
}

void QSTextBox::runKeyDown(int16_t &keyCode, int16_t &shift) {
    // Auto-repeated key-downs find the flag still set.
    if (keyHeld_)
        repaintInvalidMarker();
    else
        keyHeld_ = true;

    emit KeyDown(keyCode, shift);

    // The control acts on the key as the host left it.
    switch (keyCode) {
    case vx::ui::vbKeyA:
        if (shift == 2 && enableCtrlA_)
            selectAll();
        break;
    case KeyF2:
        if (enableF2_)
            edit_->setCursorPosition(0);
        break;
    case vx::ui::vbKeyReturn:
        if (enableReturn_)
            controls::sendTabKeystroke(shift == 1);
        break;
    case vx::ui::vbKeyUp:
        if (enableArrowUp_) {
            controls::focusPreviousFrom(this, arrowUpToTabIndex_);
            keyCode = 0;
        }
        break;
    case vx::ui::vbKeyDown:
        if (enableArrowDown_) {
            controls::focusNextFrom(this, arrowDownToTabIndex_);
            keyCode = 0;
        }
        break;
    case vx::ui::vbKeyLeft:
        if (enableArrowLeft_ && caretAtStart()) {
            controls::focusPreviousFrom(this, arrowLeftToTabIndex_);
            keyCode = 0;
        }
        break;
    case vx::ui::vbKeyRight:
        if (enableArrowRight_ && caretAtEnd()) {
            controls::focusNextFrom(this, arrowRightToTabIndex_);
            keyCode = 0;
        }
        break;
    default:
        break;
    }
}

void QSTextBox::runKeyUp(int16_t &keyCode, int16_t &shift) {
    keyHeld_ = false;
    repaintInvalidMarker();
    emit KeyUp(keyCode, shift);
}

void QSTextBox::runKeyPress(int16_t &keyAscii) {
    constexpr int16_t CtrlA = 1, Backspace = 8, Return = 13, Escape = 27;
    // Ctrl+A and Return are the control's own keys and never pass the filter.
    if (keyAscii == CtrlA) {
        if (enableCtrlA_)
            keyAscii = 0; // the key-down selected the text
    } else if (keyAscii == Return) {
        if (enableReturn_)
            keyAscii = 0; // the key-down sent the Tab
    } else if (keyAscii == Escape) {
        // Escape belongs to the form (close, cancel), which takes it before any control: no
        // mask refuses it, so it goes on to the form.
    } else if (keyAscii != 0 && keyAscii != Backspace) {
        const controls::TypingState state{edit_->text(), SelStart(), SelLength()};
        const char16_t accepted =
            controls::filterKeystroke(static_cast<char16_t>(keyAscii), state, keystrokeRules());
        if (accepted == 0)
            QApplication::beep();
        keyAscii = static_cast<int16_t>(accepted);
    }
    // The host sees refused characters as 0.
    emit KeyPress(keyAscii);
}

void QSTextBox::selectAll() {
    edit_->setSelection(0, static_cast<int>(edit_->text().size()));
}

bool QSTextBox::caretAtStart() const {
    return SelStart() == 0;
}

bool QSTextBox::caretAtEnd() const {
    const int32_t length = static_cast<int32_t>(edit_->text().size());
    return SelStart() == length || (SelStart() == 0 && SelLength() == length);
}

// --- Mouse ----------------------------------------------------------------------------------

void QSTextBox::onEditMouse(QMouseEvent *event) {
    const int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    const float x = static_cast<float>(vx::ui::PixelsToTwips(event->position().x()));
    const float y = static_cast<float>(vx::ui::PixelsToTwips(event->position().y()));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(controls::mouseButtonMask(event->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(controls::mouseButtonMask(event->button()), shift, x, y);
        if (event->button() == Qt::LeftButton &&
            edit_->rect().contains(event->position().toPoint()))
            emit Click();
        break;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        break;
    case QEvent::MouseMove:
        emit MouseMove(controls::mouseButtonMask(event->buttons()), shift, x, y);
        break;
    default:
        break;
    }
}

// --- Focus arrival --------------------------------------------------------------------------

QSTextBox::FocusDecision QSTextBox::decideFocusArrival(const QFocusEvent &event) const {
    const controls::FocusArrival arrival = controls::focusArrival(event);
    switch (focusBy_) {
    case FocusByHotKey:
        // Only an access key or a click may enter: focus that came by navigation goes on in
        // the direction it travelled.
        if (arrival.kind == controls::FocusArrivalKind::Navigation)
            return arrival.backwards ? FocusDecision::PassPrevious : FocusDecision::PassNext;
        return FocusDecision::Keep;
    case FocusByTabKey:
        if (arrival.kind == controls::FocusArrivalKind::AccessKey || arrival.altDown)
            return FocusDecision::PassNext;
        return FocusDecision::Keep;
    default:
        return FocusDecision::Keep;
    }
}

controls::HookResponse QSTextBox::hookResponse(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        return decideFocusArrival(*static_cast<QFocusEvent *>(event)) == FocusDecision::Keep
                   ? controls::HookResponse::Preprocess
                   : controls::HookResponse::Consume;
    case QEvent::Paint:
        return controls::HookResponse::Preprocess;
    default:
        return controls::HookResponse::Consume;
    }
}

void QSTextBox::handleHookedEvent(QObject *, QEvent *event) {
    controls::runGuarded("QSTextBox event handler", [&] { runHookedEvent(event); });
}

void QSTextBox::runHookedEvent(QEvent *event) {
    if (event->type() == QEvent::Paint) {
        paintInvalidMarker();
        return;
    }
    if (event->type() != QEvent::FocusIn)
        return;
    const auto &focusEvent = *static_cast<QFocusEvent *>(event);
    const FocusDecision decision = decideFocusArrival(focusEvent);
    if (decision == FocusDecision::Keep) {
        onEditGotFocus(focusEvent);
        return;
    }
    const int n = static_cast<int>(controls::formControls(controls::formOf(this)).size());
    if (n == 0)
        return;
    const int index = tabIndex();
    if (decision == FocusDecision::PassNext)
        controls::focusNextFrom(this, (index + 1) % n);
    else
        controls::focusPreviousFrom(this, index <= 0 ? n - 1 : index - 1);
}
