/*
 * Builds the fixed-size report chooser from twips, fills the list with the catalogue's two report
 * names, shows the stored job details, then selects the catalogue's stored report. The list's
 * selection decides whether OK is enabled. OK runs inside the shell's command wrapper and stores
 * the job fields and the chosen item's data, in that order. Only then does it mark the dialog
 * successful and accept. GetReportDetails runs one dialog modally and returns that flag.
 */
#include "reports/ui/frmReport.h"

#include <QApplication>
#include <QPushButton>

#include "common/ui/HostedControlFocus.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "platform/ui/Twips.h"
#include "reports/print/clsReports.h"
#include "shell/CommandFailure.h"
#include "shell/ShellDialogFields.h"
#include "shell/clsTovrin.h"

namespace {
// The dialog's size in twips. It is converted to pixels for the fixed size and also passed to
// setUpPersistence as the height and width to store.
constexpr int kWidth_tw = 6540;
constexpr int kHeight_tw = 945;
constexpr int kDropDownList = 2;
} // namespace

frmReport::frmReport(clsReports &catalogue, clsTovrin &tovrin, const shell::ShellWindowLinks &links)
    : ShellDialog(links, "frmReport", Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      catalogue_(catalogue), tovrin_(tovrin) {
    using namespace shell;
    setWindowTitle(QStringLiteral("Report Details"));
    setFixedSize(vx::ui::TwipsToPixels(kWidth_tw), vx::ui::TwipsToPixels(kHeight_tw));
    controls::HelpLineTarget *help = links.helpLine;

    // The list is wide enough for "Summary Report" beside its drop-down button in the program
    // font; the job number's caption and box move right to make room. The boxes stand a few
    // pixels clear of their captions.
    QS2Label *lblChosenReport =
        AddCaption(this, "lblChosenReport", QStringLiteral("&Report Type:"), 60, 135, 1095, 315);
    cboChosenReport_ = new QSComboBox(this);
    cboChosenReport_->setObjectName(QStringLiteral("cboChosenReport"));
    cboChosenReport_->Style(kDropDownList);
    cboChosenReport_->Font(DialogFont());
    PlaceTwips(cboChosenReport_, 1260, 90, 1755, 315);
    common_ui::ShowFocusColour(cboChosenReport_);
    // Each caption just in front of its box: its access key moves the focus on to that box.
    setTabOrder(lblChosenReport, cboChosenReport_);
    job_ = AddJobFields(this, help,
                        {QStringLiteral("Job &Number:"),
                         {3075, 135, 960, 315},
                         {4080, 90, 1095, 315},
                         QStringLiteral("Job &Description:"),
                         {60, 555, 1200, 315},
                         {1305, 510, 3870, 315}},
                        cboChosenReport_);
    cmdOK_ = AddButton(this, "cmdOK", QStringLiteral("&OK"), 5340, 90);
    // AddButton is given only the button's position; PlaceTwips then sets the full rectangle, the
    // same 1095 by 315 twips as the report caption.
    PlaceTwips(cmdOK_, 5340, 90, 1095, 315);
    cmdCancel_ = AddButton(this, "cmdCancel", QStringLiteral("&Cancel"), 5340, 510);
    PlaceTwips(cmdCancel_, 5340, 510, 1095, 315);
    setTabOrder(job_.txtDescription, cmdOK_);
    setTabOrder(cmdOK_, cmdCancel_);

    // The load, in its order: placement, help texts, the list, the job details, the selection.
    setUpPersistence(kHeight_tw, kWidth_tw, help, tovrin_.PathToWindowPositionsINI(),
                     tovrin_.SaveWindowPositions());
    cboChosenReport_->HelpLine(help);
    cboChosenReport_->HelpText(QStringLiteral("Select the type of report to produce"));
    // Each item's data is the report's index, 0 or 1, and that is the value OK later stores as the
    // chosen report. The text is the catalogue's name for that index.
    cboChosenReport_->AddItem(QString::fromStdString(clsReports::ReportName(0)), std::nullopt, 0);
    cboChosenReport_->AddItem(QString::fromStdString(clsReports::ReportName(1)), std::nullopt, 1);
    job_.Show(tovrin_);
    // The selection is looked up by item data, not text. A stored choice of no report leaves no
    // selection, so enableOK, called next, leaves OK disabled until the user picks a report.
    cboChosenReport_->ListIndex(
        cboChosenReport_->Find(QSComboBox::MissingText, catalogue_.ChosenReport()));
    enableOK();

    // Every click on the list checks again whether OK may be enabled.
    connect(cboChosenReport_, &QSComboBox::Click, this, [this] { enableOK(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { okClicked(); });
    // Cancel stores nothing: it only lets pending events run and rejects, so successful_ stays
    // false.
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        QApplication::processEvents();
        reject();
    });
}

void frmReport::enableOK() {
    cmdOK_->setEnabled(cboChosenReport_->ListIndex() >= 0);
}

void frmReport::okClicked() {
    shell::RunWindowCommand("Storing the report details", [this] {
        QApplication::processEvents();
        const int selected = cboChosenReport_->ListIndex();
        // With no selection nothing is stored, the dialog stays open and successful_ stays false.
        if (selected < 0)
            return;
        // The job fields are stored first, then the item data. If either store throws, the lines
        // after it do not run, so successful_ stays false and the dialog is not accepted.
        job_.Store(tovrin_);
        catalogue_.ChosenReport(cboChosenReport_->ItemData(selected));
        successful_ = true;
        accept();
    });
}

namespace reports_ui {

bool GetReportDetails(clsReports &catalogue, clsTovrin &tovrin,
                      const shell::ShellWindowLinks &links) {
    // The dialog lives only for this call. Successful is read after exec returns, so it is true
    // only when okClicked reached accept.
    frmReport dialog(catalogue, tovrin, links);
    dialog.exec();
    QApplication::processEvents();
    return dialog.Successful();
}

} // namespace reports_ui
