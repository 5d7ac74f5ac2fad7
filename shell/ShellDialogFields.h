#pragma once
// The pieces the shell's dialogs build their fields from: a caption label naming a box, a text
// box with its help text and the focus colour, and a plain command button.

#include <QFont>
#include <QString>

class QS2Label;
class QPushButton;
class QSTextBox;
class QWidget;

namespace controls {
class HelpLineTarget;
}

namespace shell {

// The dialogs' font, "MS Sans Serif" 8.25.
QFont DialogFont();

// A caption label at (left, top) twips; auto-sized when width is 0. Its access key and a click
// move the focus on to the control after it in the tab chain, so callers put it just in front
// of the box it names.
QS2Label *AddCaption(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width = 0, int height = 0);

// A text box with its help text in the help line and the light-yellow focus colour.
QSTextBox *AddTextBox(QWidget *parent, const char *name, const QString &helpText,
                      controls::HelpLineTarget *helpLine, int left, int top, int width, int height);

// A command button that Enter does not press.
QPushButton *AddButton(QWidget *parent, const char *name, const QString &caption, int left,
                       int top);

} // namespace shell
