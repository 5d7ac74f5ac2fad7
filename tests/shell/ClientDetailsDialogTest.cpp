// The client details and job details dialogs.
#include "tests/shell/TovrinFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "platform/ui/Twips.h"
#include "shell/frmClient.h"
#include "shell/frmJobDetails.h"
#include "tests/shell/FakeHelpLine.h"

namespace {

constexpr uint32_t kLightYellow = 0x80FFFF;
constexpr uint32_t kWindowBackground = 0x80000005;

// The constructor hands tovrin the window links before any dialog is built. Every dialog made from
// tovrin then reports field help to the FakeHelpLine, and F1 increments helpShown.
class DialogTest : public TovrinTest {
protected:
    DialogTest() {
        links.helpLine = &help;
        links.showHelpContents = [this] { ++helpShown; };
        tovrin.WindowLinks(links);
    }
    // Runs the action on the modal dialog once it is shown.
    template <class Dialog> void whenShown(std::function<void(Dialog &)> action) {
        // The zero-delay timer fires only once the event loop runs, which happens inside the modal
        // dialog's own loop, so activeModalWidget is the dialog by then. ASSERT_NE returns only
        // from this lambda.
        QTimer::singleShot(0, [action] {
            auto *dialog = dynamic_cast<Dialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }
    void show(QDialog &dialog) {
        // The tests wait until the dialog is active because the focus changes and key clicks that
        // follow need it to be the active window.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    FakeHelpLine help;
    shell::ShellWindowLinks links;
    int helpShown = 0;
    // The eight lines hold the name, four address lines, telephone, fax and email, in that order,
    // as the client tests read them back.
    const std::string eightLines = "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n";
};

TEST_F(DialogTest, ClientDialogShowsTheFileAndOkRewritesIt) {
    writeFile("Client.DAT", eightLines);
    whenShown<frmClient>([](frmClient &dialog) {
        EXPECT_EQ(dialog.txtName()->Text(), "N");
        EXPECT_EQ(dialog.txtAdd(4)->Text(), "A4");
        EXPECT_EQ(dialog.txtEmail()->Text(), "E");
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    // The file is replaced before the dialog opens: its lines end in LF, with no break after the
    // last one. It still loads, and OK writes it back with CRLF after every line, equal to
    // eightLines.
    std::filesystem::remove(dir / "Client.DAT");
    writeFile("Client.DAT", "N\nA1\nA2\nA3\nA4\nT\nF\nE"); // rewritten in the file's own form
    EXPECT_TRUE(tovrin.ShowClient());
    EXPECT_EQ(readFile("Client.DAT"), eightLines);
    EXPECT_EQ(tovrin.ClientTel(), "T");
}

// Pasted breaks become blanks. A CRLF pair becomes one blank and a lone CR becomes one blank, so
// "01632\r\n960000\r" is saved as "01632 960000 ".
TEST_F(DialogTest, PastedLineBreaksBecomeBlanksAndTheFileKeepsEightLines) {
    writeFile("Client.DAT", eightLines);
    whenShown<frmClient>([](frmClient &dialog) {
        QLineEdit *name = dialog.txtName()->txtSingleLine();
        name->setFocus(Qt::OtherFocusReason);
        name->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("Acme Ltd\nUnit 4"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QLineEdit *tel = dialog.txtTel()->txtSingleLine();
        tel->setFocus(Qt::OtherFocusReason);
        tel->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("01632\r\n960000\r"));
        QTest::keyClick(tel, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(dialog.txtName()->Text(), "Acme Ltd Unit 4");
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(tovrin.ShowClient());
    EXPECT_EQ(readFile("Client.DAT"), "Acme Ltd Unit 4\r\nA1\r\nA2\r\nA3\r\nA4\r\n01632 960000 "
                                      "\r\nF\r\nE\r\n");

    // The job details too, and a value set in code.
    whenShown<frmJobDetails>([](frmJobDetails &dialog) {
        // Text set from code is cleaned the same way as pasted text, so "J\r7" is stored as "J 7".
        dialog.txtNumber()->Text(QStringLiteral("J\r7"));
        QLineEdit *description = dialog.txtDescription()->txtSingleLine();
        description->setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("Level 1\nslab"));
        QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(tovrin.ShowJobDetails());
    EXPECT_EQ(tovrin.JobNumber(), "J 7");
    EXPECT_EQ(tovrin.JobDescription(), "Level 1 slab");
}

// SaveClient returns false and leaves the file untouched for an LF, a lone CR or a bare CRLF in
// the name. The email case shows the check also covers the last field.
TEST_F(DialogTest, TheClientFileWriterRefusesALineBreakInAField) {
    writeFile("Client.DAT", eightLines);
    for (const char *field : {"Acme Ltd\nUnit 4", "Acme\r", "\r\n"}) {
        tovrin.ClientName(field);
        EXPECT_FALSE(tovrin.SaveClient()) << field;
        EXPECT_EQ(readFile("Client.DAT"), eightLines);
    }
    tovrin.ClientName("N");
    tovrin.ClientEmail("E\n");
    EXPECT_FALSE(tovrin.SaveClient());
    EXPECT_EQ(readFile("Client.DAT"), eightLines);
}

// Both Cancel and Escape make ShowClient return false. The in-memory name stays "N" and the file
// is not rewritten.
TEST_F(DialogTest, CancelStoresNothing) {
    writeFile("Client.DAT", eightLines);
    whenShown<frmClient>([](frmClient &dialog) {
        dialog.txtName()->Text("Changed");
        QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(tovrin.ShowClient());
    EXPECT_EQ(tovrin.ClientName(), "N");
    EXPECT_EQ(readFile("Client.DAT"), eightLines);

    whenShown<frmClient>([](frmClient &dialog) {
        dialog.txtName()->Text("Changed");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(tovrin.ShowClient());
    EXPECT_EQ(readFile("Client.DAT"), eightLines);
}

// Merely building the dialog creates a missing file as eight empty CRLF lines. Updated stays false
// because OK was never pressed.
TEST_F(DialogTest, MissingFileOpensEmptyAndIsCreated) {
    frmClient dialog(tovrin, links);
    EXPECT_EQ(dialog.txtName()->Text(), "");
    EXPECT_EQ(readFile("Client.DAT"), std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_FALSE(dialog.Updated());
}

// A client file that cannot be written (a plain file in its folder's place, a link to a folder
// or to no file) keeps the dialog open with the message, and writes nothing anywhere.
TEST_F(DialogTest, UnsavableDetailsKeepTheDialogOpen) {
    namespace fs = std::filesystem;
    writeFile("plain", "x");
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "folder", dir / "to-folder.DAT");
    fs::create_symlink(dir / "gone" / "Client.DAT", dir / "dangling.DAT");
    // The three targets are a path under a plain file, a link to a folder, and a link into a
    // missing folder. Each round clears the recorder and points tovrin at one target. OK must
    // raise exactly one message, and the entered name is still kept in memory.
    for (const std::string &name :
         {path("plain") + "/Client.DAT", path("to-folder.DAT"), path("dangling.DAT")}) {
        SCOPED_TRACE(name);
        messages.clear();
        tovrin.PathToClient(name);
        frmClient dialog(tovrin, links);
        show(dialog);
        dialog.txtName()->Text("My Firm");
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().prompt, "Unable to Save Client Details");
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.Updated());
        // The reports still print what was entered.
        EXPECT_EQ(tovrin.ClientName(), "My Firm");
    }
    // Nothing was written anywhere: the plain file is unchanged, the link is still a link, the
    // folder is empty, and no missing folder was created.
    EXPECT_EQ(readFile("plain"), "x");
    EXPECT_TRUE(fs::is_symlink(dir / "to-folder.DAT"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

// Client.DAT kept elsewhere behind a link is rewritten where it lives, and the link stays.
TEST_F(DialogTest, ClientDetailsAreSavedThroughALinkToTheRealFile) {
    namespace fs = std::filesystem;
    fs::create_directory(dir / "shared");
    writeFile("shared/Client.DAT", eightLines);
    // The link target is relative, so it resolves against the link's own folder. Saving writes
    // into shared/Client.DAT, keeps Client.DAT a link, and raises no message.
    fs::create_symlink(fs::path("shared") / "Client.DAT", dir / "Client.DAT");
    frmClient dialog(tovrin, links);
    show(dialog);
    dialog.txtName()->Text("Linked Firm");
    QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(dialog.Updated());
    EXPECT_TRUE(fs::is_symlink(dir / "Client.DAT"));
    EXPECT_EQ(readFile("shared/Client.DAT"),
              "Linked Firm\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n");
    EXPECT_TRUE(messages.messages().empty());
}

// Focus paints a box light yellow and puts its help text on the help line. Tab moves both to the
// next address line and restores the previous box's background.
TEST_F(DialogTest, LightYellowFollowsTheFocus) {
    frmClient dialog(tovrin, links);
    show(dialog);
    dialog.txtAdd(1)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(dialog.txtAdd(1)->BackColor(), kLightYellow);
    EXPECT_EQ(help.text, "Enter the first line of your company's address");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.txtAdd(1)->BackColor(), kWindowBackground);
    EXPECT_EQ(dialog.txtAdd(2)->BackColor(), kLightYellow);
    EXPECT_EQ(help.text, "Enter the second line of your company's address");

    // A message box taking the focus away is no leaving of the field.
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(dialog.txtAdd(2)->BackColor(), kLightYellow);
}

TEST_F(DialogTest, ClientDialogLayoutAndTabOrder) {
    frmClient dialog(tovrin, links);
    EXPECT_EQ(dialog.windowTitle(), "Client Details");
    // The size is compared in twips and the telephone box's geometry in pixels.
    // SaveWindowPositions(false) affects only dialogs built after it, so the second dialog does
    // not start at its last position.
    EXPECT_EQ(vx::ui::PixelsToTwips(dialog.width()), 7815);
    EXPECT_EQ(vx::ui::PixelsToTwips(dialog.height()), 2400);
    EXPECT_EQ(dialog.txtTel()->geometry(), QRect(56, 105, 213, 21));
    EXPECT_FALSE(dialog.cmdOK()->autoDefault());
    EXPECT_EQ(dialog.qsfrm()->SectionName(), "frmClient");
    EXPECT_TRUE(dialog.qsfrm()->StartAtLastPosition());
    EXPECT_FALSE(dialog.qsfrm()->StartAtLastSize());
    tovrin.SaveWindowPositions(false);
    frmClient second(tovrin, links);
    EXPECT_FALSE(second.qsfrm()->StartAtLastPosition());

    show(dialog);
    dialog.txtName()->setFocus(Qt::OtherFocusReason);
    const std::vector<QWidget *> expected = {
        dialog.txtAdd(1), dialog.txtAdd(2),  dialog.txtAdd(3), dialog.txtAdd(4),  dialog.txtTel(),
        dialog.txtFax(),  dialog.txtEmail(), dialog.cmdOK(),   dialog.cmdCancel()};
    // The text boxes wrap an inner line edit, so focus may land on a child of the expected widget.
    // The walk starts from the name box and ends on Cancel.
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == next || next->isAncestorOf(focus)) << next->objectName().toStdString();
    }
}

TEST_F(DialogTest, CaptionAccessKeysMoveToTheirBoxes) {
    frmClient client(tovrin, links);
    show(client);
    client.txtEmail()->setFocus(Qt::OtherFocusReason);
    // Focus starts on the email box. Alt+X reaches the fax box, and the final Alt+E returns to
    // email, so every key must move focus itself.
    const std::vector<std::pair<Qt::Key, QWidget *>> clientKeys = {{Qt::Key_N, client.txtName()},
                                                                   {Qt::Key_A, client.txtAdd(1)},
                                                                   {Qt::Key_T, client.txtTel()},
                                                                   {Qt::Key_X, client.txtFax()},
                                                                   {Qt::Key_E, client.txtEmail()}};
    for (const auto &[key, box] : clientKeys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == box || box->isAncestorOf(focus)) << box->objectName().toStdString();
    }
    client.close();

    frmJobDetails job(tovrin, links);
    show(job);
    job.txtNumber()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(job.txtDescription()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == job.txtDescription());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(job.txtNumber()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == job.txtNumber());
}

// F1 calls showHelpContents exactly once. Return neither confirms nor closes the dialog.
TEST_F(DialogTest, EnterDoesNotConfirmAndF1ShowsHelp) {
    frmJobDetails dialog(tovrin, links);
    show(dialog);
    dialog.txtNumber()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(helpShown, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogTest, JobDetailsGoToTheSettingsFile) {
    tovrin.JobNumber("J1");
    whenShown<frmJobDetails>([](frmJobDetails &dialog) {
        EXPECT_EQ(dialog.txtNumber()->Text(), "J1");
        dialog.txtNumber()->Text("J2");
        // The 2000-character description is stored as 1023 characters and read back at that length
        // by the second dialog.
        dialog.txtDescription()->Text(QString(2000, 'd'));
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(tovrin.ShowJobDetails());
    EXPECT_EQ(tovrin.JobNumber(), "J2");

    whenShown<frmJobDetails>([](frmJobDetails &dialog) {
        EXPECT_EQ(dialog.txtDescription()->Text(), QString(1023, 'd'));
        dialog.txtNumber()->Text("J3");
        QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
    });
    // Cancel returns false and keeps the job number J2 stored by the first OK.
    EXPECT_FALSE(tovrin.ShowJobDetails());
    EXPECT_EQ(tovrin.JobNumber(), "J2");
}

TEST_F(DialogTest, ClosingResetsTheHelpLine) {
    frmJobDetails dialog(tovrin, links);
    show(dialog);
    dialog.txtDescription()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(help.text, "Enter the job description to appear on the report header");
    // Escape closes the dialog, and the help line goes back to the text "default".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(help.text, "default");
}

} // namespace
