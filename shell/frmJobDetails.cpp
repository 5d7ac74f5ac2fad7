/*
 * A fixed-size dialog for editing the job number and description. The constructor lays out two
 * labelled text boxes and the OK and Cancel buttons in twips, sets up window-position persistence
 * from the clsTovrin paths, and then fills the boxes from tovrin. OK stores the boxes back through
 * the same object, sets the updated flag and accepts. Cancel rejects and stores nothing, so
 * Updated() stays false.
 */
#include "shell/frmJobDetails.h"

#include <QApplication>
#include <QPushButton>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "platform/ui/Twips.h"
#include "shell/CommandFailure.h"
#include "shell/ShellDialogFields.h"
#include "shell/clsTovrin.h"

namespace {
// The design size in twips. It is converted to pixels for the fixed size and is also given to
// setUpPersistence as the default size.
constexpr int kWidth_tw = 5640;
constexpr int kHeight_tw = 1155;
} // namespace

frmJobDetails::frmJobDetails(clsTovrin &tovrin, const shell::ShellWindowLinks &links)
    : ShellDialog(links, "frmJobDetails", Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      tovrin_(tovrin) {
    using namespace shell;
    setWindowTitle(QStringLiteral("Job Details"));
    setFixedSize(vx::ui::TwipsToPixels(kWidth_tw), vx::ui::TwipsToPixels(kHeight_tw));
    controls::HelpLineTarget *help = links.helpLine;

    // The label and text-box rectangles for the number row and then the description row, all in
    // twips; both text boxes start at 1140, to the right of the 975-wide labels.
    job_ = AddJobFields(this, help,
                        {QStringLiteral("&Number:"),
                         {180, 195, 975, 315},
                         {1140, 150, 2910, 315},
                         QStringLiteral("&Description:"),
                         {180, 735, 975, 315},
                         {1140, 690, 2910, 315}});
    cmdOK_ = AddButton(this, "cmdOK", QStringLiteral("&OK"), 4260, 150);
    cmdCancel_ = AddButton(this, "cmdCancel", QStringLiteral("&Cancel"), 4260, 630);
    // Chains the buttons after the description box, so Tab goes from the fields to OK and then to
    // Cancel.
    setTabOrder(job_.txtDescription, cmdOK_);
    setTabOrder(cmdOK_, cmdCancel_);

    setUpPersistence(kHeight_tw, kWidth_tw, help, tovrin_.PathToWindowPositionsINI(),
                     tovrin_.SaveWindowPositions());

    // Copies the current values into the boxes once every control and the persistence setup exist.
    job_.Show(tovrin_);

    connect(cmdOK_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        QApplication::processEvents();
        reject();
    });
}

void frmJobDetails::okClicked() {
    // If Store throws, the flag and accept() below are not reached, so a failed store leaves
    // Updated() false.
    shell::RunWindowCommand("Storing the job details", [this] {
        QApplication::processEvents();
        job_.Store(tovrin_);
        updated_ = true;
        accept();
    });
}
