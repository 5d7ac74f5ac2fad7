#include "controls/support/EditClipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "controls/support/HandlerGuard.h"

namespace controls {

ClipboardKey clipboardKey(const QKeyEvent &event) {
    if (event.matches(QKeySequence::Copy))
        return ClipboardKey::Copy;
    if (event.matches(QKeySequence::Cut))
        return ClipboardKey::Cut;
    if (event.matches(QKeySequence::Paste))
        return ClipboardKey::Paste;
    if (event.matches(QKeySequence::Undo))
        return ClipboardKey::Undo;
    return ClipboardKey::None;
}

bool offerClipboardKey(int16_t keyCode, int16_t keyAscii,
                       const std::function<void(int16_t &)> &raiseKeyPress) {
    if (keyAscii == 0)
        return keyCode != 0;
    raiseKeyPress(keyAscii);
    return keyAscii != 0;
}

void pasteUnderRules(QLineEdit *edit, const KeystrokeRules &rules, int lengthLimit,
                     QClipboard::Mode mode) {
    if (edit->isReadOnly())
        return;
    if (rules.inputMask.isEmpty() && mode == QClipboard::Clipboard) {
        edit->paste();
        return;
    }
    const TypingState state{
        edit->text(), edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(),
        static_cast<int>(edit->selectedText().size())};
    const std::optional<QString> accepted =
        filterPaste(QGuiApplication::clipboard()->text(mode), state, rules, lengthLimit);
    if (!accepted) {
        QApplication::beep();
        return;
    }
    // As the edit box's own paste: over the selection, one step to undo, seen as an edit.
    edit->insert(*accepted);
}

bool pasteSelectionOnMiddleClick(QLineEdit *edit, const QMouseEvent &event,
                                 const KeystrokeRules &rules, int lengthLimit) {
    if (event.type() != QEvent::MouseButtonRelease || event.button() != Qt::MiddleButton ||
        rules.inputMask.isEmpty() || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    // As the edit box does it: the press put the caret under the pointer, the selection
    // clipboard goes in there.
    edit->deselect();
    pasteUnderRules(edit, rules, lengthLimit, QClipboard::Selection);
    return true;
}

bool isPasteAction(const QAction &action) {
    // Qt names the item in newer versions; older ones give it only its text, which is the edit
    // box's own translation of "&Paste" followed by a tab and the shortcut.
    return action.objectName() == QLatin1String("edit-paste") ||
           action.text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
}

void showEditContextMenu(QLineEdit *edit, const QPoint &globalPos, std::function<void()> paste) {
    QMenu *menu = edit->createStandardContextMenu();
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        if (!isPasteAction(*action))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, edit,
                         [paste] { runGuarded("paste from the context menu", paste); });
    }
    // Shown and left to close by itself, as the edit box shows its own.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace controls
