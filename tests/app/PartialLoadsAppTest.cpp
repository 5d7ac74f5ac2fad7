// The partial-load entry form in the whole program: opened by the expert form's Partial Area
// Loads button, a load entered, OK.
#include <QLineEdit>
#include <QPushButton>

#include "forms/common/MainWindowDesignHost.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"
#include <QRadioButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "enginedata/EngineData.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmLLdGuide.h"
#include "forms/partialloads/frmPaLoads.h"
#include "model/PaIn.h"
#include "shell/DesignDocumentObject.h"
#include "shell/clsMain.h"

using namespace apptest;

namespace {

// The expert form given a 6 m span and a 3 m wide slab, and the partial-load entry form from
// its button.
frmPaLoads *OpenEntryForm(frmDeckMain *expert) {
    if (!expert)
        return nullptr;
    Type(expert->txtSpan, "6");
    Type(expert->txtSlabWidth, "3");
    QTest::mouseClick(expert->cmdPartialAreaLoads, Qt::LeftButton);
    QApplication::processEvents();
    return expert->window()->findChild<frmPaLoads *>();
}

void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST_F(MainWindowApp, PartialAreaLoadsFromTheExpertFormStoresTheEnteredLoad) {
    shell::MainWindowServices services;
    forms::InstallPartialLoadForms(services);
    frmPaLoads *form = OpenEntryForm(openExpert(std::move(services)));
    ASSERT_NE(form, nullptr);
    mdiMain &main = *window;
    ASSERT_TRUE(messages.messages().empty());
    auto *expert = main.findChild<frmDeckMain *>();
    EXPECT_FALSE(expert->isVisible());

    const basPALoads::LoadRow row = form->LoadRowControls(1);
    Type(row.XStartBox, "1");
    Type(row.DimAlongBox, "2");
    Type(row.DimAcrossBox, "1");
    Type(row.DeadBox, "4");
    QTest::mouseClick(form->cmdCommandButton[0], Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(main.findChild<frmPaLoads *>(), nullptr);
    EXPECT_TRUE(expert->isVisible());
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(1), 4.0);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(1), 2.0f);
    EXPECT_EQ(expert->cmdPartialAreaLoads->text(),
              QStringLiteral("Partial Area Loads (1 Entered)..."));
    EXPECT_TRUE(main.SaveFile().Dirty());
}

TEST_F(MainWindowApp, ALineLoadAcrossTheSpanFromTheLineGuideIsStoredWithItsDirection) {
    shell::MainWindowServices services;
    forms::InstallPartialLoadForms(services);
    frmPaLoads *form = OpenEntryForm(openExpert(std::move(services)));
    ASSERT_NE(form, nullptr);
    mdiMain &main = *window;

    // Choosing "Line" for the first row opens the line guide in place of the entry form.
    const basPALoads::LoadRow row = form->LoadRowControls(1);
    row.TypeBox->setFocus(Qt::TabFocusReason);
    row.TypeBox->Text(QStringLiteral("Line"));
    Settle();
    auto *guide = main.findChild<frmLLdGuide *>();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(form->isVisible());

    // A wall 2 m long across the span, 0.2 m thick, 1 m from the left support: 4 kN/m.
    QTest::mouseClick(guide->optOptionButton[0]->optStandard(), Qt::LeftButton);
    ASSERT_TRUE(guide->Transverse());
    Type(guide->txtTextBox(0), "1");
    Type(guide->txtTextBox(5), "2"); // the length box once the line runs across
    Type(guide->txtTextBox(6), "0.2");
    Type(guide->txtTextBox(4), "0.5");
    Type(guide->txtTextBox(1), "4");
    QTest::mouseClick(guide->cmdCommandButton(0), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(main.findChild<frmLLdGuide *>(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(row.DeadBox->Text(), QStringLiteral("4.000 kN/m"));
    EXPECT_TRUE(row.ConcentratedBox->IsChecked());

    QTest::mouseClick(form->cmdCommandButton[0], Qt::LeftButton);
    Settle();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_EQ(PaIn::LoadType(1), 1);
    EXPECT_EQ(PaIn::LineLoadTransverse(1), -1);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(1), 0.2f);
    EXPECT_FLOAT_EQ(PaIn::DimAcrossSpan(1), 2.0f);
    // 4 kN/m spread over the line's 0.2 m thickness: 20 kN/m².
    EXPECT_NEAR(PaIn::DeadLoad(1), 20.0, 1e-4);
    EXPECT_EQ(PaIn::Concentrated(1), "Y");
    EXPECT_TRUE(main.SaveFile().Dirty());
}

// Loads that end exactly at the span's end and at the slab's edge, on a 3.3 m span and a 3.3 m
// wide slab: in binary arithmetic 2.2 + 1.1 lands above 3.3, but in the decimals the designer
// typed the loads fit, so OK takes them and Select runs the design.
TEST_F(MainWindowApp, LoadsEndingAtTheSpansEndAndTheSlabsEdgeAreTakenAndTheDesignRuns) {
    shell::MainWindowServices services;
    forms::InstallPartialLoadForms(services);
    frmDeckMain *expert = openExpert(std::move(services));
    ASSERT_NE(expert, nullptr);
    EnterOfficeSlab(*expert);
    Type(expert->txtSpan, "3.3");
    Type(expert->txtSlabWidth, "3.3");
    QTest::mouseClick(expert->cmdPartialAreaLoads, Qt::LeftButton);
    QApplication::processEvents();
    auto *form = window->findChild<frmPaLoads *>();
    ASSERT_NE(form, nullptr);

    struct Load {
        const char *x, *along, *y, *across;
    };
    const Load loads[] = {{"2.2", "1.1", "0", "1"}, {"1.1", "2.2", "1.1", "2.2"}};
    for (int16_t n = 1; n <= 2; ++n) {
        const basPALoads::LoadRow row = form->LoadRowControls(n);
        const Load &load = loads[n - 1];
        Type(row.XStartBox, load.x);
        Type(row.DimAlongBox, load.along);
        Type(row.YStartBox, load.y);
        Type(row.DimAcrossBox, load.across);
        Type(row.DeadBox, "4");
    }
    QTest::mouseClick(form->cmdCommandButton[0], Qt::LeftButton);
    Settle();
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_EQ(window->findChild<frmPaLoads *>(), nullptr);
    ASSERT_EQ(PaIn::NumLoads(), 2);

    QTest::mouseClick(expert->cmdSelectZeduzovez, Qt::LeftButton);
    Settle();
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_NE(window->findChild<frmDeckRes *>(), nullptr);
    ASSERT_NE(g_objMain->LastResults(), nullptr);
    EXPECT_EQ(basVxDsn::design_done, "Y");
}
