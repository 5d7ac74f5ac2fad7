#pragma once
// The client details dialog: the user's own company name, address, telephone, fax and e-mail,
// saved to Client.DAT on OK.

#include <array>

#include "shell/ShellDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QSTextBox;
class clsTovrin;

class frmClient : public shell::ShellDialog {
public:
    frmClient(clsTovrin &tovrin, const shell::ShellWindowLinks &links);

    // True once OK has stored and saved the details.
    bool Updated() const { return updated_; }
    void Updated(bool value) { updated_ = value; }

    QSTextBox *txtName() const { return txtName_; }
    QSTextBox *txtAdd(int line) const { return txtAdd_[line - 1]; } // 1 to 4
    QSTextBox *txtTel() const { return txtTel_; }
    QSTextBox *txtFax() const { return txtFax_; }
    QSTextBox *txtEmail() const { return txtEmail_; }
    QPushButton *cmdOK() const { return cmdOK_; }
    QPushButton *cmdCancel() const { return cmdCancel_; }

private:
    void okClicked();
    void cancelClicked();

    clsTovrin &tovrin_;
    bool updated_ = false;
    QSTextBox *txtName_;
    QFrame *picAddress_;
    std::array<QSTextBox *, 4> txtAdd_{};
    QSTextBox *txtTel_;
    QSTextBox *txtFax_;
    QSTextBox *txtEmail_;
    QPushButton *cmdOK_;
    QPushButton *cmdCancel_;
};
