/*
 * Gives the shell's dialogs twip placement, a form-persistence control named after the dialog, and
 * F1 help routed through the window links. The constructor names the dialog and the control and
 * binds F1. A subclass then calls setUpPersistence to fill in the control's settings.
 */
#include "shell/ShellDialog.h"

#include <QShortcut>

#include "controls/QS3_Form/QSForm.h"
#include "platform/ui/Twips.h"
#include "shell/CommandFailure.h"

namespace shell {

void PlaceTwips(QWidget *widget, int left, int top, int width, int height) {
    widget->setGeometry(vx::ui::TwipsToPixels(left), vx::ui::TwipsToPixels(top),
                        vx::ui::TwipsToPixels(width), vx::ui::TwipsToPixels(height));
}

void MoveTwips(QWidget *widget, int left, int top) {
    widget->move(vx::ui::TwipsToPixels(left), vx::ui::TwipsToPixels(top));
}

ShellDialog::ShellDialog(const ShellWindowLinks &links, const char *formName, Qt::WindowFlags flags)
    : QDialog(links.owner, flags), links_(links), qsfrm_(new QSForm(this)) {
    // The form name also names the help page that F1 asks for in showWindowHelp.
    setObjectName(QString::fromLatin1(formName));
    qsfrm_->setObjectName(QStringLiteral("qsfrm"));
    // The section is read from the object name, so setObjectName must come first.
    qsfrm_->SectionName(objectName());
    // F1 anywhere in the window shows help contents and goes no further.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // With window context, F1 fires wherever the focus is inside this dialog, but not in other
    // windows.
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { showWindowHelp(); });
}

void ShellDialog::setUpPersistence(int height_tw, int width_tw, controls::HelpLineTarget *helpLine,
                                   const std::string &pathToWindowPositionsINI,
                                   bool startAtLastPosition) {
    qsfrm_->DefaultHeight(height_tw);
    qsfrm_->DefaultPosition(QSForm::CentreOverParent);
    qsfrm_->DefaultWidth(width_tw);
    qsfrm_->DefaultWindowState(QSForm::Normal);
    qsfrm_->EnableEscape(true);
    if (helpLine)
        qsfrm_->HelpLine(helpLine);
    qsfrm_->MoveCursorToDefault(false);
    qsfrm_->PathToWindowPositionsINI(QString::fromStdString(pathToWindowPositionsINI));
    qsfrm_->StartAtLastSize(false);
    qsfrm_->StartAtLastPosition(startAtLastPosition);
}

void ShellDialog::showWindowHelp() {
    // The window's own page is shown when that link is given, otherwise the contents. With neither
    // link given, F1 does nothing.
    RunWindowCommand("Help", [this] {
        if (links_.showWindowHelp)
            links_.showWindowHelp(objectName().toStdString());
        else if (links_.showHelpContents)
            links_.showHelpContents();
    });
}

void ShellDialog::showHelpContents() {
    RunWindowCommand("Help contents", [this] {
        if (links_.showHelpContents)
            links_.showHelpContents();
    });
}

} // namespace shell
