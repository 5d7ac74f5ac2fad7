// The wizard's loading page offscreen, used as a user uses it: its guide buttons, Back, Next,
// Cancel and Zero Loads, the preview box, its keys, the position boxes that redraw the plan,
// the uniform loads' make-up and total, and the tab order around the load grid.

#include <QCheckBox>

#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/wizard/frmFDWizard1.h"
#include "shell/mdiMain.h"
#include "tests/forms/WizardLoadingPageFixture.h"

using namespace wizardloadingtest;

namespace {

class LoadingCommandsTest : public LoadingPageTest {
protected:
    void SetUp() override {
        LoadingPageTest::SetUp();
        frmPaLdPrev::Install(host);
        area.resize(1400, 1000);
    }
    void TearDown() override {
        LoadingPageTest::TearDown();
        settle();
        basPALoads::SetPreviewFactory({});
    }

    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmPaLdPrev *preview() const { return area.findChild<frmPaLdPrev *>(); }
    template <class Form> Form *open() const {
        for (QMdiSubWindow *frame : area.subWindowList())
            if (auto *form = qobject_cast<Form *>(frame->widget()); form && frame->isVisible())
                return form;
        return nullptr;
    }

    // Whether the focus is in the control (or one of its inner widgets).
    static bool focusIn(const QWidget *control) {
        const QWidget *focused = QApplication::focusWidget();
        return focused && (focused == control || control->isAncestorOf(focused));
    }
    static void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key(qtKey), modifiers);
        QApplication::processEvents();
    }
    static void typeKeys(QSTextBox *box, const QString &text) {
        QTest::keyClicks(box->txtSingleLine(), text);
    }
    // Enters a box, empties it and types as a user does, leaving the focus in it.
    static void retype(QSTextBox *box, const QString &text) {
        focus(box->txtSingleLine());
        box->txtSingleLine()->selectAll();
        QTest::keyClick(box->txtSingleLine(), Qt::Key_Delete);
        typeKeys(box, text);
    }
};

// --- Zero Loads --------------------------------------------------------------------------

TEST_F(LoadingCommandsTest, ZeroLoadsAskedYesClearsEveryColumnWithoutAGuide) {
    PutLoad(1, 0, "Y");
    PutLoad(4, 2);
    PaIn::NumLoads(2);
    frmFDWizard2 *p = openPage();
    messages.answer(vx::ui::vbYes);
    QTest::mouseClick(p->cmdZeroLoads, Qt::LeftButton);
    settle();

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().prompt, "Clear Partial Area Loads Input in the Current Window?");
    EXPECT_EQ(messages.last().title, "Clear Current Window Input");
    // Yes and No with the question icon; no default-button bits: Yes is the default.
    EXPECT_EQ(messages.last().style, vx::ui::vbYesNo | vx::ui::vbQuestion);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(p->cboArea[i]->Text(), "Area");
        for (QSTextBox *box :
             {p->txtXStart_m[i], p->txtDimAlong_m[i], p->txtYStart_m[i], p->txtDimAcross_m[i]})
            EXPECT_EQ(box->Text(), "0.000");
        for (QSTextBox *box :
             {p->txtDeadLoad_kNm2[i], p->txtSuperPerm_kNm2[i], p->txtSuperTemp_kNm2[i]})
            EXPECT_EQ(box->Text(), QString::fromUtf8("0.000 kN/m²"));
        EXPECT_EQ(p->chkConcentratedLoad[i]->Value(), QS2CheckBox::Unchecked);
    }
    EXPECT_EQ(area.findChild<basPALoads::LoadGuideForm *>(), nullptr);
    EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);
    EXPECT_TRUE(p->isVisible());

    // Only Back and Next store the rows: Cancel keeps the design's loads.
    p->cmdCancel->click();
    settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(PaIn::NumLoads(), 2);
    EXPECT_EQ(PaIn::LoadType(4), 2);
}

TEST_F(LoadingCommandsTest, ZeroLoadsThenNextStoresNoLoads) {
    PutLoad(2, 0);
    PaIn::NumLoads(1);
    frmFDWizard2 *p = openPage();
    messages.answer(vx::ui::vbYes);
    p->cmdZeroLoads->click();
    p->cmdNext->click();
    settle();
    EXPECT_EQ(PaIn::NumLoads(), 0);
}

TEST_F(LoadingCommandsTest, ZeroLoadsAnsweredNoChangesNothingAndAnEmptyPageStillAsks) {
    PutLoad(3, 0);
    PaIn::NumLoads(1);
    frmFDWizard2 *p = openPage();
    const QString x = p->txtXStart_m[2]->Text();
    messages.answer(vx::ui::vbNo);
    p->cmdZeroLoads->click();
    EXPECT_EQ(p->txtXStart_m[2]->Text(), x);
    EXPECT_EQ(p->txtDeadLoad_kNm2[2]->Text(), QString::fromUtf8("2.000 kN/m²"));
    EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);

    messages.answer(vx::ui::vbYes);
    p->cmdZeroLoads->click();
    messages.answer(vx::ui::vbYes);
    p->cmdZeroLoads->click();
    EXPECT_EQ(messages.messages().size(), 3u);
    EXPECT_EQ(p->txtXStart_m[2]->Text(), "0.000");
}

// --- Back, Next, Cancel ------------------------------------------------------------------

TEST_F(LoadingCommandsTest, BackStoresARefusedValueAndShowsTheFirstPageSilently) {
    frmFDWizard2 *p = openPage();
    // Above the 15 kN/m² the check allows.
    p->txtConstructionLoad_kNm2->Text(QStringLiteral("20"));
    p->cmdBack->click();
    settle();
    EXPECT_EQ(loads::ConstructionLoad(), 20.0f);
    EXPECT_TRUE(page.isNull());
    EXPECT_NE(open<frmFDWizard1>(), nullptr);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(LoadingCommandsTest, NextWithRefusedValuesKeepsThemStoredAndThePageOpen) {
    frmFDWizard2 *p = openPage();
    p->txtConstructionLoad_kNm2->Text(QStringLiteral("20"));
    p->cmdNext->click();
    settle();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(loads::ConstructionLoad(), 20.0f);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_TRUE(focusIn(p->txtConstructionLoad_kNm2));

    // A later Cancel keeps them.
    p->cmdCancel->click();
    settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(loads::ConstructionLoad(), 20.0f);
}

TEST_F(LoadingCommandsTest, NextWithValidValuesMovesOnOrSaysThePageIsMissing) {
    frmFDWizard2 *p = openPage();
    p->txtConstructionLoad_kNm2->Text(QStringLiteral("2"));
    p->cmdNext->click();
    settle();
    EXPECT_EQ(loads::ConstructionLoad(), 2.0f);
    if (page) {
        // A program without the next page says so and keeps this one.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.last().prompt, mdiMain::FeatureNotAvailable);
        EXPECT_EQ(open<frmFDWizard2>(), p);
    } else {
        // The next page took this one's place; the page's unloading closed the preview.
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_EQ(preview(), nullptr);
        EXPECT_EQ(area.subWindowList().size(), 1);
    }
}

TEST_F(LoadingCommandsTest, CancelKeepsTheMakeUpAndSurvivesACloseWaitingBeforeIt) {
    frmFDWizard2 *p = openPage();
    retype(p->txtUDLDead_Services_kNm2, QStringLiteral("0.75"));
    // Something waiting in the queue closes the page before Cancel's own close comes.
    QMetaObject::invokeMethod(
        &area, [this] { area.closeAllSubWindows(); }, Qt::QueuedConnection);
    p->cmdCancel->click();
    p->cmdCancel->click();
    settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // The handlers wrote the component as it was typed; Cancel stores nothing but keeps it.
    EXPECT_EQ(UDL::Services(), 0.75f);
    EXPECT_EQ(loads::DeadLoad(), 1.0f);
}

// --- Guide buttons and the preview box ---------------------------------------------------

TEST_F(LoadingCommandsTest, GuideButtonOpensTheGuideOfTheColumnsType) {
    PutLoad(4, 2);
    PaIn::NumLoads(1);
    frmFDWizard2 *p = openPage();
    QTest::mouseClick(p->cmdLoad[3], Qt::LeftButton);
    settle();
    auto *guide = area.findChild<basPALoads::LoadGuideForm *>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->objectName(), "frmPLdGuide");
    EXPECT_EQ(guide->windowTitle(), "Partial Area Load 4 - Point Load Guide");
    EXPECT_EQ(guide->LoadNumber(), 4);
    EXPECT_FALSE(p->isVisible());
    guide->CancelClick();
    settle();
    EXPECT_TRUE(p->isVisible());

    // A column with no type chosen opens nothing.
    basPALoads::LoadingState(basPALoads::kLoadingFill);
    p->cboArea[0]->ListIndex(-1);
    basPALoads::LoadingState(basPALoads::kLoadingIdle);
    ASSERT_EQ(p->cboArea[0]->ListIndex(), -1);
    p->cmdLoad[0]->click();
    settle();
    EXPECT_EQ(area.findChild<basPALoads::LoadGuideForm *>(), nullptr);
}

TEST_F(LoadingCommandsTest, PreviewClosingByItselfUnticksTheBoxOnce) {
    frmFDWizard2 *p = openPage();
    settle();
    frmPaLdPrev *shown = preview();
    ASSERT_NE(shown, nullptr);
    QPointer<frmPaLdPrev> watched(shown);
    // The preview opened by the first activation left the page active.
    EXPECT_EQ(area.activeSubWindow(), p->parentWidget());

    qobject_cast<QMdiSubWindow *>(shown->parentWidget())->close();
    settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(p->chkPreviewAreas->Value(), QS2CheckBox::Unchecked);
    EXPECT_FALSE(page.isNull());

    // Ticking again opens a new preview; unticking closes it.
    p->chkPreviewAreas->Value(QS2CheckBox::Checked);
    settle();
    ASSERT_NE(preview(), nullptr);
    p->chkPreviewAreas->Value(QS2CheckBox::Unchecked);
    settle();
    EXPECT_EQ(preview(), nullptr);
}

TEST_F(LoadingCommandsTest, ShutteringTicksThePreviewBoxButOpensNoPreview) {
    deck::CompositeDesign("N");
    frmFDWizard2 *p = openPage();
    settle();
    EXPECT_EQ(p->chkPreviewAreas->Value(), QS2CheckBox::Checked);
    EXPECT_EQ(preview(), nullptr);
}

// --- Keys ---------------------------------------------------------------------------------

TEST_F(LoadingCommandsTest, AltDigitFocusesTheTypeComboAndTheKeyGoesNoFurther) {
    frmFDWizard2 *p = openPage();
    settle();
    QSTextBox *box = p->txtUDLDead_Finishes_kNm2;
    focus(box->txtSingleLine());
    const QString before = box->Text();
    key(Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(focusIn(p->cboArea[2]));
    EXPECT_EQ(box->Text(), before);
    EXPECT_EQ(p->SelectedLoad(), 3);
    EXPECT_TRUE(p->LoadGridTabStops());

    // The keypad's 3 is no hot key of the page.
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    key(Qt::Key_3, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_TRUE(focusIn(p->txtConstructionLoad_kNm2));

    // F1 opens the help contents from any control.
    key(Qt::Key_F1);
    focus(p->cboArea[4]);
    key(Qt::Key_F1);
    EXPECT_EQ(host.helpShown, 2);

    // With the preview visible, Alt+P goes to its span box.
    ASSERT_NE(preview(), nullptr);
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    key(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(focusIn(preview()->txtText[0]));
}

TEST_F(LoadingCommandsTest, AltDigitWithTheTypeCombosDisabledIsUsedUp) {
    const DesignDocument document(false);
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    frmFDWizard2 *p = openPage();
    settle();
    QSTextBox *box = p->txtConstructionLoad_kNm2;
    focus(box->txtSingleLine());
    const QString before = box->Text();
    key(Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(focusIn(box));
    EXPECT_EQ(box->Text(), before);
    EXPECT_FALSE(page.isNull());
}

// --- Position boxes -----------------------------------------------------------------------

TEST_F(LoadingCommandsTest, XStartRepaintsThePreviewOnlyWhenItsNumberChanges) {
    // A visible preview that counts its repaints in place of the plan window.
    struct CountingPreview : QWidget, basPALoads::PartialLoadPreview {
        int repaints = 0;
        QWidget *PreviewForm() override { return this; }
        void RefreshPlan() override { ++repaints; }
        void FocusSlabWidthBox() override {}
        void FocusSpanBox() override {}
    } counting;
    counting.setObjectName(QStringLiteral("frmPaLdPrev"));
    basPALoads::SetPreviewFactory({});
    frmFDWizard2 *p = openPage();
    counting.show();
    basPALoads::RegisterPreview(&counting);

    QSTextBox *x = p->txtXStart_m[0];
    focus(x->txtSingleLine());
    x->txtSingleLine()->selectAll();
    QTest::keyClick(x->txtSingleLine(), Qt::Key_Delete);
    host.dirty = false;
    // Each keystroke and whether the number it leaves differs: 1, 1., 1.0, 1.05.
    const std::pair<char, int> strokes[] = {{'1', 1}, {'.', 0}, {'0', 0}, {'5', 1}};
    for (const auto &[c, repaints] : strokes) {
        const int before = counting.repaints;
        QTest::keyClick(x->txtSingleLine(), c);
        EXPECT_EQ(counting.repaints - before, repaints) << c;
    }
    EXPECT_EQ(x->Text(), "1.05");
    EXPECT_TRUE(host.dirty);
    basPALoads::RegisterPreview(nullptr);
}

// --- Uniform loads ------------------------------------------------------------------------

TEST_F(LoadingCommandsTest, LeavingAComponentShowsTheMakeUpTotal) {
    frmFDWizard2 *p = openPage();
    retype(p->txtUDLDead_Finishes_kNm2, QStringLiteral("1"));
    retype(p->txtUDLDead_Services_kNm2, QStringLiteral("0.5"));
    retype(p->txtUDLDead_Ceilings_kNm2, QStringLiteral("0.25"));
    // The model follows each keystroke; the total only on leaving.
    EXPECT_EQ(UDL::Ceilings(), 0.25f);
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    EXPECT_EQ(p->txtUDLDead_UDL_kNm2->Text(), "1.750");
    EXPECT_EQ(UDL::Finishes(), 1.0f);
    EXPECT_EQ(UDL::Services(), 0.5f);

    // Entering and leaving the total without typing keeps the make-up.
    focus(p->txtUDLDead_UDL_kNm2->txtSingleLine());
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    EXPECT_EQ(p->txtUDLDead_Finishes_kNm2->Text(), "1.000");
    EXPECT_EQ(p->txtUDLDead_Services_kNm2->Text(), "0.500");
    EXPECT_EQ(UDL::Ceilings(), 0.25f);

    // A component left by clicking Next has its total before the page is stored.
    retype(p->txtUDLDead_Ceilings_kNm2, QStringLiteral("0.5"));
    QTest::mouseClick(p->cmdNext, Qt::LeftButton);
    settle();
    EXPECT_EQ(loads::DeadLoad(), 2.0f);
}

TEST_F(LoadingCommandsTest, TypedTotalReplacesTheMakeUp) {
    UDL::Finishes(0.5f);
    UDL::Services(0.25f);
    UDL::Ceilings(0.25f);
    frmFDWizard2 *p = openPage();
    retype(p->txtUDLDead_UDL_kNm2, QStringLiteral("2.5"));
    // Typing empties the make-up boxes; they show the new make-up only on leaving.
    EXPECT_EQ(p->txtUDLDead_Finishes_kNm2->Text(), "");
    EXPECT_EQ(UDL::Finishes(), 0.0f);
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    EXPECT_EQ(p->txtUDLDead_Finishes_kNm2->Text(), "2.500");
    EXPECT_EQ(p->txtUDLDead_Services_kNm2->Text(), "0.000");
    EXPECT_EQ(p->txtUDLDead_Ceilings_kNm2->Text(), "0.000");
    EXPECT_EQ(UDL::Finishes(), 2.5f);
    EXPECT_EQ(UDL::Services(), 0.0f);
    EXPECT_EQ(UDL::Ceilings(), 0.0f);
}

TEST_F(LoadingCommandsTest, FirstKeystrokeInTheSuperTotalEmptiesItsMakeUp) {
    UDL::Permanent(1.0f);
    UDL::Temporary(0.5f);
    UDL::Partitions(0.5f);
    frmFDWizard2 *p = openPage();
    QSTextBox *total = p->txtUDLSuper_UDL_kNm2;
    focus(total->txtSingleLine());
    total->txtSingleLine()->end(false);
    QTest::keyClick(total->txtSingleLine(), Qt::Key_Backspace);
    for (QSTextBox *part : {p->txtUDLSuper_Permanent_kNm2, p->txtUDLSuper_Temporary_kNm2,
                            p->txtUDLSuper_Partitions_kNm2})
        EXPECT_EQ(part->Text(), "");
    EXPECT_EQ(UDL::Permanent(), 0.0f);
    EXPECT_EQ(UDL::Temporary(), 0.0f);

    // Typing back the same total still replaces the make-up with it.
    typeKeys(total, QStringLiteral("0"));
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    EXPECT_EQ(total->Text(), "2.000");
    EXPECT_EQ(p->txtUDLSuper_Permanent_kNm2->Text(), "2.000");
    EXPECT_EQ(p->txtUDLSuper_Temporary_kNm2->Text(), "0.000");
    EXPECT_EQ(p->txtUDLSuper_Partitions_kNm2->Text(), "0.000");
    EXPECT_EQ(UDL::Permanent(), 2.0f);
    EXPECT_EQ(UDL::Partitions(), 0.0f);
}

// --- Tab order and help texts -------------------------------------------------------------

TEST_F(LoadingCommandsTest, TabFromThePreviewBoxPassesTheGridAndZeroLoads) {
    frmFDWizard2 *p = openPage();
    settle();
    focus(p->chkPreviewAreas->chkStandard());
    const std::vector<QWidget *> cycle = {p->txtConstructionLoad_kNm2,
                                          p->txtUDLDead_Finishes_kNm2,
                                          p->txtUDLDead_Services_kNm2,
                                          p->txtUDLDead_Ceilings_kNm2,
                                          p->txtUDLDead_UDL_kNm2,
                                          p->txtUDLSuper_Permanent_kNm2,
                                          p->txtUDLSuper_Temporary_kNm2,
                                          p->txtUDLSuper_Partitions_kNm2,
                                          p->txtUDLSuper_UDL_kNm2,
                                          p->cmdNext,
                                          p->cmdBack,
                                          p->cmdCancel,
                                          p->chkPreviewAreas};
    for (QWidget *expected : cycle) {
        key(Qt::Key_Tab);
        ASSERT_TRUE(focusIn(expected)) << expected->objectName().toStdString() << " expected, "
                                       << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(LoadingCommandsTest, TabInsideTheGridRunsDownTheColumnAndLeavesForTheConstructionLoad) {
    PutLoad(5, 2); // a point load: its Concentrated box is disabled
    PaIn::NumLoads(1);
    frmFDWizard2 *p = openPage();
    settle();
    QTest::mouseClick(p->txtYStart_m[2]->txtSingleLine(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(focusIn(p->txtYStart_m[2]));
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(p->txtDimAcross_m[2]));

    // Shift+Tab from load 1's type combo leaves the grid for the preview box.
    key(Qt::Key_1, Qt::AltModifier);
    ASSERT_TRUE(focusIn(p->cboArea[0]));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusIn(p->chkPreviewAreas));
    EXPECT_FALSE(p->LoadGridTabStops());
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(p->txtConstructionLoad_kNm2));

    // Load 5's last enabled control is its temporary load: Tab goes on below the grid.
    QTest::mouseClick(p->txtSuperTemp_kNm2[4]->txtSingleLine(), Qt::LeftButton);
    QApplication::processEvents();
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(p->txtConstructionLoad_kNm2));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusIn(p->chkPreviewAreas));
}

TEST_F(LoadingCommandsTest, ButtonsShowTheirHelpWhileFocused) {
    frmFDWizard2 *p = openPage();
    const std::pair<QPushButton *, const char *> buttons[] = {
        {p->cmdBack, "Back to previous page (General Input)"},
        {p->cmdNext, "Next page (Design Defaults)"},
        {p->cmdCancel, "Cancel wizard"},
        {p->cmdZeroLoads, "This option resets all the partial area load values to zero "
                          "(removes all partial area loads)"},
        {p->cmdLoad[1], "Select this button to display the input guide for area load 2"}};
    for (const auto &[button, help] : buttons) {
        focus(button);
        EXPECT_EQ(host.helpLine.text, QString::fromLatin1(help));
        focus(p);
        EXPECT_EQ(host.helpLine.text, "default");
    }
}

} // namespace
