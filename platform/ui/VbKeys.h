#pragma once
#include <Qt>

class QKeyEvent;

// Key codes and shift masks of the keyboard events the controls and forms handle (the
// virtual-key numbering of the original layouts), and the state of a key at this moment.
namespace vx::ui {

enum VbKey : int {
    vbKeyLButton = 1,
    vbKeyRButton = 2,
    vbKeyCancel = 3,
    vbKeyMButton = 4,
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyClear = 12,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeySelect = 41,
    vbKeyPrint = 42,
    vbKeyExecute = 43,
    vbKeySnapshot = 44,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyHelp = 47,
    vbKey0 = 48,
    vbKey9 = 57,
    vbKeyA = 65,
    vbKeyZ = 90,
    vbKeyLWin = 91,
    vbKeyApps = 93,
    vbKeyNumpad0 = 96,
    vbKeyNumpad9 = 105,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySeparator = 108,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF24 = 135,
    vbKeyNumlock = 144,
    vbKeyScrollLock = 145,
    vbKeyLShift = 160,
    vbKeyRShift = 161,
    vbKeyLControl = 162,
    vbKeyRControl = 163,
    vbKeyLMenu = 164,
    vbKeyRMenu = 165,
    vbKeyOemSemicolon = 186,
    vbKeyOemPlus = 187,
    vbKeyOemComma = 188,
    vbKeyOemMinus = 189,
    vbKeyOemPeriod = 190,
    vbKeyOemSlash = 191,
    vbKeyOemTilde = 192,
    vbKeyOemOpenBracket = 219,
    vbKeyOemBackslash = 220,
    vbKeyOemCloseBracket = 221,
    vbKeyOemQuote = 222,
};

// Shift mask of KeyDown/KeyUp/MouseDown.
enum VbShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The key code of a Qt key (0 for a key with no code). Keypad keys give the numeric pad codes
// when the event carries the keypad modifier; shifted symbols give the code of their key on a
// US keyboard ("!" -> the code of "1").
int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int VbKeyCode(const QKeyEvent &event);

// Shift mask of the modifiers (Shift 1, Ctrl 2, Alt 4).
int VbShiftState(Qt::KeyboardModifiers modifiers);

// The character code a KeyPress handler receives: the control codes for Backspace, Tab,
// Enter and Escape, Ctrl+letter as 1 to 26, otherwise the typed character (codes above 255
// give "?"); 0 when the key types nothing.
int VbKeyAscii(const QKeyEvent &event);

// True while the key (or mouse button) with this code is held down. Modifier keys and mouse
// buttons are asked of the windowing system; other keys are known from the key events the
// application has received since the key-state watch was installed.
bool IsVbKeyDown(int vbKey);

// Starts watching key events for IsVbKeyDown. Idempotent; needs a QGuiApplication. Called by
// IsVbKeyDown itself on first use, and by the program at start so that no key is missed.
void InstallKeyStateWatch();

} // namespace vx::ui
