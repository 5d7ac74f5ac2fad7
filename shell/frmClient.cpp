/*
 * Builds the client details dialog at fixed positions in twips and fills its boxes from clsTovrin
 * when LoadClient succeeds. OK copies every box into clsTovrin, saves it, and closes the dialog,
 * marking it updated, only if the save succeeds. Cancel closes it with nothing stored.
 */
#include "shell/frmClient.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "platform/UserMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/CommandFailure.h"
#include "shell/ShellDialogFields.h"
#include "shell/clsTovrin.h"

namespace {
constexpr int kWidth_tw = 7815;
constexpr int kHeight_tw = 2400;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}
} // namespace

frmClient::frmClient(clsTovrin &tovrin, const shell::ShellWindowLinks &links)
    : ShellDialog(links, "frmClient", Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      tovrin_(tovrin) {
    using namespace shell;
    setWindowTitle(QStringLiteral("Client Details"));
    // The size is fixed at 7815 by 2400 twips, converted to pixels for the screen.
    setFixedSize(vx::ui::TwipsToPixels(kWidth_tw), vx::ui::TwipsToPixels(kHeight_tw));
    controls::HelpLineTarget *help = links.helpLine;

    QS2Label *lblName = AddCaption(this, "lblName", QStringLiteral("&Name:"), 120, 165);
    txtName_ = AddTextBox(this, "txtName", QStringLiteral("Enter your company's name"), help, 840,
                          120, 6855, 315);
    QS2Label *lblAddress =
        AddCaption(this, "lblAddress", QStringLiteral("&Address:"), 120, 555, 735, 195);

    // The four address boxes sit borderless in one framed box, so they read as one field.
    picAddress_ = new QFrame(this);
    picAddress_->setObjectName("picAddress");
    picAddress_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picAddress_->setAutoFillBackground(true);
    QPalette palette = picAddress_->palette();
    palette.setColor(QPalette::Window, vx::ui::ColorFromVb(0x80000005u));
    picAddress_->setPalette(palette);
    PlaceTwips(picAddress_, 840, 510, 6855, 990);
    // The frame's border width, in twips, is used as the inset for the address boxes, so they
    // start inside the border.
    const int frame_tw = vx::ui::PixelsToTwips(picAddress_->frameWidth());
    static const char *const kAddressNames[] = {"txtAdd1", "txtAdd2", "txtAdd3", "txtAdd4"};
    static const char *const kAddressHelp[] = {"Enter the first line of your company's address",
                                               "Enter the second line of your company's address",
                                               "Enter the third line of your company's address",
                                               "Enter the fourth line of your company's address"};
    // Each address box is 225 twips high, stacked from the inset: box i has its top at frame_tw +
    // 225 * i, so the fourth box starts at frame_tw + 675. The width of 6795 is 60 less than the
    // frame's 6855.
    for (int i = 0; i < 4; ++i) {
        txtAdd_[i] = AddTextBox(picAddress_, kAddressNames[i], QString::fromLatin1(kAddressHelp[i]),
                                help, frame_tw, frame_tw + 225 * i, 6795, 225);
        txtAdd_[i]->BorderStyle(QSTextBox::BorderNone);
    }

    QS2Label *lblTel = AddCaption(this, "lblTel", QStringLiteral("&Tel:"), 120, 1620);
    txtTel_ = AddTextBox(this, "txtTel", QStringLiteral("Enter your company's telephone number"),
                         help, 840, 1575, 3195, 315);
    QS2Label *lblFax = AddCaption(this, "lblFax", QStringLiteral("Fa&x:"), 4140, 1620);
    txtFax_ = AddTextBox(this, "txtFax", QStringLiteral("Enter your company's facsimile number"),
                         help, 4500, 1575, 3195, 315);
    QS2Label *lblEmail = AddCaption(this, "lblEmail", QStringLiteral("&Email:"), 120, 2025);
    txtEmail_ = AddTextBox(this, "txtEmail", QStringLiteral("Enter your company's email address"),
                           help, 840, 1980, 3195, 315);
    cmdOK_ = AddButton(this, "cmdOK", QStringLiteral("&OK"), 5160, 1950);
    cmdCancel_ = AddButton(this, "cmdCancel", QStringLiteral("&Cancel"), 6480, 1950);

    // Each caption just in front of its box: its access key moves the focus on to that box.
    QWidget *order[] = {lblName,    txtName_,   lblAddress, txtAdd_[0], txtAdd_[1],
                        txtAdd_[2], txtAdd_[3], lblTel,     txtTel_,    lblFax,
                        txtFax_,    lblEmail,   txtEmail_,  cmdOK_,     cmdCancel_};
    // Chains each widget to the one before it, giving 14 setTabOrder calls for the 15 widgets.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Window position persistence gets the design size and the INI path and switch held by
    // clsTovrin.
    setUpPersistence(kHeight_tw, kWidth_tw, help, tovrin_.PathToWindowPositionsINI(),
                     tovrin_.SaveWindowPositions());

    // When LoadClient returns false, every box starts empty.
    if (tovrin_.LoadClient()) {
        txtName_->Text(Q(tovrin_.ClientName()));
        txtAdd_[0]->Text(Q(tovrin_.ClientAdd1()));
        txtAdd_[1]->Text(Q(tovrin_.ClientAdd2()));
        txtAdd_[2]->Text(Q(tovrin_.ClientAdd3()));
        txtAdd_[3]->Text(Q(tovrin_.ClientAdd4()));
        txtTel_->Text(Q(tovrin_.ClientTel()));
        txtFax_->Text(Q(tovrin_.ClientFax()));
        txtEmail_->Text(Q(tovrin_.ClientEmail()));
    }

    connect(cmdOK_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

void frmClient::okClicked() {
    // All of the work runs inside RunWindowCommand under this label, so the UserMessage thrown
    // below ends it before updated_ is set or the dialog is accepted.
    shell::RunWindowCommand("Saving the client details", [this] {
        // Pending events are handled before the boxes are read.
        QApplication::processEvents();
        tovrin_.ClientName(txtName_->Text().toStdString());
        tovrin_.ClientAdd1(txtAdd_[0]->Text().toStdString());
        tovrin_.ClientAdd2(txtAdd_[1]->Text().toStdString());
        tovrin_.ClientAdd3(txtAdd_[2]->Text().toStdString());
        tovrin_.ClientAdd4(txtAdd_[3]->Text().toStdString());
        tovrin_.ClientTel(txtTel_->Text().toStdString());
        tovrin_.ClientFax(txtFax_->Text().toStdString());
        tovrin_.ClientEmail(txtEmail_->Text().toStdString());
        // Why the file could not be written is in the log already; the dialog stays open for
        // another try or Cancel.
        if (!tovrin_.SaveClient())
            throw vx::UserMessage("Unable to Save Client Details");
        // Set only after the save has succeeded, so Updated() stays false on a failed save or on
        // Cancel.
        updated_ = true;
        accept();
    });
}

void frmClient::cancelClicked() {
    QApplication::processEvents();
    // Rejecting leaves updated_ as it was.
    reject();
}
