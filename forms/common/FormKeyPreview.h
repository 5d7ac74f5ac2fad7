#pragma once
// A form's first look at every key pressed inside it (key preview). Qt hands a key to the
// shortcuts of the whole main window before any widget sees it, and the menu bar's titles are
// such shortcuts: without this, Alt+H in a form opens the Help menu even when the form has a
// caption "Widt&h:" of its own or passes Alt+H on to the plan preview. Installed on a form,
// the preview watches the form and every widget in it (also those added later) and, in order:
//   1. asks the form's own key handler about the key (KeyDown; a key code set to 0 is used up);
//   2. gives the access key of one of the form's own shown and enabled captions to that caption
//      (a caption's access key moves the focus on to its field, a button's presses it);
//   3. lets every other key go on to the focused control and the main window's menus.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

namespace forms {

class FormKeyPreview : public QObject {
public:
    // The form's key handler: KeyCode and Shift as the key-down event gives them (Shift bits 1
    // Shift, 2 Ctrl, 4 Alt); KeyCode set to 0 when the form used the key.
    using KeyDown = std::function<void(int16_t &KeyCode, int16_t Shift)>;
    // Whether KeyDown would use the key, asked before the main window may take it as a
    // shortcut.
    using Takes = std::function<bool(int16_t KeyCode, int16_t Shift)>;

    // Owned by the form; what names the handler in the log when it fails.
    FormKeyPreview(QWidget *form, Takes takes, KeyDown keyDown, const char *what);

    // The form's own shown and enabled widget whose caption has the access key of this key
    // press (a label with a field to move to, or a button); nullptr when none has.
    static QWidget *AccessKeyOwner(QWidget *form, const QKeyEvent &key);
    // Does what the caption's access key does: a label moves the focus on to its field, a
    // check box or option button takes the focus and is clicked, a command button is pressed.
    static void UseAccessKey(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);

    QWidget *form_;
    // The key press last offered to the form and the widget it was delivered to.
    const QEvent *offered_ = nullptr;
    QPointer<QWidget> offeredTo_;
    Takes takes_;
    KeyDown keyDown_;
    const char *what_;
};

} // namespace forms
