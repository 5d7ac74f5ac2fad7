#pragma once
// The clipboard in the edit box of a text entry control. Copy, cut and undo are the edit box's
// own and work under any mask; a paste is a value path of its own, which a keystroke filter
// never sees, so it goes through the paste rule of the field's mask wherever it comes from:
// Ctrl+V, Shift+Insert or the context menu.

#include <QClipboard>
#include <cstdint>
#include <functional>

#include "controls/support/TextRules.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPoint;

namespace controls {

enum class ClipboardKey { None, Copy, Cut, Paste, Undo };

// The clipboard command a key stands for on this desktop (Ctrl+C and Ctrl+Insert copy, and so
// on); None for any other key.
ClipboardKey clipboardKey(const QKeyEvent &event);

// Offers a clipboard key to the host as any other key: its character (Ctrl+V is 22) goes to
// raiseKeyPress unfiltered. Answers whether the host let the key go on: a cleared character,
// or for a key without one (Shift+Insert) a key code the host cleared on key-down, stops it.
bool offerClipboardKey(int16_t keyCode, int16_t keyAscii,
                       const std::function<void(int16_t &)> &raiseKeyPress);

// Pastes the clipboard's text at the caret of edit, over its selection, under the field's
// rules (filterPaste): a refused paste changes nothing and sounds the beep, as a refused
// character does. A read-only edit box takes nothing.
void pasteUnderRules(QLineEdit *edit, const KeystrokeRules &rules, int lengthLimit,
                     QClipboard::Mode mode = QClipboard::Clipboard);

// The middle button pastes the selection of the desktops that have one: under a mask that
// paste too goes through pasteUnderRules. Answers whether it took the mouse event.
bool pasteSelectionOnMiddleClick(QLineEdit *edit, const QMouseEvent &event,
                                 const KeystrokeRules &rules, int lengthLimit);

// Whether an item of the edit box's standard context menu is its Paste.
bool isPasteAction(const QAction &action);

// Shows the edit box's standard context menu at globalPos, its Paste item calling paste.
void showEditContextMenu(QLineEdit *edit, const QPoint &globalPos, std::function<void()> paste);

} // namespace controls
