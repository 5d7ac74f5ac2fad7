// The general-input page's fields as the user works them: the depth coupling, the yield box,
// the option captions, the span remembered at focus, F1, the reset entry, the buttons' help
// texts and Cancel.
#include <QPushButton>

#include "common/ui/HostedControlFocus.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/GeneralInputStore.h"
#include "model/Fire.h"
#include "platform/Variant.h"
#include "tests/forms/EveryNumberFieldLoaded.h"
#include "tests/forms/EveryNumberFieldMarks.h"
#include "tests/forms/WizardPageFixture.h"

using namespace wizardpagetest;

// Every row of the page's number table is loaded, wherever it stands: each box shows its row's
// stored value, a whole number of its own. A drop-down list shows its own entries only, so its
// row keeps the sample design's value.
TEST_F(WizardPageTest, LoadShowsEveryNumberFieldOfTheTable) {
    formstest::ExpectEveryNumberFieldLoaded(
        wizard::GeneralNumbers(),
        [this](const wizard::GeneralNumber &row) {
            return page->findChild<QWidget *>(QString::fromLatin1(row.box));
        },
        [](const wizard::GeneralNumber &row) { return std::string(row.box); }, [this] { open(); },
        [this] {
            area.closeAllSubWindows();
            QApplication::processEvents();
        });
}

// Every row of the page's number table marks the design changed when its box is edited after
// the load: typed into, or another entry picked. With steel fibres the dosage list holds the
// fibre table's dosages.
TEST_F(WizardPageTest, EditingEveryNumberFieldOfTheTableMarksTheDesign) {
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    formstest::ExpectEveryNumberFieldMarksTheDesign(
        wizard::GeneralNumbers(),
        [this](const wizard::GeneralNumber &row) {
            return page->findChild<QWidget *>(QString::fromLatin1(row.box));
        },
        [](const wizard::GeneralNumber &row) { return std::string(row.box); },
        [this]() -> forms::DesignFormConventions & { return open()->conventions(); },
        [this] {
            area.closeAllSubWindows();
            QApplication::processEvents();
        },
        host);
}

TEST_F(WizardPageTest, MaximumDepthFollowsALargerMinimumWhileEnabled) {
    for (const bool analysisOnly : {false, true}) {
        SCOPED_TRACE(analysisOnly);
        deck::AnalysisAndDesign(analysisOnly ? "N" : "Y");
        open();
        type(page->txtMinSlabDepth_mm, QStringLiteral("250"), page->txtScreedDepth_mm);
        EXPECT_EQ(page->txtMaxSlabDepth_mm->Text(),
                  analysisOnly ? QStringLiteral("200") : QStringLiteral("250"));
        page->parentWidget()->close();
        QApplication::processEvents();
    }
}

TEST_F(WizardPageTest, YieldBoxOtherAndUpArrow) {
    // A yield of its own, as typed before: the Up arrow goes back to the list's first yield.
    fire::BarYield(300);
    open();
    QSComboBox *yield = page->cboYield_Nmm2;
    ASSERT_EQ(yield->Text(), QStringLiteral("300"));
    QComboBox *edit = yield->activeConstituent();
    focus(edit);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(yield->Text(), QStringLiteral("250"));
    EXPECT_EQ(yield->ListIndex(), 0);
    EXPECT_TRUE(host.dirty);

    yield->Text(QStringLiteral("Other"));
    EXPECT_EQ(yield->Text(), QString()) << "Other empties the box for a typed yield";
}

TEST_F(WizardPageTest, CaptionClickSelectsItsOption) {
    fire::SpanLocation("E");
    open();
    ASSERT_TRUE(page->optEnd->Value());
    click(page->lblEnd);
    EXPECT_FALSE(host.dirty) << "a selected option's caption changes nothing";
    click(page->lblInternal);
    EXPECT_TRUE(page->optInternal->Value());
    EXPECT_FALSE(page->optEnd->Value()) << "End and Internal are one pair";
    EXPECT_TRUE(host.dirty);
}

TEST_F(WizardPageTest, FocusedOptionHighlightsItsCaption) {
    open();
    focus(page->optInternal);
    EXPECT_EQ(page->lblInternal->ForeColor(), 0xEF8C00u);
    EXPECT_TRUE(page->lblInternal->Font().underline());
    focus(page->txtSpan_m);
    EXPECT_EQ(page->lblInternal->ForeColor(), 0x80000012u);
    EXPECT_FALSE(page->lblInternal->Font().underline());
}

TEST_F(WizardPageTest, LeavingTheSpanReArmsTheConstructionLoadQuestion) {
    struct Case {
        const char *typed; // nullptr: tabbed through
        const char *asked;
    };
    for (const Case c : {Case{nullptr, "Y"}, Case{"5", "Y"}, Case{"6", "N"}, Case{"x", "N"}}) {
        SCOPED_TRACE(c.typed ? c.typed : "tabbed");
        host.dirty = false;
        modVxw::ConsLoadAskedB = "Y";
        open();
        if (c.typed) {
            type(page->txtSpan_m, QString::fromLatin1(c.typed), page->txtSupportWidth_mm);
            EXPECT_TRUE(host.dirty);
        } else {
            focus(page->txtSpan_m);
            focus(page->txtSupportWidth_mm);
            EXPECT_FALSE(host.dirty);
        }
        EXPECT_EQ(modVxw::ConsLoadAskedB, c.asked);
        page->parentWidget()->close();
        QApplication::processEvents();
    }
}

TEST_F(WizardPageTest, F1OpensTheHelpContentsOnly) {
    open();
    focus(page->txtSpan_m);
    const QString before = page->txtSpan_m->Text();
    QTest::keyClick(page->txtSpan_m->txtSingleLine(), Qt::Key_F1);
    EXPECT_EQ(host.helpShown, 1);
    EXPECT_EQ(page->txtSpan_m->Text(), before);
    EXPECT_FALSE(host.dirty);
}

TEST_F(WizardPageTest, ResetEntryEmptiesTheTextBoxesOnly) {
    open();
    g_objTovrin->ResetFields(page);
    for (QSTextBox *box : {page->txtSpan_m, page->txtSupportWidth_mm, page->txtSlabWidth_m,
                           page->txtMinSlabDepth_mm, page->txtMaxSlabDepth_mm,
                           page->txtScreedDepth_mm, page->txtCentres_mm, page->txtHeight_mm})
        EXPECT_EQ(box->Text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(page->cboFireRating->Text(), QStringLiteral("1.0"));
    EXPECT_EQ(page->cboBars->Text(), QStringLiteral("Two"));
    EXPECT_EQ(page->cboYield_Nmm2->Text(), QStringLiteral("460"));
}

TEST_F(WizardPageTest, ButtonsShowTheirHelpWhileFocused) {
    open();
    focus(page->cmdNext);
    EXPECT_EQ(host.helpLine.text, QStringLiteral("Next page (Loading Input)"));
    focus(page->cmdCancel);
    EXPECT_EQ(host.helpLine.text, QStringLiteral("Cancel wizard"));
    focus(page->txtSpan_m);
    EXPECT_NE(host.helpLine.text, QStringLiteral("Cancel wizard"));
    EXPECT_FALSE(page->cmdBack->isEnabled());
    EXPECT_FALSE(page->cmdFinish->isEnabled());
}

TEST_F(WizardPageTest, CancelStoresNothingAndASecondPressIsIgnored) {
    open();
    type(page->txtSpan_m, QStringLiteral("7"), page->txtSupportWidth_mm);
    // The second press waits among the events the first lets run before the page closes.
    QMetaObject::invokeMethod(page->cmdCancel, &QPushButton::click, Qt::QueuedConnection);
    page->cmdCancel->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(deck::qs_inp_span(), 5.0f);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(WizardPageTest, EscapeClosesThePage) {
    open();
    focus(page->txtSpan_m);
    QTest::keyClick(page->txtSpan_m->txtSingleLine(), Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}
