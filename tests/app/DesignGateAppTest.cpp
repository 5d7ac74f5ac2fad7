// A value the program refused never runs a design, whichever road the user takes afterwards: a
// dead load factor typed on the wizard's defaults page, refused by its Next and left there by
// Cancel, is refused again when the expert form's Select would run the design, and the load
// factors dialog opens on it.
#include <QLineEdit>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "enginedata/EngineData.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "model/Loads.h"
#include "tests/app/AppFixture.h"

using namespace apptest;

namespace {

void TypeOver(QLineEdit *edit, const char *text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void Click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace

TEST_F(MainWindowApp, AFactorTheWizardRefusedIsRefusedByTheExpertFormsSelectInItsDialog) {
    PutSlabForDesignDefaults();
    shell::MainWindowServices services;
    services.wizard = &wizard::CreateWizard;
    services.expertForm = &forms::CreateExpertForm;
    forms::InstallPartialLoadForms(services);
    mdiMain &main = openFromDesignMenu(1, std::move(services));

    Click(main.findChild<frmFDWizard1 *>()->cmdNext);
    Click(main.findChild<frmFDWizard2 *>()->cmdNext);
    auto *defaults = main.findChild<frmFDWizard3 *>();
    ASSERT_NE(defaults, nullptr);
    ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;
    defaults->chkModify->Value(QS2CheckBox::Checked);
    TypeOver(defaults->txtLF_DeadLoad->txtSingleLine(), "0.9");
    Click(defaults->cmdNext);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Dead Load Factor Must be Between 1.0 and 3.0!");
    // The user changes course: Cancel, then the expert form from the Design menu.
    Click(defaults->cmdCancel);
    EXPECT_EQ(loads::DeadLoadFactor(), 0.9f) << "the page stored before it checked";
    main.mnuDesign()(0)->trigger();
    QApplication::processEvents();
    auto *form = main.findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);

    basVxDsn::design_done = "N";
    Click(form->cmdSelectZeduzovez);
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().text, "Dead Load Factor Must be Between 1.0 and 3.0!");
    EXPECT_EQ(basVxDsn::design_done, "N");
    EXPECT_EQ(main.findChild<frmDeckRes *>(), nullptr);
    forms::DetailDialog *dialog = form->OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmLoadFact"));
    QLineEdit *factor = dialog->Box("txtDeadLoadFact")->txtSingleLine();
    EXPECT_EQ(QApplication::focusWidget(), factor);

    // Put right in the dialog, the design runs.
    TypeOver(factor, "1.4");
    Click(dialog->cmdOK());
    Click(form->cmdSelectZeduzovez);
    EXPECT_EQ(messages.count(), 2u) << messages.last().prompt;
    EXPECT_EQ(basVxDsn::design_done, "Y");
    EXPECT_NE(main.findChild<frmDeckRes *>(), nullptr);
}
