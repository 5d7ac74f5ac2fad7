// A whole number beyond what the design keeps in an Integer, in the whole program: a bar yield of
// 40000 N/mm² in the yield box, then Select or Next from the keyboard. The box's mask lets no
// typing, paste, drop or input method put it there, but the forms do not count on the box: its
// own range message answers, as for any yield beyond 999, and the focus is back on the box.
#include <QComboBox>
#include <QLineEdit>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "forms/common/BarYieldLimits.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "tests/app/AppFixture.h"
#include "tests/app/KeyPresses.h"
#include "tests/designs/SampleDesigns.h"

using namespace apptest;

namespace {

// Into the combo box's edit, over what it held, past its mask.
void PutPastTheMask(QSComboBox *combo, const QString &text) {
    combo->activeConstituent()->setFocus(Qt::TabFocusReason);
    Settle();
    QLineEdit *edit = combo->activeConstituent()->lineEdit();
    edit->selectAll();
    edit->insert(text);
}

// A composite VX60 slab with two 10 mm bars of 460 N/mm² per trough for an hour's fire rating,
// with the recommended construction load and loads on the slab: it passes every check and asks
// nothing, so the yield is the only fault.
void PutDesignWithFireBars() {
    sampledesigns::LoadSampleDesign("TwoSpanVX60MeshAndBars.VXF");
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
}

} // namespace

TEST_F(MainWindowApp, SelectRefusesAYieldBeyondTheIntegerRangeWithTheYieldsMessage) {
    PutDesignWithFireBars();
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    PutPastTheMask(form->cboBarYield, QStringLiteral("40000"));
    ASSERT_EQ(form->cboBarYield->Text(), QStringLiteral("40000"));

    PressAlt(Qt::Key_S, window); // "&Select"
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, forms::kBarYieldRangeMessage);
    EXPECT_TRUE(FocusIn(form->cboBarYield));
    EXPECT_EQ(window->findChild<frmDeckRes *>(), nullptr);
}

TEST_F(MainWindowApp, NextOnTheFirstWizardPageRefusesAYieldBeyondTheIntegerRange) {
    PutDesignWithFireBars();
    mdiMain &main = openWizard();
    auto *page = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(page, nullptr);
    PutPastTheMask(page->cboYield_Nmm2, QStringLiteral("40000"));
    ASSERT_EQ(page->cboYield_Nmm2->Text(), QStringLiteral("40000"));

    PressAlt(Qt::Key_N, &main); // "&Next  >"
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, forms::kBarYieldRangeMessage);
    EXPECT_TRUE(FocusIn(page->cboYield_Nmm2));
    EXPECT_EQ(main.findChild<frmFDWizard2 *>(), nullptr);
}
