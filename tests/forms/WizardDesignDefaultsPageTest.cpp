// The wizard's design-defaults page offscreen in a bare document area: its fields as a new
// design fills them, the modify switch and what it opens, the concrete and grade defaults, the
// load factors that re-arm the loading page's questions, storing, the checks as the page shows
// them, and Next, Back and Cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "engine/DesignProcedure.h"
#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/DesignDefaultsRules.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Variant.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/mdiMain.h"
#include "tests/forms/EveryNumberFieldLoaded.h"
#include "tests/forms/EveryNumberFieldMarks.h"
#include "tests/forms/WizardFixture.h"
#include "tests/forms/common/DesignFormFixture.h"

namespace {

// Fore colour that the modify switch's caption is expected to go back to once the focus moves off
// the switch; HelpLineCaptionsAndF1 compares against it after focusing the normal-weight option.
constexpr uint32_t kButtonText = 0x80000012u;

// Each test gets the design form fixture's office floor made composite, with fire rating zero and
// the loading page's question flags all set to "Y". The fire tables are swapped for known ones
// while the test runs and put back afterwards.
class DesignDefaultsPageTest : public designformtest::DesignFormTest {
protected:
    // The base SetUp runs first, so the values set here override whatever it leaves in the data
    // model.
    void SetUp() override {
        DesignFormTest::SetUp();
        // The office floor of the design form tests: 5 m over VX60, 130 mm, loads on the
        // slab, no fire rating.
        deck::CompositeDesign("Y");
        deck::qs_fire_rate(0.0f);
        deck::SlabWidth(3.0f);
        loads::ConstructionLoad(1.5f);
        loads::DeadLoad(1.0f);
        loads::SuperLoad(3.5f);
        fire::ReinforcementType(0);
        // All five flags start at "Y" so that a test can tell when a changed load factor sets one
        // back to "N" (AChangedFactorReArmsTheLoadingQuestions).
        for (std::string *flag :
             {&modVxw::ConsLoadAskedA, &modVxw::ConsLoadAskedB, &modVxw::ConsLoadAskedC,
              &modVxw::ZeroUdlAskedA, &modVxw::ZeroUdlAskedB})
            *flag = "Y";
        // std::exchange returns the global that was there before, so it can be restored in
        // TearDown. The mesh table is built from empty text, and the fibre table is the one for
        // VX60.
        keptMesh_ = std::exchange(g_objFireTable, clsFireTable::FromText(""));
        keptFibres_ = std::exchange(g_objStrovaneFireTable, wizardtest::FibreTableForVX60());
    }
    // The globals are restored only after the base TearDown has run, so the test's tables stay in
    // place while the base fixture tears down.
    void TearDown() override {
        DesignFormTest::TearDown();
        g_objFireTable = std::move(keptMesh_);
        g_objStrovaneFireTable = std::move(keptFibres_);
    }

    // The page is created on the fixture's host and shown in the document area. It is stored in a
    // QPointer, which reads null once the page is deleted, and the Cancel, Back, Escape and Next
    // tests rely on that.
    frmFDWizard3 *openPage() {
        page = designformtest::ShowInArea(area, new frmFDWizard3(host));
        return page;
    }
    // Events are processed after the caption click so that whatever the click's handlers queued
    // has run before the test asserts.
    static void click(QS2Label *caption) {
        designformtest::ClickCaption(caption);
        QApplication::processEvents();
    }
    // Clicks a button and lets what it queued (Cancel's close) run to its end.
    static void press(QPushButton *button) {
        // Several rounds of event processing let chains of queued work (close, then the window's
        // own close handling) finish.
        QTest::mouseClick(button, Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // Flushes pending deleteLater deletions, which processEvents alone may leave queued, so
        // that the QPointer to a closed page reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Ticks "Modify Design Defaults" through its caption, the way a user would, and asserts that
    // it ends checked. Tests call it once on a page that opened unticked.
    void tick() {
        click(page->lblModify);
        ASSERT_EQ(page->chkModify->Value(), QS2CheckBox::Checked);
    }
    // Composite text boxes take the focus on their inner single-line editor, so a descendant
    // holding the focus also counts. With no focus widget at all, the result is false.
    static bool hasFocus(QWidget *widget) {
        QWidget *focused = QApplication::focusWidget();
        return focused && (focused == widget || widget->isAncestorOf(focused));
    }
    // In these tests a field counts as open when it is enabled, that is, when it would take input.
    static bool open(const QSTextBox *box) { return box->Enabled(); }

    QPointer<frmFDWizard3> page;

private:
    // These hold the process-wide fire tables that were there before the test, until TearDown
    // restores them.
    std::unique_ptr<clsFireTable> keptMesh_;
    std::unique_ptr<StrovaneFireTable> keptFibres_;
};

// The expected texts also pin the formatting: load factors with two decimals, strength with one,
// and the anchor count and modular ratio empty. Every box stays closed until the switch is ticked.
TEST_F(DesignDefaultsPageTest, NewDesignShowsItsDefaultsClosed) {
    openPage();
    const std::pair<QSTextBox *, const char *> shown[] = {
        {page->txtWet, "2400"},
        {page->txtDry, "2350"},
        {page->txtDL_ConstructionStageLimit_Ratio, "180"},
        {page->txtDL_ConstructionStageLimit_mm, "20"},
        {page->txtDL_SuperLoadLimit_Ratio, "350"},
        {page->txtDL_SuperLoadLimit_mm, "20"},
        {page->txtDL_TotalLoadLimit_Ratio, "250"},
        {page->txtLF_ConstructionLoad, "1.60"},
        {page->txtLF_DeadLoad, "1.40"},
        {page->txtLF_SuperLoad, "1.60"},
        {page->txtLF_FireLoad, "0.80"},
        {page->txtStrength_kN, "100.0"},
        {page->txtHeight_mm, "95"},
        {page->txtAnchorsPerMetre, ""},
        {page->txtModularRatio, ""},
    };
    // Each box's object name goes into the failure message, so a failing row can be told apart
    // from the others.
    for (const auto &[box, text] : shown) {
        EXPECT_EQ(box->Text().toStdString(), text) << box->objectName().toStdString();
        EXPECT_FALSE(open(box)) << box->objectName().toStdString();
    }
    EXPECT_EQ(page->cboGrade->Text(), QStringLiteral("30"));
    EXPECT_FALSE(page->cboGrade->Enabled());
    EXPECT_TRUE(page->optNormalWeight->Value());
    EXPECT_FALSE(page->optNormalWeight->isEnabled());
    EXPECT_EQ(page->chkModify->Value(), QS2CheckBox::Unchecked);
    EXPECT_TRUE(page->chkModify->isEnabled());
    EXPECT_FALSE(page->lblConcrete->Enabled());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Velantrix Design Wizard - Page 3 of 4"));
    // Filling the page ran its change handlers: the design counts as changed.
    EXPECT_TRUE(host.dirty);
    // Finish stays disabled on this page; only Next leads on.
    EXPECT_FALSE(page->cmdFinish->isEnabled());
}

// Every row of the page's number table is loaded, wherever it stands: each box shows its row's
// stored value, a whole number of its own.
TEST_F(DesignDefaultsPageTest, LoadShowsEveryNumberFieldOfTheTable) {
    // The helper receives the page's row table and four callbacks: one finds a row's box by its
    // object name, one names the row in messages, one opens the page and one closes it.
    formstest::ExpectEveryNumberFieldLoaded(
        wizard::DefaultsNumbers(),
        [this](const wizard::DefaultsNumber &row) {
            return page->findChild<QWidget *>(QString::fromLatin1(row.box));
        },
        [](const wizard::DefaultsNumber &row) { return std::string(row.box); },
        [this] { openPage(); },
        [this] {
            // Closing every subwindow and then processing events removes the previous page before
            // the helper opens the next one.
            area.closeAllSubWindows();
            QApplication::processEvents();
        });
}

// Every row of the page's number table marks the design changed when its box is edited after
// the page is shown.
TEST_F(DesignDefaultsPageTest, EditingEveryNumberFieldOfTheTableMarksTheDesign) {
    // This takes the same callbacks as the load test, but the opener hands back the page's
    // conventions, and the host is passed in so the helper can see the design's changed state.
    formstest::ExpectEveryNumberFieldMarksTheDesign(
        wizard::DefaultsNumbers(),
        [this](const wizard::DefaultsNumber &row) {
            return page->findChild<QWidget *>(QString::fromLatin1(row.box));
        },
        [](const wizard::DefaultsNumber &row) { return std::string(row.box); },
        [this]() -> forms::DesignFormConventions & { return openPage()->conventions(); },
        [this] {
            area.closeAllSubWindows();
            QApplication::processEvents();
        },
        host);
}

// Every row of the page's number table is stored, wherever it stands: each box's number, a whole
// number of its own, reaches the row's data-model value.
TEST_F(DesignDefaultsPageTest, SaveStoresEveryNumberFieldOfTheTable) {
    // Each box gets a different number (11, 12, 13 and so on, in table order), so a box that
    // stores into another row's value is caught.
    openPage();
    double number = 10;
    for (const wizard::DefaultsNumber &row : wizard::DefaultsNumbers()) {
        auto *box = page->findChild<QSTextBox *>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr) << row.box;
        // Pre-increment: the first row gets 11, not 10.
        box->NumericValue(vx::Variant(++number));
    }
    page->SaveControls();
    // Resetting to 10 makes the second loop produce the same sequence in the same row order.
    number = 10;
    for (const wizard::DefaultsNumber &row : wizard::DefaultsNumbers())
        EXPECT_EQ(vx::ToDouble(row.model.Value()), ++number) << row.box;
}

// Without a composite design, ticking opens only the densities, the construction-stage limits, the
// construction and dead load factors and the concrete type. The composite-only fields and the
// grade stay closed.
TEST_F(DesignDefaultsPageTest, TickingOnPermanentShutteringOpensTheDeckAloneFields) {
    deck::CompositeDesign("N");
    openPage();
    tick();
    for (QSTextBox *box : {page->txtWet, page->txtDry, page->txtDL_ConstructionStageLimit_Ratio,
                           page->txtDL_ConstructionStageLimit_mm, page->txtLF_ConstructionLoad,
                           page->txtLF_DeadLoad})
        EXPECT_TRUE(open(box)) << box->objectName().toStdString();
    EXPECT_TRUE(page->optLightweight->isEnabled());
    for (QSTextBox *box :
         {page->txtLF_SuperLoad, page->txtLF_FireLoad, page->txtDL_SuperLoadLimit_Ratio,
          page->txtDL_SuperLoadLimit_mm, page->txtDL_TotalLoadLimit_Ratio, page->txtAnchorsPerMetre,
          page->txtStrength_kN, page->txtModularRatio})
        EXPECT_FALSE(open(box)) << box->objectName().toStdString();
    EXPECT_FALSE(page->cboGrade->Enabled());
    // Unticking closes them again.
    click(page->lblModify);
    EXPECT_FALSE(open(page->txtWet));
}

// With the switch ticked and no anchors, the count and the modular ratio open but the anchor
// strength does not. Typing a single "2" opens the strength and the height while the count still
// has the focus. The fibre factor stays closed because the reinforcement is mesh (type 0).
TEST_F(DesignDefaultsPageTest, AnAnchorCountOpensTheAnchorSizeAtOnce) {
    openPage();
    tick();
    EXPECT_TRUE(open(page->txtAnchorsPerMetre));
    EXPECT_TRUE(open(page->txtModularRatio));
    EXPECT_FALSE(open(page->txtStrength_kN));
    focus(page->txtAnchorsPerMetre->txtSingleLine());
    QTest::keyClicks(page->txtAnchorsPerMetre->txtSingleLine(), QStringLiteral("2"));
    EXPECT_TRUE(open(page->txtStrength_kN));
    EXPECT_TRUE(open(page->txtHeight_mm));
    EXPECT_FALSE(open(page->txtStrovaneReductionFactor)); // mesh
}

TEST_F(DesignDefaultsPageTest, FibresWithAnchorsOpenTheAdjustmentFactor) {
    fire::ReinforcementType(1);
    deck::EndAnchorsPerMetre(2);
    openPage();
    EXPECT_FALSE(open(page->txtStrovaneReductionFactor));
    tick();
    EXPECT_TRUE(open(page->txtStrovaneReductionFactor));
    for (QS2Label *label :
         {page->lblStrovaneReductionFactor, page->lblStrovaneLogo, page->lblStrovaneCopyright})
        EXPECT_TRUE(label->Enabled()) << label->objectName().toStdString();
    // A count of 0 closes the factor and its captions again, and closes the anchor strength as
    // well.
    type(page->txtAnchorsPerMetre, QStringLiteral("0"), page->txtWet->txtSingleLine());
    EXPECT_FALSE(open(page->txtStrovaneReductionFactor));
    EXPECT_FALSE(page->lblStrovaneLogo->Enabled());
    EXPECT_FALSE(open(page->txtStrength_kN));
}

// Every box of the page's number table opens and closes with "Modify Design Defaults": a box
// left out of the page's enabling groups would stay open, and take a value, while the switch
// says the defaults are not modified.
TEST_F(DesignDefaultsPageTest, EveryNumberFieldOfTheTableOpensOnlyWhileTheSwitchIsTicked) {
    // Anchors with steel fibres, so that the anchors' size and the adjustment factor open too.
    fire::ReinforcementType(1);
    deck::EndAnchorsPerMetre(2);
    openPage();
    // The first pass of the loop ticks the switch and the second unticks it. The ASSERT stops the
    // loop if the click did not reach the wanted state, since every row check would then be
    // meaningless.
    for (const bool ticked : {true, false}) {
        click(page->lblModify);
        ASSERT_EQ(page->chkModify->Value() == QS2CheckBox::Checked, ticked);
        for (const wizard::DefaultsNumber &row : wizard::DefaultsNumbers()) {
            const auto *box = page->findChild<QSTextBox *>(QString::fromLatin1(row.box));
            ASSERT_NE(box, nullptr) << row.box;
            EXPECT_EQ(open(box), ticked)
                << row.box
                << (ticked ? " stays closed while Modify Design Defaults is ticked"
                           : " stays open while Modify Design Defaults is unticked: give it its "
                             "group in the page's enabling rules (DefaultsGroup of "
                             "DesignDefaultsRules.h, enableGroup in frmFDWizard3_Layout.cpp)");
        }
    }
}

// The defaults depend on the reinforcement. For mesh, lightweight gives 1900/1800 and normal
// weight gives 2400. For fibres, lightweight gives 1926/1826 and normal weight gives 2423.
TEST_F(DesignDefaultsPageTest, ConcreteTypePutsItsDensitiesIn) {
    for (const int reinforcement : {0, 1}) {
        fire::ReinforcementType(reinforcement);
        openPage();
        tick();
        click(page->lblLightweight);
        EXPECT_TRUE(page->optLightweight->Value());
        EXPECT_EQ(page->txtWet->Text(), reinforcement ? "1926" : "1900");
        EXPECT_EQ(page->txtDry->Text(), reinforcement ? "1826" : "1800");
        // The caption of the option already chosen changes nothing.
        type(page->txtWet, QStringLiteral("2000"), page->txtDry->txtSingleLine());
        // Clicking the caption of the concrete type already chosen keeps the typed 2000 rather
        // than putting the lightweight default back.
        click(page->lblLightweight);
        EXPECT_EQ(page->txtWet->Text(), QStringLiteral("2000"));
        click(page->lblNormalWeight);
        EXPECT_EQ(page->txtWet->Text(), reinforcement ? "2423" : "2400");
        // The page is closed at the end of each pass, so the next pass opens a new page that reads
        // the new reinforcement type.
        area.closeAllSubWindows();
        QApplication::processEvents();
    }
}

TEST_F(DesignDefaultsPageTest, LeavingTheGradePutsItsAnchorStrength) {
    deck::EndAnchorsPerMetre(2);
    openPage();
    tick();
    // The typed 150 is made while the grade is selected. Leaving the grade (by focusing the
    // height) then puts the strength for grade 37, which is 104.0, over the typed value.
    page->cboGrade->ListIndex(3); // "37"
    type(page->txtStrength_kN, QStringLiteral("150"), page->cboGrade);
    focus(page->txtHeight_mm->txtSingleLine());
    EXPECT_EQ(page->txtStrength_kN->Text(), QStringLiteral("104.0"));
}

// A damaged design file's grade position selects nothing; the page neither fails nor changes
// the stored grade or the strength.
TEST_F(DesignDefaultsPageTest, AGradePositionOutsideTheListSelectsNothing) {
    // A grade of 42 at position 9 lies beyond the list. Entering and leaving the grade box keeps
    // the strength at 100.0, and saving keeps both stored values as they were.
    deck::ConcreteGrade(42);
    deck::ConcreteGradeIndex(9);
    openPage();
    EXPECT_EQ(page->cboGrade->ListIndex(), -1);
    tick();
    focus(page->cboGrade);
    focus(page->txtWet->txtSingleLine());
    EXPECT_EQ(page->txtStrength_kN->Text(), QStringLiteral("100.0"));
    page->SaveControls();
    EXPECT_EQ(deck::ConcreteGrade(), 42.0f);
    EXPECT_EQ(deck::ConcreteGradeIndex(), 9);
}

// Moving the focus through factors without changing them leaves the flags at "Y". Only a changed
// dead load factor resets ZeroUdlAskedA, and ConsLoadAskedA waits for a changed construction
// factor.
TEST_F(DesignDefaultsPageTest, AChangedFactorReArmsTheLoadingQuestions) {
    openPage();
    tick();
    focus(page->txtLF_DeadLoad->txtSingleLine());
    focus(page->txtLF_SuperLoad->txtSingleLine());
    focus(page->txtWet->txtSingleLine());
    EXPECT_EQ(modVxw::ZeroUdlAskedA, "Y");
    type(page->txtLF_DeadLoad, QStringLiteral("1.50"), page->txtWet->txtSingleLine());
    EXPECT_EQ(modVxw::ZeroUdlAskedA, "N");
    EXPECT_EQ(modVxw::ConsLoadAskedA, "Y");
    type(page->txtLF_ConstructionLoad, QStringLiteral("1.5"), page->txtWet->txtSingleLine());
    EXPECT_EQ(modVxw::ConsLoadAskedA, "N");
}

// The anchor count is set on the box but is not stored for a non-composite design, so it stays at
// 1 while the wet density is stored. A ticked switch is stored as -1.
TEST_F(DesignDefaultsPageTest, PermanentShutteringStoresAllButTheAnchorCount) {
    deck::CompositeDesign("N");
    deck::EndAnchorsPerMetre(1);
    openPage();
    tick();
    page->txtAnchorsPerMetre->NumericValue(vx::Variant(3.0f));
    type(page->txtWet, QStringLiteral("2500"), page->txtDry->txtSingleLine());
    page->SaveControls();
    EXPECT_EQ(deck::EndAnchorsPerMetre(), 1.0f);
    EXPECT_EQ(deck::qs_wc_wet(), 2500.0f);
    EXPECT_EQ(deck::ModifyDesignDefaults(), -1);
}

// Cancel deletes the page and stores neither the typed density nor the switch. The design stays
// marked changed from when the page was filled.
TEST_F(DesignDefaultsPageTest, CancelStoresNothing) {
    openPage();
    tick();
    type(page->txtWet, QStringLiteral("2000"), page->txtDry->txtSingleLine());
    press(page->cmdCancel);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(deck::qs_wc_wet(), 2400.0f);
    EXPECT_EQ(deck::ModifyDesignDefaults(), 0);
    EXPECT_TRUE(host.dirty);
}

// Back stores the fire factor of 9 without any message, even though Next would check it, and makes
// the loading page (frmFDWizard2) the active window.
TEST_F(DesignDefaultsPageTest, BackStoresWhatIsShownUncheckedAndShowsTheLoading) {
    openPage();
    tick();
    type(page->txtLF_FireLoad, QStringLiteral("9"), page->txtWet->txtSingleLine());
    press(page->cmdBack);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(loads::FireLoadFactor(), 9.0f);
    EXPECT_EQ(deck::ModifyDesignDefaults(), -1);
    ASSERT_NE(area.activeSubWindow(), nullptr);
    EXPECT_NE(qobject_cast<frmFDWizard2 *>(area.activeSubWindow()->widget()), nullptr);
}

TEST_F(DesignDefaultsPageTest, EscapeClosesThePageWithoutStoring) {
    openPage();
    tick();
    type(page->txtDry, QStringLiteral("2000"), page->txtWet->txtSingleLine());
    // The key goes to whichever widget has the focus after typing, so Escape is handled the way a
    // user would trigger it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(deck::qs_wc_dry(), 2350.0f);
}

// A construction factor of 3.5 is outside 1.0 to 3.0. Next stores it anyway, reports "Cannot
// Proceed", keeps the page, puts the focus on the field and does not run the design.
TEST_F(DesignDefaultsPageTest, NextWithAFactorOutOfRangeStaysWithTheFactorStored) {
    openPage();
    tick();
    type(page->txtLF_ConstructionLoad, QStringLiteral("3.5"), page->txtWet->txtSingleLine());
    press(page->cmdNext);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Construction Load Factor Must be Between 1.0 and 3.0!");
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(loads::ConstructionLoadFactor(), 3.5f);
    EXPECT_TRUE(hasFocus(page->txtLF_ConstructionLoad));
    EXPECT_NE(basVxDsn::design_done, "Y");
}

// A failed check ticks the switch, which opens the field before the focus goes there.
TEST_F(DesignDefaultsPageTest, AFailedCheckTicksTheSwitchAndFocusesTheField) {
    // A total-load limit of 50 fails the check while the switch is unticked. Next ticks the
    // switch, so the field is open before the focus reaches it.
    deck::TotalLoadSpanOver(50);
    openPage();
    press(page->cmdNext);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(page->chkModify->Value(), QS2CheckBox::Checked);
    EXPECT_TRUE(open(page->txtDL_TotalLoadLimit_Ratio));
    EXPECT_TRUE(hasFocus(page->txtDL_TotalLoadLimit_Ratio));
}

// Without anchors the adjustment factor's field stays closed: the count that opens it gets
// the focus.
TEST_F(DesignDefaultsPageTest, AFibreFactorOutOfRangeWithoutAnchorsFocusesTheCount) {
    // A factor of 3 lies outside 0.10 to 2.00. With no anchors its field stays closed, so the
    // anchor count, whose value would open the factor, gets the focus.
    fire::ReinforcementType(1);
    deck::StrovaneReductionFactor(3);
    openPage();
    press(page->cmdNext);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Strovane Adjustment Factor must be between 0.10 and 2.00");
    EXPECT_FALSE(open(page->txtStrovaneReductionFactor));
    EXPECT_TRUE(hasFocus(page->txtAnchorsPerMetre));
}

TEST_F(DesignDefaultsPageTest, TooManyAnchorsAskAndTheCountStaysOnThePage) {
    // VX60's troughs are at 300 mm; the profile data hold 3.333 per metre (three decimals).
    deck::EndAnchorsPerMetre(4);
    // Both answers keep the page open and the switch ticked, with the focus on the count. Yes puts
    // 3.333 in the box and No leaves 4.000; the stored count stays 4 either way.
    for (const int answer : {vx::ui::vbYes, vx::ui::vbNo}) {
        openPage();
        messages.clear();
        // This sets the reply the recorder gives to the next question, after the messages left by
        // the previous pass have been cleared.
        messages.answer(answer);
        press(page->cmdNext);
        ASSERT_FALSE(page.isNull());
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().prompt, "The maximum number of end anchors is limited to \r"
                                          "1 per trough giving 3.333 /m for profile VX60.\r"
                                          "Do you wish to use 1 end anchor per trough?");
        EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Question);
        EXPECT_EQ(page->txtAnchorsPerMetre->Text(), answer == vx::ui::vbYes ? "3.333" : "4.000");
        EXPECT_EQ(deck::EndAnchorsPerMetre(), 4.0f);
        EXPECT_EQ(page->chkModify->Value(), QS2CheckBox::Checked);
        EXPECT_TRUE(hasFocus(page->txtAnchorsPerMetre));
        // Closing the page and resetting the stored switch to 0 lets the No pass open the page in
        // the same unticked state as the Yes pass.
        area.closeAllSubWindows();
        QApplication::processEvents();
        deck::ModifyDesignDefaults(0);
    }
}

// A silent check (IsValid(true)) still returns false for a factor of 5, but it shows no message,
// leaves the switch unticked and does not move the focus from Back.
TEST_F(DesignDefaultsPageTest, ASilentCheckShowsTicksAndFocusesNothing) {
    loads::ConstructionLoadFactor(5);
    openPage();
    focus(page->cmdBack);
    EXPECT_FALSE(page->IsValid(true));
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(page->chkModify->Value(), QS2CheckBox::Unchecked);
    EXPECT_TRUE(hasFocus(page->cmdBack));
}

TEST_F(DesignDefaultsPageTest, NextRunsTheDesignWithTheFireTablesCleared) {
    // The last design took its capacity from both fire tables.
    g_objFireTable->Used(true);
    g_objStrovaneFireTable->Used(true);
    bool usedAtStart = true;
    int designs = 0;
    basVxDsn::DesignSteps steps = basVxDsn::EngineDesignSteps();
    const auto construction = steps.ConstructionStage;
    // The original construction step is copied into the wrapper, so the wrapper calls that step
    // rather than itself. Only the first call records the tables' state, and designs counts every
    // call.
    steps.ConstructionStage = [&, construction] {
        if (designs++ == 0)
            usedAtStart = g_objFireTable->Used() || g_objStrovaneFireTable->Used();
        construction();
    };
    // The wrapped steps stay installed only while scoped exists, that is, until the end of this
    // test.
    basVxDsn::ScopedDesignSteps scoped(steps);
    // design_done starts at "N", so reading "Y" afterwards proves this run completed the design.
    basVxDsn::design_done = "N";
    openPage();
    press(page->cmdNext);
    // Whether the page remains depends on whether the program has a results page: with one, the
    // page closes with no message; without one, a FeatureNotAvailable message is shown and the
    // page is kept.
    if (page) {
        // A program without the results page says so and keeps this one.
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().prompt, mdiMain::FeatureNotAvailable);
    } else {
        EXPECT_EQ(messages.count(), 0u);
        EXPECT_NE(area.activeSubWindow(), nullptr);
    }
    EXPECT_GT(designs, 0);
    EXPECT_FALSE(usedAtStart);
    EXPECT_EQ(basVxDsn::design_done, "Y");
    EXPECT_FALSE(modVxw::FailureText().empty());
}

// A design that cannot run (no data for the profile) is reported; the page stays.
TEST_F(DesignDefaultsPageTest, ADesignRunThatRaisesIsReportedAndThePageStays) {
    // VX99 has no profile data. The failed run is reported under "Cannot Proceed" with the
    // profile's name in the prompt, and the page stays open.
    deck::qs_profile("VX99");
    openPage();
    press(page->cmdNext);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_NE(messages.last().prompt.find("VX99"), std::string::npos);
}

TEST_F(DesignDefaultsPageTest, HelpLineCaptionsAndF1) {
    fire::ReinforcementType(1);
    openPage();
    tick();
    focus(page->txtWet->txtSingleLine());
    // With fibre reinforcement, the wet density help names the fibre defaults, 2423 and 1926.
    EXPECT_EQ(host.helpLine.text.toStdString(),
              "Enter the Wet Concrete Density (1750 - 5000 kg/m³) - Default Density Values: NW = "
              "2423 kg/m³, LW = 1926 kg/m³");
    focus(page->txtDL_SuperLoadLimit_mm->txtSingleLine());
    EXPECT_EQ(host.helpLine.text,
              QStringLiteral("Enter the Super Load Deflection Limit Max (1 - 30 mm)"));
    focus(page->cmdNext);
    EXPECT_EQ(host.helpLine.text, QStringLiteral("Next page (Composite Slab Design Results)"));
    focus(page->cmdBack);
    EXPECT_EQ(host.helpLine.text, QStringLiteral("Back to previous page (Loading Input)"));

    // A focused control's caption is underlined, and the switch's caption also takes the highlight
    // colour. Moving the focus on restores the caption's colour and underlines the new control's
    // caption instead.
    focus(page->chkModify);
    EXPECT_TRUE(page->lblModify->Font().underline());
    EXPECT_EQ(page->lblModify->ForeColor(), frmFDWizard3::kHighlightColour);
    focus(page->optNormalWeight);
    EXPECT_FALSE(page->lblModify->Font().underline());
    EXPECT_EQ(page->lblModify->ForeColor(), kButtonText);
    EXPECT_TRUE(page->lblNormalWeight->Font().underline());

    focus(page->txtWet->txtSingleLine());
    const QString before = page->txtWet->Text();
    // F1 shows help once and leaves the box's text unchanged.
    QTest::keyClick(page->txtWet->txtSingleLine(), Qt::Key_F1);
    EXPECT_EQ(host.helpShown, 1);
    EXPECT_EQ(page->txtWet->Text(), before);
}

} // namespace
