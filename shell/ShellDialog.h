#pragma once
// The frame shared by the shell's small windows: the form persistence control "qsfrm", which
// restores and saves the window's place and resets the help line when the window closes, F1
// for help contents, and twip placement.

#include <QDialog>
#include <string>

#include "shell/ShellWindowLinks.h"

class QSForm;

namespace shell {

// Places a widget by a layout written in twips.
void PlaceTwips(QWidget *widget, int left, int top, int width, int height);
void MoveTwips(QWidget *widget, int left, int top);

class ShellDialog : public QDialog {
public:
    ShellDialog(const ShellWindowLinks &links, const char *formName, Qt::WindowFlags flags);

    QSForm *qsfrm() const { return qsfrm_; }
    const ShellWindowLinks &links() const { return links_; }

protected:
    // The load handling's settings of the form persistence control, in the control's order:
    // the window's size in twips, centred over its parent, normal state, Escape closes, the
    // help line when given, no pointer move, the positions file, never the last size.
    void setUpPersistence(int height_tw, int width_tw, controls::HelpLineTarget *helpLine,
                          const std::string &pathToWindowPositionsINI, bool startAtLastPosition);

private:
    void showHelpContents();
    // F1: the window's own help page.
    void showWindowHelp();

    ShellWindowLinks links_;
    QSForm *qsfrm_;
};

} // namespace shell
