// The wizard's loading page in the whole program: reached from the general input, its plan
// preview, its keys, Zero Loads, the uniform loads' typed total, Back and Next, as a user
// works through them.
#include <QLineEdit>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "tests/app/AppFixture.h"
#include "tests/app/KeyPresses.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;

namespace {

template <class Form> Form *Shown(mdiMain &main) {
    for (QMdiSubWindow *frame : main.mdiArea()->subWindowList())
        if (auto *form = qobject_cast<Form *>(frame->widget()); form && frame->isVisible())
            return form;
    return nullptr;
}

} // namespace

TEST_F(MainWindowApp, WizardLoadingPageZeroesLoadsTakesATypedTotalAndMovesBackAndOn) {
    shell::MainWindowServices services;
    services.wizard = &wizard::CreateWizard;
    mdiMain &main = open(std::move(services));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // A slab whose general input passes.
    vxtest::PutWizardSampleDesign();

    main.mnuDesign()(1)->trigger();
    Settle();
    auto *first = Shown<frmFDWizard1>(main);
    ASSERT_NE(first, nullptr);
    first->cmdNext->click();
    Settle();
    auto *loading = Shown<frmFDWizard2>(main);
    ASSERT_NE(loading, nullptr) << (messages.messages().empty() ? std::string()
                                                                : messages.last().prompt);
    // The first activation opened the plan preview beside the page, which kept the focus.
    EXPECT_NE(Shown<frmPaLdPrev>(main), nullptr);
    EXPECT_EQ(loading->chkPreviewAreas->Value(), QS2CheckBox::Checked);

    // Alt+2 from the construction load goes to load 2's type.
    QLineEdit *construction = loading->txtConstructionLoad_kNm2->txtSingleLine();
    construction->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(construction, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(FocusIn(loading->cboArea[1]));

    // A load typed into column 1, then cleared by Zero Loads answered Yes.
    QLineEdit *x = loading->txtXStart_m[0]->txtSingleLine();
    QTest::mouseClick(x, Qt::LeftButton);
    x->selectAll();
    QTest::keyClicks(x, "2");
    messages.answer(vx::ui::vbYes);
    QTest::mouseClick(loading->cmdZeroLoads, Qt::LeftButton);
    Settle();
    EXPECT_EQ(messages.last().title, "Clear Current Window Input");
    EXPECT_EQ(loading->txtXStart_m[0]->Text(), "0.000");

    // A typed dead total becomes the finishes, shown on leaving it.
    QLineEdit *dead = loading->txtUDLDead_UDL_kNm2->txtSingleLine();
    QTest::mouseClick(dead, Qt::LeftButton);
    dead->selectAll();
    QTest::keyClicks(dead, "2.5");
    QTest::mouseClick(construction, Qt::LeftButton);
    EXPECT_EQ(loading->txtUDLDead_Finishes_kNm2->Text(), "2.500");
    EXPECT_TRUE(main.SaveFile().Dirty());

    // Back stores the page and shows the general input again; its Next a fresh loading page.
    loading->cmdBack->click();
    Settle();
    EXPECT_EQ(loads::DeadLoad(), 2.5f);
    EXPECT_EQ(UDL::Finishes(), 2.5f);
    EXPECT_EQ(PaIn::NumLoads(), 0);
    EXPECT_EQ(Shown<frmPaLdPrev>(main), nullptr);
    first = Shown<frmFDWizard1>(main);
    ASSERT_NE(first, nullptr);
    first->cmdNext->click();
    Settle();
    loading = Shown<frmFDWizard2>(main);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->txtUDLDead_UDL_kNm2->Text(), "2.500");

    // Cancel closes the page and its preview, and no wizard page is left.
    loading->cmdCancel->click();
    Settle();
    EXPECT_EQ(designWindows(), 0);
    EXPECT_TRUE(g_objMain->MdiParentMenus());
}
