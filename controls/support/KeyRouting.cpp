/*
 * Hands key presses to the host as KeyDown and KeyPress through the callbacks of a KeyTranslation,
 * which may rewrite the key code, shift and character by reference. The answer of
 * translateKeyPress tells the edit box whether to skip its own handling. The remaining functions
 * classify events and turn modifiers and buttons into the numbers the hosts receive.
 */
#include "controls/support/KeyRouting.h"

#include <QKeyEvent>

#include "platform/ui/VbKeys.h"

namespace controls {

bool bringsText(const QEvent &event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool isTabKey(const QKeyEvent &event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

int16_t tabShiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<int16_t>(vx::ui::VbShiftState(modifiers) &
                                (vx::ui::vbShiftMask | vx::ui::vbCtrlMask));
}

bool translateKeyPress(const QKeyEvent &event, const KeyTranslation &t) {
    // With no callback set, the edit counts as still taking the key.
    const auto receiving = [&t] { return !t.stillReceiving || t.stillReceiving(); };
    if (isTabKey(event)) {
        if (!t.interceptTabs)
            return false;
        int16_t keyCode = vx::ui::vbKeyTab;
        int16_t shift = tabShiftState(event.modifiers());
        t.keyDown(keyCode, shift);
        // Only a KeyDown that changes or clears the Tab code stops the form's navigation; a
        // handler setting keyCode to 0 keeps the focus in the control. The shift value it writes
        // back is not used.
        return keyCode != vx::ui::vbKeyTab;
    }

    const int originalCode = vx::ui::VbKeyCode(event);
    int16_t keyCode = static_cast<int16_t>(originalCode);
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event.modifiers()));
    t.keyDown(keyCode, shift);
    // A handler may have switched the control's style, so the key no longer belongs to this edit.
    if (!receiving())
        return true;

    // Delete edits on its key-down and types no character.
    int16_t keyAscii = originalCode == vx::ui::vbKeyDelete
                           ? int16_t{0}
                           : static_cast<int16_t>(vx::ui::VbKeyAscii(event));
    const ClipboardKey clipboard = clipboardKey(event);
    if (clipboard != ClipboardKey::None && t.clipboardKey)
        if (const std::optional<bool> stop = t.clipboardKey(clipboard, keyCode, keyAscii))
            return *stop;
    if (keyAscii == 0)
        return keyCode == 0; // a cleared key code stops the edit's own handling
    const int16_t typed = keyAscii;
    t.keyPress(keyAscii);
    if (keyAscii == 0 || !receiving())
        return true;
    // Example: 'a' typed (97), KeyPress sets 65, so 'A' is inserted here and the typed 'a' is
    // suppressed.
    if (keyAscii != typed) {
        t.insertCharacter(static_cast<char16_t>(keyAscii));
        return true;
    }
    return false;
}

int16_t mouseButtonMask(Qt::MouseButtons buttons) {
    // Buttons combine: left and right held together give 3.
    int16_t mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

} // namespace controls
