// Resetting window positions and entry fields through the application object.
#include "tests/shell/TovrinFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"

namespace {

// A dialog placed top left by default and the main window, each with its form persistence
// control, both moved away from their default places and the dialog maximised.
class ResetWinPosTest : public TovrinTest {
protected:
    // Each window is given its own persistence control, shown, and then moved to 40,30, away from
    // its top-left default. Start-up restore is off, so only the reset moves the windows.
    ResetWinPosTest() {
        for (QWidget *window : {static_cast<QWidget *>(&form), static_cast<QWidget *>(&main)}) {
            auto *qsfrm = new QSForm(window);
            qsfrm->setObjectName("qsfrm");
            qsfrm->DefaultPosition(QSForm::TopLeft);
            qsfrm->StartAtLastSize(false);
            qsfrm->StartAtLastPosition(false);
            // Both controls name the test folder's WindowPositions.INI, the file that a Yes answer
            // must delete.
            qsfrm->PathToWindowPositionsINI(QString::fromStdString(path("WindowPositions.INI")));
            window->resize(200, 100);
            window->show();
            window->move(40, 30);
        }
        // The dialog's name matches the [frmDeckMain] section written below, so the file holds a
        // saved place for it.
        form.setObjectName("frmDeckMain");
        main.setObjectName("mdiMain");
        form.setWindowState(Qt::WindowMaximized);
        writeFile("WindowPositions.INI", "[frmDeckMain]\r\nLastTop=100\r\n");
    }

    QDialog form;
    QMainWindow main;
};

TEST_F(ResetWinPosTest, YesForgetsThePositionsAndPutsFormsBack) {
    // The answer is queued before the call. Yes deletes the file, un-maximises the dialog and
    // moves it to its top-left default of 0,0.
    messages.answer(vx::ui::vbYes);
    tovrin.ResetWinPos();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Reset Standard Window Positions?");
    EXPECT_EQ(messages.last().title, "Reset Window Positions");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Question);
    EXPECT_EQ(messages.last().buttons, (std::vector<int32_t>{vx::ui::vbYes, vx::ui::vbNo}));
    EXPECT_FALSE(std::filesystem::exists(dir / "WindowPositions.INI"));
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    // The main window keeps its place.
    EXPECT_EQ(main.pos(), QPoint(40, 30));

    // Without a saved file the forms are still put back.
    form.move(40, 30);
    messages.answer(vx::ui::vbYes);
    tovrin.ResetWinPos();
    EXPECT_EQ(form.pos(), QPoint(0, 0));
}

TEST_F(ResetWinPosTest, NoChangesNothing) {
    // No leaves both the file and the dialog's maximised state as they were.
    messages.answer(vx::ui::vbNo);
    tovrin.ResetWinPos();
    EXPECT_TRUE(std::filesystem::exists(dir / "WindowPositions.INI"));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

// Fields are found through nested children too. A box with a numeric Format is set to 0, other
// text boxes and line edits are emptied, and both kinds of check box are unchecked. The editable
// combo keeps its selection and text.
TEST_F(TovrinTest, ResetFieldsClearsEntriesByTheirKind) {
    QWidget form;
    auto *numeric = new QSTextBox(&form);
    numeric->Format("#0.000");
    numeric->Text("12.5");
    auto *text = new QSTextBox(&form);
    text->Text("note");
    auto *group = new QWidget(&form); // fields inside a frame count too
    auto *edit = new QLineEdit("plain", group);
    auto *check = new QCheckBox(group);
    check->setChecked(true);
    auto *choice = new QS2CheckBox(group);
    choice->Value(QS2CheckBox::Checked);
    auto *combo = new QComboBox(&form);
    combo->setEditable(true);
    combo->addItems({"VX50", "VX60"});
    combo->setCurrentIndex(1);

    tovrin.ResetFields(&form);
    // The numeric box reads back as a 16-bit integer zero, not as text.
    EXPECT_EQ(numeric->NumericValue(), vx::Variant(int16_t{0}));
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(choice->Value(), QS2CheckBox::Unchecked);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->currentText(), "VX60");
}

} // namespace
