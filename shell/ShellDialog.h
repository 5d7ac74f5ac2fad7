#pragma once
// The frame shared by the shell's small windows: the window-position keeper ("qsfrm") set up
// when the window loads and told when it closes, F1 for help contents, and twip placement.

#include <QDialog>
#include <string>

#include "FormPersistence.h"
#include "ShellWindowLinks.h"

namespace shell {

// Places a widget by a layout written in twips.
void PlaceTwips(QWidget *widget, int left, int top, int width, int height);
void MoveTwips(QWidget *widget, int left, int top);

class ShellDialog : public QDialog {
public:
    ShellDialog(const ShellWindowLinks &links, const char *formName, Qt::WindowFlags flags);

    FormPersistence &qsfrm() const { return *qsfrm_; }
    const ShellWindowLinks &links() const { return links_; }

    void done(int result) override;

protected:
    // The load handling's hand-over to the keeper; sizes are the window's in twips.
    void setUpPersistence(FormPersistenceSettings settings);
    void showEvent(QShowEvent *event) override;

private:
    void showHelpContents();

    ShellWindowLinks links_;
    FormPersistence *qsfrm_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace shell
