#pragma once
// The pieces the shell's dialogs build their fields from: a caption label naming a box, a text
// box with its help text and the focus colour, and a plain command button.

#include <QFont>
#include <QString>

class QS2Label;
class QPushButton;
class QSTextBox;
class QWidget;
class clsTovrin;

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

// A place in twips.
struct TwipsRect {
    int left, top, width, height;
};

// The job number and description of the report headers, as the job details dialog and the
// report chooser both ask for them: each box with its caption, name and help text, filled from
// and stored into the settings through the application object.
struct JobFields {
    QS2Label *lblNumber = nullptr;
    QSTextBox *txtNumber = nullptr;
    QS2Label *lblDescription = nullptr;
    QSTextBox *txtDescription = nullptr;

    void Show(const clsTovrin &tovrin) const;
    void Store(clsTovrin &tovrin) const;
};
struct JobFieldsPlaces {
    QString numberCaption;
    TwipsRect numberCaptionAt, numberAt;
    QString descriptionCaption;
    TwipsRect descriptionCaptionAt, descriptionAt;
};
// Adds the four to the dialog, each caption just in front of its box in the tab chain and the
// chain continued from `after` when given.
JobFields AddJobFields(QWidget *parent, controls::HelpLineTarget *helpLine,
                       const JobFieldsPlaces &places, QWidget *after = nullptr);

} // namespace shell
