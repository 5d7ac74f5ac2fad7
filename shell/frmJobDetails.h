#pragma once
// The job details dialog: the job number and description of the report headers, kept in the
// settings file.

#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

class QPushButton;
class QSTextBox;
class clsTovrin;

class frmJobDetails : public shell::ShellDialog {
public:
    frmJobDetails(clsTovrin &tovrin, const shell::ShellWindowLinks &links);

    // True once OK has stored the values.
    bool Updated() const { return updated_; }
    void Updated(bool value) { updated_ = value; }

    QSTextBox *txtNumber() const { return job_.txtNumber; }
    QSTextBox *txtDescription() const { return job_.txtDescription; }
    QPushButton *cmdOK() const { return cmdOK_; }
    QPushButton *cmdCancel() const { return cmdCancel_; }

private:
    void okClicked();

    clsTovrin &tovrin_;
    bool updated_ = false;
    shell::JobFields job_;
    QPushButton *cmdOK_;
    QPushButton *cmdCancel_;
};
