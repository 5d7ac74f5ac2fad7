// The wizard's results page in the whole program: shown over the wizard after a design run, the
// steel-fibre offer on the shipped reference data, the switch by its key, and Finish, which
// takes saving and printing away again.
#include <QApplication>
#include <QPushButton>
#include <utility>

#include "AppFixture.h"
#include "FibreAlternative.h"
#include "MainWindowDesignHost.h"
#include "WizardPages.h"
#include "WizardWindow.h"
#include "frmFDWizard1.h"
#include "frmFDWizard4.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "wizard_sample_design.h"

using namespace apptest;

TEST_F(MainWindowApp, WizardResultsOfferFibresOnVX50AndFinishForbidsSaving) {
    // The shipped fibre table has no rows for VX50, so its passing mesh designs are offered
    // fibres.
    auto keptFibres = std::exchange(g_objStrovaneFireTable, StrovaneFireTable::Load());
    auto keptMesh = std::exchange(g_objFireTable, clsFireTable::Load());
    shell::MainWindowServices services;
    services.wizard = &wizard::CreateWizard;
    mdiMain &main = open(std::move(services));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.mnuDesign()(1)->trigger();
    QApplication::processEvents();
    auto *first = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(first, nullptr);

    // A light two-span VX50 slab at half an hour, as the wizard's pages leave it.
    vxtest::PutLightVX50MeshDesign();
    wizard::RunWizardDesign();
    ASSERT_TRUE(wizard::ShowPageInPlaceOf(first, 4, forms::MainWindowDesignHost()));
    QApplication::processEvents();
    QPointer<frmFDWizard4> page = main.findChild<frmFDWizard4 *>();
    ASSERT_TRUE(page);
    EXPECT_EQ(designWindows(), 1);
    // A results window allows saving and printing; Save itself waits for a change.
    EXPECT_TRUE(g_objTovrin->AllowSave());
    EXPECT_TRUE(file(mdiMain::FilePrintPreview)->isEnabled());
    EXPECT_FALSE(file(mdiMain::FileSave)->isEnabled());
    EXPECT_FALSE(main.mnuOptions()(6)->isEnabled());

    ASSERT_TRUE(page->cmdToggleToStrovane->isVisibleTo(page)) << "no offer";
    EXPECT_FALSE(main.SaveFile().Dirty());
    QTest::keyClick(page, Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_EQ(deck::qs_wc_wet(), 2423.0f);
    EXPECT_EQ(deck::qs_wc_dry(), 2374.0f);
    EXPECT_TRUE(main.SaveFile().Dirty());
    EXPECT_TRUE(file(mdiMain::FileSave)->isEnabled());
    EXPECT_TRUE(page->cmdToggleToMesh->isVisibleTo(page));

    page->cmdFinish->click();
    QApplication::processEvents();
    EXPECT_FALSE(page);
    EXPECT_EQ(designWindows(), 0);
    EXPECT_FALSE(g_objTovrin->AllowSave());
    EXPECT_FALSE(file(mdiMain::FileSave)->isEnabled());
    EXPECT_FALSE(file(mdiMain::FilePrintPreview)->isEnabled());
    EXPECT_TRUE(messages.messages().empty());

    g_objStrovaneFireTable = std::move(keptFibres);
    g_objFireTable = std::move(keptMesh);
}
