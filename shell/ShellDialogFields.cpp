/*
 * Builds the labelled fields of the shell's dialogs: captions, text boxes and buttons placed in
 * twips, and the job number and description pair that AddJobFields lays out and chains in tab
 * order. JobFields then moves the two texts between the boxes and the application object. Show
 * fills the boxes from it, and Store writes the box texts back.
 */
#include "shell/ShellDialogFields.h"

#include <QFont>
#include <QPushButton>

#include "common/ui/HostedControlFocus.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "shell/ShellDialog.h"
#include "shell/clsTovrin.h"

namespace shell {

namespace {
constexpr uint32_t kButtonTextColor = 0x80000012u;
// 1215 by 375 twips is the size of every button that AddButton makes.
constexpr int kButtonWidth_tw = 1215;
constexpr int kButtonHeight_tw = 375;
} // namespace

QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QS2Label *AddCaption(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height) {
    auto *label = new QS2Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->Font(DialogFont());
    label->Caption(caption);
    // A width of 0 (the default) leaves the size to AutoSize and only places the top-left corner;
    // height is then ignored.
    if (width > 0) {
        PlaceTwips(label, left, top, width, height);
    } else {
        // Font and caption are set before AutoSize, which sizes the label to them.
        label->AutoSize(true);
        MoveTwips(label, left, top);
    }
    return label;
}

QSTextBox *AddTextBox(QWidget *parent, const char *name, const QString &helpText,
                      controls::HelpLineTarget *helpLine, int left, int top, int width,
                      int height) {
    auto *box = new QSTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->Font(DialogFont());
    box->ForeColor(kButtonTextColor);
    box->HelpLine(helpLine);
    box->HelpText(helpText);
    PlaceTwips(box, left, top, width, height);
    common_ui::ShowFocusColour(box);
    return box;
}

QPushButton *AddButton(QWidget *parent, const char *name, const QString &caption, int left,
                       int top) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Both flags are turned off because a QDialog presses, on Enter, an auto-default button that
    // has the focus, or else its default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    PlaceTwips(button, left, top, kButtonWidth_tw, kButtonHeight_tw);
    return button;
}

JobFields AddJobFields(QWidget *parent, controls::HelpLineTarget *helpLine,
                       const JobFieldsPlaces &places, QWidget *after) {
    const TwipsRect &n = places.numberCaptionAt, &nb = places.numberAt;
    const TwipsRect &d = places.descriptionCaptionAt, &db = places.descriptionAt;
    JobFields fields;
    fields.lblNumber =
        AddCaption(parent, "lblNumber", places.numberCaption, n.left, n.top, n.width, n.height);
    fields.txtNumber = AddTextBox(
        parent, "txtNumber", QStringLiteral("Enter the job number to appear on the report header"),
        helpLine, nb.left, nb.top, nb.width, nb.height);
    fields.lblDescription = AddCaption(parent, "lblDescription", places.descriptionCaption, d.left,
                                       d.top, d.width, d.height);
    fields.txtDescription =
        AddTextBox(parent, "txtDescription",
                   QStringLiteral("Enter the job description to appear on the report header"),
                   helpLine, db.left, db.top, db.width, db.height);
    // Without after, the number caption keeps the place in the chain that creation order gave it.
    if (after)
        QWidget::setTabOrder(after, fields.lblNumber);
    // Each link puts a caption straight in front of its box: number caption, number box,
    // description caption, description box.
    QWidget::setTabOrder(fields.lblNumber, fields.txtNumber);
    QWidget::setTabOrder(fields.txtNumber, fields.lblDescription);
    QWidget::setTabOrder(fields.lblDescription, fields.txtDescription);
    return fields;
}

void JobFields::Show(const clsTovrin &tovrin) const {
    // Show and Store use the same two properties, so calling Show and then Store with no edits
    // writes the values back unchanged.
    txtNumber->Text(QString::fromStdString(tovrin.JobNumber()));
    txtDescription->Text(QString::fromStdString(tovrin.JobDescription()));
}

void JobFields::Store(clsTovrin &tovrin) const {
    tovrin.JobNumber(txtNumber->Text().toStdString());
    tovrin.JobDescription(txtDescription->Text().toStdString());
}

} // namespace shell
