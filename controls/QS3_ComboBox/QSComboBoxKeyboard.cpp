// The auto-completion with its limit to the list, and the keys the control acts on itself: the
// down arrow, Return, Delete and Backspace, and Tab for the host; the events of the
// constituents.
#include "controls/QS3_ComboBox/QSComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "controls/QS3_ComboBox/ComboConstituent.h"
#include "controls/support/EditClipboard.h"
#include "controls/support/FormNavigation.h"
#include "controls/support/HandlerGuard.h"
#include "controls/support/KeyRouting.h"
#include "controls/support/PasteRule.h"
#include "controls/support/TextRules.h"
#include "platform/ui/VbKeys.h"

namespace {

// Keys that act on a shown list: moving in it, choosing from it, closing it. Every other key
// goes on typing into the edit of the drop-down combo while its list is shown.
bool actsOnShownList(const QKeyEvent &event) {
    if (event.modifiers() & Qt::AltModifier)
        return true;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

} // namespace

// --- Completion -----------------------------------------------------------------------------

// Completes a candidate text from the list: the first item that begins with it is chosen and
// its untyped tail selected, so that typing goes on over it. Under LimitToList a candidate
// that begins no item is cut back until one matches. Answers false when it gave up (no match,
// no limit): the key then takes its normal course.
bool QSComboBox::complete(QString candidate, int16_t &key) {
    int index = prefixSearch(candidate);
    if (index < 0) {
        if (!limitToList_)
            return false;
        while (index < 0 && !candidate.isEmpty()) {
            candidate.chop(1);
            if (!candidate.isEmpty())
                index = prefixSearch(candidate);
        }
        if (candidate.isEmpty())
            index = active_->count() > 0 ? 0 : -1;
    }
    selectItem(index);
    if (QLineEdit *edit = active_->lineEdit()) {
        const int typed = static_cast<int>(candidate.size());
        edit->setSelection(typed, static_cast<int>(edit->text().size()) - typed);
    }
    key = 0;
    return true;
}

// --- Keyboard -------------------------------------------------------------------------------

bool QSComboBox::onKeyPress(ComboConstituent *constituent, QKeyEvent *event) {
    controls::KeyTranslation t;
    t.interceptTabs = interceptTabs_;
    t.keyDown = [this](int16_t &keyCode, int16_t &shift) { runKeyDown(keyCode, shift); };
    t.keyPress = [this](int16_t &keyAscii) { runKeyPress(keyAscii); };
    // The host may switch the style inside its handler: the old constituent then takes nothing.
    t.stillReceiving = [this, constituent] { return active_ == constituent; };
    // Only the drop-down combo's edit box has its own copy, cut, paste and undo.
    t.clipboardKey = [this](controls::ClipboardKey key, int16_t keyCode,
                            int16_t keyAscii) -> std::optional<bool> {
        if (!isDropdownCombo())
            return std::nullopt;
        return onClipboardKey(key, keyCode, keyAscii);
    };
    t.insertCharacter = [this, constituent, event](char16_t character) {
        deliverCharacter(constituent, *event, character);
    };
    return controls::translateKeyPress(*event, t);
}

void QSComboBox::deliverCharacter(ComboConstituent *constituent, const QKeyEvent &original,
                                  char16_t character) {
    QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown,
                      original.modifiers() & ~(Qt::ControlModifier | Qt::AltModifier),
                      QString(QChar(character)));
    forwardingKey_ = true;
    QCoreApplication::sendEvent(constituent, &changed);
    forwardingKey_ = false;
}

// Copy, cut and undo of the drop-down combo's text never pass the keystroke filter (their
// control characters are no typing) nor complete anything. A paste goes through the paste rule
// of the mask. The host still sees the keys and may stop them by clearing the character (or,
// for keys without one, the key code).
bool QSComboBox::onClipboardKey(controls::ClipboardKey key, int16_t keyCode, int16_t keyAscii) {
    if (!controls::offerClipboardKey(keyCode, keyAscii, [this](int16_t &a) { emit KeyPress(a); }))
        return true;
    if (key != controls::ClipboardKey::Paste)
        return false; // the edit's own copy, cut or undo
    pasteFromClipboard();
    return true;
}

void QSComboBox::pasteFromClipboard() {
    // MaxLength limits a pasted text where it limits a typed one, through the mask's rule for
    // each character.
    if (QLineEdit *edit = active_->lineEdit())
        controls::pasteUnderRules(edit, keystrokeRules(), 0);
}

bool QSComboBox::onKeyRelease(QKeyEvent *event) {
    // Only the key coming up raises KeyUp, not each repetition of a held key.
    if (event->isAutoRepeat())
        return false;
    if (controls::isTabKey(*event)) {
        if (!interceptTabs_)
            return false;
        int16_t keyCode = vx::ui::vbKeyTab;
        int16_t shift = controls::tabShiftState(event->modifiers());
        emit KeyUp(keyCode, shift);
        return keyCode != vx::ui::vbKeyTab;
    }
    int16_t keyCode = static_cast<int16_t>(vx::ui::VbKeyCode(*event));
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    emit KeyUp(keyCode, shift);
    return false;
}

void QSComboBox::runKeyDown(int16_t &keyCode, int16_t &shift) {
    // The down arrow opens a closed list instead of choosing the next item.
    if (keyCode == vx::ui::vbKeyDown && !active_->listVisible() && !active_->locked()) {
        DropDownVisible(true);
        keyCode = 0;
    }

    emit KeyDown(keyCode, shift);

    // The control acts on the key as the host left it.
    switch (keyCode) {
    case vx::ui::vbKeyReturn:
        if (enableReturn_)
            controls::sendTabKeystroke(shift == 1);
        break;
    case vx::ui::vbKeyDelete:
        if (isDropdownCombo() && !active_->locked()) {
            // The text without the selection and without the character after it; the list
            // completes it whether or not AutoComplete is on.
            const QString text = Text();
            const int start = SelStart();
            const int length = SelLength();
            complete(text.left(start) + text.mid(start + length + 1), keyCode);
        }
        break;
    default:
        break;
    }
}

controls::KeystrokeRules QSComboBox::keystrokeRules() const {
    return controls::keystrokeRulesFor(disabledKeys_, inputMask_, maxLength_);
}

char16_t QSComboBox::filterCharacter(char16_t c) const {
    const controls::TypingState state{Text(), SelStart(), SelLength()};
    return controls::filterKeystroke(c, state, keystrokeRules());
}

void QSComboBox::runKeyPress(int16_t &keyAscii) {
    constexpr int16_t Backspace = 8, Return = 13, Escape = 27;
    bool hasCandidate = false;
    QString candidate;

    if (keyAscii == Return) {
        if (enableReturn_)
            keyAscii = 0; // the key-down sent the Tab
    } else if (keyAscii == Escape) {
        // Escape belongs to the form (cancel, close), which takes it before any control: no
        // mask refuses it and nothing is completed, so it goes on to the form.
    } else if (keyAscii != 0 && isDropdownCombo()) {
        // The selection counts as not typed: with auto-completion it is the suggestion.
        const QString text = Text();
        const int start = SelStart();
        const int length = SelLength();
        hasCandidate = true;
        if (keyAscii == Backspace) {
            candidate = text.left(qMax(start - 1, 0)) + text.mid(start + length);
        } else {
            const char16_t accepted = filterCharacter(static_cast<char16_t>(keyAscii));
            if (accepted == 0) {
                QApplication::beep();
                keyAscii = 0;
                candidate = text.left(start);
            } else {
                keyAscii = static_cast<int16_t>(accepted);
                candidate = text.left(start) + QChar(accepted) + text.mid(start + length);
            }
        }
    }
    // In the drop-down list the list does its own selection by key.

    // A locked text is not completed either.
    if (hasCandidate && autoComplete_ && !active_->locked())
        complete(candidate, keyAscii); // when it gives up the key goes on unchanged
    // The host sees refused and completed characters as 0.
    emit KeyPress(keyAscii);
}

// --- Events of the constituents -------------------------------------------------------------

bool QSComboBox::eventFilter(QObject *watched, QEvent *event) {
    // Text whose handling failed is dropped rather than let through unchecked; any other event
    // goes on to the its widget.
    const bool dropOnFailure = controls::bringsText(*event);
    return controls::runGuarded("QSComboBox event handler", dropOnFailure,
                                [&] { return filterConstituentEvent(watched, event); });
}

bool QSComboBox::filterConstituentEvent(QObject *watched, QEvent *event) {
    auto *constituent = qobject_cast<ComboConstituent *>(watched);
    if (!constituent && watched == combo_->view()) {
        // The shown list of the drop-down combo has the keyboard; the text goes on being
        // typed in the edit, through the same key logic.
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!isKey || combo_ != active_ || actsOnShownList(*static_cast<QKeyEvent *>(event)))
            return false;
        const std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(combo_, copy.get());
        return true;
    }
    if (!constituent) {
        // The edit of the drop-down combo: its double clicks, its context menu, whose Paste
        // goes under the mask, and drops, which are pastes at the drop point.
        const bool ownEdit = combo_ == active_ && watched == combo_->lineEdit() && !switching_;
        if (ownEdit && event->type() == QEvent::MouseButtonDblClick)
            emit DblClick();
        if (ownEdit && event->type() == QEvent::ContextMenu) {
            controls::showEditContextMenu(combo_->lineEdit(),
                                          static_cast<QContextMenuEvent *>(event)->globalPos(),
                                          [this] { pasteFromClipboard(); });
            return true;
        }
        if (ownEdit && event->type() == QEvent::Drop)
            return controls::dropUnderRules(combo_->lineEdit(), *static_cast<QDropEvent *>(event),
                                            keystrokeRules(), 0);
        if (ownEdit && event->type() == QEvent::MouseButtonRelease)
            return controls::pasteSelectionOnMiddleClick(
                combo_->lineEdit(), *static_cast<QMouseEvent *>(event), keystrokeRules(), 0);
        return QWidget::eventFilter(watched, event);
    }
    if (constituent != active_ || forwardingKey_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return onKeyPress(constituent, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return onKeyRelease(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        if (!switching_)
            onGotFocus(*static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::FocusOut:
        inputMethod_.reset();
        if (!switching_)
            onLostFocus(*static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::InputMethod:
        // The combo box hands an input method's events on to its edit.
        if (QLineEdit *edit = constituent->lineEdit())
            inputMethod_.judge(edit, *static_cast<QInputMethodEvent *>(event), keystrokeRules(), 0);
        return false;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        return false;
    default:
        return false;
    }
}
