#pragma once
// A text that enters the edit box of a text entry control whole, rather than as keystrokes the
// keystroke filter judges one by one, goes in only as it could be pasted: from the clipboard or
// the selection (EditClipboard.h), dropped from another window or program, or committed by an
// input method. Under a mask it goes in whole when every character passes the mask as if typed
// at its place (filterPaste); otherwise nothing of it goes in, the beep sounds and the text stays
// as it was, so no Change is raised. Without a mask the edit box takes it as it takes a paste.

#include <QString>

#include "controls/support/TextRules.h"

class QDropEvent;
class QInputMethodEvent;
class QLineEdit;

namespace controls {

// A drop onto the edit box, judged where it lands: taken, it goes on to the edit box's own drop
// with the text as the rule turned it (upper case under ">"); refused, it is ignored, so that a
// program that offered to move the text keeps it. Answers whether the edit box's own handling of
// the event is to stop.
bool dropUnderRules(QLineEdit *edit, QDropEvent &event, const KeystrokeRules &rules,
                    int lengthLimit);

// An input method's events to one edit box. A composition begins by taking the selection out
// of the text as soon as it shows; under a mask the selection stays until the commit replaces
// it, so that a refused commit leaves the text whole.
class InputMethodGate {
public:
    // Judges the event before the edit box takes it: its commit goes in under the paste rule,
    // over what it replaces, or is taken out of the event (with the beep), which then only ends
    // or goes on with the composition shown.
    void judge(QLineEdit *edit, QInputMethodEvent &event, const KeystrokeRules &rules,
               int lengthLimit);
    // The edit box has lost the focus: a composition not committed by then has ended.
    void reset() { *this = InputMethodGate(); }

private:
    bool composing_ = false;
    // The selection the composition replaces, and the text it was made in.
    QString originText_;
    int originStart_ = 0;
    int originLength_ = 0;
};

} // namespace controls
