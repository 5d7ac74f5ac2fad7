#include "controls/support/PasteRule.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <optional>

namespace controls {

namespace {

// The drop handed on to an edit box's own handling once judged, which the rule lets pass.
const QEvent *judgedDrop = nullptr;

// The edit box's text as an input method's commit finds it: the selection taken out (any input
// replaces it), and the part of the rest the commit replaces, given about the caret.
TypingState commitPlace(const QLineEdit &edit, int replaceFrom, int replaceLength) {
    QString text = edit.text();
    int caret = edit.cursorPosition();
    if (edit.hasSelectedText()) {
        caret = edit.selectionStart();
        text.remove(caret, edit.selectedText().size());
    }
    const int size = static_cast<int>(text.size());
    const int from = qBound(0, caret + replaceFrom, size);
    return {text, from, qBound(0, replaceLength, size - from)};
}

} // namespace

bool dropUnderRules(QLineEdit *edit, QDropEvent &event, const KeystrokeRules &rules,
                    int lengthLimit) {
    if (&event == judgedDrop)
        return false;
    const QString text = event.mimeData()->text();
    // A drop without a plain text, or onto a read-only box, the edit box refuses itself.
    if (text.isNull() || edit->isReadOnly())
        return false;
    // Where the drop lands, between two characters; the selection stays where it is.
    const int at = edit->cursorPositionAt(event.position().toPoint());
    const std::optional<QString> accepted =
        filterPaste(text, TypingState{edit->text(), at, 0}, rules, lengthLimit);
    if (!accepted) {
        QApplication::beep();
        event.ignore();
        // The caret the drag showed at the drop point goes, as after any drag that leaves.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(edit, &leave);
        return true;
    }
    QMimeData judged;
    judged.setText(*accepted);
    QDropEvent drop(event.position(), event.possibleActions(), &judged, event.buttons(),
                    event.modifiers());
    judgedDrop = &drop;
    QCoreApplication::sendEvent(edit, &drop);
    judgedDrop = nullptr;
    event.setDropAction(drop.dropAction());
    event.setAccepted(drop.isAccepted());
    return true;
}

void InputMethodGate::judge(QLineEdit *edit, QInputMethodEvent &event, const KeystrokeRules &rules,
                            int lengthLimit) {
    const bool composes = !event.preeditString().isEmpty();
    const bool wasComposing = composing_;
    composing_ = composes;
    if (rules.inputMask.isEmpty() || edit->isReadOnly()) {
        originLength_ = 0;
        return; // taken as the edit box takes it, as a paste is
    }
    if (composes && !wasComposing) {
        originText_ = edit->text();
        originLength_ = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
        originStart_ = originLength_ > 0 ? edit->selectionStart() : edit->cursorPosition();
        // The caret to the selection's start, which the commit replaces from there.
        edit->setCursorPosition(originStart_);
    }
    const int originLength = edit->text() == originText_ ? originLength_ : 0;
    const QString commit = event.commitString();
    // This commit replaces the selection, or the composition ends without one.
    if (!composes || !commit.isEmpty())
        originLength_ = 0;
    if (commit.isEmpty())
        return; // a composition shown, or text taken out: no text goes in

    int replaceFrom = event.replacementStart();
    int replaceLength = event.replacementLength();
    if (replaceLength == 0 && originLength > 0) {
        replaceFrom = originStart_ - edit->cursorPosition();
        replaceLength = originLength;
    }
    const std::optional<QString> accepted =
        filterPaste(commit, commitPlace(*edit, replaceFrom, replaceLength), rules, lengthLimit);
    if (!accepted) {
        QApplication::beep();
        event.setCommitString(QString());
        return;
    }
    event.setCommitString(*accepted, replaceFrom, replaceLength);
}

} // namespace controls
