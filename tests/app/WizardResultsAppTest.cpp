// The wizard's results page in the whole program: reached through the Next buttons of the
// three input pages, the steel-fibre offer on the shipped reference data, the switch by its key,
// Back to the design defaults with the fibre densities, and Finish, which takes saving and
// printing away again.
#include <QApplication>
#include <QPushButton>
#include <utility>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "tests/app/AppFixture.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;

TEST_F(MainWindowApp, WizardResultsOfferFibresOnVX50AndFinishForbidsSaving) {
    // The shipped fibre table has no rows for VX50, so its passing mesh designs are offered
    // fibres.
    auto keptFibres = std::exchange(g_objStrovaneFireTable, StrovaneFireTable::Load());
    auto keptMesh = std::exchange(g_objFireTable, clsFireTable::Load());
    vxtest::PutLightVX50MeshDesign();
    mdiMain &main = openWizard();

    // Next on each input page; the last one runs the design and shows the results.
    const auto next = [&](auto *page) {
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page->cmdNext, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;
    };
    next(main.findChild<frmFDWizard1 *>());
    next(main.findChild<frmFDWizard2 *>());
    next(main.findChild<frmFDWizard3 *>());
    QPointer<frmFDWizard4> page = main.findChild<frmFDWizard4 *>();
    ASSERT_TRUE(page);
    EXPECT_EQ(designWindows(), 1);
    EXPECT_EQ(page->label("lblSelResult")->Caption(), QStringLiteral("Passed Design"));
    // A results window allows saving and printing.
    EXPECT_TRUE(g_objTovrin->AllowSave());
    EXPECT_TRUE(file(mdiMain::FileSave)->isEnabled());
    EXPECT_TRUE(file(mdiMain::FilePrintPreview)->isEnabled());
    EXPECT_FALSE(main.mnuOptions()(6)->isEnabled());

    // The shipped data offers fibres; Alt+D switches, the Design menu's own key notwithstanding.
    ASSERT_TRUE(page->cmdToggleToStrovane->isVisibleTo(page)) << "no offer";
    QTest::keyClick(page, Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_TRUE(page->cmdToggleToMesh->isVisibleTo(page));
    EXPECT_EQ(page->label("lblWetDensity")->Caption(), QStringLiteral("2423 kg/m³"));

    // Back shows the design defaults with the fibre densities.
    QTest::mouseClick(page->cmdBack, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(page);
    auto *defaults = main.findChild<frmFDWizard3 *>();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->txtWet->Text(), QStringLiteral("2423"));
    EXPECT_EQ(defaults->txtDry->Text(), QStringLiteral("2374"));
    EXPECT_FALSE(g_objTovrin->AllowSave());

    // Designed again with fibres, the page offers no way back to mesh: fibres are the input now.
    next(defaults);
    page = main.findChild<frmFDWizard4 *>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->cmdToggleToStrovane->isVisibleTo(page));
    EXPECT_FALSE(page->cmdToggleToMesh->isVisibleTo(page));
    EXPECT_EQ(page->label("lblCapMesh")->Caption(), QStringLiteral("Strovane Fibres:"));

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
