#pragma once
// Small pieces of the key and mouse handling the text entry controls share.

#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>

#include "controls/support/EditClipboard.h"

class QEvent;
class QKeyEvent;

namespace controls {

// Tab and Shift+Tab (which Qt reports as Backtab).
bool isTabKey(const QKeyEvent &event);

// The shift state offered with an intercepted Tab: Shift 1 plus Ctrl 2; Alt is not reported.
int16_t tabShiftState(Qt::KeyboardModifiers modifiers);

// How a text entry control's keyboard hands a key press to its host, as KeyDown and KeyPress
// events whose handlers may change or clear the key code and the character.
struct KeyTranslation {
    // Without interception Tab is the form's alone; with it the host may keep the focus in the
    // control by clearing the key code.
    bool interceptTabs = false;
    std::function<void(int16_t &keyCode, int16_t &shift)> keyDown;
    std::function<void(int16_t &keyAscii)> keyPress;
    // Whether the edit that got the key still takes it: a host may switch the control's style
    // inside a handler. Empty: always.
    std::function<bool()> stillReceiving;
    // The control's own handling of copy, cut, paste and undo, answering as translateKeyPress
    // does; no answer (or none set) where the edit's own handling serves.
    std::function<std::optional<bool>(ClipboardKey key, int16_t keyCode, int16_t keyAscii)>
        clipboardKey;
    // A character the keystroke filter or the host changed goes in instead of the typed one.
    std::function<void(char16_t character)> insertCharacter;
};

// Runs a key press through the host's KeyDown and KeyPress. True when the edit's own handling
// of the key is to stop: a cleared key code or character, a changed character (inserted here),
// or an edit that no longer takes the key.
bool translateKeyPress(const QKeyEvent &event, const KeyTranslation &translation);

// Whether an event brings text into an edit box: a key, a drop or an input method's text. One
// whose handling failed is dropped rather than let through unchecked.
bool bringsText(const QEvent &event);

// The button mask of mouse events: left 1, right 2, middle 4.
int16_t mouseButtonMask(Qt::MouseButtons buttons);

} // namespace controls
