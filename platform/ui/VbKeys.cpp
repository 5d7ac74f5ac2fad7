/*
 * Translates Qt key events into the layouts' key codes, shift masks and typed character codes, and
 * answers whether a key is held. IsVbKeyDown asks the windowing system directly about modifiers
 * and mouse buttons. For every other key it reads a set kept by one application-wide event filter
 * from presses and releases. That filter is created on first need and reached through one
 * function-local pointer, so an application carries at most one. The filter maps keys through
 * VbKeyCode too, so a key with no code is never tracked.
 */
#include "platform/ui/VbKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <set>

namespace vx::ui {

namespace {

// Used only when the event carries the keypad modifier; 0 means "not a pad key" so the caller
// falls back to the main table. Example: Key_7 from the pad gives 96 + 7 = 103. Both comma and
// period give the decimal key, so either pad separator is covered.
int KeypadCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vbKeyNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return vbKeyMultiply;
    case Qt::Key_Plus:
        return vbKeyAdd;
    case Qt::Key_Minus:
        return vbKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vbKeyDecimal;
    case Qt::Key_Slash:
        return vbKeyDivide;
    // Enter on the pad has no pad code of its own and gives the Return code, as in the main table.
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return vbKeyReturn;
    default:
        return 0;
    }
}

// Watches key presses and releases of the whole application. Key releases that happen while
// another program has the keyboard never arrive, so the set is cleared whenever the
// application loses the keyboard.
class KeyStateWatch : public QObject {
public:
    // The application is the parent (see InstallKeyStateWatch), so the watch is deleted with it
    // and Watch() then reads null.
    explicit KeyStateWatch(QObject *parent) : QObject(parent) {}
    // Codes currently held. Being a set, a second press of a held key adds nothing, and a release
    // of a key never seen pressed erases nothing.
    std::set<int> down;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeat events are skipped, so a held key's repeats, even when they arrive as
            // release-press pairs, never take it out of the set.
            if (!key->isAutoRepeat()) {
                const int code = VbKeyCode(*key);
                // Keys with no code (0) are not tracked, so IsVbKeyDown(0) stays false.
                if (code != 0) {
                    if (event->type() == QEvent::KeyPress)
                        down.insert(code);
                    else
                        down.erase(code);
                }
            }
            break;
        }
        // This event is sent to the application object, which is why the filter is installed there
        // rather than on a window.
        case QEvent::ApplicationStateChange:
            if (QGuiApplication::applicationState() != Qt::ApplicationActive)
                down.clear();
            break;
        default:
            break;
        }
        // Returns the base result (false), so the filter only observes: every event still reaches
        // its target.
        return QObject::eventFilter(watched, event);
    }
};

// A QPointer turns null when the watch dies with its application, which lets InstallKeyStateWatch
// put a new one on a later application.
QPointer<KeyStateWatch> &Watch() {
    static QPointer<KeyStateWatch> watch;
    return watch;
}

} // namespace

int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Checked first because Qt reports pad keys with the same keys as the main keyboard: Key_5 is
    // 53 from the main row but 101 from the pad. A pad key with no pad code falls through to the
    // main table.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = KeypadCode(qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vbKey0 + (qtKey - Qt::Key_0);
    // F1 to F24 are consecutive in both numberings: Key_F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    // Shift+Tab reaches Qt as Backtab; the layouts see the Tab key with Shift in the mask.
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Clear:
        return vbKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
    // Both Alt keys map to the one Menu code.
    case Qt::Key_AltGr:
        return vbKeyMenu;
    case Qt::Key_Pause:
        return vbKeyPause;
    case Qt::Key_CapsLock:
        return vbKeyCapital;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Select:
        return vbKeySelect;
    case Qt::Key_Print:
        return vbKeySnapshot;
    case Qt::Key_Execute:
        return vbKeyExecute;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_Help:
        return vbKeyHelp;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return vbKeyLWin;
    case Qt::Key_Menu:
        return vbKeyApps;
    case Qt::Key_NumLock:
        return vbKeyNumlock;
    case Qt::Key_ScrollLock:
        return vbKeyScrollLock;
    // Shifted digits of a US keyboard report the symbol; the key is the digit's.
    case Qt::Key_ParenRight:
        return vbKey0;
    case Qt::Key_Exclam:
        return vbKey0 + 1;
    case Qt::Key_At:
        return vbKey0 + 2;
    case Qt::Key_NumberSign:
        return vbKey0 + 3;
    case Qt::Key_Dollar:
        return vbKey0 + 4;
    case Qt::Key_Percent:
        return vbKey0 + 5;
    case Qt::Key_AsciiCircum:
        return vbKey0 + 6;
    case Qt::Key_Ampersand:
        return vbKey0 + 7;
    // Only reached without the keypad modifier, since the pad asterisk returns earlier, so here it
    // is Shift+8.
    case Qt::Key_Asterisk:
        return vbKey0 + 8;
    case Qt::Key_ParenLeft:
        return vbKey0 + 9;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return vbKeyOemSemicolon;
    case Qt::Key_Equal:
    // Without the keypad modifier, plus is the shifted "=" key.
    case Qt::Key_Plus:
        return vbKeyOemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vbKeyOemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vbKeyOemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return vbKeyOemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return vbKeyOemSlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return vbKeyOemTilde;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return vbKeyOemOpenBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vbKeyOemBackslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return vbKeyOemCloseBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return vbKeyOemQuote;
    default:
        return 0;
    }
}

int VbKeyCode(const QKeyEvent &event) {
    return VbKeyCode(event.key(), event.modifiers());
}

// Meta is not part of the mask; Shift+Alt gives 1 | 4 = 5.
int VbShiftState(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= vbShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= vbCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= vbAltMask;
    return mask;
}

int VbKeyAscii(const QKeyEvent &event) {
    // These keys give their control codes whatever the modifiers, ahead of the Ctrl+letter test.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const int key = event.key();
    // Ctrl+C gives Key_C - Key_A + 1 = 3, whatever text the platform put in the event.
    if (event.modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    // Keys that type nothing, such as arrows and function keys, give 0.
    if (text.isEmpty())
        return 0;
    // Only the first code point counts. A character above 255, such as U+20AC, gives "?", while
    // "é" (233) passes as itself.
    const char32_t ch = text.toUcs4().value(0);
    return ch < 256 ? static_cast<int>(ch) : '?';
}

void InstallKeyStateWatch() {
    // Without an application there is nothing to filter, and a live watch makes the call a no-op.
    auto *app = QCoreApplication::instance();
    if (!app || Watch())
        return;
    // The application owns the watch. Watch() is set only after the filter is installed.
    auto *watch = new KeyStateWatch(app);
    app->installEventFilter(watch);
    Watch() = watch;
}

bool IsVbKeyDown(int vbKey) {
    if (!QCoreApplication::instance())
        return false;
    // Read live from the windowing system, not from events, so modifiers and buttons pressed
    // before any watch existed are still reported.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (vbKey) {
    case vbKeyLButton:
        return buttons.testFlag(Qt::LeftButton);
    case vbKeyRButton:
        return buttons.testFlag(Qt::RightButton);
    case vbKeyMButton:
        return buttons.testFlag(Qt::MiddleButton);
    case vbKeyShift:
    // Left and right variants are not told apart: vbKeyLShift is true while either Shift key is
    // down.
    case vbKeyLShift:
    case vbKeyRShift:
        return mods.testFlag(Qt::ShiftModifier);
    case vbKeyControl:
    case vbKeyLControl:
    case vbKeyRControl:
        return mods.testFlag(Qt::ControlModifier);
    case vbKeyMenu:
    case vbKeyLMenu:
    case vbKeyRMenu:
        return mods.testFlag(Qt::AltModifier);
    default:
        break;
    }
    // A key pressed before this first install is not in the set, so it reads false until it is
    // pressed again.
    InstallKeyStateWatch();
    return Watch() && Watch()->down.count(vbKey) > 0;
}

} // namespace vx::ui
