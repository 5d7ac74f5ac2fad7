// The wizard's design-defaults page in the whole program: reached through the Next buttons of the
// first two pages, found again by the Design menu, edited with the keyboard, and its Next
// running the design.
#include <QLineEdit>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "enginedata/EngineData.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "tests/app/AppFixture.h"

using namespace apptest;

TEST_F(MainWindowApp, DesignDefaultsPageRunsTheDesign) {
    PutSlabForDesignDefaults();

    mdiMain &main = openWizard();
    auto *first = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(first, nullptr);

    // The first page stores the profile and gauge the design runs on.
    QTest::mouseClick(first->cmdNext, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;
    auto *loading = main.findChild<frmFDWizard2 *>();
    ASSERT_NE(loading, nullptr);
    QTest::mouseClick(loading->cmdNext, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;
    auto *page = main.findChild<frmFDWizard3 *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(designWindows(), 1);
    // Showing the page marks the design as changed.
    EXPECT_TRUE(main.SaveFile().Dirty());

    // The Design menu finds the open page instead of opening the wizard a second time.
    main.mnuDesign()(1)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(designWindows(), 1);
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget(), page);

    // Space ticks the switch; a changed dead load factor is typed in.
    page->chkModify->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(page->chkModify->Value(), QS2CheckBox::Checked);
    QLineEdit *dead = page->txtLF_DeadLoad->txtSingleLine();
    dead->setFocus(Qt::TabFocusReason);
    dead->selectAll();
    QTest::keyClick(dead, Qt::Key_Delete);
    QTest::keyClicks(dead, "1.5");
    QTest::keyClick(dead, Qt::Key_Tab);

    basVxDsn::design_done = "N";
    QPointer<frmFDWizard3> still(page);
    QTest::mouseClick(page->cmdNext, Qt::LeftButton);
    QApplication::processEvents();
    // The results page takes this page's place.
    EXPECT_FALSE(still);
    EXPECT_TRUE(messages.messages().empty()) << messages.last().prompt;
    EXPECT_EQ(designWindows(), 1);
    EXPECT_NE(main.findChild<frmFDWizard4 *>(), nullptr);
    EXPECT_EQ(loads::DeadLoadFactor(), 1.5f);
    EXPECT_EQ(deck::ModifyDesignDefaults(), -1);
    EXPECT_EQ(basVxDsn::design_done, "Y");
    EXPECT_FALSE(modVxw::FailureText().empty());
}
