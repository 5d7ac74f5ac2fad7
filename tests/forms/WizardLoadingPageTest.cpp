// The wizard's loading page offscreen in a bare document area: its load from the design data,
// the steel-fibre restriction, permanent shuttering, the column highlight, the Concentrated
// caption, and storing and checking through the page.

#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/LoadingStore.h"
#include "tests/forms/EveryNumberFieldMarks.h"
#include "tests/forms/WizardLoadingPageFixture.h"

using namespace wizardloadingtest;

namespace {

TEST_F(LoadingPageTest, LoadsFromTheDesignDataAsTheModulesHost) {
    UDL::Finishes(0.5f);
    UDL::Services(0.5f);
    PutLoad(2, 1);
    PaIn::NumLoads(1);
    frmFDWizard2 *p = openPage();
    EXPECT_EQ(p->windowTitle(), "Velantrix Design Wizard - Page 2 of 4");
    EXPECT_EQ(basPALoads::ActiveForm(), p);
    EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);
    EXPECT_EQ(p->txtConstructionLoad_kNm2->Text(), "1.500");
    EXPECT_EQ(p->txtUDLDead_Finishes_kNm2->Text(), "0.500");
    EXPECT_EQ(p->txtUDLDead_UDL_kNm2->Text(), "1.000");
    EXPECT_EQ(p->txtUDLSuper_UDL_kNm2->Text(), "2.000");
    for (QSComboBox *type : p->cboArea) {
        EXPECT_TRUE(type->Enabled());
        EXPECT_EQ(type->ListCount(), 3);
    }
    EXPECT_EQ(p->cboArea[1]->Text(), "Line");
    EXPECT_EQ(p->cboArea[0]->Text(), "Area");
    EXPECT_TRUE(p->lblMeshMessage->isVisibleTo(p));
    EXPECT_EQ(p->cmdLoad[3]->toolTip(),
              "Select this button to display the input guide for area load 4");
    // The first activation ticked the preview box.
    EXPECT_TRUE(p->FirstActivationDone());
    EXPECT_EQ(p->chkPreviewAreas->Value(), QS2CheckBox::Checked);
    // The fill runs the change handlers: an opened design is marked changed.
    EXPECT_TRUE(host.dirty);
    EXPECT_FALSE(p->LoadGridTabStops());

    area.closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_FALSE(page);
    EXPECT_EQ(basPALoads::ActiveForm(), nullptr);
}

// Every row of the page's number table is loaded, wherever it stands: each box shows its row's
// stored value, a whole number of its own (each total the sum of its make-up, as a stored design
// holds it, so the page's own adding up changes nothing).
TEST_F(LoadingPageTest, LoadShowsEveryNumberFieldOfTheTable) {
    int number = 10;
    for (const wizard::LoadingNumber &row : wizard::LoadingNumbers())
        row.model.Store(++number);
    loads::DeadLoad(UDL::Finishes() + UDL::Services() + UDL::Ceilings());
    loads::SuperLoad(UDL::Permanent() + UDL::Temporary() + UDL::Partitions());
    openPage();
    for (const wizard::LoadingNumber &row : wizard::LoadingNumbers()) {
        const QWidget *box = page->findChild<QWidget *>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr) << row.box;
        EXPECT_EQ(vx::ToDouble(forms::NumberIn(box)), vx::ToDouble(row.model.Value())) << row.box;
    }
}

// Every row of the page's number table marks the design changed when its box is edited after
// the page is shown (showing it marks the design already: the page fills its boxes unguarded).
TEST_F(LoadingPageTest, EditingEveryNumberFieldOfTheTableMarksTheDesign) {
    frmFDWizard2 *p = nullptr;
    formstest::ExpectEveryNumberFieldMarksTheDesign(
        wizard::LoadingNumbers(),
        [&p](const wizard::LoadingNumber &row) {
            return p->findChild<QWidget *>(QString::fromLatin1(row.box));
        },
        [](const wizard::LoadingNumber &row) { return std::string(row.box); },
        [this, &p]() -> forms::DesignFormConventions & {
            p = openPage();
            return p->conventions();
        },
        [this] {
            area.closeAllSubWindows();
            QApplication::processEvents();
        },
        host);
}

TEST_F(LoadingPageTest, DeepProfileWithNoConstructionLoadShowsOnePointFive) {
    deck::qs_profile("VX146");
    loads::ConstructionLoad(0);
    frmFDWizard2 *p = openPage();
    EXPECT_EQ(p->txtConstructionLoad_kNm2->Text(), "1.500");
    EXPECT_EQ(loads::ConstructionLoad(), 0.0f);
}

TEST_F(LoadingPageTest, FibresWithoutLineAndPointLoadsOfferAreaAlone) {
    // A new document resets the design data: it comes first.
    const DesignDocument document(false);
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    PutLoad(1, 1);
    PutLoad(2, 2);
    PaIn::NumLoads(2);
    frmFDWizard2 *p = openPage();
    for (QSComboBox *type : p->cboArea) {
        EXPECT_FALSE(type->Enabled());
        EXPECT_EQ(type->ListCount(), 1);
        EXPECT_EQ(type->Text(), "Area");
    }
    EXPECT_EQ(p->lblLoadsCaption->Caption(), "Partial area loads (select the right arrow "
                                             "buttons to display the input guide screen)");
    const std::string firm = g_objTovrin->CompanyNameLong();
    EXPECT_EQ(p->lblMeshMessage->Caption().toStdString(),
              "Please contact " + firm +
                  " Technical Services department regarding Line or Point loads && Strovane "
                  "designs");
    EXPECT_EQ(p->lblMeshMessage->ForeColor(), 0xFFu);
    // Stored line and point loads come back as area loads.
    p->SaveControls();
    EXPECT_EQ(PaIn::LoadType(1), 0);
    EXPECT_EQ(PaIn::LoadType(2), 0);
}

TEST_F(LoadingPageTest, FibresWithLineAndPointLoadsAllowedKeepThreeTypes) {
    const DesignDocument document(true);
    fire::ReinforcementType(1);
    frmFDWizard2 *p = openPage();
    for (QSComboBox *type : p->cboArea)
        EXPECT_EQ(type->ListCount(), 3);
    EXPECT_FALSE(p->lblMeshMessage->isVisibleTo(p));
    EXPECT_EQ(p->lblLoadsCaption->Caption(), "Point, line and partial area loads (Select type of "
                                             "area load to display input screen)");
}

TEST_F(LoadingPageTest, ShutteringDisablesLoadEntry) {
    deck::CompositeDesign("N");
    frmFDWizard2 *p = openPage();
    EXPECT_TRUE(p->txtConstructionLoad_kNm2->Enabled());
    EXPECT_FALSE(p->txtUDLDead_UDL_kNm2->Enabled());
    EXPECT_FALSE(p->cmdZeroLoads->isEnabled());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(p->cboArea[i]->Enabled());
        EXPECT_FALSE(p->txtDeadLoad_kNm2[i]->Enabled());
        EXPECT_FALSE(p->chkConcentratedLoad[i]->Enabled());
        EXPECT_EQ(p->shpLoad[i]->FillColor(), 0x8000000Fu);
    }
    // The first activation ticks the disabled box all the same.
    EXPECT_FALSE(p->chkPreviewAreas->Enabled());
    EXPECT_EQ(p->chkPreviewAreas->Value(), QS2CheckBox::Checked);
}

TEST_F(LoadingPageTest, FocusedColumnColoursItsHeadings) {
    frmFDWizard2 *p = openPage();
    focus(p->txtXStart_m[1]->txtSingleLine());
    EXPECT_EQ(p->SelectedLoad(), 2);
    EXPECT_TRUE(p->LoadGridTabStops());
    focus(p->txtDeadLoad_kNm2[1]->txtSingleLine());
    EXPECT_EQ(p->lblLoad[1]->ForeColor(), frmFDWizard2::kHighlightColour);
    focus(p->cboArea[2]);
    EXPECT_EQ(p->SelectedLoad(), 3);
    EXPECT_EQ(p->lblLoad[2]->ForeColor(), frmFDWizard2::kHighlightColour);
    EXPECT_EQ(p->lbl[2]->ForeColor(), frmFDWizard2::kHighlightColour);
    EXPECT_EQ(p->lblLoad[1]->ForeColor(), kButtonText);
    EXPECT_EQ(p->lbl[1]->ForeColor(), kButtonText);
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    EXPECT_EQ(p->SelectedLoad(), -1);
    EXPECT_FALSE(p->LoadGridTabStops());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->lblLoad[i]->ForeColor(), kButtonText);
}

TEST_F(LoadingPageTest, ConcentratedCaptionTogglesTheSelectedColumn) {
    frmFDWizard2 *p = openPage();
    host.dirty = false;
    // No column selected yet: column 1.
    emit p->lblConcentratedLoad->Click();
    EXPECT_EQ(p->chkConcentratedLoad[0]->Value(), QS2CheckBox::Checked);
    EXPECT_TRUE(host.dirty);
    emit p->lblConcentratedLoad->Click();
    EXPECT_EQ(p->chkConcentratedLoad[0]->Value(), QS2CheckBox::Unchecked);

    focus(p->txtXStart_m[3]->txtSingleLine());
    emit p->lblConcentratedLoad->Click();
    EXPECT_EQ(p->chkConcentratedLoad[3]->Value(), QS2CheckBox::Checked);

    // Grey stays grey, and a disabled box (a line or point load) keeps its tick.
    p->chkConcentratedLoad[3]->Value(QS2CheckBox::Grayed);
    emit p->lblConcentratedLoad->Click();
    EXPECT_EQ(p->chkConcentratedLoad[3]->Value(), QS2CheckBox::Grayed);
    p->chkConcentratedLoad[3]->Value(QS2CheckBox::Checked);
    p->chkConcentratedLoad[3]->Enabled(false);
    emit p->lblConcentratedLoad->Click();
    EXPECT_EQ(p->chkConcentratedLoad[3]->Value(), QS2CheckBox::Checked);

    // The caption is highlighted while a Concentrated box has the focus.
    focus(p->chkConcentratedLoad[1]);
    EXPECT_EQ(p->lblConcentratedLoad->ForeColor(), frmFDWizard2::kHighlightColour);
    EXPECT_TRUE(p->lblConcentratedLoad->Font().underline());
    focus(p->txtConstructionLoad_kNm2->txtSingleLine());
    EXPECT_EQ(p->lblConcentratedLoad->ForeColor(), kButtonText);
}

TEST_F(LoadingPageTest, TypeChangeByHandConvertsTheColumn) {
    frmFDWizard2 *p = openPage();
    p->txtDimAcross_m[0]->NumericValue(vx::Variant(2.0));
    p->txtDimAlong_m[0]->NumericValue(vx::Variant(1.0));
    p->cboArea[0]->ListIndex(2);
    EXPECT_FALSE(p->chkConcentratedLoad[0]->Enabled());
    EXPECT_TRUE(p->txtDeadLoad_kNm2[0]->Text().endsWith(" kN"));
}

TEST_F(LoadingPageTest, StoresAndChecksThroughThePage) {
    frmFDWizard2 *p = openPage();
    p->txtDeadLoad_kNm2[2]->Text(QStringLiteral("3"));
    p->txtDimAlong_m[2]->Text(QStringLiteral("1"));
    p->txtDimAcross_m[2]->Text(QStringLiteral("1"));
    p->txtUDLDead_Finishes_kNm2->Text(QStringLiteral("0"));
    p->txtUDLDead_UDL_kNm2->Text(QStringLiteral("2.5"));
    p->txtConstructionLoad_kNm2->Text(QStringLiteral("2"));
    // The plan preview may have changed the span to one the first page would refuse.
    basPALoads::Span(12);
    p->SaveControls();
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_EQ(PaIn::DeadLoad(1), 3.0);
    EXPECT_EQ(UDL::Finishes(), 2.5f);
    EXPECT_EQ(loads::ConstructionLoad(), 2.0f);
    EXPECT_FALSE(p->IsValid(false));
    EXPECT_EQ(messages.last().prompt, "Span Must be Between 1 and 10 m!");
    EXPECT_TRUE(p->cmdBack->hasFocus());

    // The code's value offered and taken: shown in the box, focused, not yet stored.
    basPALoads::Span(5);
    p->SaveControls();
    modVxw::ConsLoadAskedA = "N";
    messages.answer(vx::ui::vbYes);
    EXPECT_FALSE(p->IsValid(false));
    EXPECT_EQ(p->txtConstructionLoad_kNm2->Text(), "1.500");
    EXPECT_TRUE(p->txtConstructionLoad_kNm2->txtSingleLine()->hasFocus());
    EXPECT_EQ(loads::ConstructionLoad(), 2.0f);
    p->SaveControls();
    EXPECT_TRUE(p->IsValid(false));
}

// The span and width the plan preview sets are the page's until Back or Next stores them: the
// loads are then judged against them, and a page closed without storing leaves the design's.
TEST_F(LoadingPageTest, ThePreviewsSpanIsStoredAndJudgedOnlyWithThePage) {
    frmFDWizard2 *p = openPage();
    EXPECT_EQ(basPALoads::Span(), 5.0f);
    EXPECT_EQ(basPALoads::SlabWidth(), 3.0f);
    // A load from 3 m to 5 m fits the stored 5 m span and not one of 4.5 m.
    p->txtXStart_m[0]->Text(QStringLiteral("3"));
    p->txtDimAlong_m[0]->Text(QStringLiteral("2"));
    p->txtDimAcross_m[0]->Text(QStringLiteral("1"));
    p->txtDeadLoad_kNm2[0]->Text(QStringLiteral("1"));
    basPALoads::Span(4.5f);
    basPALoads::SlabWidth(3.5f);
    EXPECT_EQ(deck::qs_inp_span(), 5.0f);
    p->SaveControls();
    EXPECT_EQ(deck::qs_inp_span(), 4.5f);
    EXPECT_EQ(deck::SlabWidth(), 3.5f);
    EXPECT_FALSE(p->IsValid(false));
    EXPECT_EQ(messages.last().prompt,
              "The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input Slab Span!");

    // Back at 5 m the load fits; a span set and then left unstored changes nothing.
    basPALoads::Span(5.0f);
    p->SaveControls();
    EXPECT_TRUE(p->IsValid(false));
    basPALoads::Span(4.0f);
    area.closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(deck::qs_inp_span(), 5.0f);
    EXPECT_EQ(basPALoads::Span(), 0.0f); // no host holds one now
}

TEST_F(LoadingPageTest, DestroyedPageWithdrawsAsHost) {
    auto *p = new frmFDWizard2(host);
    EXPECT_EQ(basPALoads::ActiveForm(), p);
    delete p;
    EXPECT_EQ(basPALoads::ActiveForm(), nullptr);
}

} // namespace
