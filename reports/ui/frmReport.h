#pragma once
// The report chooser: the report to produce and the job number and description every report
// header shows. OK stores the three (the job details in the application settings, the report
// as the catalogue's chosen report); Cancel, Esc and the close box store nothing.

#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

class QPushButton;
class QSComboBox;
class QSTextBox;
class clsReports;
class clsTovrin;

class frmReport : public shell::ShellDialog {
public:
    frmReport(clsReports &catalogue, clsTovrin &tovrin, const shell::ShellWindowLinks &links);

    // True only once OK has stored the choice.
    bool Successful() const { return successful_; }
    void Successful(bool value) { successful_ = value; }

    QSComboBox *cboChosenReport() const { return cboChosenReport_; }
    QSTextBox *txtNumber() const { return job_.txtNumber; }
    QSTextBox *txtDescription() const { return job_.txtDescription; }
    QPushButton *cmdOK() const { return cmdOK_; }
    QPushButton *cmdCancel() const { return cmdCancel_; }

private:
    void okClicked();
    // OK needs a chosen report: a stored choice of no report opens the list with no selection.
    void enableOK();

    clsReports &catalogue_;
    clsTovrin &tovrin_;
    bool successful_ = false;
    QSComboBox *cboChosenReport_;
    shell::JobFields job_;
    QPushButton *cmdOK_;
    QPushButton *cmdCancel_;
};

namespace reports_ui {

// Shows a new chooser modally and lets pending window events run once it has closed; true when
// it was closed with OK.
bool GetReportDetails(clsReports &catalogue, clsTovrin &tovrin,
                      const shell::ShellWindowLinks &links);

} // namespace reports_ui
