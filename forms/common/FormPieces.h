#pragma once
// The pieces the design forms are built from, placed in twips: captions (the label control),
// text and combo boxes, option buttons and check boxes, plain buttons, the borderless groups
// that keep each set of option buttons apart, and the titled frames of the expert form.

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/Variant.h"

class QPushButton;
class QS2CheckBox;
class QS2Label;
class QS2OptionButton;
class QSComboBox;
class QSTextBox;
class QWidget;

namespace forms {

// A caption sized to its text at (left, top), transparent over its container.
QS2Label *AddLabel(QWidget *parent, const char *name, const QString &caption, int left, int top);
QSTextBox *AddText(QWidget *parent, const char *name, int left, int top, int width, int height);
// style: QSComboBox::StyleDropdownList or StyleDropdownCombo.
QSComboBox *AddCombo(QWidget *parent, const char *name, int style, int left, int top, int width);
QS2OptionButton *AddOption(QWidget *parent, const char *name, const QString &caption, int left,
                           int top, int width);
QS2CheckBox *AddCheck(QWidget *parent, const char *name, const QString &caption, int left, int top,
                      int width);
QPushButton *AddCommand(QWidget *parent, const char *name, const QString &caption, int left,
                        int top, int width, int height);
// A borderless container: the option buttons placed on it are one group.
QWidget *AddGroup(QWidget *parent, int left, int top, int width, int height);
// A frame without caption at the given place; its title (a bold label or check box placed at
// the top edge by the caller) covers the line. Controls are placed within the frame.
QWidget *AddFrame(QWidget *parent, const char *name, int left, int top, int width, int height);
// A frame's title: a bold caption over the frame's top edge, its access key leading to the
// first control placed in the frame after it.
QS2Label *AddFrameTitle(QWidget *frame, const char *name, const QString &caption);
// Puts a patch of the container's background under a caption that sits on a frame's line, a
// few pixels wider than the caption on each side, so that the line stops short of its text
// wherever the caption moves or grows. The patch lies over the line and under the caption.
void KeepFrameLineClear(QWidget *caption);
// Keeps a caption whole beside the box it names, in the font the window draws it in (wider than
// the one the twip places were drawn for): the caption moves left, never closer than two pixels
// to its parent's left edge; what room is still missing the box and the controls that follow it
// make by moving right.
// gap: pixels kept free between caption and box.
void KeepCaptionClear(QWidget *caption, QWidget *box, std::initializer_list<QWidget *> followers,
                      int gap = 0);

} // namespace forms

namespace forms {
// Opens or closes the controls: a hosted control through its own Enabled (a text box greys its
// edit box, a label its caption), a plain widget through the widget's.
template <class... Controls> void Enable(bool enabled, Controls *...controls) {
    auto one = [enabled](auto *control) {
        if constexpr (requires { control->Enabled(enabled); })
            control->Enabled(enabled);
        else
            control->setEnabled(enabled);
    };
    (one(controls), ...);
}
} // namespace forms

namespace forms {
// The number a box holds for the forms (vx::EnteredNumber): the number at the start of its text,
// 0 for an empty box, NaN for a text that is no number, so the box's check refuses it.
double BoxNumber(const QString &text);
// The same number, in single precision.
float BoxSingle(const QSTextBox *box);

// A number field of a form's field table is a text box or a combo box: these give it its value
// (through NumericValue and the control's format) and read its number and its text, whichever
// it is. Any other control is left alone and reads as empty.
void ShowNumber(QWidget *control, const vx::Variant &value);
vx::Variant NumberIn(const QWidget *control);
std::string TextIn(const QWidget *control);
} // namespace forms

class QListWidget;

namespace forms {
// The Click of a list box: a change of the current entry (by the user or the program) and a
// mouse click on the entry that is already current. Entries are "no selection" (-1) too.
void OnListClick(QListWidget *list, std::function<void()> click);
// Leaves no entry of the list chosen, and keeps it so when the list takes the focus (a list
// view otherwise makes its first entry current on the focus): a stored profile or gauge the
// profile data lack shows nothing chosen until the user chooses.
void ChooseNoEntry(QListWidget *list);
// Whether the list has an entry with exactly this text: a design's stored profile the profile
// data lack has none in the profile list.
bool ListHolds(const QListWidget *list, const std::string &text);
} // namespace forms
